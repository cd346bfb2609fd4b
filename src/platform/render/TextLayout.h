#pragma once

#include <string_view>
#include <vector>

#include "platform/render/GlyphCache.h"
#include "platform/render/TextAlignment.h"

namespace platform {

// A text set in lines: where each glyph's picture goes, in pixels of its face, with the origin at
// the top left of the block and y growing downwards.
struct TextBlock {
    struct Placed {
        const Glyph* glyph;
        float x;
        float y;
    };
    std::vector<Placed> glyphs;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all the lines
};

class TextLayout {
  public:
    struct Options {
        TextAlignment alignment = TextAlignment::Left;
        float lineSpacing = 1.0f;
        float wrapWidth = 0.0f;   // break lines at spaces to stay within this width; 0: only at line breaks
        float alignWidth = 0.0f;  // the width lines align in; 0: the widest line
    };

    // UTF-8 text; a damaged byte sequence shows as a replacement character.
    static TextBlock Lay(GlyphFace& face, std::string_view utf8, const Options& options);
    static std::u32string Decode(std::string_view utf8);
};

}  // namespace platform
