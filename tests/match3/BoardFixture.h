#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Match3Content.h"
#include "Match3Data.h"
#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/PlayingObject.h"
#include "support/TestWorld.h"

namespace game::testing {

using platform::testing::TestWorld;
using platform::testing::TestWorldOptions;

// The board's tables as the game's scenes are built from them.
const match3content::Match3Data& Match3Tables();

// A level row for a test board: its cells (and jelly) top row first, as seen on screen.
match3content::LevelRow TestLevel(std::vector<std::string> cells, std::string colours = "ABCDEF",
                                  std::vector<std::string> jelly = {});

// Writes a level as a scene file (and the only entry of the build list) into a test world made
// with fresh assets, which share the game's resource folder.
void SaveLevelScene(TestWorld& t, const match3content::LevelRow& level);

// A match-3 board built from a level row into a test world, the way the level scenes are built,
// and helpers to set pieces and play swaps. Cells are named by (column, row) with column 0 the
// rightmost on screen and row 0 the top, as the board itself counts them.
class Board {
  public:
    // `beforeLive` may change the scene before it takes over, as a scene file could.
    Board(TestWorld& t, const match3content::LevelRow& level,
          const std::function<void(platform::Scene&)>& beforeLive = {});
    // A board loaded from a scene file, so that it can be reloaded as the game does.
    Board(TestWorld& t, const std::string& sceneName);

    TestWorld& t;
    GameManager& gm() const { return *GameManager::instance; }
    GameOperations& ops() const { return *GameOperations::instance; }
    ColumnManager& columns() const { return *ColumnManager::instance; }
    ColumnScript& column(int c) const { return *columns().Column(c); }
    PlayingObject* At(int c, int r) const;
    std::string NameAt(int c, int r) const;
    int columnCount() const { return columns().numberOfColumns; }
    // The board column of the j-th cell from the left on screen, as Paint and Picture count them.
    int Col(int j) const { return columnCount() - 1 - j; }
    int rowCount() const { return gm().numberOfRows; }

    // Steps until the board is free with no cycle step to come; false when that takes too long.
    bool Settle(float maxSeconds = 30.0f);

    // Puts pieces on the board, rows as seen on screen, one token per cell: "A" a plain piece of
    // colour A, "A-" and "A|" a horizontal and a vertical line piece, "U" the universal piece,
    // "." the piece already there. The neighbours are linked again.
    void Paint(const std::vector<std::string>& rows);
    // Fills every cell with a pattern of colours B to F that holds no line and, with A kept out,
    // leaves nothing that A-free swaps could line up either.
    void Fill();
    // Every plain colour on the board, rows as seen on screen ("." for holes, "*" for specials).
    std::vector<std::string> Picture() const;

    // A swap as the player makes it, the second cell a neighbour of the first.
    void SwapCells(int c1, int r1, int c2, int r2);
    // The same by pressing the first piece and dragging toward the second.
    void DragCells(int c1, int r1, int c2, int r2);

    // Every cell holds a live piece, and every piece is linked to the pieces beside it.
    ::testing::AssertionResult FullAndLinked() const;

  private:
    void PrepareWorld();
};

}  // namespace game::testing
