#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {

class Object;
class Transform;

// Which value of a transform a tween drives.
enum class TweenProperty : std::uint8_t { Position, LocalPosition, LocalScale };

// What the tween's value means: the end value, an offset from where the property starts, or the
// size of a punch that overshoots by it and springs back to the start.
enum class TweenGoal : std::uint8_t { To, By, Punch };

// Which interface started a tween; a new tween of the object interface replaces that interface's
// running tween of the same kind (move or scale) on the same transform.
enum class TweenFamily : std::uint8_t { Transform, Object };

// What one tween does: which value, toward what, over how long, on which curve.
struct TweenDef {
    TweenProperty property = TweenProperty::Position;
    TweenGoal goal = TweenGoal::To;
    TweenFamily family = TweenFamily::Transform;
    Vector3 value;
    float seconds = 0.0f;
    Ease ease = Ease::OutQuad;
};

// Names one tween of a table: a slot and the generation the slot had when the tween was made.
// The generation moves on when the slot is reused, so an old id never reaches a newer tween.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: none
};

// The running tweens of a world, advanced together once a frame. A tween starts from where its
// transform is when it is made (or when its delay is over), lands exactly on its end value at the
// end of its time and then runs its completion. A tween whose transform (or linked owner) is gone is dropped
// without a word. Tweens made while the tweens advance start in the next frame; tweens killed meanwhile are
// only marked and swept after the pass.
class TweenTable {
  public:
    TweenTable() = default;
    TweenTable(const TweenTable&) = delete;
    TweenTable& operator=(const TweenTable&) = delete;

    TweenId Add(Transform& target, const TweenDef& def);

    // Whether the tween is still to finish: not completed, not killed, its transform alive.
    bool IsRunning(TweenId id) const;
    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, float seconds);
    void SetOnComplete(TweenId id, std::function<void()> onComplete);
    void LinkTo(TweenId id, const Object& owner);
    // Stops one tween; with complete, it first jumps to its end and runs its completion.
    void Kill(TweenId id, bool complete);

    // Stops every running tween of the transform; gives the number stopped.
    int KillAll(const Transform& target, bool complete);
    // Makes way for a new tween: stops, without completing, the transform's tweens of one family
    // and kind (moves, or scales); a punch cut short first puts its value back where it started.
    int Replace(Transform& target, TweenFamily family, TweenProperty kindOf);
    bool HasRunning(const Transform& target) const;
    std::size_t runningCount() const;

    void Advance(float deltaTime);

  private:
    struct Entry {
        Transform* target = nullptr;
        Ref<Object> targetAlive;
        Ref<Object> owner;  // set by LinkTo
        bool linked = false;
        TweenDef def;
        Vector3 start;
        Vector3 end;
        double elapsed = 0.0;
        float delay = 0.0f;
        std::uint32_t slot = 0;
        bool started = false;  // the start value is taken
        bool stepped = false;  // it has advanced at least once
        bool done = false;
        std::function<void()> onComplete;
    };
    struct Slot {
        std::uint32_t generation = 1;
        std::int32_t index = -1;  // into entries_, or -1 when free
    };

    Entry* Find(TweenId id);
    const Entry* Find(TweenId id) const;
    static bool Alive(const Entry& e);
    void Begin(Entry& e);
    // Moves a tween on; gives true when it reached its end.
    bool Step(Entry& e, float deltaTime);
    void Finish(std::size_t index, bool runCompletion);
    void Sweep();

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t doneCount_ = 0;
    bool advancing_ = false;
};

}  // namespace platform
