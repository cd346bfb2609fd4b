/*
 * Implements the helpers that need no template: reading a number out of an object name, testing a
 * position against the main camera's view, shifting sprite orders, and stepping between components
 * of one object. They keep no state, and the lookups give null when the component is absent.
 */
#include "util/Extensions.h"

#include <cctype>
#include <charconv>

#include "economy/Chargeable.h"
#include "input/MouseClickableItem.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "wardrobe/DecorItem.h"

namespace game {

int Extensions::GetNumberFromName(std::string_view name) {
    const auto open = name.find('(');
    // Only the first opening bracket counts: "Background (3)" leaves "3)" and then "3", while "Hat
    // (a) (3)" leaves "a (3", which is no number and gives 0.
    std::string text(open == std::string_view::npos ? name : name.substr(open + 1));
    std::erase(text, ')');
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // One leading sign is allowed; from_chars takes a minus only, so a plus is skipped, unless
    // another sign follows it.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') return 0;
    }
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be a number that fits an int: "3a" stops before the end, and
    // "99999999999" reports a range error, so both give 0.
    if (ec != std::errc() || ptr != last || first == last) return 0;
    return value;
}

bool Extensions::IsVisible(const platform::Transform& trans) {
    const platform::Camera* camera = trans.world().mainCamera();
    if (camera == nullptr) return false;
    const platform::Vector3 v = camera->WorldToViewportPoint(trans.position());
    // The depth test is needed because a point behind the camera can still project to x and y
    // between 0 and 1.
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
}

void Extensions::SetOrderInLayer(platform::Transform* _Obj, int _sortingorder) {
    if (_Obj == nullptr) return;
    // Added rather than assigned, so the sprites keep their order among themselves: 2 and 5
    // shifted by 10 become 12 and 15. A repeated call shifts them again.
    for (auto* sprite : _Obj->GetComponentsInChildren<platform::SpriteRenderer>(true))
        sprite->sortingOrder += _sortingorder;
}

game::DecorItem* Extensions::GetDecItem(const MouseClickableItem& dgc) {
    return dgc.GetComponent<game::DecorItem>();
}

game::Chargeable* Extensions::Chargeable(const game::DecorItem& dgc) {
    return dgc.GetComponent<game::Chargeable>();
}

game::Chargeable* Extensions::Chargeable(const platform::Transform& trans) {
    return trans.GetComponent<game::Chargeable>();
}

game::DecorItem* Extensions::DecorItem(const game::Chargeable& trans) {
    return trans.GetComponent<game::DecorItem>();
}

}  // namespace game
