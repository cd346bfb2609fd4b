/*
 * Swaps line pieces and universal pieces with each other and with plain ones, and checks what is
 * cleared, when, and that the board comes free afterwards. Tests that expect a clearing collect
 * references to the doomed pieces before the swap or before they fire, let the board settle, then
 * check that the references are empty and the board is full again. The last tests take a piece or
 * the whole scene away in the middle of a cycle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match3/SoundFxManager.h"
#include "match3/SpecialPlayingObject.h"
#include "match3/SwapTwoObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "support/Expect.h"

namespace game::testing {
namespace {

using Pieces = std::vector<platform::Ref<PlayingObject>>;

const std::vector<std::string> kSevenBySeven(7, "1111111");

// A blank picture of the 7 x 7 board with a few cells set: {j, row, token}.
struct Cell {
    int j;
    int r;
    const char* token;
};
// Cells name the column first, but the grid is indexed by row first. {2, 1, "A"} turns row 1 into
// ". . A . . . .". Tokens are kept apart until the end because some have two characters, such as
// "B-".
std::vector<std::string> With(std::initializer_list<Cell> cells) {
    std::vector<std::vector<std::string>> grid(7, std::vector<std::string>(7, "."));
    for (const Cell& c : cells)
        grid[static_cast<std::size_t>(c.r)][static_cast<std::size_t>(c.j)] = c.token;
    std::vector<std::string> rows;
    for (const auto& row : grid) {
        std::string line;
        for (const auto& token : row)
            line += (line.empty() ? "" : " ") + token;
        rows.push_back(line);
    }
    return rows;
}

class SwapTest : public ::testing::Test {
  protected:
    // Does not scan or settle the board, so a test starts its swap from exactly the painted cells.
    void Paint(std::initializer_list<Cell> cells) {
        board.Fill();
        board.Paint(With(cells));
    }
    PlayingObject* Seen(int j, int r) { return board.At(board.Col(j), r); }
    void Swap(int j1, int r1, int j2, int r2) { board.SwapCells(board.Col(j1), r1, board.Col(j2), r2); }
    // The pieces now in a row and a column (as seen), and every piece named like the one given.
    Pieces RowAndColumn(int j, int r) {
        // Holds 14 references on this board, the crossing piece twice. The row is taken whole, so
        // its loop can use board indices directly, while the column has to be translated from the
        // picture.
        Pieces out;
        for (int c = 0; c < board.columnCount(); ++c)
            out.emplace_back(board.At(c, r));
        for (int row = 0; row < board.rowCount(); ++row)
            out.emplace_back(board.At(board.Col(j), row));
        return out;
    }
    // A piece turned into a line piece keeps its name, so this finds a colour's plain and line
    // pieces alike.
    Pieces Named(const std::string& name) {
        Pieces out;
        for (PlayingObject* p : board.columns().AllPieces()) {
            if (p->name() == name) out.emplace_back(p);
        }
        return out;
    }
    // A reference turns empty when its object is gone. That is later than isDestroyed, which is
    // already set while a bursting piece still exists.
    static ::testing::AssertionResult AllGone(const Pieces& pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]) return ::testing::AssertionFailure() << "piece " << i << " is still there";
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult SettledFull() {
        // Settling comes first, since a board in the middle of a cycle may have holes.
        if (!board.Settle()) return ::testing::AssertionFailure() << "the board stays locked";
        return board.FullAndLinked();
    }

    TestWorld t;
    Board board{t, TestLevel(kSevenBySeven)};
};

TEST_F(SwapTest, TwoLinePiecesClearARowAndAColumn) {
    struct Case {
        const char* what;
        Cell first;
        Cell second;
        // The cell where the cleared row and column cross. With "B-" at (3, 3) and "C|" at (4, 3),
        // B moves right and clears row 3, while C moves to column 3 and clears it.
        int clearedJ;
        int clearedR;
    };
    // Two horizontal pieces: the first turns vertical and clears the column it moves into; the
    // second clears the row it moves into.
    for (const Case& c : {Case{"horizontal and horizontal", {3, 3, "B-"}, {3, 4, "C-"}, 3, 3},
                          Case{"horizontal and vertical", {3, 3, "B-"}, {4, 3, "C|"}, 3, 3},
                          Case{"vertical and vertical", {3, 3, "B|"}, {4, 3, "C|"}, 3, 3}}) {
        SCOPED_TRACE(c.what);
        Paint({c.first, c.second});
        // Collected before the swap, while both line pieces are among them; later the cells would
        // hold other pieces.
        const Pieces cleared = RowAndColumn(c.clearedJ, c.clearedR);
        PlayingObject* first = Seen(c.first.j, c.first.r);
        Swap(c.first.j, c.first.r, c.second.j, c.second.r);
        // The second character of the token is the direction. When both are equal, the first piece
        // must turn, or the two would clear two parallel lines instead of a cross.
        if (c.first.token[1] == c.second.token[1]) {
            EXPECT_EQ(first->objectType,
                      c.first.token[1] == '-' ? ObjectType::Vertical : ObjectType::Horizontal);
        }
        EXPECT_TRUE(SettledFull());
        EXPECT_TRUE(AllGone(cleared));
        EXPECT_GE(board.gm().score, 10);
    }
}

TEST_F(SwapTest, TwoLinePiecesAreRemovedOnlyAfterTheyHaveFired) {
    // A slow fall changes the timing of the cycle, and the whole of row 3 and column 3 must be
    // cleared all the same.
    board.gm().initialObjectFallingDuration = 1.5f;
    Paint({{3, 3, "B-"}, {4, 3, "C|"}});
    const Pieces cleared = RowAndColumn(3, 3);
    Swap(3, 3, 4, 3);
    EXPECT_TRUE(SettledFull());
    EXPECT_TRUE(AllGone(cleared));
}

TEST_F(SwapTest, TheUniversalPieceWithAPlainPieceStrikesThatColourThenBurstsItWithSmoke) {
    // The same pair is swapped from either side, because the universal piece may be the first or
    // the second item of the swap.
    for (bool universalFirst : {true, false}) {
        SCOPED_TRACE(universalFirst ? "universal first" : "plain first");
        Paint({{3, 3, "U"}, {3, 4, "A"}, {0, 0, "A"}, {6, 6, "A"}, {1, 5, "A"}});
        const Pieces targets = Named("Playing Object A(Clone)");
        const platform::Ref<PlayingObject> bomb = Seen(3, 3);
        ASSERT_EQ(targets.size(), 4u);
        if (universalFirst) {
            Swap(3, 3, 3, 4);
        } else {
            Swap(3, 4, 3, 3);
        }
        t.Step();
        EXPECT_TRUE(SoundFxManager::IsPlaying(&SoundFxManager::electricZapSound));
        // Four strikes 0.05 s apart, and the burst a little over a second after the last.
        t.StepSeconds(4 * 0.05f + 0.8f);
        // About 1.0 s has passed. The last strike fell near 0.2 s, so the burst is not due until a
        // little after 1.2 s.
        for (const auto& p : targets)
            EXPECT_FALSE(p->isDestroyed);
        EXPECT_NE(t->FindObject("Electric Field(Clone)"), nullptr);
        // Moves on to about 1.4 s, just past the burst but before the burst pieces are removed.
        t.StepSeconds(0.4f);
        for (const auto& p : targets) {
            // The reference is checked before it is used: the piece must still exist here,
            // although it already counts as destroyed.
            ASSERT_TRUE(p);
            EXPECT_TRUE(p->isDestroyed);
            EXPECT_EQ(p->brustBy, "smoke");
        }
        ASSERT_TRUE(bomb);
        EXPECT_TRUE(bomb->isDestroyed);
        EXPECT_EQ(bomb->brustBy, "normal");
        EXPECT_NE(t->FindObject("SmokeParticles(Clone)"), nullptr);
        EXPECT_NE(t->FindObject("StarParticles(Clone)"), nullptr);
        EXPECT_TRUE(SettledFull());
        EXPECT_TRUE(AllGone(targets));
        // With the field gone, the second round's check for it cannot be met by one left over from
        // the first.
        EXPECT_EQ(t->FindObject("Electric Field(Clone)"), nullptr);
    }
}

TEST_F(SwapTest, TheUniversalPieceWithALinePieceTurnsThatColourIntoLinePiecesAndFiresThem) {
    for (bool universalFirst : {true, false}) {
        SCOPED_TRACE(universalFirst ? "universal first" : "line first");
        // The line piece is an A already, so three plain ones remain to be converted.
        Paint({{3, 3, "U"}, {3, 4, "A-"}, {0, 0, "A"}, {6, 1, "A"}, {0, 6, "A"}});
        const Pieces plain = Named("Playing Object A(Clone)");
        if (universalFirst) {
            Swap(3, 3, 3, 4);
        } else {
            Swap(3, 4, 3, 3);
        }
        // After the swap, three conversions 0.2 s apart, each with a tick.
        int ticks = 0;
        bool ticking = false;
        // Runs for the swap and three intervals of 0.2 s. A tick counts when the sound starts, not
        // in each frame it plays: silent, playing, playing, silent, playing makes two.
        for (float time = 0.0f; time < board.gm().swappingTime + 3 * 0.2f; time += t.frameSeconds()) {
            t.Step();
            const bool now = SoundFxManager::IsPlaying(&SoundFxManager::tickSound);
            ticks += now && !ticking ? 1 : 0;
            ticking = now;
        }
        EXPECT_EQ(ticks, 3);
        const Pieces converted = Named("Playing Object A(Clone)");
        // The three converted pieces and the line piece that was swapped, caught after the last
        // conversion but before they are removed.
        ASSERT_EQ(converted.size(), 4u);
        for (const auto& p : converted)
            EXPECT_NE(p->objectType, ObjectType::None);
        EXPECT_TRUE(SettledFull());
        EXPECT_TRUE(AllGone(converted));
        EXPECT_TRUE(t.log().Contains("1"));
    }
}

TEST_F(SwapTest, TheUniversalPieceWithTheOnlyPieceOfAColourLeavesNoHole) {
    // No plain A is left to convert, so the cycle has to go on with an empty list and still refill
    // the cells of both swapped pieces.
    Paint({{3, 3, "U"}, {3, 4, "A-"}});
    const platform::Ref<PlayingObject> bomb = Seen(3, 3);
    Swap(3, 3, 3, 4);
    EXPECT_TRUE(SettledFull());
    EXPECT_FALSE(bomb);
}

TEST_F(SwapTest, SwapsThatDoNothingAreTakenBackAndFreeTheBoard) {
    struct Case {
        const char* what;
        Cell first;
        Cell second;
    };
    // The second case has two pieces of one colour, which is one short of a line, and a line piece
    // does not fire just because it is swapped.
    for (const Case& c : {Case{"two universal pieces", {3, 3, "U"}, {3, 4, "U"}},
                          Case{"a line piece and a plain piece", {3, 3, "A-"}, {3, 4, "A"}}}) {
        SCOPED_TRACE(c.what);
        Paint({c.first, c.second});
        // Plain pointers will do, as neither piece may be destroyed and the same two must be back
        // in their cells.
        PlayingObject* first = Seen(c.first.j, c.first.r);
        PlayingObject* second = Seen(c.second.j, c.second.r);
        const platform::Vector3 home = first->transform().position();
        Swap(c.first.j, c.first.r, c.second.j, c.second.r);
        t.StepSeconds(board.gm().swappingTime + 0.1f);
        EXPECT_TRUE(SoundFxManager::IsPlaying(&SoundFxManager::wrongMoveSound));
        ASSERT_TRUE(board.Settle(3.0f)) << "the board stays locked";
        EXPECT_EQ(Seen(c.first.j, c.first.r), first);
        EXPECT_EQ(Seen(c.second.j, c.second.r), second);
        platform::testing::ExpectNear(first->transform().position(), home);
        EXPECT_EQ(board.gm().score, 0);
    }
}

// Steps of a cycle that are lost must not leave the board locked.
TEST_F(SwapTest, APieceDestroyedWhileItIsTakenBackStillFreesTheBoard) {
    Paint({});
    PlayingObject* first = board.At(3, 3);
    board.SwapCells(3, 3, 3, 4);
    // Puts the clock 0.1 s into the way back, so the piece vanishes while it is still moving.
    t.StepSeconds(board.gm().swappingTime + 0.1f);
    t->Destroy(first->sceneObject());
    EXPECT_TRUE(board.Settle(3.0f));
}

TEST_F(SwapTest, TheUniversalPieceDestroyedDuringItsLightningStillFreesTheBoard) {
    Paint({{3, 3, "U"}, {3, 4, "A"}, {0, 0, "A"}, {6, 6, "A"}});
    PlayingObject* bomb = Seen(3, 3);
    Swap(3, 3, 3, 4);
    // One step is enough for the lightning to begin. Destroying the universal piece then ends the
    // steps that would have freed the board.
    t.Step();
    t->Destroy(bomb->sceneObject());
    EXPECT_TRUE(SettledFull());
    // Shows that the board came free by noticing that it was idle while locked, and not because
    // the cycle finished.
    EXPECT_TRUE(t.log().Contains("The board had nothing left to do while locked; it is scanned again"));
}

TEST(BoardLockTest, AReloadDuringACycleLeavesTheNewBoardFree) {
    TestWorld t(TestWorldOptions{0.1f, true});
    const auto level = TestLevel(kSevenBySeven);
    SaveLevelScene(t, level);
    Board board(t, level.scene);
    board.Fill();
    board.Paint(With({{2, 1, "A"}, {0, 2, "A"}, {1, 2, "A"}}));
    board.SwapCells(board.Col(2), 1, board.Col(2), 2);
    t.StepSeconds(1.2f);
    // Makes sure that the reload falls inside a running cycle; on a free board the test would
    // prove nothing.
    ASSERT_TRUE(board.gm().isBusy);
    t->GetService<platform::SceneManager>().LoadScene(level.scene);
    EXPECT_TRUE(board.Settle());
    EXPECT_TRUE(board.FullAndLinked());
    // The burst of the old board must not be counted on the new one.
    EXPECT_EQ(board.gm().score, 0);
}

}  // namespace
}  // namespace game::testing
