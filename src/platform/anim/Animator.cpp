/*
 * Plays declared states by adding motions to the values that transforms have of their own. On
 * first use the Builder turns the declared data into a Runtime, where names have become indices,
 * and reports faulty entries as it drops or replaces them. Each Advance takes at most one
 * transition, moves the state clocks, sums the motions of the current state and of one fading out
 * into a pose per target, and writes the poses. Parameter calls just change values that a later
 * Advance reads. Disabling or rebuilding hands the targets back their own values.
 */
#include "platform/anim/Animator.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "AnimatorSystem.h"
#include "platform/anim/Ease.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

enum class ParamType { Trigger, Bool, Float };
enum class MotionKind { Pulse, Hold, From, Spin };
enum class Channel { Scale, Position, Rotation };
enum class Condition { Trigger, Bool, Time };

// The spellings accepted in the declared data. Lookup reads these tables forwards, NameOf reads
// them backwards and Choices lists them in this order for error lines, so a new enum value needs a
// row here.
constexpr std::pair<std::string_view, ParamType> kParamTypes[] = {
    {"Trigger", ParamType::Trigger}, {"Bool", ParamType::Bool}, {"Float", ParamType::Float}};
constexpr std::pair<std::string_view, MotionKind> kMotionKinds[] = {{"Pulse", MotionKind::Pulse},
                                                                    {"Hold", MotionKind::Hold},
                                                                    {"From", MotionKind::From},
                                                                    {"Spin", MotionKind::Spin}};
constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"Scale", Channel::Scale}, {"Position", Channel::Position}, {"Rotation", Channel::Rotation}};
constexpr std::pair<std::string_view, Condition> kConditions[] = {
    {"Trigger", Condition::Trigger}, {"Bool", Condition::Bool}, {"Time", Condition::Time}};

// The match is exact, case included; an empty result leaves it to the caller to report the name.
template <class T, std::size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [n, v] : table) {
        if (n == name) return v;
    }
    return std::nullopt;
}

template <class T, std::size_t N>
std::string_view NameOf(const std::pair<std::string_view, T> (&table)[N], T value) {
    for (const auto& [n, v] : table) {
        if (v == value) return n;
    }
    return "?";
}

// "A, B or C": the names a field accepts, for error lines.
template <class T, std::size_t N>
std::string Choices(const std::pair<std::string_view, T> (&table)[N]) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += i + 1 == N ? " or " : ", ";
        out += table[i].first;
    }
    return out;
}

// Makes "Any" a reserved word: a transition whose from is "Any" applies to all states, even if one
// state bears that name.
bool IsAny(std::string_view from) {
    return from.empty() || from == "Any";
}

}  // namespace

// The working form of the declared data together with the play position. States, parameters and
// targets refer to each other by index into these vectors, which grow only while the Builder runs,
// so the indices hold until the next rebuild.
struct Animator::Runtime {
    struct Param {
        std::string name;
        ParamType type;
        bool on = false;  // a bool's value, or whether a trigger is set
        float value = 0.0f;
    };
    struct Motion {
        MotionKind kind;
        Channel channel;
        std::size_t target;
        // For a Spin, z is degrees per second of the state's clock and x and y are unused. Motions
        // on the Rotation channel also use z alone, as degrees.
        Vector3 amount;
        float seconds;
        Ease ease;
        bool loop;
    };
    struct State {
        std::string name;
        float speed = 1.0f;
        // Index of the Float parameter that multiplies speed, or -1 for none.
        int speedParam = -1;
        std::vector<Motion> motions;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        Condition when;
        // Stays -1 for a Time condition, which reads no parameter.
        int param;
        // The value a Bool condition waits for; the other conditions ignore it.
        bool value;
        // Counted on the state's own clock: at speed 2, a value of 3 is reached after 1.5 seconds
        // of frame time.
        float seconds;
        float blendSeconds;
    };
    // What the motions add to one target this frame.
    struct Pose {
        Vector3 offset;
        Vector3 growth;  // added to a scale factor of 1
        float degrees = 0.0f;
        float spin = 0.0f;  // degrees turned this frame, kept
    };
    // A target's own values, as last seen from outside the animator: when something else set a
    // value since the animator wrote it, that value becomes the one the motions add to.
    template <class V>
    struct Own {
        // Set when some motion drives this channel. Unused channels are neither read nor written,
        // so other code has them to itself.
        bool used = false;
        // False until the first Adopt and again after a restore, which makes the next Adopt take
        // the value it finds.
        bool known = false;
        V base{};
        V written{};
        // Say the base is 1 and the animator last wrote 1.2. If the transform still reads 1.2, the
        // base stays 1; if it reads 2, something else set it, and 2 becomes the base.
        V Adopt(V now) {
            if (!known || !(now == written)) base = now;
            known = true;
            return base;
        }
    };
    struct Target {
        Ref<Transform> transform;
        Own<Vector3> position;
        Own<Vector3> scale;
        Own<Quaternion> rotation;
        Pose pose;

        bool& Uses(Channel c) {
            switch (c) {
                case Channel::Scale:
                    return scale.used;
                case Channel::Position:
                    return position.used;
                case Channel::Rotation:
                    break;
            }
            return rotation.used;
        }
    };
    struct Playing {
        int state = -1;
        // Seconds on the state's clock, already scaled by its speed.
        double time = 0.0;
    };

    bool built = false;
    std::vector<Param> params;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Target> targets;
    int defaultState = 0;
    Playing current;
    Playing previous;  // fading out while blendLeft > 0
    float blendSeconds = 0.0f;
    float blendLeft = 0.0f;
    // Parameter names that already had their line in the log; a rebuild empties the set, as it
    // replaces the whole Runtime.
    std::set<std::string, std::less<>> reported;
};

namespace {

using Runtime = Animator::Runtime;

}  // namespace

Animator::Animator() : runtime_(std::make_unique<Runtime>()) {}

// Defined after Runtime because a unique_ptr needs the complete type to delete it.
Animator::~Animator() = default;

// ---- reading the declared data ----

namespace {

class Builder {
  public:
    Builder(Animator& animator, Runtime& rt) : a_(animator), rt_(rt), path_(animator.sceneObject().Path()) {}

    // The order matters: states look up parameters, and transitions look up both. Assigning a
    // fresh Runtime also discards the play position, the parameter values set so far and the
    // remembered values of the targets, so those targets must be restored beforehand.
    void Build() {
        rt_ = Runtime{};
        rt_.built = true;
        for (const AnimatorParameter& p : a_.parameters)
            AddParameter(p);
        for (const AnimatorState& s : a_.states)
            AddStateName(s);
        // Dropped duplicates can make this list shorter than the declared one, so the data is
        // found by name and not by position.
        for (std::size_t i = 0; i < rt_.states.size(); ++i)
            AddStateBody(i, StateData(rt_.states[i].name));
        for (const AnimatorTransition& t : a_.transitions)
            AddTransition(t);
        ChooseDefault();
    }

  private:
    void Error(std::string_view what) {
        a_.world().log().EngineError(fmt::format("Animator on '{}': {}", path_, what));
    }

    int ParamIndex(std::string_view name) const {
        for (std::size_t i = 0; i < rt_.params.size(); ++i) {
            if (rt_.params[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    int StateIndex(std::string_view name) const {
        for (std::size_t i = 0; i < rt_.states.size(); ++i) {
            if (rt_.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Finds the first state of that name, the same one AddStateName kept. Each name asked for
    // comes from the declared states, so the last line merely completes the function.
    const AnimatorState& StateData(std::string_view name) const {
        for (const AnimatorState& s : a_.states) {
            if (s.name == name) return s;
        }
        return a_.states.front();
    }

    void AddParameter(const AnimatorParameter& p) {
        const auto type = Lookup(kParamTypes, p.type);
        if (!type) {
            Error(fmt::format("parameter '{}' has the unknown type '{}'; use {}", p.name, p.type,
                              Choices(kParamTypes)));
            return;
        }
        if (ParamIndex(p.name) >= 0) {
            Error(fmt::format("there are two parameters named '{}'; the first one is used, rename the other",
                              p.name));
            return;
        }
        // The declared defaultBool counts for a Bool alone; a trigger starts unset.
        rt_.params.push_back({p.name, *type, *type == ParamType::Bool && p.defaultBool, p.defaultFloat});
    }

    void AddStateName(const AnimatorState& s) {
        if (StateIndex(s.name) >= 0) {
            Error(fmt::format("there are two states named '{}'; the first one is used, rename the other",
                              s.name));
            return;
        }
        // A negative speed becomes 0, which stops the state's clock. The speed parameter and the
        // motions are filled in by AddStateBody.
        rt_.states.push_back({s.name, std::max(0.0f, s.speed), -1, {}});
    }

    void AddStateBody(std::size_t index, const AnimatorState& data) {
        Runtime::State& state = rt_.states[index];
        if (!data.speedParameter.empty()) {
            state.speedParam = ParamIndex(data.speedParameter);
            // The test for a missing parameter must come first, as -1 cannot be used as an index.
            if (state.speedParam < 0 ||
                rt_.params[static_cast<std::size_t>(state.speedParam)].type != ParamType::Float) {
                Error(fmt::format(
                    "state '{}' takes its speed from '{}', which is not a Float parameter; it runs at "
                    "its own speed",
                    state.name, data.speedParameter));
                state.speedParam = -1;
            }
        }
        for (const AnimatorMotion& m : data.motions)
            AddMotion(state, m);
    }

    void AddMotion(Runtime::State& state, const AnimatorMotion& m) {
        const auto kind = Lookup(kMotionKinds, m.kind);
        if (!kind) {
            Error(fmt::format("state '{}' has a motion of the unknown kind '{}'; use {}", state.name, m.kind,
                              Choices(kMotionKinds)));
            return;
        }
        // A Spin can turn nothing but the rotation, so its property field is not read and cannot
        // cause an error.
        const auto channel =
            *kind == MotionKind::Spin ? std::optional(Channel::Rotation) : Lookup(kChannels, m.property);
        if (!channel) {
            Error(fmt::format("state '{}' has a motion of the unknown property '{}'; use {}", state.name,
                              m.property, Choices(kChannels)));
            return;
        }
        Transform* target = m.target.empty() ? &a_.transform() : a_.transform().Find(m.target);
        if (target == nullptr) {
            Error(
                fmt::format("state '{}' moves '{}', which is not below the object; give a child path such as "
                            "\"Visual\", or leave it empty for the object itself",
                            state.name, m.target));
            return;
        }
        auto ease = EaseFromName(m.ease);
        if (!ease) {
            Error(fmt::format(
                "state '{}' has a motion with the unknown ease '{}'; it eases with OutQuad, or name a "
                "curve such as OutBack",
                state.name, m.ease));
            ease = Ease::OutQuad;
        }
        const std::size_t t = TargetIndex(*target);
        rt_.targets[t].Uses(*channel) = true;
        state.motions.push_back({*kind, *channel, t, m.amount, std::max(0.0f, m.seconds), *ease, m.loop});
    }

    // All motions on one transform share a single Target, whichever state they belong to. With
    // separate entries, each would take the other's writes for outside changes and adopt them as
    // its base.
    std::size_t TargetIndex(Transform& target) {
        for (std::size_t i = 0; i < rt_.targets.size(); ++i) {
            if (rt_.targets[i].transform.Get() == &target) return i;
        }
        rt_.targets.emplace_back();
        rt_.targets.back().transform = &target;
        return rt_.targets.size() - 1;
    }

    void AddTransition(const AnimatorTransition& t) {
        // Here -1 can mean any state or an unknown name, so the check below asks IsAny again to
        // tell the two apart.
        const int from = IsAny(t.from) ? -1 : StateIndex(t.from);
        const int to = StateIndex(t.to);
        if ((from < 0 && !IsAny(t.from)) || to < 0) {
            Error(fmt::format(
                "a transition from '{}' to '{}' names a state it does not have; name one of its states "
                "(or leave 'from' empty for any state)",
                t.from, t.to));
            return;
        }
        const auto when = Lookup(kConditions, t.when);
        if (!when) {
            Error(fmt::format("the transition to '{}' waits for the unknown condition '{}'; use {}", t.to,
                              t.when, Choices(kConditions)));
            return;
        }
        int param = -1;
        if (*when != Condition::Time) {
            const ParamType wanted = *when == Condition::Trigger ? ParamType::Trigger : ParamType::Bool;
            param = ParamIndex(t.parameter);
            if (param < 0 || rt_.params[static_cast<std::size_t>(param)].type != wanted) {
                Error(fmt::format(
                    "the transition to '{}' waits for '{}', which is not a {} parameter; declare it "
                    "under parameters",
                    t.to, t.parameter, NameOf(kParamTypes, wanted)));
                return;
            }
        }
        rt_.transitions.push_back(
            {from, to, *when, param, t.value, std::max(0.0f, t.seconds), std::max(0.0f, t.blendSeconds)});
    }

    // Without a named default, the first state is used. With no states at all the index 0 points
    // at nothing, and StartOver checks for that.
    void ChooseDefault() {
        rt_.defaultState = 0;
        if (a_.defaultState.empty() || rt_.states.empty()) return;
        const int found = StateIndex(a_.defaultState);
        if (found >= 0) {
            rt_.defaultState = found;
            return;
        }
        Error(fmt::format("the default state '{}' is not one of its states; it starts in '{}'",
                          a_.defaultState, rt_.states.front().name));
    }

    Animator& a_;
    Runtime& rt_;
    std::string path_;
};

}  // namespace

// Builds on first use, and StartOver follows because it needs the default state chosen by the
// Builder. Later edits to the declared data have no effect until Rebuild.
Runtime& Animator::runtime() {
    if (!runtime_->built) {
        Builder(*this, *runtime_).Build();
        StartOver(*runtime_);
    }
    return *runtime_;
}

// ---- parameters ----

namespace {

// The parameter of this name, when it has one of the types asked for; otherwise none, with one
// engine line per name.
Runtime::Param* FindParam(Animator& a, Runtime& rt, std::string_view name,
                          std::initializer_list<ParamType> types, std::string_view call) {
    for (Runtime::Param& p : rt.params) {
        if (p.name != name) continue;
        for (ParamType t : types) {
            if (p.type == t) return &p;
        }
        // The set is keyed by name alone, so after the first line a different wrong call on the
        // same parameter stays quiet too.
        if (rt.reported.insert(std::string(name)).second) {
            a.world().log().EngineInfo(
                fmt::format("Animator on '{}': parameter '{}' is a {}, so {} does nothing",
                            a.sceneObject().Path(), name, NameOf(kParamTypes, p.type), call));
        }
        return nullptr;
    }
    if (rt.reported.insert(std::string(name)).second) {
        a.world().log().EngineInfo(fmt::format("Animator on '{}' has no parameter '{}', so {} does nothing",
                                               a.sceneObject().Path(), name, call));
    }
    return nullptr;
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition uses it or ResetTrigger clears it, so one set too
    // early can still fire in a later state.
    if (auto* p = FindParam(*this, runtime(), name, {ParamType::Trigger}, "SetTrigger")) p->on = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParam(*this, runtime(), name, {ParamType::Trigger}, "ResetTrigger")) p->on = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParam(*this, runtime(), name, {ParamType::Bool}, "SetBool")) p->on = value;
}

bool Animator::GetBool(std::string_view name) {
    // For a trigger, this tells whether it is still waiting to be used.
    const auto* p = FindParam(*this, runtime(), name, {ParamType::Bool, ParamType::Trigger}, "GetBool");
    return p != nullptr && p->on;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParam(*this, runtime(), name, {ParamType::Float}, "SetFloat")) p->value = value;
}

float Animator::GetFloat(std::string_view name) {
    const auto* p = FindParam(*this, runtime(), name, {ParamType::Float}, "GetFloat");
    return p != nullptr ? p->value : 0.0f;
}

std::string Animator::currentStateName() const {
    // Reading the data on first use is a cache fill, not a change anyone can see.
    const Runtime& rt = const_cast<Animator*>(this)->runtime();
    return rt.current.state < 0 ? std::string() : rt.states[static_cast<std::size_t>(rt.current.state)].name;
}

// ---- playing ----

namespace {

// One fading state is kept at most. If A is fading into B when C is entered with a blend, B
// becomes the fading state and A drops out at once. The previous state must be saved before the
// last line overwrites the current one.
void Enter(Runtime& rt, int state, float blendSeconds) {
    if (blendSeconds > 0.0f && rt.current.state >= 0) {
        rt.previous = rt.current;
        rt.blendSeconds = rt.blendLeft = blendSeconds;
    } else {
        rt.previous = {};
        rt.blendLeft = 0.0f;
    }
    rt.current = {state, 0.0};
}

// Not a pure test: a trigger condition that holds also uses up its trigger, so call this only when
// the transition will be taken on true.
bool Holds(Runtime& rt, const Runtime::Transition& t) {
    const int current = rt.current.state;
    if (t.from >= 0 && t.from != current) return false;
    // From any state, only a trigger restarts the state that is already playing.
    if (t.from < 0 && t.to == current && t.when != Condition::Trigger) return false;
    switch (t.when) {
        case Condition::Trigger: {
            // Reached after the checks on the states, so a transition that cannot apply now leaves
            // the trigger set for another.
            Runtime::Param& p = rt.params[static_cast<std::size_t>(t.param)];
            if (!p.on) return false;
            p.on = false;
            return true;
        }
        case Condition::Bool:
            return rt.params[static_cast<std::size_t>(t.param)].on == t.value;
        case Condition::Time:
            // The small margin covers rounding: a sum of many frame steps may end just short of
            // the declared time.
            return rt.current.time + 1e-6 >= t.seconds;
    }
    return false;
}

// The first transition that holds wins, so declaration order is priority. Triggers of later ones
// stay set for a following frame.
void TakeTransition(Runtime& rt) {
    for (const Runtime::Transition& t : rt.transitions) {
        if (Holds(rt, t)) {
            Enter(rt, t.to, t.blendSeconds);
            return;
        }
    }
}

// A speed of 2 with a parameter value of 0.5 gives 1. A negative product becomes 0, so the clock
// can stand still but not run backwards.
float ClockRate(const Runtime& rt, int state) {
    const Runtime::State& s = rt.states[static_cast<std::size_t>(state)];
    const float factor = s.speedParam >= 0 ? rt.params[static_cast<std::size_t>(s.speedParam)].value : 1.0f;
    return std::max(0.0f, s.speed * factor);
}

// How far out a motion is at this time of its state: 0 is the target's own value, 1 the full amount.
float Reach(const Runtime::Motion& m, double time) {
    // A motion of zero seconds counts as complete from the start, which also avoids a division by
    // zero.
    double u = m.seconds > 0.0f ? time / m.seconds : 1.0;
    switch (m.kind) {
        case MotionKind::Pulse:
            // For a one-second pulse at 2.5 seconds, looping brings u back to 0.5 and the sine to
            // its peak of 1; without looping, the pulse is over and gives 0.
            if (m.loop) u -= std::floor(u);
            return u >= 1.0 ? 0.0f : std::sin(Mathf::PI * static_cast<float>(u));
        case MotionKind::Hold:
            return EaseValue(m.ease, static_cast<float>(u));
        case MotionKind::From:
            return 1.0f - EaseValue(m.ease, static_cast<float>(u));
        case MotionKind::Spin:
            return 1.0f;
    }
    return 0.0f;
}

// Adds the motions of one playing state, at this weight, to the poses of their targets.
void AddPoses(Runtime& rt, const Runtime::Playing& playing, float weight, float clockStep) {
    for (const Runtime::Motion& m : rt.states[static_cast<std::size_t>(playing.state)].motions) {
        Runtime::Pose& pose = rt.targets[m.target].pose;
        if (m.kind == MotionKind::Spin) {
            // Uses the step of this frame and not the state's time, because Apply keeps the turn.
            // An amount of 90 over a step of 0.02 at weight 0.5 adds 0.9 degrees.
            pose.spin += m.amount.z * clockStep * weight;
            continue;
        }
        const Vector3 v = m.amount * (Reach(m, playing.time) * weight);
        switch (m.channel) {
            case Channel::Scale:
                pose.growth += v;
                break;
            case Channel::Position:
                pose.offset += v;
                break;
            case Channel::Rotation:
                pose.degrees += v.z;
                break;
        }
    }
}

void Apply(Runtime::Target& target) {
    Transform* t = target.transform.Get();
    if (t == nullptr) return;
    const Runtime::Pose& pose = target.pose;
    // Each value is read back after writing, so that the next frame can tell the animator's own
    // write from someone else's.
    if (target.position.used) {
        const Vector3 out = target.position.Adopt(t->localPosition()) + pose.offset;
        if (!(out == t->localPosition())) t->SetLocalPosition(out);
        target.position.written = t->localPosition();
    }
    if (target.scale.used) {
        // Growth is a share of the target's own scale: a scale of 2 with a growth of 0.1 becomes
        // 2.2.
        const Vector3 out = Vector3::Scale(target.scale.Adopt(t->localScale()), Vector3::one() + pose.growth);
        if (!(out == t->localScale())) t->SetLocalScale(out);
        target.scale.written = t->localScale();
    }
    if (target.rotation.used) {
        Quaternion base = target.rotation.Adopt(t->localRotation());
        // The spin goes into the base, so the turn remains when the state ends and even after a
        // restore, while pose.degrees affects this frame's output alone. Normalizing keeps
        // rounding errors from building up over many frames.
        if (pose.spin != 0.0f)
            target.rotation.base = base = (base * Quaternion::Euler(0, 0, pose.spin)).normalized();
        const Quaternion out = pose.degrees == 0.0f ? base : base * Quaternion::Euler(0, 0, pose.degrees);
        if (!(out == t->localRotation())) t->SetLocalRotation(out);
        target.rotation.written = t->localRotation();
    }
}

template <class V, class Get, class Set>
void Restore(Runtime::Own<V>& own, Transform& t, Get get, Set set) {
    // A value that differs from the last write was set by other code and is left alone. Clearing
    // known afterwards makes the next Apply adopt whatever is there then.
    if (own.used && own.known && (t.*get)() == own.written) (t.*set)(own.base);
    own.known = false;
}

// Gives the targets back their own values, where nothing else has changed them meanwhile.
void RestoreTargets(Runtime& rt) {
    for (Runtime::Target& target : rt.targets) {
        Transform* t = target.transform.Get();
        if (t == nullptr) continue;
        Restore(target.position, *t, &Transform::localPosition, &Transform::SetLocalPosition);
        Restore(target.scale, *t, &Transform::localScale, &Transform::SetLocalScale);
        Restore(target.rotation, *t, &Transform::localRotation, &Transform::SetLocalRotation);
    }
}

}  // namespace

// Parameters are not touched, so bools, floats and waiting triggers carry over. A state of -1
// means there is nothing to play, and Advance returns early on it.
void Animator::StartOver(Runtime& rt) {
    rt.current = {rt.states.empty() ? -1 : rt.defaultState, 0.0};
    rt.previous = {};
    rt.blendLeft = 0.0f;
}

void Animator::Advance(float deltaTime) {
    Runtime& rt = runtime();
    if (rt.current.state < 0) return;
    // Taken before the clocks move, so a state entered now already gets this frame's time.
    TakeTransition(rt);

    const float currentStep = deltaTime * ClockRate(rt, rt.current.state);
    rt.current.time += currentStep;
    float weight = 1.0f;
    float previousStep = 0.0f;
    if (rt.blendLeft > 0.0f) {
        // The previous state's index is valid here, because Enter sets blendLeft above 0 only when
        // it also stores a playing state.
        previousStep = deltaTime * ClockRate(rt, rt.previous.state);
        rt.previous.time += previousStep;
        rt.blendLeft = std::max(0.0f, rt.blendLeft - deltaTime);
        // The blend runs on frame time, whatever the speeds of the states. With 0.3 of 0.4 seconds
        // left, the current state has weight 0.25 and the fading one 0.75.
        weight = 1.0f - rt.blendLeft / rt.blendSeconds;
    }

    // AddPoses accumulates, so last frame's sums must be cleared first.
    for (Runtime::Target& t : rt.targets)
        t.pose = {};
    AddPoses(rt, rt.current, weight, currentStep);
    if (weight < 1.0f) AddPoses(rt, rt.previous, 1.0f - weight, previousStep);
    if (rt.blendLeft <= 0.0f) rt.previous = {};
    // Covers targets that neither state moves as well: their empty pose brings them back to their
    // own values.
    for (Runtime::Target& t : rt.targets)
        Apply(t);
}

void Animator::Rebuild() {
    // Must come before the build, which throws away the base values needed for restoring.
    if (runtime_->built) RestoreTargets(*runtime_);
    runtime_->built = false;
    runtime();
}

void Animator::OnEnable() {
    if (auto* system = world().TryGetService<AnimatorSystem>()) system->Add(*this);
    // An animator that is enabled again begins at its default state; one not built yet does the
    // same on first use.
    if (runtime_->built) StartOver(*runtime_);
}

void Animator::OnDisable() {
    if (auto* system = world().TryGetService<AnimatorSystem>()) system->Remove(*this);
    // The built data and the parameters stay, so enabling again needs no rebuild.
    if (runtime_->built) RestoreTargets(*runtime_);
}

}  // namespace platform
