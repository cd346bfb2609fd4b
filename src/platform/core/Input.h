#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// clang-format off
enum class Key : int {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

// "A", "Alpha1", "F12", ...: the names input scripts and key bindings use.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A press, move or release of the pointer or of a finger.
enum class PointerAction { Down, Move, Up };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin at the bottom left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What the pointer, the touches and the keyboard did this frame. A backend (the window, an input
// script, a test) queues events; the frame loop applies them at the start of each frame, so the
// state stays the same for the whole frame.
class Input {
  public:
    static constexpr int kPrimaryButton = 0;
    static constexpr int kButtonCount = 3;

    bool GetMouseButtonDown(int button) const { return Valid(button) && buttons_[Index(button)].down; }
    bool GetMouseButton(int button) const { return Valid(button) && buttons_[Index(button)].held; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && buttons_[Index(button)].up; }
    // The pointer in pixels with the origin at the bottom left; z is 0.
    Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool GetKeyDown(Key key) const { return keysDown_.test(Bit(key)); }
    bool GetKey(Key key) const { return keysHeld_.test(Bit(key)); }
    bool GetKeyUp(Key key) const { return keysUp_.test(Bit(key)); }
    bool anyKeyDown() const { return keysDown_.any(); }
    // The pointer's release this frame was a cancel: the system took the press away (the browser
    // took a touch for a scroll, the window lost the focus). Such a release lands outside every
    // target: the point queries of physics and of the UI find nothing for the rest of the frame.
    bool pointerCanceled() const { return pointerCanceled_; }

    // Feeding, in pixels with the origin at the bottom left.
    void QueuePointerMove(Vector2 pixels) { queue_.push_back(PointerEvent{Kind::Move, 0, pixels}); }
    void QueuePointerDown(int button, Vector2 pixels) {
        queue_.push_back(PointerEvent{Kind::Down, button, pixels});
    }
    void QueuePointerUp(int button, Vector2 pixels) {
        queue_.push_back(PointerEvent{Kind::Up, button, pixels});
    }
    // A release that the system made, not the player: the button goes up where it is, as a
    // cancel (pointerCanceled). Nothing happens when the button is not held.
    void QueuePointerCancel(int button) { queue_.push_back(PointerEvent{Kind::Cancel, button, {}}); }
    void QueueKeyDown(Key key) { queue_.push_back(KeyEvent{key, true}); }
    void QueueKeyUp(Key key) { queue_.push_back(KeyEvent{key, false}); }
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 pixels) {
        queue_.push_back(TouchEvent{fingerId, phase, pixels});
    }

    // Starts a frame: clears last frame's went-down and went-up marks and applies the queue.
    void BeginFrame();

    // Something drawn over the whole game (a full-screen advertisement, say) can take pointer
    // input before the game sees it: the filter is asked about every queued press, move and
    // release of the pointer and of each finger as the frame begins, and what it takes (true)
    // never reaches the frame's state. None: the game gets everything.
    using PointerFilter = std::function<bool(PointerAction action, Vector2 pixels)>;
    void SetPointerFilter(PointerFilter filter) { filter_ = std::move(filter); }

  private:
    enum class Kind { Move, Down, Up, Cancel };
    struct PointerEvent {
        Kind kind;
        int button;
        Vector2 pixels;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 pixels;
    };
    struct ButtonState {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    using Event = std::variant<PointerEvent, KeyEvent, TouchEvent>;

    static bool Valid(int button) { return button >= 0 && button < kButtonCount; }
    static std::size_t Index(int button) { return static_cast<std::size_t>(button); }
    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
    void Apply(const PointerEvent& e);
    void Apply(const KeyEvent& e);
    void Apply(const TouchEvent& e);

    bool Taken(PointerAction action, Vector2 pixels) const { return filter_ && filter_(action, pixels); }

    std::vector<Event> queue_;
    PointerFilter filter_;
    std::array<ButtonState, kButtonCount> buttons_{};
    Vector2 mouse_;
    std::vector<Touch> touches_;
    bool pointerCanceled_ = false;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysDown_, keysHeld_, keysUp_;
};

}  // namespace platform
