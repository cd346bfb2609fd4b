#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/Font.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextureAtlas.h"

namespace platform {

// One rasterised character of a font at one size.
struct Glyph {
    AtlasRegion region;
    bool visible = false;  // false for spaces and characters the font cannot draw
    int advance = 0;       // pixels the pen moves on
    std::uint32_t generation = 0;
};

// A font opened at one pixel size, with the characters drawn so far. Characters are drawn once
// into the shared texture atlas, so texts that change every frame cost no new textures.
class GlyphFace {
  public:
    GlyphFace(sdl::FontPtr font, std::shared_ptr<const Font> source, TextureAtlas& atlas);

    const Glyph& Get(char32_t ch);
    int Kerning(char32_t previous, char32_t ch) const;
    int lineSkip() const { return lineSkip_; }
    int height() const { return height_; }
    std::int64_t lastUsedFrame = 0;

  private:
    sdl::FontPtr font_;
    std::shared_ptr<const Font> source_;  // the font's bytes stay alive while SDL_ttf reads them
    TextureAtlas& atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int lineSkip_ = 0;
    int height_ = 0;
};

// The faces of every font and size that texts use.
class GlyphCache {
  public:
    explicit GlyphCache(TextureAtlas& atlas) : atlas_(atlas) {}

    // None when the font cannot be opened.
    GlyphFace* Face(const std::shared_ptr<const Font>& font, int pixelSize, std::int64_t frame);
    // Closes faces not used for a while.
    void Sweep(std::int64_t frame);

  private:
    TextureAtlas& atlas_;
    std::map<std::pair<const Font*, int>, std::unique_ptr<GlyphFace>> faces_;
};

}  // namespace platform
