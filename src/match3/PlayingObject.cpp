/*
 * Decides which pieces burst and carries a burst out. The links in adjacentItems must be set
 * first: AssignLRUD copies names through them, and MakesLine compares those names, either for the
 * piece where it stands or, through TestMove, for a piece about to move in. A piece found in a
 * line is marked by AssignBurst, which passes the mark on through its special script; DestroyMe
 * peels jelly, scores, shrinks the piece and removes it after a delay. GameOperations is told of a
 * find through doesHaveBrustItem.
 */
#include "match3/PlayingObject.h"

#include <array>

#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/GamePrefabs.h"
#include "match3/Spawn.h"
#include "match3/SpecialPlayingObject.h"
#include "match3/SwapSpecialObjects.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace game {
namespace {

// The two names along each neighbour entry, with the placeholder each starts from.
struct NameSlot {
    std::string PlayingObject::*name;
    const char* placeholder;
};
// The rows must keep the order of kLeft, kRight, kUp and kDown, because AssignLRUD uses one index
// for this table and for adjacentItems.
const std::array<std::array<NameSlot, 2>, 4> kNameSlots{{
    {{{&PlayingObject::left1, "left1"}, {&PlayingObject::left2, "left2"}}},
    {{{&PlayingObject::right1, "right1"}, {&PlayingObject::right2, "right2"}}},
    {{{&PlayingObject::up1, "up1"}, {&PlayingObject::up2, "up2"}}},
    {{{&PlayingObject::down1, "down1"}, {&PlayingObject::down2, "down2"}}},
}};

}  // namespace

void PlayingObject::Awake() {
    // The scale set here is the rest size that Animate multiplies and StopAnimating returns to.
    transform().SetLocalScale(initialScale);
    initialScale = transform().localScale();
    specialObjectScript = GetComponent<SpecialPlayingObject>();
}

// Tests the six ways to be in a line of three: at either end or in the middle, along the row or
// the column. Placeholders such as "left1" stand for missing pieces, so no piece may bear one as
// its name.
bool PlayingObject::MakesLine(std::string_view n, std::string_view l1, std::string_view l2,
                              std::string_view r1, std::string_view r2, std::string_view u1,
                              std::string_view u2, std::string_view d1, std::string_view d2) {
    return (l1 == n && l2 == n) || (l1 == n && r1 == n) || (r1 == n && r2 == n) || (u1 == n && u2 == n) ||
           (u1 == n && d1 == n) || (d1 == n && d2 == n);
}

bool PlayingObject::MakesLine(std::string_view name) const {
    return MakesLine(name, left1, left2, right1, right2, up1, up2, down1, down2);
}

void PlayingObject::AssignLRUD() {
    for (std::size_t d = 0; d < kNameSlots.size(); ++d) {
        const auto& [first, second] = kNameSlots[d];
        // Reset first, so that a neighbour that has gone leaves no old name behind to match.
        this->*first.name = first.placeholder;
        this->*second.name = second.placeholder;
        PlayingObject* one = adjacentItems[d].Get();
        if (one == nullptr) continue;
        this->*first.name = one->name();
        // The second name comes through the neighbour's own link in the same direction, so that
        // piece's links must be current too.
        if (PlayingObject* two = one->adjacentItems[d].Get()) this->*second.name = two->name();
    }
}

bool PlayingObject::CheckIfCanBrust() {
    if (isDestroyed) return false;
    GameOperations* ops = GameOperations::instance.Get();
    // A piece may already be marked without standing in a line, for instance by a special piece,
    // so the mark counts without a new test.
    if (brust) {
        if (ops != nullptr) ops->doesHaveBrustItem = true;
        return true;
    }
    AssignLRUD();
    if (!MakesLine(name())) return false;
    AssignBurst("normal");
    if (ops != nullptr) ops->doesHaveBrustItem = true;
    return true;
}

// Takes the mover out of this piece's names, since it leaves that place when it moves in. Take a
// red piece moving into its left neighbour, whose left1 is red: right1 would still name the mover,
// and two red pieces would pass for three. With entry 0, right1 becomes its placeholder and the
// test fails.
void PlayingObject::ForgetNeighbourName(int parentIndex) {
    // The mover's old place, which would hold this piece after the move.
    static constexpr std::array<std::string PlayingObject::*, 4> kMoverSide{
        &PlayingObject::right1, &PlayingObject::left1, &PlayingObject::down1, &PlayingObject::up1};
    static constexpr std::array<const char*, 4> kPlaceholder{"right1", "left1", "down1", "up1"};
    if (parentIndex < 0 || parentIndex >= 4) return;
    this->*kMoverSide[static_cast<std::size_t>(parentIndex)] =
        kPlaceholder[static_cast<std::size_t>(parentIndex)];
}

// Asks whether a piece named objName would make a line in this piece's place. parentIndex is the
// direction the mover takes to get here. The names are read afresh on each call, because
// ForgetNeighbourName alters them.
bool PlayingObject::TestMove(const std::string& objName, int parentIndex, bool recordFormation) {
    AssignLRUD();
    ForgetNeighbourName(parentIndex);
    if (!MakesLine(objName)) return false;
    if (GameOperations* ops = GameOperations::instance.Get()) ops->doesHaveBrustItem = true;
    if (recordFormation && parentCallingScript) CheckForSpecialCandyFormation(objName);
    return true;
}

bool PlayingObject::JustCheckIfCanBrust(const std::string& objName, int parentIndex) {
    return TestMove(objName, parentIndex, true);
}

// Chooses what the mover turns into from the length of the line it would complete. It relies on
// the names TestMove has just prepared, and a plain line of three leaves specialObjectToForm
// unchanged.
void PlayingObject::CheckForSpecialCandyFormation(const std::string& objName) {
    PlayingObject* mover = parentCallingScript.Get();
    GameManager* gm = GameManager::instance.Get();
    if (mover == nullptr || gm == nullptr) return;
    auto all = [&](std::initializer_list<const std::string*> names) {
        for (const std::string* n : names) {
            if (*n != objName) return false;
        }
        return true;
    };
    // Five in a row must be tested before four, because its names also satisfy the tests below:
    // left2, left1, right1 and right2 include left2, left1 and right1.
    if (all({&left2, &left1, &right1, &right2}) || all({&up2, &up1, &down1, &down2})) {
        mover->specialObjectToForm = gm->universalPlayingObjectPrefab;
        return;
    }
    if (all({&left2, &left1, &right1}) || all({&left1, &right1, &right2}) || all({&up2, &up1, &down1}) ||
        all({&up1, &down1, &down2})) {
        // The draw gives 0 or 1, so either line piece is equally likely, whichever way the line
        // runs.
        const bool horizontal = world().random().Range(0, 2) == 0;
        mover->specialObjectToForm = horizontal ? mover->horizontalPowerPrefab : mover->verticalPowerPrefab;
    }
}

bool PlayingObject::isMovePossible() {
    GameOperations* ops = GameOperations::instance.Get();
    auto suggest = [&](PlayingObject* other) {
        if (ops != nullptr) ops->suggestionItems = {platform::Ref<PlayingObject>(this), other};
        return true;
    };
    // A scan for hints only asks; it never decides what a later burst forms.
    for (int d = 0; d < 4; ++d) {
        // The direction d serves twice: it picks the neighbour, and it tells that neighbour which
        // side the mover comes from.
        PlayingObject* other = adjacentItems[static_cast<std::size_t>(d)].Get();
        if (other != nullptr && other->TestMove(name(), d, false)) return suggest(other);
    }
    // A special piece with a neighbour it acts with is a move too, line or no line.
    for (const auto& entry : adjacentItems) {
        PlayingObject* other = entry.Get();
        if (other != nullptr && SwapSpecialObjects::HasAction(objectType, other->objectType))
            return suggest(other);
    }
    return false;
}

bool PlayingObject::isMovePossibleInDirection(int dir) {
    // Must be set before the test, which hands the formed special piece to whatever
    // parentCallingScript refers to.
    parentCallingScript = this;
    if (dir < 0 || dir >= 4) return false;
    PlayingObject* other = adjacentItems[static_cast<std::size_t>(dir)].Get();
    return other != nullptr && other->JustCheckIfCanBrust(name(), dir);
}

void PlayingObject::AssignBurst(const std::string& who) {
    if (brust) return;
    brustBy = who;
    // Set before the special script runs: should its targets mark this piece in turn, the guard
    // above ends the loop. The guard also keeps the first cause in brustBy, which later selects
    // the particles.
    brust = true;
    if (SpecialPlayingObject* special = specialObjectScript.Get()) special->AssignBrustToItsTarget();
}

void PlayingObject::DestroyMe() {
    // A second call must not score, count or peel jelly again.
    if (isDestroyed) return;
    GameManager* gm = GameManager::instance.Get();
    GamePrefabs* prefabs = GamePrefabs::instance.Get();
    const platform::Vector3 at = transform().position();
    ColumnScript* column = myColumnScript.Get();
    if (column != nullptr && column->jellyAvailability && gm != nullptr) {
        if (column->PeelJelly(indexInColumn)) {
            if (prefabs != nullptr) SpawnAt(world(), prefabs->jellyParticles, at);
            --gm->totalNoOfJellies;
        }
        gm->ShowJellies();
    }
    isDestroyed = true;
    ++GameManager::numberOfItemsPoppedInaRow;
    if (gm != nullptr) gm->AddScore();
    world().log().Info("<color=red>DestroyMe</color>");
    world().GetService<platform::ObjectTweener>().ScaleTo(sceneObject(), platform::Vector3::zero(),
                                                          kShrinkSeconds);
    if (prefabs != nullptr)
        SpawnAt(world(), brustBy == "smoke" ? prefabs->smokeParticles : prefabs->starParticles, at);
    // The shrink takes 0.8 seconds and the removal comes at 1.0, so the piece has vanished before
    // its object goes.
    Invoke(&PlayingObject::Dest, kRemoveDelay);
}

void PlayingObject::Dest() {
    // Ended first, so that no tween is left running on a destroyed object.
    world().GetService<platform::ObjectTweener>().Stop(sceneObject());
    world().Destroy(sceneObject());
}

void PlayingObject::Animate() {
    // Even counts grow and odd ones shrink: a rest scale of 0.7 swings between 0.77 and about
    // 0.64.
    const float factor = counter % 2 == 0 ? kPulseFactor : 1.0f / kPulseFactor;
    world().GetService<platform::ObjectTweener>().ScaleTo(sceneObject(), initialScale * factor,
                                                          kPulseSeconds);
    ++counter;
    // Keeps a single pending call, so starting a piece that already pulses does not begin a second
    // chain.
    CancelInvoke(&PlayingObject::Animate);
    Invoke(&PlayingObject::Animate, kPulseSeconds);
}

void PlayingObject::StopAnimating() {
    CancelInvoke(&PlayingObject::Animate);
    auto& tweener = world().GetService<platform::ObjectTweener>();
    if (isSelected) {
        // A selected piece may be on its way in a swap: only its pulse ends.
        tweener.ScaleTo(sceneObject(), initialScale, 0.0f);
        return;
    }
    tweener.Stop(sceneObject());
    // Stopping a tween can leave the piece in mid-pulse, so its rest size is put back by hand.
    transform().SetLocalScale(initialScale);
}

// Does nothing when the piece has no image child or no renderer on it. The callers' tints share an
// alpha of 0.5 and differ in brightness: 1.0 selected, 0.5 released, 0.2 burnt.
void PlayingObject::Tint(platform::Color color) {
    platform::Transform* image = transform().Find(kImageName);
    auto* renderer = image != nullptr ? image->sceneObject().GetComponent<platform::Renderer>() : nullptr;
    if (renderer != nullptr) renderer->SetMaterialColor(kTintProperty, color);
}

void PlayingObject::SelectMe() {
    isSelected = true;
    Tint({1.0f, 1.0f, 1.0f, 0.5f});
}

void PlayingObject::UnSelectMe() {
    isSelected = false;
    Tint({0.5f, 0.5f, 0.5f, 0.5f});
}

void PlayingObject::Burn() {
    Tint({0.2f, 0.2f, 0.2f, 0.5f});
}

}  // namespace game
