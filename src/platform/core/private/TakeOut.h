#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::detail {

// Takes the item at `place` out of a list whose items know their own place, filling the gap with
// the last item: O(1), at the cost of the order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, std::size_t place,
                           std::size_t T::*placeField) {
    std::unique_ptr<T> out = std::move(list[place]);
    if (place + 1 != list.size()) {
        list[place] = std::move(list.back());
        (*list[place]).*placeField = place;
    }
    list.pop_back();
    return out;
}

}  // namespace platform::detail
