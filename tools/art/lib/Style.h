#pragma once

#include "Colour.h"

namespace art::style {

// The house look, shared by every drawing (see docs/art.md).
inline constexpr double kPixelsPerUnit = 100;
inline constexpr double kInkWidth = 0.05;         // outline of characters and items, world units
inline constexpr double kDetailInkWidth = 0.035;  // seams, folds, laces
inline constexpr Colour kInk{74, 44, 64, 1};      // warm plum, never black
inline constexpr Colour kHighlight{255, 255, 255, 0.3};
inline constexpr Colour kShade{70, 30, 90, 0.22};
// Where light fades out and shade fades in across a shape, from its upper left (0) to its lower
// right (1): soft, so that round and straight shapes both look lit.
inline constexpr double kHighlightEnd = 0.28;
inline constexpr double kShadeStart = 0.52;
// The light neutral colours of a tintable look, by colour role: main cloth, second colour, details.
inline constexpr Colour kEditableMain{248, 246, 243, 1};
inline constexpr Colour kEditableSecond{218, 212, 206, 1};
inline constexpr Colour kEditableDetail{190, 182, 176, 1};
// Panel icons: a square cell of this many world units, the item fitted inside with a margin.
inline constexpr double kIconSize = 2.0;
inline constexpr double kIconMargin = 0.14;

}  // namespace art::style
