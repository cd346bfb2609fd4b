#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "EffectSpec.h"

namespace match3content {

// One piece colour: its letter (the character before "(Clone)" in its pieces' names), a name for
// people, and the name its drawings take in the art folder.
struct PieceColour {
    char letter = 'A';
    std::string name;
    std::string art;
};

// The board settings every level shares.
struct BoardSettings {
    float gap = 1.0f;
    float swappingTime = 0.8f;
    float fallingDuration = 0.5f;
    std::string fallingEase = "OutBounce";
    float boardX = 0.0f;
};

// One level: its scene, the colours in play, and its cells and jelly, top row first,
// each row as seen on screen from left to right.
struct LevelRow {
    std::string scene;
    std::string colours;
    std::vector<std::string> cells;
    std::vector<std::string> jelly;

    int columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
    int rows() const { return static_cast<int>(cells.size()); }
    // Column i of the board (column 0 is the rightmost on screen), top row first.
    std::vector<int> ColumnCells(int column) const;
    std::vector<int> ColumnJelly(int column) const;
};

struct Match3Data {
    std::vector<PieceColour> colours;
    BoardSettings board;
    std::string levelSelect;
    std::vector<LevelRow> levels;
    std::vector<effects::EffectSpec> effects;  // the burst effects, by their template paths

    const PieceColour* Colour(char letter) const;
};

struct LoadedMatch3Data {
    std::optional<Match3Data> data;
    std::vector<std::string> errors;
};

// Reads pieces.json, levels.json and effects.json from a folder and checks them: every row of a level as wide
// as the first, jelly of the same shape, colours that exist, digits where digits belong.
LoadedMatch3Data LoadMatch3Data(const std::filesystem::path& folder);

}  // namespace match3content
