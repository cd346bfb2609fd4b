/*
 * Drives the board's cycle while isBusy keeps input out. AssignNeighbours links the pieces and
 * waits for the falls to end, then CheckBoardState lets each piece look for a burst. If one is
 * found, the burst pieces are removed, AddMissingItems refills the columns and the cycle returns
 * to AssignNeighbours. Otherwise FreeMachine unlocks the board, a possible move is looked for and
 * a hint is scheduled. Update restarts the cycle when the board is locked with nothing pending.
 */
#include "match3/GameOperations.h"

#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/SpecialPlayingObject.h"
#include "match3/SwapTwoObject.h"
#include "match3/SwapUniversalAndHorizontal.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace game {

void GameOperations::OnStart() {
    baseDelay = delay;
    suggestionItems = {};
    if (GameManager* gm = GameManager::instance.Get()) gm->isBusy = true;
    Invoke(&GameOperations::AssignNeighbours, kFirstLinkDelay);
}

void GameOperations::Update() {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr || !gm->isBusy || CycleHasPendingWork()) return;
    world().log().Info("The board had nothing left to do while locked; it is scanned again");
    // Cells whose pieces went missing close up and refill before the scan.
    RemoveBrustItems();
    // A refill leads back to the scan through AssignNeighbours; a full board has no such step, so
    // it is scanned directly.
    if (AnyColumnShort()) {
        AddMissingItems();
    } else {
        CheckBoardState();
    }
}

bool GameOperations::AnyColumnShort() const {
    const ColumnManager* board = ColumnManager::instance.Get();
    if (board == nullptr) return false;
    for (const auto& column : board->gameColumns) {
        if (column && static_cast<int>(column->playingObjectsScriptList.size()) < column->numberOfRows)
            return true;
    }
    return false;
}

// Covers the delayed calls here and in the columns, the swaps, the combination routines and the
// special pieces. A new delayed step in the cycle has to be added, or Update would start another
// scan while it is waiting.
bool GameOperations::CycleHasPendingWork() const {
    if (IsInvoking(&GameOperations::AssignNeighbours) || IsInvoking(&GameOperations::CheckBoardState) ||
        IsInvoking(&GameOperations::RemoveBrustItems) || IsInvoking(&GameOperations::AddMissingItems))
        return true;
    if (const SwapTwoObject* swap = SwapTwoObject::instance.Get(); swap != nullptr && swap->HasPendingWork())
        return true;
    if (const auto* combo = SwapUniversalAndHorizontal::instance.Get();
        combo != nullptr && combo->runningRoutineCount() > 0)
        return true;
    const ColumnManager* board = ColumnManager::instance.Get();
    if (board == nullptr) return false;
    for (const auto& column : board->gameColumns) {
        if (column && (column->IsInvoking(&ColumnScript::PopulateInitialColumn) ||
                       column->IsInvoking(&ColumnScript::AddMissingItems)))
            return true;
    }
    for (const PlayingObject* piece : board->AllPieces()) {
        if (const SpecialPlayingObject* special = piece->specialObjectScript.Get();
            special != nullptr && special->HasPendingWork())
            return true;
    }
    return false;
}

void GameOperations::LinkAllColumns() {
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (column) column->AssignNeighbours();
        }
    }
}

bool GameOperations::ColumnsStillFilling() const {
    const ColumnManager* board = ColumnManager::instance.Get();
    if (board == nullptr) return false;
    for (const auto& column : board->gameColumns) {
        if (column && !column->populated()) return true;
    }
    return false;
}

void GameOperations::AssignNeighbours() {
    // After a long first frame the columns may not have filled yet: link once they have.
    if (ColumnsStillFilling()) {
        // Tries again through a zero delay, so the link waits for the slowest column without
        // blocking.
        Invoke(&GameOperations::AssignNeighbours, 0.0f);
        return;
    }
    LinkAllColumns();
    GameManager* gm = GameManager::instance.Get();
    // Uses the longest fall the columns recorded, for example 0.75 s instead of 0.5 s. The reset
    // below must come after this, or the scan would begin while pieces are still falling.
    Invoke(&GameOperations::CheckBoardState, gm != nullptr ? gm->objectFallingDuration : 0.5f);
    if (gm != nullptr) gm->objectFallingDuration = gm->initialObjectFallingDuration;
}

void GameOperations::CheckBoardState() {
    GameManager* gm = GameManager::instance.Get();
    if (gm != nullptr) gm->isBusy = true;
    suggestionItems = {};
    CancelInvoke(&GameOperations::ShowHint);
    // Cleared just before the pieces are asked, so a burst found in an earlier round cannot count
    // for this one.
    doesHaveBrustItem = false;
    if (const ColumnManager* board = ColumnManager::instance.Get()) {
        for (PlayingObject* piece : board->AllPieces())
            piece->CheckIfCanBrust();
    }
    if (!doesHaveBrustItem) {
        // The cascade is over, so the next burst scores from the start of the count again.
        GameManager::numberOfItemsPoppedInaRow = 0;
        FreeMachine();
        CheckForPossibleMove();
        Invoke(&GameOperations::ShowHint, kHintDelay);
        return;
    }
    SoundFxManager::Play(&SoundFxManager::whopSound);
    RemoveBrustItems();
    Invoke(&GameOperations::AddMissingItems, delay);
    // A changed delay holds for one refill only.
    delay = baseDelay;
}

void GameOperations::RemoveBrustItems() {
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (column) column->DeleteBrustedItems();
        }
    }
}

// Starts the short columns one after another: three of them begin at 0, 1 and 2 steps, and the
// linking follows at 3 steps plus kLinkAfterRefill. Full columns take no step.
void GameOperations::AddMissingItems() {
    float t = 0.0f;
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (!column || static_cast<int>(column->playingObjectsScriptList.size()) >= column->numberOfRows)
                continue;
            column->Invoke(&ColumnScript::AddMissingItems, t);
            t += kColumnRefillStep;
        }
    }
    Invoke(&GameOperations::AssignNeighbours, t + kLinkAfterRefill);
}

void GameOperations::FreeMachine() {
    if (GameManager* gm = GameManager::instance.Get()) {
        gm->objectFallingDuration = gm->initialObjectFallingDuration;
        gm->isBusy = false;
    }
    delay = baseDelay;
    if (PlayingObject* p = item1.Get()) p->UnSelectMe();
    if (PlayingObject* p = item2.Get()) p->UnSelectMe();
    item1 = nullptr;
    item2 = nullptr;
}

// Without a move, the active scene is loaded again, up to kMaxReloadsInARow times; after that the
// pieces are recoloured in place. The count belongs to one scene name, so a different scene starts
// from 0, and finding a move clears it.
void GameOperations::CheckForPossibleMove() {
    if (IsMovePossible()) {
        reloadsInARow = 0;
        reloadedScene.clear();
        return;
    }
    world().log().Info("No Moves Possible");
    const std::string scene = world().activeScene().name();
    if (reloadedScene != scene) {
        reloadedScene = scene;
        reloadsInARow = 0;
    }
    if (reloadsInARow < kMaxReloadsInARow) {
        ++reloadsInARow;
        world().GetService<platform::SceneManager>().LoadScene(scene);
        return;
    }
    if (!Reshuffle()) world().log().Error("The board has no move left, even after reshuffling its pieces");
}

bool GameOperations::Reshuffle() {
    ColumnManager* board = ColumnManager::instance.Get();
    if (board == nullptr) return false;
    for (int attempt = 0; attempt < kMaxReshuffles; ++attempt) {
        for (const auto& column : board->gameColumns) {
            if (!column) continue;
            for (int r = 0; r < static_cast<int>(column->playingObjectsScriptList.size()); ++r)
                column->RecolourPlainPiece(r);
        }
        // Recolouring puts new piece objects in the cells, so the links are renewed before the
        // search for a move.
        LinkAllColumns();
        if (IsMovePossible()) return true;
    }
    return false;
}

bool GameOperations::IsMovePossible() {
    const ColumnManager* board = ColumnManager::instance.Get();
    if (board == nullptr) return false;
    for (PlayingObject* piece : board->AllPieces()) {
        if (!piece->isDestroyed && piece->isMovePossible()) return true;
    }
    return false;
}

void GameOperations::ShowHint() {
    GameManager* gm = GameManager::instance.Get();
    // The hint was scheduled while the board was free; if it has been locked since, pieces may be
    // moving and the hint is dropped.
    if (gm != nullptr && gm->isBusy) return;
    for (const auto& piece : suggestionItems) {
        if (piece) piece->Animate();
    }
}

void GameOperations::StopShowingHint() {
    for (const auto& piece : suggestionItems) {
        if (piece) piece->StopAnimating();
    }
}

}  // namespace game
