/*
 * Turns a press and a drag into at most one swap. The press makes its piece item1 in
 * GameOperations; a long enough drag calls ObjectSelected on the neighbour, which finds item1
 * within reach and starts the swap. isTouched is set only by a press on an idle board, and drags
 * and releases without it are ignored.
 */
#include "match3/PlayingObjectTouch.h"

#include <cmath>

#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/SwapTwoObject.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {
namespace {

float Gap() {
    return GameManager::instance ? GameManager::instance->gapBetweenObjects : 0.7f;
}

bool BoardBusy() {
    return GameManager::instance && GameManager::instance->isBusy;
}

// The neighbour entry toward an offset: sideways when it is wider than high, else up or down.
int EntryToward(platform::Vector2 d) {
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0.0f ? PlayingObject::kLeft : PlayingObject::kRight;
    return d.y > 0.0f ? PlayingObject::kUp : PlayingObject::kDown;
}

}  // namespace

void PlayingObjectTouch::Awake() {
    playingObjectScript = GetComponent<PlayingObject>();
}

void PlayingObjectTouch::OnPointerDown() {
    if (BoardBusy() || !playingObjectScript) return;
    isTouched = true;
    SoundFxManager::Play(&SoundFxManager::objectPickSound);
    ObjectSelected();
}

void PlayingObjectTouch::ObjectSelected() {
    GameOperations* ops = GameOperations::instance.Get();
    PlayingObject* self = playingObjectScript.Get();
    if (ops == nullptr || self == nullptr) return;
    // Picking a selected piece again drops the pick.
    if (self->isSelected) {
        self->UnSelectMe();
        ops->item1 = nullptr;
        return;
    }
    PlayingObject* first = ops->item1.Get();
    if (first != nullptr && first != self) {
        const platform::Vector2 d = first->transform().position().xy() - transform().position().xy();
        // With a gap of 0.7 the reach is 0.9: a direct neighbour at 0.7 passes, a diagonal one at
        // about 0.99 does not.
        if (d.magnitude() < Gap() + kSelectReach) {
            ops->item2 = self;
            self->SelectMe();
            if (SwapTwoObject* swap = SwapTwoObject::instance.Get()) swap->SwapTwoItems(*first, *self);
            return;
        }
    }
    // The earlier pick was out of reach, so this piece takes its place.
    if (first != nullptr) first->UnSelectMe();
    ops->item1 = self;
    self->SelectMe();
}

void PlayingObjectTouch::OnPointerDrag() {
    if (!isTouched) return;
    const platform::Camera* camera = world().mainCamera();
    PlayingObject* self = playingObjectScript.Get();
    if (camera == nullptr || self == nullptr) return;
    // The board became busy during the press, so the pick is let go rather than kept for later.
    if (BoardBusy()) {
        OnPointerUp();
        return;
    }
    const platform::Vector2 pointer = camera->ScreenToWorldPoint(world().input().mousePosition()).xy();
    const platform::Vector2 d = pointer - transform().position().xy();
    // With a gap of 0.7 the pointer must move more than 0.28 from the piece's centre.
    if (d.magnitude() <= kDragShare * Gap()) return;
    if (PlayingObject* neighbour = self->adjacentItems[static_cast<std::size_t>(EntryToward(d))].Get()) {
        if (auto* touch = neighbour->GetComponent<PlayingObjectTouch>()) touch->ObjectSelected();
    }
    // Ends the press even when no neighbour lies that way, so holding on cannot start another
    // swap.
    OnPointerUp();
}

void PlayingObjectTouch::OnPointerUp() {
    // A press the busy board ignored has nothing to let go of.
    if (!isTouched) return;
    isTouched = false;
    if (PlayingObject* self = playingObjectScript.Get()) self->UnSelectMe();
    if (GameOperations* ops = GameOperations::instance.Get()) ops->item1 = nullptr;
}

}  // namespace game
