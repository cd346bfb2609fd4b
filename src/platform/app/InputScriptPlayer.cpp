/*
 * Plays the steps as a state machine that advances each time the world's playInputScript hook
 * calls ReadInput. A tap or drag in progress is moved on first; then RunSteps starts as many steps
 * as may happen in this frame, until it meets a wait that is not over, a new gesture or the end.
 * Waits count from an anchor frame and time, which steps and finished waits move forward. ToPixels
 * resolves a point when its event is about to be queued, so it follows the scene as it is in that
 * frame.
 */
#include "platform/app/InputScriptPlayer.h"

#include <algorithm>
#include <limits>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// Game time is a sum of frame lengths; a wait that ends exactly on a frame ends in that frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(World& world, InputScript script)
    : world_(world), script_(std::move(script)) {
    // The hook captures this, so the player has to stay at one address; the deleted copy
    // operations help to keep it there.
    step_ = world_.frameSteps().playInputScript.Fill([this] { ReadInput(); });
}

InputScriptPlayer::~InputScriptPlayer() {}

bool InputScriptPlayer::finished() const {
    // next_ moves past a wait, tap or drag as soon as it begins, so the end of the list is not
    // enough: a script ending in wait 2s is finished only once the two seconds are over.
    return quit_ || (next_ >= script_.steps().size() && !gesture_ && !waiting_);
}

std::vector<std::string> InputScriptPlayer::TakeScreenshotRequests() {
    return std::exchange(screenshots_, {});
}

void InputScriptPlayer::ReadInput() {
    const std::int64_t frame = world_.time().frameCount();
    const double time = world_.time().time();
    // Waits at the top of a script count from the first frame played, not from the start of the
    // world's clock.
    if (!started_) {
        started_ = true;
        anchorFrame_ = frame;
        anchorTime_ = time;
    }
    if (gesture_) {
        // While a gesture runs, no other step does. Once it has released, RunSteps gets the same
        // frame: a screenshot may follow at once, but the next input waits for a later frame.
        if (!Continue(*gesture_, frame, time)) return;
        gesture_.reset();
        anchorFrame_ = frame;
        anchorTime_ = time;
        gapPending_ = true;
    }
    RunSteps(frame, time);
}

void InputScriptPlayer::RunSteps(std::int64_t frame, double time) {
    const auto& steps = script_.steps();
    while (!quit_) {
        if (waiting_) {
            if (!WaitIsOver(frame, time)) return;
            waiting_ = false;
            // An explicit wait replaces the built-in gap, so wait 0s between two presses lets both
            // happen in one frame.
            gapPending_ = false;
            anchorFrame_ = frame;
            // Waits in seconds add up exactly, whatever the frames' lengths.
            anchorTime_ = dueBySeconds_ ? dueTime_ : time;
        }
        if (next_ >= steps.size()) return;
        const Step& step = steps[next_];
        if (step.kind == Step::Kind::Wait) {
            ++next_;
            Wait(step.duration);
            continue;
        }
        const bool takesAFrame = step.kind != Step::Kind::Screenshot && step.kind != Step::Kind::Quit;
        // next_ stays put here, so the same step is tried again when the wait of one frame is
        // over.
        if (takesAFrame && gapPending_ && frame == anchorFrame_) {
            Wait({Step::Duration::Unit::Frames, 1.0});
            continue;
        }
        ++next_;
        Run(step, frame, time);
        if (gesture_) return;
    }
}

void InputScriptPlayer::Wait(const Step::Duration& d) {
    waiting_ = true;
    dueBySeconds_ = d.unit == Step::Duration::Unit::Seconds;
    if (dueBySeconds_) {
        // A wait above zero seconds takes at least one frame, even if its due time has passed:
        // after a wait due at 0.05 that ended at 0.08, wait 0.01s is due at 0.06 but ends in the
        // next frame.
        dueFrame_ = anchorFrame_ + (d.amount > 0.0 ? 1 : 0);
        dueTime_ = anchorTime_ + d.amount;
    } else {
        dueFrame_ = anchorFrame_ + static_cast<std::int64_t>(d.amount);
        // Minus infinity makes the time test in WaitIsOver hold at once, so the frame count alone
        // decides.
        dueTime_ = -std::numeric_limits<double>::infinity();
    }
}

bool InputScriptPlayer::WaitIsOver(std::int64_t frame, double time) const {
    return frame >= dueFrame_ && time + kTimeSlack >= dueTime_;
}

void InputScriptPlayer::Run(const Step& step, std::int64_t frame, double time) {
    auto occupyFrame = [&] {
        anchorFrame_ = frame;
        anchorTime_ = time;
        gapPending_ = true;
    };
    switch (step.kind) {
        case Step::Kind::Press:
        case Step::Kind::Move:
        case Step::Kind::Tap:
        case Step::Kind::Drag: {
            // Comes before the point is resolved, so a step skipped for a missing object still
            // takes its frame and the later steps keep their timing.
            occupyFrame();
            const auto at = ToPixels(step.point, step);
            if (!at) return;
            if (step.kind == Step::Kind::Move) {
                MoveTo(*at);
                return;
            }
            Press(*at);
            // The gesture points into the steps of script_, which must therefore not change while
            // it runs. Both ends start at the press position, which is where a tap releases.
            if (step.kind != Step::Kind::Press) gesture_ = Gesture{&step, frame, time, *at, *at, false};
            return;
        }
        case Step::Kind::Release: {
            occupyFrame();
            const auto at =
                step.point.kind == Step::Point::Kind::None ? pointer_ : ToPixels(step.point, step);
            if (at) Release(*at);
            return;
        }
        case Step::Kind::Key:
            occupyFrame();
            // Both events are queued in one frame, down before up, so a key step does not hold the
            // key.
            world_.input().QueueKeyDown(step.key);
            world_.input().QueueKeyUp(step.key);
            return;
        case Step::Kind::Screenshot:
            // Takes no frame: it shows the frame in which the previous step happened (or a wait
            // ended), so input of a later step waits for the next frame.
            screenshots_.push_back(step.fileName);
            gapPending_ = true;
            return;
        case Step::Kind::Quit:
            quit_ = true;
            return;
        case Step::Kind::Wait:
            return;
    }
}

// First called in the frame after the press. A drag over 3 frames begun in frame 10 is a third of
// the way in frame 11, arrives in 13 and releases in 14; a tap begun in 10 releases in 11.
bool InputScriptPlayer::Continue(Gesture& g, std::int64_t frame, double time) {
    if (g.step->kind == Step::Kind::Tap || g.arrived) {
        Release(g.to);
        return true;
    }
    const auto target = ToPixels(g.step->to, *g.step);
    // The target object can vanish during a drag; the button is then let go at the pointer's last
    // position instead of staying down.
    if (!target) {
        Release(pointer_);
        return true;
    }
    const Step::Duration& d = g.step->duration;
    const double done = d.unit == Step::Duration::Unit::Frames
                            ? static_cast<double>(frame - g.startFrame) / d.amount
                            : (time - g.startTime + kTimeSlack) / d.amount;
    const float t = static_cast<float>(std::min(done, 1.0));
    g.to = *target;
    // The target is resolved anew in each frame, so a moving object is followed. On arrival its
    // position is used directly, without the rounding of Lerp.
    MoveTo(done >= 1.0 ? g.to : Vector2::Lerp(g.from, g.to, t));
    g.arrived = done >= 1.0;
    return false;
}

std::optional<Vector2> InputScriptPlayer::ToPixels(const Step::Point& p, const Step& step) {
    const std::string where = script_.fileName() + ":" + std::to_string(step.line) + ": ";
    switch (p.kind) {
        case Step::Point::Kind::None:
        case Step::Point::Kind::Pixels:
            return p.value;
        case Step::Point::Kind::Viewport: {
            if (const Camera* cam = world_.mainCamera()) {
                return static_cast<Vector2>(cam->ViewportToScreenPoint({p.value.x, p.value.y, 0.0f}));
            }
            // Without a camera the view is taken to be the whole screen: vp 0.5 0.25 on 800 by 600
            // gives 400, 150.
            const Screen& s = world_.screen();
            return Vector2{p.value.x * static_cast<float>(s.width), p.value.y * static_cast<float>(s.height)};
        }
        case Step::Point::Kind::Object: {
            const SceneObject* o = world_.FindObject(p.object);
            if (o == nullptr) {
                world_.log().EngineError(where + "no active scene object named \"" + p.object +
                                         "\"; the step is skipped (check the name in the scene)");
                ++failedSteps_;
                return std::nullopt;
            }
            const Camera* cam = world_.mainCamera();
            if (cam == nullptr) {
                world_.log().EngineError(where + "there is no main camera to see \"" + p.object +
                                         "\" through; the step is skipped");
                ++failedSteps_;
                return std::nullopt;
            }
            const Vector3 local{p.value.x, p.value.y, 0.0f};
            return static_cast<Vector2>(cam->WorldToScreenPoint(o->transform().TransformPoint(local)));
        }
    }
    return std::nullopt;
}

// Press, MoveTo and Release each record the position in pointer_, which a release without a point
// relies on.
void InputScriptPlayer::Press(Vector2 at) {
    pointer_ = at;
    world_.input().QueuePointerDown(Input::kPrimaryButton, at);
}

void InputScriptPlayer::MoveTo(Vector2 at) {
    pointer_ = at;
    world_.input().QueuePointerMove(at);
}

void InputScriptPlayer::Release(Vector2 at) {
    pointer_ = at;
    world_.input().QueuePointerUp(Input::kPrimaryButton, at);
}

}  // namespace platform
