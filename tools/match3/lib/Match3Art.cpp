/*
 * Composes resource paths of match-3 sprites from a colour's art name or the board's size.
 */
#include "Match3Art.h"

#include <fmt/format.h>

namespace match3content {

std::string PieceSprite(const PieceColour& colour) {
    return "Art/Match3/Piece_" + colour.art;
}

std::string LineSprite(const PieceColour& colour, bool horizontal) {
    return PieceSprite(colour) + (horizontal ? "_Horizontal" : "_Vertical");
}

std::string BoardFrameSprite(int columns, int rows) {
    // Only 7x7, 8x8 and 9x9 have a frame; 7x8 gets none.
    if (columns != rows || columns < 7 || columns > 9) return {};
    return fmt::format("Art/Match3/Board_Frame_{}x{}", columns, rows);
}

}  // namespace match3content
