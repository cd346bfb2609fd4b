/*
 * Carries a swap of two pieces from the first movement to its end. SwapTwoItems starts both tweens
 * and marks the game busy, then hands a special pair over, keeps the swap through Swipe, or
 * schedules ChangePositionBack. The objects and their cells are stored before that choice, because
 * the way back depends on them. After a return, Update watches both tweens and frees the board
 * when neither is running.
 */
#include "match3/SwapTwoObject.h"

#include <utility>

#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/SwapSpecialObjects.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {
namespace {

// Prefers the cell to the current position, so a piece caught in mid-move still yields a proper
// destination. A piece without a column has only its current position to offer.
platform::Vector3 RestingPlace(const PlayingObject& piece) {
    if (const ColumnScript* column = piece.myColumnScript.Get())
        return column->CellPosition(piece.indexInColumn);
    return piece.transform().position();
}

}  // namespace

// From column 2 to column 3 the answer is kRight; within one column, from row 4 to row 3 it is
// kUp. A missing column counts as column 0, and equal cells give kDown.
int SwapTwoObject::GetDirectionOfSecondObject(const PlayingObject& obj1, const PlayingObject& obj2) {
    const ColumnScript* c1 = obj1.myColumnScript.Get();
    const ColumnScript* c2 = obj2.myColumnScript.Get();
    const int column1 = c1 != nullptr ? c1->columnIndex : 0;
    const int column2 = c2 != nullptr ? c2->columnIndex : 0;
    // Column 0 has the largest x; row 0 is the top.
    if (column1 != column2) return column1 < column2 ? PlayingObject::kRight : PlayingObject::kLeft;
    return obj1.indexInColumn > obj2.indexInColumn ? PlayingObject::kUp : PlayingObject::kDown;
}

void SwapTwoObject::SwapTwoItems(PlayingObject& item1, PlayingObject& item2) {
    GameManager* gm = GameManager::instance.Get();
    const float swappingTime = gm != nullptr ? gm->swappingTime : 0.8f;
    auto& tweener = world().GetService<platform::ObjectTweener>();
    // Set before the moves start, since they name no ease of their own.
    tweener.SetDefaultEase(platform::Ease::OutBack);
    if (gm != nullptr) gm->isBusy = true;
    object1 = item1.sceneObject();
    object2 = item2.sceneObject();
    pos1 = RestingPlace(item1);
    pos2 = RestingPlace(item2);
    tweener.MoveTo(item1.sceneObject(), pos2, swappingTime);
    tweener.MoveTo(item2.sceneObject(), pos1, swappingTime);

    if (SwapSpecialObjects::IsSpecialPair(item1.objectType, item2.objectType)) {
        if (auto* special = GetComponent<SwapSpecialObjects>()) {
            special->Swap(item1, item2);
            return;
        }
    }
    const int dir = GetDirectionOfSecondObject(item1, item2);
    const bool neighbours = item1.adjacentItems[static_cast<std::size_t>(dir)] == &item2;
    // One piece with a possible move is enough to keep the swap; each is asked about its own
    // direction, towards the other. This has to run before Swipe, because the links and rows it
    // reads describe the old layout.
    if (!neighbours || (!item1.isMovePossibleInDirection(dir) &&
                        !item2.isMovePossibleInDirection(GetDirectionOfSecondObject(item2, item1)))) {
        Invoke(&SwapTwoObject::ChangePositionBack, swappingTime);
        return;
    }
    GameOperations* ops = GameOperations::instance.Get();
    if (ops != nullptr) ops->StopShowingHint();
    Swipe(item1, item2);
    if (ops != nullptr) ops->Invoke(&GameOperations::AssignNeighbours, kLinkAfterSwap);
}

// Exchanges the pieces in the board's records: parent, column, list entry and row must change
// together or the column lists and the pieces disagree. If either column is missing, nothing is
// changed. The old columns and rows are saved first: with item1 in column 2, row 5 and item2 in
// column 3, row 5, entry 5 of column 2 ends up holding item2.
void SwapTwoObject::Swipe(PlayingObject& item1, PlayingObject& item2) {
    ColumnScript* column1 = item1.myColumnScript.Get();
    ColumnScript* column2 = item2.myColumnScript.Get();
    if (column1 == nullptr || column2 == nullptr) return;
    const int row1 = item1.indexInColumn;
    const int row2 = item2.indexInColumn;
    item1.transform().SetParent(&column2->transform());
    item2.transform().SetParent(&column1->transform());
    std::swap(item1.myColumnScript, item2.myColumnScript);
    auto put = [](ColumnScript& column, int row, PlayingObject& piece) {
        // A row outside the list is not written; the list never grows here.
        if (row >= 0 && row < static_cast<int>(column.playingObjectsScriptList.size()))
            column.playingObjectsScriptList[static_cast<std::size_t>(row)] = piece;
    };
    put(*column1, row1, item2);
    put(*column2, row2, item1);
    std::swap(item1.indexInColumn, item2.indexInColumn);
}

void SwapTwoObject::ChangePositionBack() {
    SoundFxManager::Play(&SoundFxManager::wrongMoveSound);
    const GameManager* gm = GameManager::instance.Get();
    // With the fallback of 0.8 the return takes 0.8 * 0.6 = 0.48 s, quicker than the way out.
    const float seconds = (gm != nullptr ? gm->swappingTime : 0.8f) * kTakeBackShare;
    auto& tweener = world().GetService<platform::ObjectTweener>();
    // An object that is gone gets an empty tween, so Update waits only for the other one.
    back1_ = object1 ? tweener.MoveTo(*object1, pos1, seconds) : platform::Tween();
    back2_ = object2 ? tweener.MoveTo(*object2, pos2, seconds) : platform::Tween();
    takingBack_ = true;
}

void SwapTwoObject::Update() {
    // The board is freed when both pieces are back, or gone, not when they set off.
    if (!takingBack_ || back1_.IsRunning() || back2_.IsRunning()) return;
    // Cleared first, so the board is freed once for each return and not again in every later
    // frame.
    takingBack_ = false;
    if (GameOperations* ops = GameOperations::instance.Get()) ops->FreeMachine();
}

// A return has two stages, the wait before ChangePositionBack and the movement after it; both
// count.
bool SwapTwoObject::HasPendingWork() const {
    return takingBack_ || IsInvoking(&SwapTwoObject::ChangePositionBack);
}

}  // namespace game
