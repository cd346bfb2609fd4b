#include "platform/anim/TweenTable.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

// A tween within this much of its end counts as ended, so that frame times that add up to the
// duration only up to rounding end it in that frame and not one later.
constexpr double kEndSlack = 1e-5;

// The spring of a punch: out by the full amount first, back through the start, a few ever smaller
// swings, and exactly at the start at the end.
float PunchWave(float t) {
    return (1.0f - t) * std::sin(5.0f * Mathf::PI * t);
}

Vector3 Read(const Transform& t, TweenProperty p) {
    switch (p) {
        case TweenProperty::Position:
            return t.position();
        case TweenProperty::LocalPosition:
            return t.localPosition();
        case TweenProperty::LocalScale:
            return t.localScale();
    }
    return {};
}

void Write(Transform& t, TweenProperty p, Vector3 v) {
    switch (p) {
        case TweenProperty::Position:
            t.SetPosition(v);
            return;
        case TweenProperty::LocalPosition:
            t.SetLocalPosition(v);
            return;
        case TweenProperty::LocalScale:
            t.SetLocalScale(v);
            return;
    }
}

bool SameKind(TweenProperty a, TweenProperty b) {
    const auto isScale = [](TweenProperty p) { return p == TweenProperty::LocalScale; };
    return isScale(a) == isScale(b);
}

}  // namespace

TweenId TweenTable::Add(Transform& target, const TweenDef& def) {
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Entry e;
    e.target = &target;
    e.targetAlive = Ref<Object>(static_cast<Object*>(&target));
    e.def = def;
    if (!(e.def.seconds > 0.0f)) e.def.seconds = 0.0f;  // also for NaN: such a tween ends at once
    e.slot = slot;
    Begin(e);
    entries_.push_back(std::move(e));
    slots_[slot].index = static_cast<std::int32_t>(entries_.size() - 1);
    return {slot, slots_[slot].generation};
}

TweenTable::Entry* TweenTable::Find(TweenId id) {
    return const_cast<Entry*>(static_cast<const TweenTable*>(this)->Find(id));
}

const TweenTable::Entry* TweenTable::Find(TweenId id) const {
    if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    if (s.generation != id.generation || s.index < 0) return nullptr;
    const Entry& e = entries_[static_cast<std::size_t>(s.index)];
    return e.done || !Alive(e) ? nullptr : &e;
}

bool TweenTable::Alive(const Entry& e) {
    return e.targetAlive.IsValid() && (!e.linked || e.owner.IsValid());
}

bool TweenTable::IsRunning(TweenId id) const {
    return Find(id) != nullptr;
}

void TweenTable::SetEase(TweenId id, Ease ease) {
    if (Entry* e = Find(id)) e->def.ease = ease;
}

void TweenTable::SetDelay(TweenId id, float seconds) {
    Entry* e = Find(id);
    if (e == nullptr || e->stepped) return;
    e->delay = seconds > 0.0f ? seconds : 0.0f;
    // A delayed tween starts from wherever its transform is when the delay is over.
    if (e->delay > 0.0f) {
        e->started = false;
    } else if (!e->started) {
        Begin(*e);
    }
}

void TweenTable::SetOnComplete(TweenId id, std::function<void()> onComplete) {
    if (Entry* e = Find(id)) e->onComplete = std::move(onComplete);
}

void TweenTable::LinkTo(TweenId id, const Object& owner) {
    if (Entry* e = Find(id)) {
        e->owner = Ref<Object>(const_cast<Object*>(&owner));
        e->linked = true;
    }
}

void TweenTable::Kill(TweenId id, bool complete) {
    Entry* e = Find(id);
    if (e == nullptr) return;
    if (complete) {
        if (!e->started) Begin(*e);
        Write(*e->target, e->def.property, e->end);
    }
    Finish(static_cast<std::size_t>(slots_[id.slot].index), complete);
}

int TweenTable::KillAll(const Transform& target, bool complete) {
    int killed = 0;
    // Completions may add tweens, so walk by index and only as far as the tweens of now.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (e.target != &target || e.done || !Alive(e)) continue;
        Kill({e.slot, slots_[e.slot].generation}, complete);
        ++killed;
    }
    return killed;
}

int TweenTable::Replace(Transform& target, TweenFamily family, TweenProperty kindOf) {
    int killed = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.target != &target || e.done || !Alive(e)) continue;
        if (e.def.family != family || !SameKind(e.def.property, kindOf)) continue;
        // A punch cut short would leave the object off its size for good.
        if (e.def.goal == TweenGoal::Punch && e.started) Write(*e.target, e.def.property, e.start);
        Finish(i, false);
        ++killed;
    }
    return killed;
}

bool TweenTable::HasRunning(const Transform& target) const {
    for (const Entry& e : entries_) {
        if (e.target == &target && !e.done && Alive(e)) return true;
    }
    return false;
}

std::size_t TweenTable::runningCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        n += !e.done && Alive(e) ? 1 : 0;
    return n;
}

void TweenTable::Begin(Entry& e) {
    e.started = true;
    e.start = Read(*e.target, e.def.property);
    switch (e.def.goal) {
        case TweenGoal::To:
            e.end = e.def.value;
            break;
        case TweenGoal::By:
            e.end = e.start + e.def.value;
            break;
        case TweenGoal::Punch:
            e.end = e.start;
            break;
    }
}

bool TweenTable::Step(Entry& e, float deltaTime) {
    e.stepped = true;
    float dt = deltaTime;
    if (!e.started) {
        if (e.delay > dt) {
            e.delay -= dt;
            return false;
        }
        dt -= e.delay;
        e.delay = 0.0f;
        Begin(e);
    }
    e.elapsed += dt;
    const double seconds = e.def.seconds;
    if (e.elapsed + kEndSlack >= seconds) {
        Write(*e.target, e.def.property, e.end);
        return true;
    }
    const auto t = static_cast<float>(e.elapsed / seconds);
    const Vector3 at = e.def.goal == TweenGoal::Punch
                           ? e.start + e.def.value * PunchWave(t)
                           : Vector3::LerpUnclamped(e.start, e.end, EaseValue(e.def.ease, t));
    Write(*e.target, e.def.property, at);
    return false;
}

void TweenTable::Finish(std::size_t index, bool runCompletion) {
    Entry& e = entries_[index];
    e.done = true;
    ++doneCount_;
    std::function<void()> onComplete = std::move(e.onComplete);
    e.onComplete = nullptr;
    // The completion may add tweens (moving the entries) or kill others; nothing of `e` is used after it.
    if (runCompletion && onComplete) onComplete();
}

void TweenTable::Advance(float deltaTime) {
    Sweep();
    advancing_ = true;
    // Tweens added by completions during the pass start in the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.done) continue;
        if (!Alive(e)) {
            Finish(i, false);
            continue;
        }
        if (Step(e, deltaTime)) Finish(i, true);
    }
    advancing_ = false;
    Sweep();
}

void TweenTable::Sweep() {
    if (advancing_ || doneCount_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        Slot& slot = slots_[e.slot];
        if (e.done) {
            slot.index = -1;
            if (++slot.generation == 0) slot.generation = 1;
            freeSlots_.push_back(e.slot);
            continue;
        }
        if (kept != i) entries_[kept] = std::move(e);
        slot.index = static_cast<std::int32_t>(kept);
        ++kept;
    }
    entries_.resize(kept);
    doneCount_ = 0;
}

}  // namespace platform
