#include "Monkey.h"

#include "platform/core/World.h"

namespace soak {
namespace {

using platform::Input;
using platform::Key;
using platform::TouchPhase;
using platform::Vector2;

constexpr int kSecondFingerId = 1;

}  // namespace

Monkey::Monkey(platform::World& world, std::uint64_t seed) : world_(world), random_(seed) {}

bool Monkey::Chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

Vector2 Monkey::AnyPoint() {
    const auto& s = world_.screen();
    // Now and then a point beyond the picture, as a finger that slides off its edge.
    const float margin = Chance(0.05) ? 0.2f : 0.0f;
    std::uniform_real_distribution<float> x(-margin, 1.0f + margin), y(-margin, 1.0f + margin);
    return {x(random_) * static_cast<float>(s.width), y(random_) * static_cast<float>(s.height)};
}

Vector2 Monkey::Near(Vector2 from) {
    std::normal_distribution<float> step(0.0f, 12.0f);
    return {from.x + step(random_), from.y + step(random_)};
}

void Monkey::Frame() {
    Pointer();
    SecondFinger();
    Keys();
}

void Monkey::Pointer() {
    Input& input = world_.input();
    if (dragFrames_ > 0) {
        at_ += (dragTo_ - at_) / static_cast<float>(dragFrames_);
        input.QueuePointerMove(at_);
        if (--dragFrames_ == 0) {
            input.QueuePointerUp(Input::kPrimaryButton, at_);
            pressed_ = false;
        }
        return;
    }
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    const double r = roll(random_);
    if (r < 0.35) return;  // a frame without the pointer
    if (r < 0.60) {
        at_ = pressed_ && Chance(0.8) ? Near(at_) : AnyPoint();
        input.QueuePointerMove(at_);
    } else if (r < 0.75) {
        // Press or let go where the pointer is, or somewhere new.
        if (!pressed_ && Chance(0.5)) at_ = AnyPoint();
        if (pressed_) {
            input.QueuePointerUp(Input::kPrimaryButton, at_);
        } else {
            input.QueuePointerDown(Input::kPrimaryButton, at_);
        }
        pressed_ = !pressed_;
    } else if (r < 0.90) {
        // A tap: press and release in one frame.
        at_ = AnyPoint();
        input.QueuePointerDown(Input::kPrimaryButton, at_);
        input.QueuePointerUp(Input::kPrimaryButton, at_);
        pressed_ = false;
    } else {
        // A drag from here to somewhere else, over a few frames to a second.
        if (!pressed_) {
            at_ = AnyPoint();
            input.QueuePointerDown(Input::kPrimaryButton, at_);
            pressed_ = true;
        }
        dragTo_ = AnyPoint();
        dragFrames_ = std::uniform_int_distribution<int>(1, 60)(random_);
    }
}

void Monkey::SecondFinger() {
    Input& input = world_.input();
    if (!fingerDown_) {
        if (!Chance(0.01)) return;
        finger_ = AnyPoint();
        input.QueueTouch(kSecondFingerId, TouchPhase::Began, finger_);
        fingerDown_ = true;
        return;
    }
    if (Chance(0.05)) {
        input.QueueTouch(kSecondFingerId, Chance(0.8) ? TouchPhase::Ended : TouchPhase::Canceled, finger_);
        fingerDown_ = false;
    } else if (Chance(0.5)) {
        finger_ = Near(finger_);
        input.QueueTouch(kSecondFingerId, TouchPhase::Moved, finger_);
    }
}

void Monkey::Keys() {
    if (held_ != Key::None) {
        world_.input().QueueKeyUp(held_);
        held_ = Key::None;
    }
    if (!Chance(0.02)) return;
    const int first = static_cast<int>(Key::A), last = static_cast<int>(Key::Count) - 1;
    const auto key = static_cast<Key>(std::uniform_int_distribution<int>(first, last)(random_));
    world_.input().QueueKeyDown(key);
    // Mostly let go in the same frame, sometimes in the next one.
    if (Chance(0.9)) {
        world_.input().QueueKeyUp(key);
    } else {
        held_ = key;
    }
}

}  // namespace soak
