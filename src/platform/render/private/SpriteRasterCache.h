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
// A frame may first note the pictures it will need (`Want`) and have them drawn side by side on
// several threads (`MakeWanted`): the first frame of a scene draws dozens at once.
class SpriteRasterCache {
  public:
    static constexpr int kRasterBudgetPerFrame = 16;
    static constexpr int kMaxRasterSide = 4096;

    explicit SpriteRasterCache(TextureAtlas& atlas) : atlas_(atlas) {}

    std::optional<AtlasRegion> Get(const std::shared_ptr<Sprite>& sprite, float pixelWidth,
                                   float pixelHeight);
    // Notes the picture that `Get` with these arguments would draw now, if any.
    void Want(const std::shared_ptr<Sprite>& sprite, float pixelWidth, float pixelHeight);
    // Draws the noted pictures, side by side, and keeps them for this frame's `Get`.
    void MakeWanted();

    // A picture drawn for a sprite at a level, not yet in an atlas.
    struct Drawn {
        std::shared_ptr<Sprite> sprite;
        int level = 0;
        Image picture;
    };
    // The two halves of MakeWanted, for pictures noted by one cache and kept by another (the
    // window's first frame notes them before its renderer exists): DrawWanted draws the noted
    // pictures side by side and hands them over, touching nothing but the list it empties, so it
    // may run on another thread while this cache is left alone; Keep puts drawn pictures into
    // the atlas for this frame's `Get`.
    std::vector<Drawn> DrawWanted();
    void Keep(std::vector<Drawn> drawn);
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

    // The pictures of a sprite that could show it at a level: the best one to scale down, or
    // else the nearest one.
    struct Choice {
        Raster* best = nullptr;
        Raster* nearest = nullptr;
    };
    // A picture to draw before the frame's drawing.
    struct Wanted {
        std::shared_ptr<Sprite> sprite;
        int level = 0;
    };

    static int LevelFor(float side);
    static int LevelOf(const Sprite& sprite, float pixelWidth, float pixelHeight);
    static Image Picture(const Sprite& sprite, int level);
    Entry& EntryFor(const std::shared_ptr<Sprite>& sprite);
    static Choice Choose(Entry& entry, int level);
    bool WithinBudget(const Choice& choice, std::size_t pending) const;
    std::optional<AtlasRegion> Keep(Entry& entry, int level, const Image& picture);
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
    std::vector<Wanted> wanted_;
    std::int64_t frame_ = 0;
    int rasterised_ = 0;
};

}  // namespace platform
