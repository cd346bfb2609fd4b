#pragma once

#include <tuple>

namespace platform {

// Where a renderer stands in the drawing order: its sorting layer's place, then its order in layer.
struct SortKey {
    int layer = 0;
    int order = 0;
    constexpr bool operator<(const SortKey& o) const {
        return std::tie(layer, order) < std::tie(o.layer, o.order);
    }
    constexpr bool operator==(const SortKey&) const = default;
};

}  // namespace platform
