#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/core/Transform.h"

namespace game::testing {
namespace {

// Random swaps, legal and not, over the game's own levels: after every cycle the board must be
// full, linked, free, and its score must not have gone down.
TEST(RandomPlayTest, ThousandsOfRandomSwapsNeverBreakOrLockTheBoard) {
    constexpr int kSwapsPerBoard = 500;
    int swaps = 0;
    int kept = 0;
    std::uint64_t seed = 100;
    for (const auto& level : Match3Tables().levels) {
        if (level.scene == Match3Tables().levels.front().scene)
            continue;  // four boards: holes, jelly, specials
        SCOPED_TRACE(level.scene);
        TestWorld t;
        t->random().Seed(++seed);
        Board board(t, level);
        // Nothing here looks at the picture: a tiny one without a camera costs next to nothing.
        t.camera().SetEnabled(false);
        t->screen().width = 8;
        t->screen().height = 6;
        auto& random = t->random();
        for (int i = 0; i < kSwapsPerBoard; ++i) {
            const GameManager* gm = GameManager::instance.Get();
            const int before = gm->score;
            PlayingObject* first = nullptr;
            PlayingObject* second = nullptr;
            if (random.Range(0, 2) == 0 && board.ops().IsMovePossible()) {
                first = board.ops().suggestionItems[0].Get();
                second = board.ops().suggestionItems[1].Get();
            } else {
                const auto pieces = board.columns().AllPieces();
                first = pieces[static_cast<std::size_t>(random.Range(0, static_cast<int>(pieces.size())))];
                second = first->adjacentItems[static_cast<std::size_t>(random.Range(0, 4))].Get();
            }
            if (first == nullptr || second == nullptr) continue;
            board.SwapCells(first->myColumnScript->columnIndex, first->indexInColumn,
                            second->myColumnScript->columnIndex, second->indexInColumn);
            ++swaps;
            ASSERT_TRUE(board.Settle(60.0f)) << "swap " << i << " left the board locked";
            ASSERT_TRUE(board.FullAndLinked()) << "after swap " << i;
            if (GameManager::instance.Get() == gm) {
                ASSERT_GE(gm->score, before) << "after swap " << i;
                kept += gm->score > before ? 1 : 0;
            }
        }
    }
    EXPECT_GE(swaps, 1500);
    EXPECT_GE(kept, 300) << "too few swaps made lines to exercise the cycle";
}

}  // namespace
}  // namespace game::testing
