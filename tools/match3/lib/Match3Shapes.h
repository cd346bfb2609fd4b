#pragma once

#include <map>
#include <string>

#include "Match3Data.h"

namespace match3content {

// Plain drawings of the board (pieces, cell, jelly, waves, lightning, buttons) as SVG texts by
// their path in the resource folder, without extension. They stand in until the board's art is
// drawn by the art pipeline.
std::map<std::string, std::string> DrawShapes(const Match3Data& data);

// The resource paths of the drawings.
std::string PieceSprite(char letter);
std::string LineSprite(char letter, bool horizontal);
inline constexpr const char* kUniversalSprite = "Match3/Shapes/Universal";
inline constexpr const char* kCellSprite = "Match3/Shapes/Cell";
inline constexpr const char* kJellySprites[] = {"Match3/Shapes/Jelly1", "Match3/Shapes/Jelly2"};
inline constexpr const char* kWaveHorizontalSprite = "Match3/Shapes/WaveHorizontal";
inline constexpr const char* kWaveVerticalSprite = "Match3/Shapes/WaveVertical";
inline constexpr const char* kBoltSprite = "Match3/Shapes/Bolt";
inline constexpr const char* kBackSprite = "Match3/Shapes/BackButton";
inline constexpr const char* kLevelButtonSprite = "Match3/Shapes/LevelButton";

}  // namespace match3content
