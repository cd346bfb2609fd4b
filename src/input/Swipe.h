#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace game {

// Turns the primary pointer into gestures: press and release, one swipe per press in one of four
// directions, a long hold before any swipe, and fast and long taps. Every gesture is a class-wide
// event, so consumers never need the detector itself; one detector per scene.
class Swipe : public platform::ComponentClass<Swipe, platform::Behaviour> {
  public:
    using DoSwipe = platform::Event<>;
    using DoSwipePos = platform::Event<platform::Vector3>;

    static inline DoSwipe OnSwipeUp;
    static inline DoSwipe OnSwipeDown;
    static inline DoSwipe OnSwipeLeft;
    static inline DoSwipe OnSwipeRight;
    static inline DoSwipePos OnSwipeAnyDir;
    static inline DoSwipePos OnSwipeMouseDown;
    static inline DoSwipePos OnSwipeMouseUP;
    static inline DoSwipePos OnMouseClickUpLong;
    static inline DoSwipePos OnMouseClickUpFast;
    static inline DoSwipePos OnUpdateLongHoldBeforeSwipe;

    // Half-widths in degrees of the right and left sectors.
    float rightAngleSens = 45.0f;
    float leftAngleSens = 45.0f;
    float _clickTimer = 0.0f;
    platform::Vector2 startPos;
    bool activeInput = false;

    static void DeclareFields(platform::Fields<Swipe>& f) {
        f.Add("rightAngleSens", &Swipe::rightAngleSens);
        f.Add("leftAngleSens", &Swipe::leftAngleSens);
    }

    // The one-argument arctangent of the slope from `form` to `to`, in degrees: between -90 and
    // +90, blind to left and right; not a number when the points coincide.
    static float GetAngle(platform::Vector3 form, platform::Vector3 to);

    void DirectionAngleInput();
    void Update() override { DirectionAngleInput(); }

    // How long a press must be held to count as long, and how far (world units) a release may
    // lie from the press and still be a tap.
    static constexpr float kLongPressSeconds = 0.3f;
    static constexpr float kTapDistance = 0.1f;

  private:
    enum class Direction { None, Right, Left, Up, Down };

    void Press(platform::Vector3 pointer);
    void Held(platform::Vector3 pointer);
    void Release(platform::Vector3 pointer);
    Direction Recognise(platform::Vector3 pointer) const;
    void Raise(Direction d, platform::Vector3 pointer);
};

}  // namespace game
