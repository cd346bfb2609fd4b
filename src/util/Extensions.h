#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/World.h"

namespace platform {
class Transform;
}

namespace game {

class Chargeable;
class DecorItem;
class MouseClickableItem;

// List helpers and small lookups the game's components share. Random draws come from the world's
// shared generator; none of the list helpers changes its input.
class Extensions {
  public:
    // An element at a uniform draw, or the type's default for an empty list (without drawing).
    template <class T>
    static T RandomOne(const std::vector<T>& list) {
        return RandomOne(list, Random());
    }
    // The same from a generator of the caller's own, for draws that must leave the shared sequence
    // as it is.
    template <class T>
    static T RandomOne(const std::vector<T>& list, platform::Random& random) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    // The items of `list` that `except` does not contain, in order; repeats stay repeated.
    template <class T>
    static std::vector<T> Except(const std::vector<T>& list, const std::vector<T>& except) {
        std::vector<T> out;
        for (const T& item : list) {
            if (!Contains(except, item)) out.push_back(item);
        }
        return out;
    }
    template <class T>
    static std::vector<T> Except(const std::vector<T>& list, const T& except) {
        return Except(list, std::vector<T>{except});
    }

    // A shuffled copy: for each position from the first to the last, swap it with a position
    // drawn from itself to the end.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> out = list;
        const int n = static_cast<int>(out.size());
        for (int i = 0; i < n; ++i) {
            const int r = Random().Range(i, n);
            std::swap(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(r)]);
        }
        return out;
    }

    // The items that are not null (or no longer exist), in order; one "NULLL" line per item dropped.
    template <class T>
    static std::vector<T> ClearNulls(const std::vector<T>& list) {
        std::vector<T> out;
        for (const T& item : list) {
            if (item) {
                out.push_back(item);
            } else if (platform::World* w = platform::World::Current()) {
                w->log().Info("NULLL");
            }
        }
        return out;
    }

    // The last element; the caller makes sure there is one.
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        return list[list.size() - 1];
    }

    // The number written in brackets in an object name: "Background (3)" gives 3, a name that is
    // itself a number gives that number, anything else 0.
    static int GetNumberFromName(std::string_view name);

    static float DoRandomValue(float min, float max) { return Random().Range(min, max); }

    // Whether the object's position lies strictly inside the main camera's view.
    static bool IsVisible(const platform::Transform& trans);

    // Adds to the sorting order of every sprite on the object and below it, inactive ones
    // included; nothing without an object.
    static void SetOrderInLayer(platform::Transform* _Obj, int _sortingorder);

    // Shortcuts from one game component to another on the same object; none when it has none.
    static game::DecorItem* GetDecItem(const MouseClickableItem& dgc);
    static game::Chargeable* Chargeable(const game::DecorItem& dgc);
    static game::Chargeable* Chargeable(const platform::Transform& trans);
    static game::DecorItem* DecorItem(const game::Chargeable& trans);

  private:
    template <class T>
    static bool Contains(const std::vector<T>& list, const T& item) {
        for (const T& x : list) {
            if (x == item) return true;
        }
        return false;
    }
    static platform::Random& Random() { return platform::World::Current()->random(); }
};

}  // namespace game
