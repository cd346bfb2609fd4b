/*
 * Plays swaps on small painted boards in simulated time and checks what comes of them: lines burst
 * and score, useless swaps return, hints pulse, short drags only select. The fixture paints a
 * picture over a board without moves, so the painted cells decide which lines a swap can make. A
 * test then makes its swap and either steps the clock to a chosen moment or lets the board settle.
 * The last two tests build boards of their own and follow a scan that finds no move: the scene is
 * reloaded up to a limit, and after that the pieces are reshuffled in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match3/SoundFxManager.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/core/Transform.h"
#include "support/Expect.h"

namespace game::testing {
namespace {

// Five strings of seven cells, the same shape as the pictures painted below: seven tokens to a
// line, five lines.
const std::vector<std::string> kSevenByFive(5, "1111111");

// Makes a picture in which no cell is set. Tokens are parted by one space with none in front, so
// Blank(3, 2) gives two rows of ". . .".
std::vector<std::string> Blank(int columns, int rows) {
    std::string row;
    for (int j = 0; j < columns; ++j)
        row += j == 0 ? "." : " .";
    return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

// A board of no moves, with some cells painted on it.
class MatchingTest : public ::testing::Test {
  protected:
    // Filling first lets a loop paint several cases on one board. The scan comes after the
    // painting, so that the suggested move and the hint's clock belong to the painted cells. A
    // failed assertion here leaves this helper, not the test that called it.
    void Paint(std::vector<std::string> rows) {
        board.Fill();
        board.Paint(rows);
        board.ops().CheckBoardState();
        ASSERT_TRUE(board.Settle());
    }

    // Declared before the board, which is built from it and so must also be destroyed before it.
    TestWorld t;
    Board board{t, TestLevel(kSevenByFive)};
};

// Each case has one A outside the line and moves it into the gap. In "three in a row" the A at
// column 2, row 1 goes down to row 2 and joins the two at columns 0 and 1.
TEST_F(MatchingTest, ALineOfThreeFourOrFiveMadeByASwapBurstsAndFormsItsSpecialPiece) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int fromJ, fromR, toJ, toR;
        std::vector<ObjectType> formed;  // what may stand where the mover burst, once the column settles
        // Differs from toR in the column case alone: the mover bursts in row 2 of a line covering
        // rows 0 to 3, and the new piece comes to rest in row 3.
        int formedRow;
    };
    const std::vector<Case> cases{
        {"three in a row",
         {". . . . . . .", ". . A . . . .", "A A . . . . .", ". . . . . . .", ". . . . . . ."},
         2,
         1,
         2,
         2,
         {},
         2},
        {"four in a row",
         {". . . . . . .", ". . A . . . .", "A A . A . . .", ". . . . . . .", ". . . . . . ."},
         2,
         1,
         2,
         2,
         {ObjectType::Horizontal, ObjectType::Vertical},
         2},
        {"five in a row",
         {". . . . . . .", ". . A . . . .", "A A . A A . .", ". . . . . . .", ". . . . . . ."},
         2,
         1,
         2,
         2,
         {ObjectType::Universal},
         2},
        // The column's other three burst, so the new piece falls to the lowest of the four cells.
        {"four in a column",
         {". . . A . . .", ". . . A . . .", ". . A . . . .", ". . . A . . .", ". . . . . . ."},
         2,
         2,
         3,
         2,
         {ObjectType::Horizontal, ObjectType::Vertical},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(c.rows);
        // The cases share one board and its score, so each is measured against the score just
        // before its own swap.
        const int score = board.gm().score;
        // Pictures count columns as they are seen, while the board's calls take its own column
        // index. Col translates between them.
        const int toColumn = board.Col(c.toJ);
        board.SwapCells(board.Col(c.fromJ), c.fromR, toColumn, c.toR);
        ASSERT_TRUE(board.Settle());
        EXPECT_GT(board.gm().score, score);
        EXPECT_TRUE(board.FullAndLinked());
        const PlayingObject* formed = board.At(toColumn, c.formedRow);
        // A line of three leaves no special piece, so whatever has fallen into the cell must be a
        // plain one.
        if (c.formed.empty()) {
            EXPECT_EQ(formed->objectType, ObjectType::None);
        } else {
            // Either direction is accepted for a line of four. The name shows that the special
            // piece comes from the A that was there, which holds for the universal piece too.
            EXPECT_THAT(c.formed, ::testing::Contains(formed->objectType));
            EXPECT_EQ(formed->name(), "Playing Object A(Clone)");
        }
    }
}

// The swap is named from the gap at row 2 up to the A at row 1. The first piece therefore makes no
// line by moving up, and the line comes from the second one moving down. Checking the first piece
// alone would wrongly take this swap back.
TEST_F(MatchingTest, ASwapWhoseOnlyLineIsMadeByTheSecondPieceIsKept) {
    Paint({". . . . . . .", ". . A . . . .", "A A . . . . .", ". . . . . . .", ". . . . . . ."});
    const PlayingObject* first = board.At(board.Col(2), 2);
    board.SwapCells(board.Col(2), 2, board.Col(2), 1);
    // Read before the clock is stepped, so the two pieces must have changed cells as part of the
    // swap itself.
    EXPECT_EQ(board.At(board.Col(2), 1), first) << "the swap was not kept";
    ASSERT_TRUE(board.Settle());
    EXPECT_GT(board.gm().score, 0);
}

// On a blank board no swap makes a line, so these two neighbours stand for any pair.
TEST_F(MatchingTest, ASwapWithoutALineIsTakenBackAndFreesTheBoardWhenThePiecesAreHome) {
    Paint(Blank(7, 5));
    PlayingObject* a = board.At(3, 2);
    PlayingObject* b = board.At(3, 3);
    const platform::Vector3 homeA = a->transform().position();
    const platform::Vector3 homeB = b->transform().position();
    board.SwapCells(3, 2, 3, 3);
    const float swapping = board.gm().swappingTime;
    // Ends 0.1 s after the way out, when the refusal has sounded but the pieces are not home yet.
    t.StepSeconds(swapping + 0.1f);
    EXPECT_TRUE(SoundFxManager::IsPlaying(&SoundFxManager::wrongMoveSound));
    EXPECT_TRUE(board.gm().isBusy) << "free while the pieces are still on their way back";
    // Together with the 0.1 s already spent, the way back has 0.6 of a swapping time plus 0.1 s to
    // finish. A board freed earlier would accept a new swap on moving pieces.
    t.StepSeconds(swapping * 0.6f);
    EXPECT_FALSE(board.gm().isBusy);
    platform::testing::ExpectNear(a->transform().position(), homeA);
    platform::testing::ExpectNear(b->transform().position(), homeB);
    // Positions alone would not show that the columns took the pieces back as well, so the cell is
    // read too.
    EXPECT_EQ(board.At(3, 2), a);
    EXPECT_EQ(board.gm().score, 0);
}

TEST_F(MatchingTest, TheHintPulsesTheFirstPossibleMoveFiveSecondsAfterRestAndStopsWithTheSwap) {
    Paint({". . . . . . .", ". . A . . . .", "A A . . . . .", ". . . . . . .", ". . . . . . ."});
    PlayingObject* mover = board.At(board.Col(2), 1);
    PlayingObject* target = board.At(board.Col(2), 2);
    // The order matters: item 0 is the piece that has to move, item 1 the one whose place it
    // takes.
    EXPECT_EQ(board.ops().suggestionItems[0].Get(), mover);
    EXPECT_EQ(board.ops().suggestionItems[1].Get(), target);
    // The two waits end at 4.5 s and 5.5 s after the board came to rest, one on each side of the
    // five second delay.
    t.StepSeconds(4.5f);
    platform::testing::ExpectNear(mover->transform().localScale(), mover->initialScale);
    t.StepSeconds(1.0f);
    EXPECT_GT(mover->transform().localScale().x, mover->initialScale.x);
    EXPECT_GT(target->transform().localScale().x, target->initialScale.x);
    board.SwapCells(board.Col(2), 1, board.Col(2), 2);
    // Asks for the repeating call itself, not the scale, because the scale could be at its resting
    // size for a moment while the pulse still runs.
    EXPECT_FALSE(mover->IsInvoking(&PlayingObject::Animate));
    EXPECT_FALSE(target->IsInvoking(&PlayingObject::Animate));
}

TEST_F(MatchingTest, SwapsWithASpecialPieceCountAsMoves) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool move;
    };
    const std::vector<Case> cases{
        {"nothing", Blank(7, 5), false},
        {"a universal piece",
         {". . . . . . .", ". . U . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
         true},
        {"two line pieces side by side",
         {". . . . . . .", ". A- A| . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
         true},
        {"a lone line piece",
         {". . . . . . .", ". . A- . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
         false},
    };
    // IsMovePossible is asked straight after painting, without a scan or settling. A universal
    // piece is a move with a plain neighbour, while a line piece needs another special piece
    // beside it.
    for (const Case& c : cases) {
        board.Fill();
        board.Paint(c.rows);
        EXPECT_EQ(board.ops().IsMovePossible(), c.move) << c.what;
    }
}

TEST_F(MatchingTest, AShortDragSelectsThePieceOnlyWhileHeld) {
    Paint(Blank(7, 5));
    PlayingObject* piece = board.At(3, 2);
    const platform::Vector2 at = piece->transform().position().xy();
    t.PointerDownAt(at);
    t.Step();
    EXPECT_TRUE(SoundFxManager::IsPlaying(&SoundFxManager::objectPickSound));
    t.Step();
    // The press is held for a second step to show that it does not switch the selection off again.
    EXPECT_TRUE(piece->isSelected) << "a press reaches the piece more than once";
    EXPECT_EQ(board.ops().item1.Get(), piece);
    // A shift of 0.3 of the gap between pieces is too short to count as a drag, so the release
    // just drops the selection.
    t.PointerMoveAt(at + platform::Vector2{0.3f * board.gm().gapBetweenObjects, 0.0f});
    t.Step();
    t.PointerUpAt(at);
    t.Step();
    EXPECT_FALSE(piece->isSelected);
    EXPECT_EQ(board.ops().item1.Get(), nullptr);
    EXPECT_FALSE(board.gm().isBusy);
    EXPECT_EQ(board.At(3, 2), piece);
}

TEST_F(MatchingTest, ADragTowardANeighbourSwapsAndAPressOnABusyBoardIsIgnored) {
    Paint({". . . . . . .", ". . A . . . .", "A A . . . . .", ". . . . . . .", ". . . . . . ."});
    board.DragCells(board.Col(2), 1, board.Col(2), 2);
    EXPECT_TRUE(board.gm().isBusy);
    PlayingObject* other = board.At(0, 0);
    // The other piece lies away from the burst, so only the busy board can be the reason it is not
    // selected.
    t.PointerDownAt(other->transform().position().xy());
    t.Step();
    EXPECT_FALSE(other->isSelected);
    // Let go before the frames below run, so that no press is still held when the board comes
    // free.
    t.PointerUpAt(other->transform().position().xy());
    // The line bursts with a whop, and the refill falls to the falling sounds.
    auto* sounds = SoundFxManager::instance.Get();
    // The two sounds play at different moments and may end before the loop does, so each flag
    // stays set once its sound has been heard in any of the 30 frames.
    bool whop = false;
    bool falling = false;
    for (int frame = 0; frame < 30; ++frame) {
        t.Step();
        whop = whop || SoundFxManager::IsPlaying(&SoundFxManager::whopSound);
        for (const auto& fall : sounds->objectFall)
            falling = falling || fall->isPlaying();
    }
    EXPECT_TRUE(whop);
    EXPECT_TRUE(falling);
    ASSERT_TRUE(board.Settle());
    EXPECT_GT(board.gm().score, 0);
    EXPECT_FALSE(sounds->playFallingSound);
}

// A board on which no line can ever be made, loaded from its scene file.
TEST(NoMovesTest, ABoardWithoutMovesStartsOverAFewTimesThenIsReshuffledAndNeverLoops) {
    TestWorld t(TestWorldOptions{0.1f, true});
    // A line needs three pieces, and a board of two by two has no room for one, whatever the
    // colours or their order.
    const auto level = TestLevel({"11", "11"});
    // Saved first, because the board is opened by scene name here and a reload has to find it
    // again.
    SaveLevelScene(t, level);
    Board board(t, level.scene);
    t.StepSeconds(20.0f);
    const auto lines = t.gameLines();
    // One line for the first start and one for each reload: with a limit of 2 it would be three.
    // Twenty seconds leave room for more, so the exact count shows that the reloads stop.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No Moves Possible"),
              GameOperations::kMaxReloadsInARow + 1);
    EXPECT_TRUE(t.log().Contains("The board has no move left, even after reshuffling its pieces"));
    EXPECT_FALSE(board.gm().isBusy);
    EXPECT_EQ(t->activeScene().name(), level.scene);
}

TEST(NoMovesTest, AfterTheReloadsTheBoardIsReshuffledInPlace) {
    TestWorld t;
    Board board(t, TestLevel(std::vector<std::string>(5, "11111")));
    board.Fill();
    // These two values are static. Together they say that this scene has used up its reloads, so
    // the next scan goes straight to the reshuffle.
    GameOperations::reloadsInARow = GameOperations::kMaxReloadsInARow;
    GameOperations::reloadedScene = t->activeScene().name();
    const PlayingObject* before = board.At(2, 2);
    board.ops().CheckBoardState();
    EXPECT_TRUE(t.log().Contains("No Moves Possible"));
    EXPECT_NE(board.At(2, 2), before);
    EXPECT_TRUE(board.ops().IsMovePossible());
    // A line left by the reshuffle would make this second scan start a burst and keep the board
    // busy.
    board.ops().CheckBoardState();
    EXPECT_FALSE(board.gm().isBusy) << "the reshuffle left a line on the board";
    EXPECT_TRUE(board.FullAndLinked());
}

}  // namespace
}  // namespace game::testing
