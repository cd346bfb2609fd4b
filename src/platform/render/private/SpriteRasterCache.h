#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/TextureAtlas.h"

namespace platform {

// The rasterised pictures of sprites in the atlas. A vector sprite is drawn at the size it shows
// on screen, in steps of a quarter octave: a picture up to twice the size needed is reused (scaled
// down), a bigger one is drawn when the sprite grows or the screen does. At most a few new pictures
// are drawn per frame; beyond that a sprite shows its nearest picture until its turn comes.
class SpriteRasterCache {
  public:
    static constexpr int kRasterBudgetPerFrame = 16;
    static constexpr int kMaxRasterSide = 4096;

    explicit SpriteRasterCache(TextureAtlas& atlas) : atlas_(atlas) {}

    std::optional<AtlasRegion> Get(const std::shared_ptr<Sprite>& sprite, float pixelWidth,
                                   float pixelHeight);
    void BeginFrame(std::int64_t frame);
    int rasterisedThisFrame() const { return rasterised_; }

  private:
    struct Raster {
        int level = 0;
        AtlasRegion region;
        std::uint32_t generation = 0;
        std::int64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        std::vector<Raster> rasters;
    };

    static int LevelFor(float side);
    std::optional<AtlasRegion> Make(const Sprite& sprite, Entry& entry, int level);
    AtlasRegion Remember(const Sprite* sprite, int level, const AtlasRegion& region);

    // The last answer of this frame: runs of renderers that show one sprite at one size then
    // skip the lookup.
    struct Last {
        const Sprite* sprite = nullptr;
        int level = 0;
        std::uint32_t generation = 0;
        AtlasRegion region;
    };

    TextureAtlas& atlas_;
    std::unordered_map<const Sprite*, Entry> entries_;
    Last last_;
    std::int64_t frame_ = 0;
    int rasterised_ = 0;
};

}  // namespace platform
