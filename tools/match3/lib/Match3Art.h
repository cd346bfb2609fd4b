#pragma once

#include <string>

#include "Match3Data.h"

namespace match3content {

// The board's drawings in the art folder, drawn for cells 0.7 units apart.
inline constexpr float kArtCell = 0.7f;
inline constexpr float kArtPiece = 0.64f;

std::string PieceSprite(const PieceColour& colour);
std::string LineSprite(const PieceColour& colour, bool horizontal);
// The frame of a board of so many columns and rows, or the empty text when the art has none.
std::string BoardFrameSprite(int columns, int rows);
inline constexpr const char* kUniversalSprite = "Art/Match3/Piece_Universal";
inline constexpr const char* kCellSprite = "Art/Match3/Cell";
inline constexpr const char* kJellySprites[] = {"Art/Match3/Jelly_1", "Art/Match3/Jelly_2"};
inline constexpr const char* kWaveHorizontalSprite = "Art/Match3/Wave_Horizontal";
inline constexpr const char* kWaveVerticalSprite = "Art/Match3/Wave_Vertical";
inline constexpr const char* kLightningSprite = "Art/Match3/Lightning";
inline constexpr const char* kBackSprite = "Art/Match3/Button_Back";
inline constexpr const char* kLevelButtonSprite = "Art/Match3/Level_Button";

}  // namespace match3content
