/*
 * Chooses and starts the joint power of two swapped pieces. Swap stores both pieces and their
 * types, then a table indexed by the two kinds calls an action that works from those fields. Two
 * line pieces fire on timers, with removal and refill scheduled on GameOperations to follow; a
 * universal piece hands control to SpecialPlayingObject or SwapUniversalAndHorizontal. Pairs
 * without a power, and universal pairs whose helpers are absent, end in TakeBack.
 */
#include "match3/SwapSpecialObjects.h"

#include <array>

#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/PlayingObject.h"
#include "match3/SpecialPlayingObject.h"
#include "match3/SwapTwoObject.h"
#include "match3/SwapUniversalAndHorizontal.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {
namespace {

// The values are the row and column indices of kActions in Swap, so a change here means
// rearranging that table.
enum Kind { kPlain = 0, kLine = 1, kUniversal = 2 };

Kind KindOf(ObjectType type) {
    if (type == ObjectType::Universal) return kUniversal;
    return IsLinePiece(type) ? kLine : kPlain;
}

using Action = void (SwapSpecialObjects::*)();

}  // namespace

// A line piece with a plain one gives false and is judged as an ordinary move by SwapTwoItems. Two
// universal pieces give true, so they do reach Swap, which takes them back.
bool SwapSpecialObjects::IsSpecialPair(ObjectType a, ObjectType b) {
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == kPlain && kb == kPlain) return false;
    return !((ka == kLine && kb == kPlain) || (ka == kPlain && kb == kLine));
}

bool SwapSpecialObjects::HasAction(ObjectType a, ObjectType b) {
    return IsSpecialPair(a, b) && !(KindOf(a) == kUniversal && KindOf(b) == kUniversal);
}

void SwapSpecialObjects::Swap(PlayingObject& first, PlayingObject& second) {
    // What the first piece's kind (rows) and the second's (columns) do together; the pairs that
    // are not special never come here, and are taken back should they ever.
    static constexpr std::array<std::array<Action, 3>, 3> kActions{{
        {&SwapSpecialObjects::TakeBack, &SwapSpecialObjects::TakeBack,
         &SwapSpecialObjects::UniversalWithPlain},
        {&SwapSpecialObjects::TakeBack, &SwapSpecialObjects::TwoLinePieces,
         &SwapSpecialObjects::UniversalWithLine},
        {&SwapSpecialObjects::UniversalWithPlain, &SwapSpecialObjects::UniversalWithLine,
         &SwapSpecialObjects::TakeBack},
    }};
    // Set before the dispatch, because the actions take no arguments and read these fields. A line
    // piece first and a universal one second select row 1, column 2: UniversalWithLine.
    item1 = first;
    item2 = second;
    type1 = first.objectType;
    type2 = second.objectType;
    (this->*kActions[KindOf(type1)][KindOf(type2)])();
}

void SwapSpecialObjects::TwoLinePieces() {
    GameOperations* ops = GameOperations::instance.Get();
    SwapTwoObject* swap = SwapTwoObject::instance.Get();
    if (ops == nullptr || swap == nullptr) return;
    ops->StopShowingHint();
    // Must come before the firing, which reads each piece's column and row: the lines cleared are
    // those of the new cells.
    swap->Swipe(*item1, *item2);
    if (type1 == type2) {
        // One clears a row and the other a column; the line mark turns with it.
        item1->objectType = type1 == ObjectType::Horizontal ? ObjectType::Vertical : ObjectType::Horizontal;
        if (platform::Transform* image = item1->transform().Find(PlayingObject::kImageName))
            image->Rotate({0.0f, 0.0f, 90.0f});
    }
    for (PlayingObject* piece : {item1.Get(), item2.Get()}) {
        if (SpecialPlayingObject* special = piece->specialObjectScript.Get()) special->AssignBurst();
    }
    // The pieces are removed once both have fired.
    const GameManager* gm = GameManager::instance.Get();
    // The same wait as in AssignBurst. With 0.5 the pieces fire at 0.5 s, are removed at 1.0 s,
    // and the refill comes at 1.1 s, so removal never overtakes the firing.
    const float firing = gm != nullptr ? gm->initialObjectFallingDuration : 0.5f;
    ops->Invoke(&GameOperations::RemoveBrustItems, firing + kRemoveAfterFiring);
    ops->Invoke(&GameOperations::AddMissingItems, firing + kRemoveAfterFiring + kRefillAfterRemoval);
}

// Works for either order of the two pieces. Unlike the other two powers it does not call Swipe, so
// both pieces keep their recorded columns and rows while the tweens move them.
void SwapSpecialObjects::UniversalWithPlain() {
    const bool firstIsUniversal = type1 == ObjectType::Universal;
    PlayingObject& universal = firstIsUniversal ? *item1 : *item2;
    PlayingObject& plain = firstIsUniversal ? *item2 : *item1;
    if (GameOperations* ops = GameOperations::instance.Get()) ops->StopShowingHint();
    if (SpecialPlayingObject* special = universal.specialObjectScript.Get()) {
        special->AssignBurstUniversalObject(plain);
    } else {
        TakeBack();
    }
}

void SwapSpecialObjects::UniversalWithLine() {
    const bool firstIsUniversal = type1 == ObjectType::Universal;
    PlayingObject& universal = firstIsUniversal ? *item1 : *item2;
    PlayingObject& line = firstIsUniversal ? *item2 : *item1;
    SwapUniversalAndHorizontal* combo = SwapUniversalAndHorizontal::instance.Get();
    SwapTwoObject* swap = SwapTwoObject::instance.Get();
    // Checked before Swipe changes the board's records, so that taking back only has to move the
    // pieces.
    if (combo == nullptr || swap == nullptr) {
        TakeBack();
        return;
    }
    if (GameOperations* ops = GameOperations::instance.Get()) ops->StopShowingHint();
    swap->Swipe(*item1, *item2);
    // Swipe leaves the neighbour links as they were, so they are rebuilt for the new layout before
    // the combination starts.
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (column) column->AssignNeighbours();
        }
    }
    combo->StartSwapProcess(universal, line);
}

// Waits for the swapping time so that the outward move can finish before the return begins. The
// return relies on the objects and cells that SwapTwoItems stored before it called Swap.
void SwapSpecialObjects::TakeBack() {
    SwapTwoObject* swap = SwapTwoObject::instance.Get();
    const GameManager* gm = GameManager::instance.Get();
    if (swap != nullptr)
        swap->Invoke(&SwapTwoObject::ChangePositionBack, gm != nullptr ? gm->swappingTime : 0.8f);
}

}  // namespace game
