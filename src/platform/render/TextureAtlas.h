#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/SdlHandles.h"

namespace platform {

// Where an image sits for drawing: its texture and its corners in texture coordinates.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the image's top row
    int width = 0;
    int height = 0;
    // Every pixel of the image is fully opaque: drawn at full alpha it needs no blending.
    bool opaque = false;
};

// Texture pages that images are packed into, so that consecutive draws share a texture and SDL
// draws them in one call. Images too large for a page, or every image when packing is off, get
// a texture of their own. On a GPU renderer pages start small and double in side up to the full
// page size, within the area of `maxPages` full pages: a scene of a few small pictures holds a few
// megabytes, not 16 per page. Textures never go away during a frame: when the pages are full, the
// atlas asks to be emptied at the start of the next frame, and every cached region then reads
// as stale through the generation number.
class TextureAtlas {
  public:
    struct Settings {
        int pageSize = 2048;
        int maxPages = 4;  // the pages' area, in full pages
        bool pack = true;
        std::size_t ownTextureBudget = 64u << 20;  // bytes in textures of their own before a refill
        int firstPageSize = 1024;
    };

    TextureAtlas(SDL_Renderer* renderer, Settings settings);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads an image; none when the renderer refuses a texture.
    std::optional<AtlasRegion> Add(const Image& image);

    // Called between frames: empties everything when the pages ran full.
    void BeginFrame();
    void Clear();
    std::uint32_t generation() const { return generation_; }
    int textureCount() const { return static_cast<int>(pages_.size() + own_.size()); }
    // Bytes of pixels the pages and own textures hold: bounded by the settings, since full pages
    // and an own-texture budget run over empty the atlas.
    std::size_t textureBytes() const { return static_cast<std::size_t>(PageArea()) * 4 + ownBytes_; }

  private:
    struct Page;

    std::optional<AtlasRegion> Place(const Image& image);
    std::optional<AtlasRegion> AddToPage(const Image& image);
    int NextPageSide(int need) const;
    long long PageArea() const;  // texels in pages
    std::optional<AtlasRegion> AddOwnTexture(const Image& image);
    sdl::TexturePtr MakeTexture(int w, int h) const;
    bool Upload(SDL_Texture* texture, const SDL_Rect& rect, const Image& padded) const;

    SDL_Renderer* renderer_;
    Settings settings_;
    std::uint32_t format_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<sdl::TexturePtr> own_;
    std::size_t ownBytes_ = 0;
    bool refill_ = false;
    std::uint32_t generation_ = 1;
};

}  // namespace platform
