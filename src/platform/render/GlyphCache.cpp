/*
 * Rasterises characters on first use and keeps them in the shared atlas. GlyphCache::Face finds or
 * opens a font at one pixel size and stamps it with the current frame; the face's Get then draws
 * single characters and remembers them. A drawn glyph is good only for the atlas generation it was
 * made in and is drawn again after that. Sweep closes faces by their frame stamp, so a pointer
 * from Face must not be kept across a Sweep.
 */
#include "platform/render/GlyphCache.h"

#include <cstring>

namespace platform {

GlyphFace::GlyphFace(sdl::FontPtr font, std::shared_ptr<const Font> source, TextureAtlas& atlas)
    : font_(std::move(font)), source_(std::move(source)), atlas_(atlas) {
    TTF_SetFontKerning(font_.get(), 1);
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    lineSkip_ = TTF_FontLineSkip(font_.get());
    height_ = TTF_FontHeight(font_.get());
}

const Glyph& GlyphFace::Get(char32_t ch) {
    auto it = glyphs_.find(ch);
    // A visible glyph holds a place in the atlas, which lasts one generation; an invisible one
    // holds only its advance, so a new generation does not affect it.
    if (it != glyphs_.end() && (!it->second.visible || it->second.generation == atlas_.generation()))
        return it->second;
    Glyph g;
    g.generation = atlas_.generation();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    const bool known = TTF_GlyphIsProvided32(font_.get(), ch) != 0 &&
                       TTF_GlyphMetrics32(font_.get(), ch, &minx, &maxx, &miny, &maxy, &advance) == 0;
    // A character the font lacks takes the shape and advance of a question mark.
    const char32_t drawn = known ? ch : U'?';
    if (!known) TTF_GlyphMetrics32(font_.get(), drawn, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    if (maxx > minx) {
        sdl::SurfacePtr s =
            sdl::ToRgba(TTF_RenderGlyph32_Blended(font_.get(), drawn, SDL_Color{255, 255, 255, 255}));
        if (s) {
            Image img{s->w, s->h,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(s->w) *
                                                static_cast<std::size_t>(s->h) * 4)};
            for (int y = 0; y < s->h; ++y) {
                // Copied row by row, because the surface's pitch may be larger than the width
                // times 4.
                std::memcpy(
                    img.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
            }
            if (auto region = atlas_.Add(img)) {
                g.region = *region;
                g.visible = true;
            }
        }
    }
    // Map references survive rehashing, so glyphs returned earlier stay valid while others are
    // added.
    return glyphs_[ch] = g;
}

int GlyphFace::Kerning(char32_t previous, char32_t ch) const {
    return previous == 0 ? 0 : TTF_GetFontKerningSizeGlyphs32(font_.get(), previous, ch);
}

GlyphFace* GlyphCache::Face(const std::shared_ptr<const Font>& font, int pixelSize, std::int64_t frame) {
    if (!font || pixelSize <= 0) return nullptr;
    // The address can serve as a key because the face shares ownership of its font, so no other
    // font can take that address while the entry exists.
    const auto key = std::make_pair(font.get(), pixelSize);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        SDL_RWops* rw = SDL_RWFromConstMem(font->bytes().data(), static_cast<int>(font->bytes().size()));
        sdl::FontPtr opened(rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
        if (!opened) return nullptr;
        it = faces_.emplace(key, std::make_unique<GlyphFace>(std::move(opened), font, atlas_)).first;
    }
    it->second->lastUsedFrame = frame;
    return it->second.get();
}

void GlyphCache::Sweep(std::int64_t frame) {
    // A face last used in frame 600 survives the sweep at 1200, since 600 is not above the limit.
    std::erase_if(faces_, [frame](const auto& entry) { return frame - entry.second->lastUsedFrame > 600; });
}

}  // namespace platform
