/*
 * Turns the primary pointer's movement into swipe, hold and tap events. DirectionAngleInput hands
 * the pointer to Press, Held and Release: Press records the start, Held looks the movement up in
 * kRows until a swipe is found, and Release tells fast from long taps by distance and time.
 * activeInput and _clickTimer carry the state from one call to the next.
 */
#include "input/Swipe.h"

#include <array>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/World.h"

namespace game {

using platform::Vector3;

namespace {

// One row of the recogniser: the movement it covers, then its tests in order. A test is given
// the angle a and the two sensitivities R and L.
struct Test {
    bool (*holds)(float a, float R, float L);
    int direction;  // Swipe::Direction as a number, to keep the table plain data
};
struct Row {
    bool (*covers)(float dx, float dy);
    std::array<Test, 3> tests;
};

// These must match the values of Swipe::Direction, because Recognise casts them straight to it.
constexpr int kNone = 0, kRight = 1, kLeft = 2, kUp = 3, kDown = 4;
// Fills the unused third slot of a row; Recognise passes over its null function.
constexpr Test kEnd{nullptr, kNone};

// The near-vertical rows compare with 89 degrees, and the fourth row tests Up with R and Left
// with L: the table is kept exactly as the gestures were tuned.
const std::array<Row, 6> kRows{{
    {[](float dx, float) { return dx > 10.0f; },
     {{{[](float a, float R, float) { return -R < a && a < R; }, kRight},
       {[](float a, float R, float) { return a >= 90.0f - R; }, kUp},
       {[](float a, float R, float) { return a <= -(90.0f - R); }, kDown}}}},
    {[](float dx, float) { return dx < -10.0f; },
     {{{[](float a, float, float L) { return -L < a && a < L; }, kLeft},
       {[](float a, float, float L) { return a >= 90.0f - L; }, kDown},
       {[](float a, float, float L) { return a <= -(90.0f - L); }, kUp}}}},
    {[](float dx, float dy) { return dx >= -10.0f && dx <= 10.0f && dy > 10.0f && dx > 0.0f; },
     {{{[](float a, float R, float) { return R < a && a <= 90.0f; }, kUp},
       {[](float a, float R, float) { return -R <= a && a <= R; }, kRight},
       kEnd}}},
    {[](float dx, float dy) { return dx >= -10.0f && dx <= 10.0f && dy > 10.0f && dx < 0.0f; },
     {{{[](float a, float R, float) { return -89.0f <= a && a < -(90.0f - R); }, kUp},
       {[](float a, float, float L) { return a >= -L; }, kLeft},
       kEnd}}},
    {[](float dx, float dy) { return dx >= -10.0f && dx <= 10.0f && dy < -10.0f && dx > 0.0f; },
     {{{[](float a, float R, float) { return -89.0f < a && a < -(90.0f - R); }, kDown},
       {[](float a, float R, float) { return a >= -R; }, kRight},
       kEnd}}},
    {[](float dx, float dy) { return dx >= -10.0f && dx <= 10.0f && dy < -10.0f && dx < 0.0f; },
     {{{[](float a, float, float L) { return L < a && a < 89.0f; }, kDown},
       {[](float a, float, float L) { return a <= L; }, kLeft},
       kEnd}}},
}};

}  // namespace

// Slope in degrees between -90 and 90. Opposite movements give the same angle, 45 for both (20,
// 20) and (-20, -20), which is why the rows split by the signs of dx and dy first. Equal points
// give NaN, but no row covers a movement of (0, 0), so it is not tested.
float Swipe::GetAngle(Vector3 form, Vector3 to) {
    return std::atan((to.y - form.y) / (to.x - form.x)) * 180.0f / 3.1415927f;
}

void Swipe::DirectionAngleInput() {
    const platform::Input& input = world().input();
    const Vector3 pointer = input.mousePosition();
    // Press comes first so that a release reported in the same frame is measured from the new
    // start.
    if (input.GetMouseButtonDown(platform::Input::kPrimaryButton)) Press(pointer);
    if (input.GetMouseButton(platform::Input::kPrimaryButton)) Held(pointer);
    if (input.GetMouseButtonUp(platform::Input::kPrimaryButton)) Release(pointer);
}

void Swipe::Press(Vector3 pointer) {
    startPos = {pointer.x, pointer.y};
    activeInput = true;
    OnSwipeMouseDown.Raise({startPos.x, startPos.y, 0.0f});
}

void Swipe::Held(Vector3 pointer) {
    // Counts on after a swipe too, as long as the button is held.
    _clickTimer += world().time().deltaTime();
    if (!activeInput) return;
    // Raised on each held frame past the limit until a swipe is recognised, not just once.
    if (_clickTimer > kLongPressSeconds) OnUpdateLongHoldBeforeSwipe.Raise(pointer);
    const Direction d = Recognise(pointer);
    if (d == Direction::None) return;
    Raise(d, pointer);
    // One press gives at most one swipe; later movement is ignored until the next Press.
    activeInput = false;
}

// With rightAngleSens at 30, a move of (20, 5) has an angle of about 14 and is Right, while (20,
// 40) has about 63, past 60, and is Up. A move of (20, 20) fits no test and gives None, so the
// press stays open for a later frame.
Swipe::Direction Swipe::Recognise(Vector3 pointer) const {
    const float dx = pointer.x - startPos.x;
    const float dy = pointer.y - startPos.y;
    const float a = GetAngle({startPos.x, startPos.y, 0.0f}, pointer);
    for (const Row& row : kRows) {
        if (!row.covers(dx, dy)) continue;
        for (const Test& test : row.tests) {
            if (test.holds != nullptr && test.holds(a, rightAngleSens, leftAngleSens)) {
                return static_cast<Direction>(test.direction);
            }
        }
        // The rows do not overlap, so no later one could cover this movement.
        return Direction::None;
    }
    return Direction::None;
}

void Swipe::Raise(Direction d, Vector3 pointer) {
    switch (d) {
        case Direction::Right:
            OnSwipeRight.Raise();
            break;
        case Direction::Left:
            OnSwipeLeft.Raise();
            break;
        case Direction::Up:
            OnSwipeUp.Raise();
            break;
        case Direction::Down:
            OnSwipeDown.Raise();
            break;
        case Direction::None:
            return;
    }
    // Comes after the direction's own event, and not at all for None.
    OnSwipeAnyDir.Raise(pointer);
}

void Swipe::Release(Vector3 pointer) {
    OnSwipeMouseUP.Raise(pointer);
    if (const platform::Camera* camera = world().mainCamera()) {
        // The tap limit is compared in world units, so how many pixels of movement still pass as a
        // tap depends on the camera.
        const Vector3 from = camera->ScreenToWorldPoint({startPos.x, startPos.y, 0.0f});
        const Vector3 to = camera->ScreenToWorldPoint(pointer);
        // Only the two end points count: a pointer that swiped away and came back still ends as a
        // tap.
        if (platform::Vector2::Distance(from.xy(), to.xy()) < kTapDistance) {
            (_clickTimer < kLongPressSeconds ? OnMouseClickUpFast : OnMouseClickUpLong).Raise(pointer);
        }
    } else {
        world().log().EngineError("Swipe on " + sceneObject().Path() +
                                  " cannot tell taps without a main camera; tag a camera \"MainCamera\"");
    }
    activeInput = false;
    // Reset only after the tap test above has read it, so the next press counts from zero.
    _clickTimer = 0.0f;
}

}  // namespace game
