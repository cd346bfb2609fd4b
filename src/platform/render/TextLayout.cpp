/*
 * Turns UTF-8 text into glyphs with positions, and the size of the whole block. Lay decodes the
 * text, breaks it into lines that are index ranges into the decoded text, and then walks each
 * range, placing glyphs from the line's aligned start. Measuring and placing add up the same
 * advances and kerning, so both must change together.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

struct Line {
    std::size_t begin = 0;  // into the decoded text
    std::size_t end = 0;
    float width = 0.0f;
};

// Kerning is left out before the first character, because the one before it belongs to another
// line.
float Advance(GlyphFace& face, const std::u32string& text, std::size_t begin, std::size_t end) {
    float w = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        w += static_cast<float>(face.Get(text[i]).advance +
                                (i > begin ? face.Kerning(text[i - 1], text[i]) : 0));
    }
    return w;
}

// Breaks at line feeds, and at spaces where a line would grow past the wrap width.
std::vector<Line> BreakLines(GlyphFace& face, const std::u32string& text, float wrapWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The test includes the end of the text, so "a\n" gives a second, empty line and empty text
    // gives one line.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::size_t lineStart = start;
        while (wrapWidth > 0.0f && Advance(face, text, lineStart, end) > wrapWidth) {
            std::size_t cut = lineStart;  // the last break that still fits
            for (std::size_t i = lineStart; i < end; ++i) {
                if (text[i] == U' ' && Advance(face, text, lineStart, i) <= wrapWidth) cut = i;
            }
            if (cut == lineStart) break;  // one word longer than the width stays whole
            lines.push_back({lineStart, cut, 0.0f});
            // Skips the space at the break, which belongs to neither line.
            lineStart = cut + 1;
        }
        lines.push_back({lineStart, end, 0.0f});
        start = end + 1;
    }
    for (Line& l : lines)
        l.width = Advance(face, text, l.begin, l.end);
    return lines;
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character. For E2 82 AC that is 2, and the loop builds 0x2, 0x82, then
        // 0x20AC.
        const int extra = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xE  ? 2
                          : (c >> 3) == 0x1E ? 3
                                             : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Moves on by one byte only, so a good character after a broken sequence survives: E2
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        // Dropping carriage returns makes CR LF count as one line break.
        if (cp != U'\r') out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextBlock TextLayout::Lay(GlyphFace& face, std::string_view utf8, const Options& options) {
    const std::u32string text = Decode(utf8);
    const std::vector<Line> lines = BreakLines(face, text, options.wrapWidth);
    TextBlock block;
    for (const Line& l : lines)
        block.width = std::max(block.width, l.width);
    const float alignWidth = options.alignWidth > 0.0f ? options.alignWidth : block.width;
    const float share = static_cast<float>(static_cast<int>(options.alignment)) * 0.5f;
    const float lineHeight = static_cast<float>(face.lineSkip()) * options.lineSpacing;
    float y = 0.0f;
    for (const Line& l : lines) {
        float x = (alignWidth - l.width) * share;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            if (i > l.begin) x += static_cast<float>(face.Kerning(text[i - 1], text[i]));
            const Glyph& g = face.Get(text[i]);
            // The block stores the glyph's address, so it can be used only as long as that glyph
            // lives. Invisible glyphs still advance x.
            if (g.visible) block.glyphs.push_back({&g, x, y});
            x += static_cast<float>(g.advance);
        }
        y += lineHeight;
    }
    // The last line counts with the face's height instead of the line step: three lines with step
    // 20 and height 18 give 58.
    block.height =
        lines.empty() ? 0.0f
                      : lineHeight * static_cast<float>(lines.size() - 1) + static_cast<float>(face.height());
    return block;
}

}  // namespace platform
