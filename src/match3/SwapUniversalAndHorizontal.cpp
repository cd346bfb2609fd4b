/*
 * Runs the combination of a universal piece and a line piece as a chain of coroutines.
 * StartSwapProcess stores both pieces and the line piece's name, ChangeAllToOne waits out the swap
 * and converts the plain pieces of that name, and BurstAll fires the pieces that carry it and has
 * the board cleaned and refilled. The name is the thread through all stages, so it has to be set
 * before the coroutine starts.
 */
#include "match3/SwapUniversalAndHorizontal.h"

#include <vector>

#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/SpecialPlayingObject.h"
#include "platform/core/World.h"

namespace game {
namespace {

// Every piece of the board with this name, column by column, top row first.
std::vector<platform::Ref<PlayingObject>> PiecesNamed(const std::string& name) {
    // Refs rather than bare pointers, because the callers wait between entries and a piece may be
    // gone when its turn comes.
    std::vector<platform::Ref<PlayingObject>> out;
    if (const ColumnManager* board = ColumnManager::instance.Get()) {
        for (PlayingObject* piece : board->AllPieces()) {
            if (piece->name() == name) out.emplace_back(piece);
        }
    }
    return out;
}

}  // namespace

void SwapUniversalAndHorizontal::StartSwapProcess(PlayingObject& universalPO, PlayingObject& horizontalPO) {
    universalPlayingObject = universalPO;
    horizontalPlayingObject = horizontalPO;
    // Copied, so the search in BurstAll still works if the line piece itself has been destroyed.
    horizontalPOName = horizontalPO.name();
    StartCoroutine(ChangeAllToOne());
}

platform::Routine SwapUniversalAndHorizontal::ChangeAllToOne() {
    const GameManager* gm = GameManager::instance.Get();
    // Lets the swap movement finish before the first piece changes.
    co_await platform::WaitForSeconds(gm != nullptr ? gm->swappingTime : 0.8f);
    for (const auto& entry : PiecesNamed(horizontalPOName)) {
        PlayingObject* piece = entry.Get();
        ColumnScript* column = piece != nullptr ? piece->myColumnScript.Get() : nullptr;
        // Only pieces of type None are converted; line pieces of the same name stay as they are
        // and fire later with the rest.
        if (column == nullptr || piece->objectType != ObjectType::None) continue;
        // The plain piece knows the line pieces of its colour; the line piece's own are the fallback.
        const PlayingObject* source = piece->horizontalPowerPrefab || piece->verticalPowerPrefab
                                          ? piece
                                          : horizontalPlayingObject.Get();
        if (source == nullptr) continue;
        const bool horizontal = world().random().Range(0, 2) == 0;
        auto tmpl = horizontal ? source->horizontalPowerPrefab : source->verticalPowerPrefab;
        // Falls back to the other direction, so a source with a single template still converts its
        // piece.
        if (!tmpl) tmpl = horizontal ? source->verticalPowerPrefab : source->horizontalPowerPrefab;
        if (!tmpl) continue;
        // Read before the old piece is destroyed. The shared name goes to ChangeItem along with
        // the row, as BurstAll looks for its pieces by that name.
        const int row = piece->indexInColumn;
        world().Destroy(piece->sceneObject());
        column->ChangeItem(row, tmpl, horizontalPOName);
        SoundFxManager::Play(&SoundFxManager::tickSound);
        // Each conversion adds 0.2 s, so five take a full second before the firing begins; skipped
        // pieces cost no time.
        co_await platform::WaitForSeconds(kConversionStep);
    }
    co_await BurstAll();
}

platform::Routine SwapUniversalAndHorizontal::BurstAll() {
    if (PlayingObject* universal = universalPlayingObject.Get()) {
        // Marked, so that its cell is refilled whatever the firings reach.
        universal->brust = true;
        universal->DestroyMe();
    }
    // Searched afresh, because the conversions replaced pieces from the earlier list.
    for (const auto& entry : PiecesNamed(horizontalPOName)) {
        PlayingObject* piece = entry.Get();
        // A piece that an earlier firing has already marked does not fire again, and its step of
        // 0.6 s is saved.
        if (piece == nullptr || piece->brust) continue;
        if (SpecialPlayingObject* special = piece->specialObjectScript.Get()) {
            special->AssignBrustToItsTarget();
        } else {
            piece->AssignBurst("normal");
        }
        co_await platform::WaitForSeconds(kFiringStep);
    }
    world().log().Info("1");
    if (GameOperations* ops = GameOperations::instance.Get()) {
        // Removal comes first and at once; the refill follows 0.1 s later, when the burst pieces
        // have been dealt with.
        ops->RemoveBrustItems();
        ops->Invoke(&GameOperations::AddMissingItems, kRefillDelay);
    }
}

}  // namespace game
