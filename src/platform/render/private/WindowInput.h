#pragma once

#include <SDL.h>

#include <optional>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

namespace platform {

// Turns SDL's mouse, touch and key events into the world's input queue. Positions become pixels
// of the picture with the origin at its bottom left: window points are scaled to drawable pixels
// (high-density screens) and the letterbox offset is taken off. The first finger down is also the
// pointer, so touch screens and mice drive the same game code; fingers that go down while it is
// on the screen drive nothing. A touch that the system cancels, or the window's losing the focus
// while a finger is down, lets the pointer go as a cancel (Input::QueuePointerCancel).
class WindowInput {
  public:
    // Where the picture sits: window size in points, drawable size in pixels, and the picture's
    // rectangle in drawable pixels (y down).
    void SetLayout(SDL_Point windowPoints, SDL_Point outputPixels, SDL_Rect picture);

    // Queues the event if it is input; returns the key for keys, for the window's own bindings.
    std::optional<Key> Handle(const SDL_Event& event, Input& input);

    // A point in window points as picture pixels with the origin at the bottom left.
    Vector2 ToScreen(float windowX, float windowY) const;
    static Key KeyFor(SDL_Keycode code);

  private:
    void HandleFinger(const SDL_TouchFingerEvent& e, Input& input);
    void CancelFinger(Input& input);

    SDL_Point window_{1, 1};
    SDL_Point output_{1, 1};
    SDL_Rect picture_{0, 0, 1, 1};
    std::optional<SDL_FingerID> primaryFinger_;
};

}  // namespace platform
