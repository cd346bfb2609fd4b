/*
 * Reads pieces.json, levels.json and effects.json from one folder, checks them and hands out the
 * data only if no error was found. Problems are collected as text lines, so one run can report
 * many of them. The checks also establish what later code takes for granted: rows of equal length,
 * digits in range and letters that have a colour. ColumnCells and ColumnJelly index into rows on
 * the strength of that.
 */
#include "Match3Data.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "EffectTable.h"
#include "PlainName.h"

namespace match3content {
namespace {

using Json = nlohmann::json;

std::optional<Json> ReadJson(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(fmt::format("cannot read {}", file.string()));
        return std::nullopt;
    }
    try {
        // The last two arguments let the parser throw on bad syntax and skip comments, so the data
        // files may contain them.
        return Json::parse(in, nullptr, true, true);
    } catch (const Json::exception& e) {
        errors.push_back(fmt::format("{}: {}", file.string(), e.what()));
        return std::nullopt;
    }
}

// "102" becomes 1, 0, 2. The characters are not tested here; CheckGrid reports anything outside
// the range.
std::vector<int> Digits(const std::string& row) {
    std::vector<int> out;
    for (char c : row)
        out.push_back(c - '0');
    return out;
}

// Both grids are measured against the level's column count, so jelly rows must be as long as the
// cells. Each bad row and each bad character adds its own line; an empty grid adds none.
void CheckGrid(const LevelRow& level, const std::vector<std::string>& grid, const char* what, char highest,
               std::vector<std::string>& errors) {
    for (std::size_t r = 0; r < grid.size(); ++r) {
        if (static_cast<int>(grid[r].size()) != level.columns())
            errors.push_back(fmt::format("{}: {} row {} has {} cells, the first row {}", level.scene, what, r,
                                         grid[r].size(), level.columns()));
        for (char c : grid[r]) {
            if (c < '0' || c > highest)
                errors.push_back(fmt::format("{}: {} row {} holds '{}', not a digit from 0 to {}",
                                             level.scene, what, r, c, highest));
        }
    }
}

}  // namespace

// Columns are counted from the right end of the text: with the row "0123", column 0 gives 3 and
// column 3 gives 0. The result follows the rows from first to last. The column must lie between 0
// and columns() - 1, and no row may be shorter than the first.
std::vector<int> LevelRow::ColumnCells(int column) const {
    std::vector<int> out;
    for (const std::string& row : cells)
        out.push_back(Digits(row)[static_cast<std::size_t>(columns() - 1 - column)]);
    return out;
}

// Mirrored just like ColumnCells, so that entry r of both belongs to the same cell. Without jelly
// the result is empty.
std::vector<int> LevelRow::ColumnJelly(int column) const {
    std::vector<int> out;
    for (const std::string& row : jelly)
        out.push_back(Digits(row)[static_cast<std::size_t>(columns() - 1 - column)]);
    return out;
}

// The first match wins if a letter occurs twice. The pointer leads into the colours vector, so it
// is good only while that vector is unchanged; null means there is no such letter.
const PieceColour* Match3Data::Colour(char letter) const {
    for (const PieceColour& c : colours) {
        if (c.letter == letter) return &c;
    }
    return nullptr;
}

LoadedMatch3Data LoadMatch3Data(const std::filesystem::path& folder) {
    LoadedMatch3Data out;
    const auto pieces = ReadJson(folder / "pieces.json", out.errors);
    const auto levels = ReadJson(folder / "levels.json", out.errors);
    // Tested only after both reads, so two unreadable files are reported together.
    if (!pieces || !levels) return out;
    Match3Data data;
    try {
        for (const Json& c : pieces->at("colours")) {
            const std::string letter = c.at("letter").get<std::string>();
            // Only the first character counts; an empty letter becomes '?' because front() may not
            // be called on an empty string.
            data.colours.push_back({letter.empty() ? '?' : letter.front(), c.at("name").get<std::string>(),
                                    c.at("art").get<std::string>()});
        }
        const Json& board = levels->at("board");
        // Filled by position, so the values must stay in the order of the struct's members. Only
        // boardX may be left out, and is then 0.
        data.board = {board.at("gap").get<float>(), board.at("swappingTime").get<float>(),
                      board.at("fallingDuration").get<float>(), board.at("fallingEase").get<std::string>(),
                      board.value("boardX", 0.0f)};
        data.levelSelect = levels->at("levelSelect").get<std::string>();
        for (const Json& l : levels->at("levels")) {
            LevelRow row;
            row.scene = l.at("scene").get<std::string>();
            row.colours = l.at("colours").get<std::string>();
            row.cells = l.at("cells").get<std::vector<std::string>>();
            row.jelly = l.value("jelly", std::vector<std::string>{});
            data.levels.push_back(std::move(row));
        }
    } catch (const Json::exception& e) {
        // A missing key or a wrong type ends the loading at the first such fault, unlike the
        // checks below, which go on and gather.
        out.errors.push_back(fmt::format("{}: {}", folder.string(), e.what()));
        return out;
    }
    // Scene names become file names in the scenes folder: they must not lead out of it.
    const auto checkSceneName = [&](const std::string& name) {
        if (!tools::PlainName::Is(name))
            out.errors.push_back(
                fmt::format("levels.json: the scene name \"{}\" must be {}", name, tools::PlainName::kRule));
    };
    checkSceneName(data.levelSelect);
    for (const LevelRow& level : data.levels) {
        checkSceneName(level.scene);
        if (level.cells.empty()) out.errors.push_back(level.scene + ": the level has no cells");
        CheckGrid(level, level.cells, "cells", '3', out.errors);
        if (!level.jelly.empty() && level.jelly.size() != level.cells.size())
            out.errors.push_back(fmt::format("{}: jelly has {} rows, cells {}", level.scene,
                                             level.jelly.size(), level.cells.size()));
        CheckGrid(level, level.jelly, "jelly", '2', out.errors);
        for (char letter : level.colours) {
            if (data.Colour(letter) == nullptr)
                out.errors.push_back(fmt::format("{}: there is no piece colour '{}'", level.scene, letter));
        }
    }
    effects::EffectTable table = effects::EffectTable::Load(folder / "effects.json");
    out.errors.insert(out.errors.end(), table.errors.begin(), table.errors.end());
    data.effects = std::move(table.effects);
    // A single error, even one in the effects, leaves the data unset.
    if (out.errors.empty()) out.data = std::move(data);
    return out;
}

}  // namespace match3content
