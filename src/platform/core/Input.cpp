/*
 * Turns queued input events into the state the game reads for one frame. BeginFrame first clears
 * the marks that last a single frame, then hands each queued event to the Apply overload for its
 * type, in the order queued. Pointer and touch events pass the filter before they change anything;
 * key events and pointer cancels do not. Held buttons, held keys and unfinished touches carry over
 * between frames. Key names stand apart: one table, built on first use, serves both directions of
 * lookup.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// Relies on the letters, the digits and the function keys each being an unbroken run in Key, so
// the offset from the first of a run gives the name: F12 is 11 past F1 and yields "F12".
std::string BuildKeyName(Key key) {
    const int k = static_cast<int>(key);
    const int a = static_cast<int>(Key::A), alpha0 = static_cast<int>(Key::Alpha0),
              f1 = static_cast<int>(Key::F1);
    if (k >= a && k <= static_cast<int>(Key::Z)) return std::string(1, static_cast<char>('A' + (k - a)));
    if (k >= alpha0 && k <= static_cast<int>(Key::Alpha9)) return "Alpha" + std::to_string(k - alpha0);
    if (k >= f1 && k <= static_cast<int>(Key::F12)) return "F" + std::to_string(k - f1 + 1);
    switch (key) {
        case Key::Space:
            return "Space";
        case Key::Return:
            return "Return";
        case Key::Escape:
            return "Escape";
        case Key::Backspace:
            return "Backspace";
        case Key::Tab:
            return "Tab";
        case Key::LeftArrow:
            return "LeftArrow";
        case Key::RightArrow:
            return "RightArrow";
        case Key::UpArrow:
            return "UpArrow";
        case Key::DownArrow:
            return "DownArrow";
        default:
            return "None";
    }
}

const std::array<std::string, static_cast<std::size_t>(Key::Count)>& KeyNames() {
    static const auto names = [] {
        std::array<std::string, static_cast<std::size_t>(Key::Count)> n;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = BuildKeyName(static_cast<Key>(i));
        return n;
    }();
    return names;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < KeyNames().size() ? std::string_view(KeyNames()[i]) : std::string_view("None");
}

std::optional<Key> KeyFromName(std::string_view name) {
    const auto& names = KeyNames();
    // Starts at 1 to pass over Key::None, so the text "None" gives nullopt rather than a key.
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

void Input::BeginFrame() {
    for (auto& b : buttons_)
        b.down = b.up = false;
    pointerCanceled_ = false;
    keysDown_.reset();
    keysUp_.reset();
    // A finished touch stays readable for the frame it ended in and goes at the start of the next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    // The swap empties the queue first, so an event queued while these are applied waits for the
    // next frame.
    events.swap(queue_);
    for (const auto& e : events)
        std::visit([this](const auto& ev) { Apply(ev); }, e);
}

void Input::Apply(const PointerEvent& e) {
    // A cancel carries no position of its own, so mouse_ keeps its last value.
    if (e.kind == Kind::Cancel) {
        if (!Valid(e.button) || !buttons_[Index(e.button)].held) return;
        ButtonState& b = buttons_[Index(e.button)];
        b.up = true;
        b.held = false;
        if (e.button == kPrimaryButton) pointerCanceled_ = true;
        return;
    }
    const PointerAction action = e.kind == Kind::Down ? PointerAction::Down
                                 : e.kind == Kind::Up ? PointerAction::Up
                                                      : PointerAction::Move;
    if (Taken(action, e.pixels)) return;
    mouse_ = e.pixels;
    if (e.kind == Kind::Move || !Valid(e.button)) return;
    ButtonState& b = buttons_[Index(e.button)];
    if (e.kind == Kind::Down) {
        b.down = true;
        b.held = true;
    } else {
        // A press and release within one frame leave down and up both true and held false, so a
        // quick click still shows.
        b.up = true;
        b.held = false;
    }
}

void Input::Apply(const KeyEvent& e) {
    const auto bit = Bit(e.key);
    if (e.down) {
        // A repeated down for a key already held is not a new press.
        if (!keysHeld_.test(bit)) keysDown_.set(bit);
        keysHeld_.set(bit);
    } else {
        keysHeld_.reset(bit);
        keysUp_.set(bit);
    }
}

void Input::Apply(const TouchEvent& e) {
    const PointerAction action = e.phase == TouchPhase::Began   ? PointerAction::Down
                                 : e.phase == TouchPhase::Moved ? PointerAction::Move
                                                                : PointerAction::Up;
    if (Taken(action, e.pixels)) return;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (it == touches_.end()) {
        if (e.phase != TouchPhase::Began) return;  // a finger we never saw go down
        touches_.push_back({e.fingerId, e.pixels, {}, TouchPhase::Began});
        return;
    }
    // The delta adds up over the frame's events: x going from 10 to 14 to 20 gives 4 + 6 = 10.
    it->deltaPosition += e.pixels - it->position;
    it->position = e.pixels;
    // A touch that began this frame keeps Began even if it also moved.
    if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        it->phase = e.phase;
    }
}

}  // namespace platform
