/*
 * Runs the animations of one object as coroutines, one handle for each of the four kinds: move,
 * rotation, scale and colour. A public method stops the routine of its kind and starts a new one,
 * which sets its busy flag and then loops: check for the end, take a step, wait for the end of the
 * frame. The first pass skips the arrival check, so a step is taken even when the object is
 * already at its goal. Moves to a place and falls finish through CompleteMove, which runs the
 * handlers; the other routines only clear their flag.
 */
#include "util/TransformItem.h"

#include <cmath>
#include <optional>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "util/ColorLimit.h"
#include "util/GraphicsBelow.h"

namespace game {
namespace {

using platform::Color;
using platform::Quaternion;
using platform::Ref;
using platform::Routine;
using platform::Transform;
using platform::Vector3;
using platform::WaitForEndOfFrame;

// Depth is left out because the moves to a goal work in the XY plane and write z as 0; a goal with
// another z could otherwise never be reached.
float DistanceXY(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where a routine aims this step: the target transform's value when it follows one (none once
// the target is gone), the fixed value otherwise.
template <class V, class Read>
std::optional<V> Goal(const Ref<Transform>& target, bool followTarget, V fixed, Read read) {
    if (!followTarget) return fixed;
    // Tested on every step, since the target can be destroyed between frames. The empty result is
    // what tells the routine to end, and the separate followTarget flag keeps a lost target apart
    // from a fixed goal, which has no target either.
    if (!target) return std::nullopt;
    return read(*target);
}

// One step of an alpha fade for one sprite, as its ColorLimit asks.
void StepSpriteAlpha(platform::SpriteRenderer& sprite, float alpha, float t) {
    const ColorLimit* limit = sprite.GetComponent<ColorLimit>();
    if (limit == nullptr) {
        sprite.color.a = alpha;
    } else if (!limit->HasStaticColor()) {
        // The cap holds for this sprite only: with a colorLimit of 0.5, a shared alpha of 0.8 is
        // written as 0.5, while 0.3 passes unchanged.
        sprite.color.a = platform::Mathf::Clamp(alpha, 0.0f, limit->colorLimit);
    } else {
        // A static colour takes the place of the alpha fade: the sprite covers the fraction t of
        // what separates it from that colour, and the alpha argument plays no part.
        sprite.color = Color::Lerp(sprite.color, limit->staticColor, t);
    }
}

// One step of a colour fade for one sprite: toward its own static colour when it has one, not at
// all when its ColorLimit only caps alpha.
void StepSpriteColor(platform::SpriteRenderer& sprite, Color target, float t) {
    const ColorLimit* limit = sprite.GetComponent<ColorLimit>();
    if (limit != nullptr && !limit->HasStaticColor()) return;
    sprite.color = Color::Lerp(sprite.color, limit != nullptr ? limit->staticColor : target, t);
}

}  // namespace

// --- moves -----------------------------------------------------------------------------------

void TransformItem::MoveToCorrectPlace(Transform&, Transform* _to, float _speed, MoveCompleted _onCompleted) {
    // Handlers of a move that is cut short are dropped here without being run. The list is set
    // before the start because the routine takes its first step at once.
    ReplaceCompletion(std::move(_onCompleted));
    StartMove(IeMoveTo(Ref<Transform>(_to), true, {}, _speed));
}

void TransformItem::MoveToCorrectPlace(Transform&, Vector3 _to, float _speed, MoveCompleted _onCompleted) {
    ReplaceCompletion(std::move(_onCompleted));
    StartMove(IeMoveTo({}, false, _to, _speed));
}

// The speed is unnamed because gravity alone sets the pace of a fall.
void TransformItem::FallDown(Transform&, float _minDownValue, float, MoveCompleted _onCompleted) {
    ReplaceCompletion(std::move(_onCompleted));
    StartMove(IeFall(_minDownValue));
}

void TransformItem::GetOutOfScreenLeft(Transform& _from, float _speed) {
    const Vector3 here = _from.position();
    // The goal is worked out once, so a camera that moves later does not shift it. With the left
    // edge at x = -9 the object heads for x = -29 at its present height; with no main camera it
    // heads for 20 units left of where it stands.
    float leftEdge = here.x;
    if (platform::Camera* camera = world().mainCamera()) leftEdge = camera->ScreenToWorldPoint({0, 0, 0}).x;
    StartMove(IeMoveTo({}, false, {leftEdge - kOffScreenMargin, here.y, 0}, _speed));
}

void TransformItem::MoveToCorrectPlaceTowards(Transform&, Transform* _to, float _speed) {
    StartMove(IeMoveTowards(Ref<Transform>(_to), _speed));
}

void TransformItem::StartMove(Routine routine) {
    // The old routine has to stop first: two movers would both write the position each frame, and
    // curMover can hold only one of them.
    StopMover();
    curMover = StartCoroutine(std::move(routine));
}

void TransformItem::ReplaceCompletion(MoveCompleted onCompleted) {
    OnMoveCompleted.clear();
    // An empty handler is not stored, so CompleteMove can call each entry without testing it.
    if (onCompleted) OnMoveCompleted.push_back(std::move(onCompleted));
}

void TransformItem::CompleteMove() {
    // Cleared before the handlers run, so a handler that asks sees the move as over, and one that
    // starts a new move does not have its flag wiped afterwards.
    isInMoveNow = false;
    // A handler may change the list or destroy the item; the others still run once each.
    const auto handlers = OnMoveCompleted;
    // The reference shows whether an earlier handler destroyed this item, in which case no further
    // handler may be given it.
    const Ref<TransformItem> self(this);
    for (const auto& handler : handlers) {
        if (!self) return;
        handler(*this);
    }
}

Routine TransformItem::IeMoveTo(Ref<Transform> target, bool followTarget, Vector3 point, float speed) {
    isInMoveNow = true;
    for (bool first = true;; first = false) {
        const auto goal = Goal(target, followTarget, point, [](Transform& t) { return t.position(); });
        if (!goal) {
            isInMoveNow = false;
            co_return;
        }
        const Vector3 here = transform().position();
        // Easing covers a share of the remaining distance and so only creeps up on the goal; a
        // small distance counts as arrival instead of equality. Skipping this on the first pass
        // means completion is not raised inside the call that starts the move.
        if (!first && DistanceXY(here, *goal) <= kArrivalDistance) {
            // Nothing of the item may be touched after this call, since a handler may have
            // destroyed it.
            CompleteMove();
            co_return;
        }
        // With a frame of 0.02 s and speed 5, t is 0.1: going from x = 0 to 10 gives 1, then 1.9,
        // then 2.71. The clamp keeps a long frame from overshooting; 0.5 s at speed 4 would give
        // 2, but becomes 1 and lands on the goal.
        const float t = platform::Mathf::Clamp01(world().time().deltaTime() * speed);
        transform().SetPosition({here.x + (goal->x - here.x) * t, here.y + (goal->y - here.y) * t, 0});
        co_await WaitForEndOfFrame{};
    }
}

Routine TransformItem::IeMoveTowards(Ref<Transform> target, float speed) {
    isInMoveNow = true;
    for (bool first = true;; first = false) {
        if (!target) {
            isInMoveNow = false;
            co_return;
        }
        const Vector3 here = transform().position();
        const Vector3 goal = target->position();
        // Exact equality can end this loop because MoveTowards stops on the goal itself when the
        // rest is shorter than the step. The end clears the flag only, without CompleteMove.
        if (!first && DistanceXY(here, goal) == 0.0f) {
            isInMoveNow = false;
            co_return;
        }
        transform().SetPosition(Vector3::MoveTowards({here.x, here.y, 0}, {goal.x, goal.y, 0},
                                                     world().time().deltaTime() * speed));
        co_await WaitForEndOfFrame{};
    }
}

Routine TransformItem::IeFall(float minDownValue) {
    isInMoveNow = true;
    // The fall starts with the object's position taken as its velocity.
    Vector3 velocity = transform().position();
    for (;;) {
        const float dt = world().time().deltaTime();
        // The speed is updated before the position, so gravity counts from the first step.
        // Starting at y = 0 with frames of 0.1 s, the velocity is -0.98 and y becomes -0.098, then
        // -1.96 and -0.294.
        velocity.y -= kGravity * dt;
        transform().SetPosition(transform().position() + velocity * dt);
        // A minDownValue of 0 means no lower limit, and the fall goes on until it is stopped or
        // replaced. Otherwise the object stays where the last step put it, slightly below the
        // limit. There is no first-pass exception here, so one step can be enough to complete.
        if (minDownValue != 0.0f && transform().position().y < minDownValue) {
            CompleteMove();
            co_return;
        }
        co_await WaitForEndOfFrame{};
    }
}

// --- rotation and scale ----------------------------------------------------------------------

void TransformItem::Rotate(Transform&, Transform* _to, float _speed) {
    StopRotator();
    curRotator = StartCoroutine(IeRotate(Ref<Transform>(_to), true, {}, _speed));
}

void TransformItem::Rotate(Transform&, Vector3 _to, float _speed) {
    StopRotator();
    // The angles become a quaternion once, up front, so that a fixed goal and a followed transform
    // share one routine.
    curRotator = StartCoroutine(IeRotate({}, false, Quaternion::Euler(_to), _speed));
}

Routine TransformItem::IeRotate(Ref<Transform> target, bool followTarget, Quaternion rotation, float speed) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit accepts a difference of about 0.16 degrees.
    constexpr float kSameRotation = 0.999999f;
    isInRotateNow = true;
    for (bool first = true;; first = false) {
        const auto goal = Goal(target, followTarget, rotation, [](Transform& t) { return t.rotation(); });
        if (!goal) {
            isInRotateNow = false;
            co_return;
        }
        const Quaternion now = transform().rotation();
        // q and -q are the same rotation.
        if (!first && std::fabs(Quaternion::Dot(now, *goal)) > kSameRotation) {
            isInRotateNow = false;
            co_return;
        }
        transform().SetRotation(Quaternion::Lerp(now, *goal, world().time().deltaTime() * speed));
        co_await WaitForEndOfFrame{};
    }
}

void TransformItem::Scale(Transform&, Transform* _to, float _speed) {
    StopScale();
    curScaler = StartCoroutine(IeScale(Ref<Transform>(_to), true, {}, _speed));
}

void TransformItem::Scale(Transform&, Vector3 _to, float _speed) {
    StopScale();
    curScaler = StartCoroutine(IeScale({}, false, _to, _speed));
}

Routine TransformItem::IeScale(Ref<Transform> target, bool followTarget, Vector3 scale, float speed) {
    // Close to the end the speed doubles every step, so the scale lands instead of creeping.
    constexpr float kSpeedUpFrom = 0.98f;
    isInScaleNow = true;
    for (bool first = true;; first = false) {
        const auto goal = Goal(target, followTarget, scale, [](Transform& t) { return t.localScale(); });
        if (!goal) {
            isInScaleNow = false;
            co_return;
        }
        const Vector3 now = transform().localScale();
        // Only x is compared, so the x scale decides when the whole animation ends.
        if (!first && platform::Mathf::Approximately(now.x, goal->x)) {
            isInScaleNow = false;
            co_return;
        }
        const Vector3 next = Vector3::Lerp(now, *goal, world().time().deltaTime() * speed);
        transform().SetLocalScale(next);
        // Growing to an x scale of 2, doubling begins once a step passes 1.96: speed 3 becomes 6,
        // then 12. The speed is the routine's own copy, so the next start is not affected.
        if (next.x > kSpeedUpFrom * goal->x) speed *= 2.0f;
        co_await WaitForEndOfFrame{};
    }
}

// --- colour ----------------------------------------------------------------------------------

void TransformItem::LerpColor(Transform& _go, float _colorTarget_a, float _speed) {
    // The sprites are gathered once, at the call; children added during the fade are not part of
    // it.
    StartColor(IeLerpAlpha(CollectSprites(_go), _colorTarget_a, _speed));
}

void TransformItem::LerpColor(Transform& _go, Color _colorTarget_a, float _speed) {
    StartColor(IeLerpColor(CollectSprites(_go), _colorTarget_a, _speed));
}

void TransformItem::LerpColorUI(Transform& _go, float _colorTarget_a, float _speed) {
    StartColor(IeLerpAlphaUI(Ref<Transform>(_go), _colorTarget_a, _speed));
}

void TransformItem::SetColor(Transform& _go, float _colorTarget_a, float) {
    // A fade left running would write its own alpha over this one at its next step.
    StopColorLerp();
    SetAlphaOf(CollectSprites(_go), _colorTarget_a);
}

void TransformItem::SetColorUI(Transform& _go, float _colorTarget_a, float) {
    const auto images = GraphicsBelow<platform::UiImage>(_go.sceneObject());
    // The images decide: when there are none, the line is logged and the texts keep their alpha
    // too.
    if (images.empty()) {
        world().log().Info(kNoColorsLine);
        return;
    }
    SetAlphaOf(images, _colorTarget_a);
    SetAlphaOf(GraphicsBelow<platform::UiText>(_go.sceneObject()), _colorTarget_a);
}

void TransformItem::StartColor(Routine routine) {
    StopColorLerp();
    curColorLerper = StartCoroutine(std::move(routine));
}

TransformItem::Sprites TransformItem::CollectSprites(Transform& root) {
    Sprites sprites = GraphicsBelow<platform::SpriteRenderer>(root.sceneObject());
    if (sprites.empty()) world().log().Info(kNoColorsLine);
    return sprites;
}

Routine TransformItem::IeLerpAlpha(Sprites sprites, float target, float speed) {
    isInColorLerpNow = true;
    if (sprites.empty()) co_return;
    // One alpha drives all the sprites, starting from the first one's. If the first has 1.0, the
    // second 0.3, and a step is 0.1 toward 0, both uncapped sprites get 0.9. With the first sprite
    // already gone, the fade begins at the target.
    float alpha = sprites.front() ? sprites.front()->color.a : target;
    for (bool first = true;; first = false) {
        // The routine's own alpha is compared, not a sprite's, because a sprite held down by its
        // ColorLimit might never show the target value.
        if (!first && alpha == target) {
            isInColorLerpNow = false;
            co_return;
        }
        const float dt = world().time().deltaTime();
        alpha = platform::Mathf::MoveTowards(alpha, target, dt * speed);
        for (const auto& sprite : sprites) {
            if (sprite) StepSpriteAlpha(*sprite, alpha, platform::Mathf::Clamp01(dt * speed));
        }
        co_await WaitForEndOfFrame{};
    }
}

Routine TransformItem::IeLerpColor(Sprites sprites, Color target, float speed) {
    isInColorLerpNow = true;
    if (sprites.empty()) co_return;
    Color reached;
    for (bool first = true;; first = false) {
        if (!first && Color::Approximately(reached, target)) {
            isInColorLerpNow = false;
            co_return;
        }
        // The fade ends on the first sprite; once it is gone there is nothing to end on.
        if (!sprites.front()) {
            isInColorLerpNow = false;
            co_return;
        }
        // Read before this pass changes the sprites, so the check at the top sees the colour as it
        // was before the latest step, and the end is noticed one pass later.
        reached = sprites.front()->color;
        const float t = platform::Mathf::Clamp01(world().time().deltaTime() * speed);
        for (const auto& sprite : sprites) {
            if (sprite) StepSpriteColor(*sprite, target, t);
        }
        co_await WaitForEndOfFrame{};
    }
}

Routine TransformItem::IeLerpAlphaUI(Ref<Transform> root, float target, float speed) {
    isInColorLerpNow = true;
    // The root is needed only on this first run; later steps work on the lists gathered here.
    const auto images = GraphicsBelow<platform::UiImage>(root->sceneObject());
    if (images.empty()) {
        world().log().Info(kNoColorsLine);
        co_return;
    }
    const auto texts = GraphicsBelow<platform::UiText>(root->sceneObject());
    // Images and texts share this single alpha, so a graphic that started from another value jumps
    // to it on the first step.
    float alpha = images.front()->color.a;
    for (bool first = true;; first = false) {
        if (!first && alpha == target) {
            isInColorLerpNow = false;
            co_return;
        }
        alpha = platform::Mathf::MoveTowards(alpha, target, world().time().deltaTime() * speed);
        SetAlphaOf(images, alpha);
        SetAlphaOf(texts, alpha);
        co_await WaitForEndOfFrame{};
    }
}

// --- stops -----------------------------------------------------------------------------------

void TransformItem::StopMover() {
    // Stopping is not completing: no handler runs, and the list stays for a later move that keeps
    // it.
    StopCoroutine(curMover);
}
void TransformItem::StopRotator() {
    StopCoroutine(curRotator);
}
void TransformItem::StopScale() {
    StopCoroutine(curScaler);
}
void TransformItem::StopColorLerp() {
    StopCoroutine(curColorLerper);
}

TransformItem& TransformItem::SetSpeed(float _speed) {
    speedMove = _speed;
    return *this;
}

}  // namespace game
