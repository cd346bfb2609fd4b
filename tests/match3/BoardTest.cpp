#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "BoardFixture.h"
#include "match3/LevelStructure.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "support/Expect.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Full(int columns, int rows) {
    return std::vector<std::string>(static_cast<std::size_t>(rows),
                                    std::string(static_cast<std::size_t>(columns), '1'));
}

std::string TextOf(TestWorld& t, const char* name) {
    return t->FindObject(name)->GetComponent<platform::TextMesh>()->text;
}

TEST(BoardGeometryTest, ColumnsAreCentredWithColumnZeroAtTheLargestX) {
    struct Case {
        int n;
        float gap;
        std::vector<float> xs;
    };
    // Column 0 sits at half the total width and each further one a gap lower: four columns 0.7
    // apart start at 1.5 x 0.7 = 1.05, and column 1 is at 0.35.
    for (const Case& c : {Case{4, 0.7f, {1.05f, 0.35f, -0.35f, -1.05f}}, Case{5, 1.0f, {2, 1, 0, -1, -2}},
                          Case{1, 0.7f, {0.0f}}}) {
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(ColumnManager::ColumnX(i, c.n, c.gap), c.xs[static_cast<std::size_t>(i)], 1e-5f)
                << c.n << " columns, column " << i;
    }
}

TEST(BoardTest, ABuiltBoardPlacesColumnsAndRowsByTheGap) {
    TestWorld t;
    Board board(t, TestLevel(Full(5, 4)));
    const float gap = board.gm().gapBetweenObjects;
    ASSERT_EQ(board.columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(board.column(c).transform().localPosition().x, ColumnManager::ColumnX(c, 5, gap), 1e-5f);
        for (int r = 0; r < 4; ++r)
            platform::testing::ExpectNear(board.At(c, r)->transform().localPosition(),
                                          {0.0f, -gap * r, 0.0f});
    }
    EXPECT_TRUE(board.FullAndLinked());
}

// Each column fills itself 0.2 s after its first frame and the game cycle links the pieces 0.5 s
// after its own: with long frames both fall due in one frame, and the linking must come second
// and must be kept by the pieces' own first frame.
TEST(BoardTest, LongFramesStillFillBeforeLinkingAndKeepTheLinks) {
    for (float frame : {0.25f, 0.45f}) {
        TestWorld t(frame);
        Board board(t, TestLevel(Full(6, 6)));
        EXPECT_TRUE(board.FullAndLinked()) << frame << " s frames";
        EXPECT_FALSE(t.log().Contains("No Moves Possible")) << frame << " s frames";
    }
}

TEST(BoardTest, FillingLeavesNoReadyMadeLine) {
    // Three colours on a large board make lines likely unless the fill avoids them; line pieces
    // placed by the layout count with the plain pieces of their colour.
    const std::vector<std::string> withLinePieces = {"12121212", "21212121", "11221122", "22112211",
                                                     "12121212", "21212121", "11221122", "22112211"};
    for (const auto& cells : {Full(8, 8), withLinePieces}) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            TestWorld t;
            t->random().Seed(seed);
            Board board(t, TestLevel(cells, "ABC"));
            EXPECT_EQ(board.gm().score, 0) << "seed " << seed << ", layout " << cells[0];
            for (PlayingObject* p : board.columns().AllPieces()) {
                p->AssignLRUD();
                EXPECT_FALSE(p->MakesLine(p->name())) << "seed " << seed << ", layout " << cells[0];
            }
        }
    }
}

// Sets the layout of one column before the scene goes live.
void SetColumn(platform::Scene& scene, int column, std::vector<int> cells, std::vector<int> jelly) {
    auto* structure =
        scene.FindObject("Layout Column " + std::to_string(column), true)->GetComponent<ColumnStructure>();
    structure->itemAvailability = std::move(cells);
    structure->jelly = std::move(jelly);
}

// The jelly layers shown on a row: its first layer's object and the layers inside it.
int Layers(const ColumnScript& column, int row) {
    platform::SceneObject* first = column.jellyObjects[static_cast<std::size_t>(row)].Get();
    if (first == nullptr) return 0;
    int layers = 0;
    first->VisitTree(false, [&](platform::SceneObject& o) {
        // A layer that was destroyed but can still be found in the tree must not be counted.
        if (o.name().starts_with("Jelly") && o.IsAlive()) ++layers;
        return true;
    });
    return layers;
}

TEST(BoardTest, JellyLayersAreLimitedToTwoAndCounted) {
    TestWorld t;
    Board board(t, TestLevel(Full(4, 1)), [](platform::Scene& scene) {
        SetColumn(scene, 0, {1}, {5});
        SetColumn(scene, 1, {1}, {-1});
        SetColumn(scene, 2, {1}, {1});
        SetColumn(scene, 3, {1}, {});
    });
    // 5 is cut to 2, -1 counts as 0 and 1 stays, so the total is 2 + 0 + 1 = 3; an empty jelly
    // list leaves the column without a table rather than with zeros.
    EXPECT_EQ(Layers(board.column(0), 0), 2);
    EXPECT_EQ((*board.column(0).jellyAvailability)[0], 2);
    EXPECT_EQ(Layers(board.column(1), 0), 0);
    EXPECT_EQ(Layers(board.column(2), 0), 1);
    EXPECT_FALSE(board.column(3).jellyAvailability.has_value());
    EXPECT_EQ(board.gm().totalNoOfJellies, 3);
    EXPECT_EQ(TextOf(t, "Jelly Text"), "Jelly : 3");
}

TEST(BoardTest, EachBurstTakesOneJellyLayer) {
    TestWorld t;
    Board board(t, TestLevel({"1", "1", "1"}, "ABCDEF", {"2", "0", "0"}));
    struct Burst {
        int layersLeft;
        bool drops;
    };
    // The cell starts with two layers: the first two bursts take one each and drop particles, the
    // third finds none left. The last case also needs the particles of the second burst to be gone
    // by the end of its Settle.
    for (const Burst& b : {Burst{1, true}, Burst{0, true}, Burst{0, false}}) {
        board.At(0, 0)->brust = true;
        board.ops().CheckBoardState();
        EXPECT_EQ(t->FindObject("JellyParticles(Clone)") != nullptr, b.drops);
        ASSERT_TRUE(board.Settle());
        EXPECT_EQ(Layers(board.column(0), 0), b.layersLeft);
        EXPECT_EQ(board.gm().totalNoOfJellies, b.layersLeft);
        EXPECT_EQ(TextOf(t, "Jelly Text"), "Jelly : " + std::to_string(b.layersLeft));
    }
    // The burst effects remove themselves.
    t.StepSeconds(2.0f);
    EXPECT_EQ(t->FindObject("JellyParticles(Clone)"), nullptr);
    EXPECT_EQ(t->FindObject("StarParticles(Clone)"), nullptr);
}

TEST(BoardTest, BurstPiecesLeaveGapsThatCloseAndRefillPastHoles) {
    TestWorld t;
    Board board(t, TestLevel({"1", "1", "0", "1", "1"}));
    ColumnScript& column = board.column(0);
    PlayingObject* p0 = board.At(0, 0);
    PlayingObject* p1 = board.At(0, 1);
    PlayingObject* p3 = board.At(0, 3);
    board.At(0, 4)->brust = true;
    board.ops().RemoveBrustItems();
    EXPECT_EQ(column.numberOfItemsToAdd, 1);
    column.AddMissingItems();
    // The pieces keep their order and skip the hole at row 2: the one in row 3 moves to 4, 1 to 3
    // and 0 to 1, and one new piece enters at row 0.
    EXPECT_EQ(board.At(0, 4), p3);
    EXPECT_EQ(board.At(0, 3), p1);
    EXPECT_EQ(board.At(0, 2), nullptr);
    EXPECT_EQ(board.At(0, 1), p0);
    ASSERT_NE(board.At(0, 0), nullptr);
    EXPECT_NE(board.At(0, 0), p0);
    board.ops().AssignNeighbours();
    // Pieces change cells at once but take time to fall, so their positions are compared only
    // after settling.
    ASSERT_TRUE(board.Settle());
    EXPECT_TRUE(board.FullAndLinked());
    for (int r : {0, 1, 3, 4})
        platform::testing::ExpectNear(board.At(0, r)->transform().position(), column.CellPosition(r));
}

TEST(BoardTest, ARefillFallsLongerTheMorePiecesItBrings) {
    TestWorld t;
    Board board(t, TestLevel(Full(1, 10)));
    struct Case {
        int burst;
        float seconds;
    };
    // Both values fit 0.5 s x (1 + 0.1 x (n - 1)): one piece takes 0.5 s and ten take 0.95 s.
    for (const Case& c : {Case{1, 0.5f * 1.0f}, Case{10, 0.5f * 1.9f}}) {
        for (int r = 0; r < c.burst; ++r)
            board.At(0, r)->brust = true;
        board.ops().RemoveBrustItems();
        board.column(0).AddMissingItems();
        EXPECT_NEAR(board.column(0).fallingDuration, c.seconds, 1e-5f) << c.burst << " pieces";
        EXPECT_NEAR(board.gm().objectFallingDuration, c.seconds, 1e-5f) << c.burst << " pieces";
        board.ops().AssignNeighbours();
        ASSERT_TRUE(board.Settle());
        // At rest the duration is back at its initial value, so a long fall does not slow the next
        // one.
        EXPECT_FLOAT_EQ(board.gm().objectFallingDuration, board.gm().initialObjectFallingDuration);
    }
}

TEST(BoardTest, TheKthPieceOfACascadeScoresByItsPlace) {
    TestWorld t;
    Board board(t, TestLevel(Full(3, 3)));
    std::vector<int> gains;
    // The count is static, so it may hold what an earlier test left.
    GameManager::numberOfItemsPoppedInaRow = 0;
    for (int k = 1; k <= 7; ++k) {
        const int before = board.gm().score;
        // AddScore pays by the count, so the count goes up first: place k earns 10 x k up to the
        // fourth and 20 x k from the fifth, such as 20 x 5 = 100.
        ++GameManager::numberOfItemsPoppedInaRow;
        board.gm().AddScore();
        gains.push_back(board.gm().score - before);
    }
    EXPECT_THAT(gains, ElementsAre(10, 20, 30, 40, 100, 120, 140));
    EXPECT_EQ(TextOf(t, "Score Text"), "Score : " + std::to_string(board.gm().score));
}

// The score and the cascade count at their largest: the score stops at the top instead of wrapping.
TEST(BoardTest, TheScoreStopsAtTheLargestIntWhateverTheCascade) {
    TestWorld t;
    Board board(t, TestLevel(Full(3, 3)));
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const int cascade : {1, 60000, kTop}) {
        board.gm().score = kTop - 5;
        GameManager::numberOfItemsPoppedInaRow = cascade;
        board.gm().AddScore();
        EXPECT_EQ(board.gm().score, kTop) << "cascade " << cascade;
    }
    EXPECT_EQ(TextOf(t, "Score Text"), "Score : 2147483647");
    GameManager::numberOfItemsPoppedInaRow = 0;
}

TEST(BoardTest, ALineOfThreeScoresItsCascadeAndTheCountStartsAgainAtRest) {
    TestWorld t;
    Board board(t, TestLevel(Full(5, 5)));
    // Fill leaves out colour A, so the three painted A pieces are the only line at the start. The
    // exact score also needs the refill to bring no new line, as more bursts would add to it.
    board.Fill();
    board.Paint({". . . . .", ". . . . .", "A A A . .", ". . . . .", ". . . . ."});
    board.ops().CheckBoardState();
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.gm().score, 10 + 20 + 30);
    EXPECT_EQ(GameManager::numberOfItemsPoppedInaRow, 0);
    EXPECT_TRUE(board.FullAndLinked());
}

TEST(BoardTest, ColumnsAreCountedFromTheStructuresInPlayAndShortRowsAreHoles) {
    TestWorld t;
    Board board(t, TestLevel(Full(4, 3)), [](platform::Scene& scene) {
        // With Layout Column 1 inactive the board closes up, and Layout Column 2 becomes board
        // column 1.
        scene.FindObject("Layout Column 1", true)->SetActive(false);
        scene.FindObject("Layout Column 2", true)->GetComponent<ColumnStructure>()->itemAvailability = {1};
    });
    EXPECT_EQ(LevelStructure::instance->numberOfColumns, 3);
    EXPECT_EQ(board.columnCount(), 3);
    // The short column is the third in play: its rows 1 and 2 are holes.
    EXPECT_NE(board.At(1, 0), nullptr);
    EXPECT_EQ(board.At(1, 1), nullptr);
    EXPECT_EQ(board.At(1, 2), nullptr);
    EXPECT_TRUE(board.FullAndLinked());
    EXPECT_TRUE(
        t.log().Contains("Column 1 of the layout gives 1 cells for 3 rows; the missing rows are holes"));
}

}  // namespace
}  // namespace game::testing
