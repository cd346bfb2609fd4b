/*
 * Turns SDL events into the queued pointer, touch and key input of the game. Handle sorts each
 * event by type, and every mouse or finger position passes through ToScreen, which relies on the
 * sizes last given to SetLayout. Mouse buttons drive the pointer directly, while one finger at a
 * time, remembered in primaryFinger_, drives it through HandleFinger. That finger gives the
 * pointer up either by a normal lift or through CancelFinger.
 */
#include "WindowInput.h"

#include <algorithm>
#include <array>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page notes the touches that the browser canceled (it took them for a scroll, or the page
// lost them); SDL reports those as lifted like any other. Whether the finger was one, forgetting it.
EM_JS(int, TakeCanceledTouch, (double finger), {
    const canceled = Module["canceledTouches"];
    return canceled && canceled.delete(finger) ? 1 : 0;
});
#endif

namespace platform {
namespace {

bool WasCanceled(SDL_FingerID finger) {
#if defined(__EMSCRIPTEN__)
    // Asking also deletes the page's note, so a second call for the same lift would answer false;
    // HandleFinger asks once, on the finger's lift. The id goes over as a double because
    // JavaScript takes it as a number.
    return TakeCanceledTouch(static_cast<double>(finger)) != 0;
#else
    (void)finger;
    return false;
#endif
}

// The window events after which a finger on the screen no longer reaches the game.
bool LosesTouches(const SDL_WindowEvent& e) {
    return e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_HIDDEN;
}

constexpr std::array<std::pair<SDL_Keycode, Key>, 20> kNamedKeys{{
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
}};

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle 2. Other buttons
// give -1, which Handle drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

Key WindowInput::KeyFor(SDL_Keycode code) {
    // Letters and digits map by their distance from the first one, so Key must keep A to Z and
    // Alpha0 to Alpha9 in unbroken order: SDLK_c is 2 past SDLK_a and gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code == SDLK_F11) return Key::F11;
    if (code == SDLK_F12) return Key::F12;
    for (const auto& [sdlKey, key] : kNamedKeys) {
        if (sdlKey == code) return key;
    }
    return Key::None;
}

void WindowInput::SetLayout(SDL_Point windowPoints, SDL_Point outputPixels, SDL_Rect picture) {
    // At least 1 each way, since ToScreen divides by the window's size and a window can report
    // zero.
    window_ = {std::max(1, windowPoints.x), std::max(1, windowPoints.y)};
    output_ = {std::max(1, outputPixels.x), std::max(1, outputPixels.y)};
    picture_ = picture;
}

Vector2 WindowInput::ToScreen(float windowX, float windowY) const {
    const float px = windowX * static_cast<float>(output_.x) / static_cast<float>(window_.x);
    const float py = windowY * static_cast<float>(output_.y) / static_cast<float>(window_.y);
    // Measured from the picture's lower left corner with y growing upwards. With a window of 800 x
    // 600 points, an output of 1600 x 1200 pixels and a picture at (0, 100) sized 1600 x 1000, the
    // point (400, 300) becomes pixel (800, 600) and then (800, 1100 - 600) = (800, 500). Points
    // beside the picture are not clamped and can come out negative.
    return {px - static_cast<float>(picture_.x), static_cast<float>(picture_.y + picture_.h) - py};
}

std::optional<Key> WindowInput::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as a made-up mouse; HandleFinger already moves the pointer
            // for them, so taking both would queue each action twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.QueuePointerMove(
                    ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(button, p);
            } else {
                input.QueuePointerUp(button, p);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger, input);
            break;
        case SDL_WINDOWEVENT:
            if (LosesTouches(e.window)) CancelFinger(input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated downs; only the first counts as a press.
            if (e.key.repeat != 0) break;
            const Key key = KeyFor(e.key.keysym.sym);
            if (key == Key::None) break;
            if (e.type == SDL_KEYDOWN) {
                input.QueueKeyDown(key);
                // Only a fresh press of a known key is returned to the caller; releases and all
                // other events give none.
                return key;
            }
            input.QueueKeyUp(key);
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& e, Input& input) {
    // Finger positions come as fractions of the window.
    const Vector2 p = ToScreen(e.x * static_cast<float>(window_.x), e.y * static_cast<float>(window_.y));
    const int id = static_cast<int>(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        input.QueueTouch(id, TouchPhase::Began, p);
        // The first finger down takes the pointer and keeps it until it lifts or is cancelled;
        // fingers landing meanwhile queue touches only.
        if (!primaryFinger_) {
            primaryFinger_ = e.fingerId;
            input.QueuePointerDown(Input::kPrimaryButton, p);
        }
    } else if (e.type == SDL_FINGERMOTION) {
        input.QueueTouch(id, TouchPhase::Moved, p);
        if (primaryFinger_ == e.fingerId) input.QueuePointerMove(p);
    } else if (WasCanceled(e.fingerId)) {
        input.QueueTouch(id, TouchPhase::Canceled, p);
        if (primaryFinger_ == e.fingerId) CancelFinger(input);
    } else {
        input.QueueTouch(id, TouchPhase::Ended, p);
        if (primaryFinger_ == e.fingerId) {
            input.QueuePointerUp(Input::kPrimaryButton, p);
            primaryFinger_.reset();
        }
    }
}

// The finger that drives the pointer lets go as a cancel: whatever it held lands outside every
// target. Other fingers never drove anything.
void WindowInput::CancelFinger(Input& input) {
    // Does nothing when no finger holds the pointer, so losing focus and then being hidden queues
    // one cancel. With the finger forgotten, its later lift queues no pointer up.
    if (!primaryFinger_) return;
    input.QueuePointerCancel(Input::kPrimaryButton);
    primaryFinger_.reset();
}

}  // namespace platform
