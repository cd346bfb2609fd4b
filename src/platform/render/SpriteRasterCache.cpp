/*
 * Finds an atlas region holding a sprite's picture at about the size wanted, drawing it when
 * needed. Sizes are grouped into levels so that small changes of scale reuse a picture. Get tries
 * the last answer, then the sprite's entry, then Make; BeginFrame must run each frame to reset the
 * budget and the last answer. Regions count only while their generation matches the atlas's.
 */
#include "SpriteRasterCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Four levels make one doubling: side 64 gives level 24 and side 65 gives 25. The small
// subtraction stops rounding error from pushing an exact size up a level.
int SpriteRasterCache::LevelFor(float side) {
    // A side that is no number (from a broken transform) takes the smallest level.
    const float bounded = side > 1.0f ? std::min(side, static_cast<float>(kMaxRasterSide)) : 1.0f;
    return static_cast<int>(std::ceil(std::log2(bounded) * 4.0f - 1e-4f));
}

void SpriteRasterCache::BeginFrame(std::int64_t frame) {
    frame_ = frame;
    rasterised_ = 0;
    // The shortcut in Get does not touch lastUsed, so clearing it makes the first request of each
    // frame do the full lookup that does.
    last_ = {};
    if (frame % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& rs = it->second.rasters;
        std::erase_if(rs, [&](const Raster& r) {
            return r.generation != atlas_.generation() || frame - r.lastUsed > 600;
        });
        it = it->second.sprite.expired() || rs.empty() ? entries_.erase(it) : std::next(it);
    }
}

// Level 24 means a longest side of 64, so a 200 by 100 drawing is rasterised at 64 by 32. A pixel
// sprite ignores this size.
std::optional<AtlasRegion> SpriteRasterCache::Make(const Sprite& sprite, Entry& entry, int level) {
    const Vector2 src = sprite.pixelSize();
    const float longest = std::exp2(static_cast<float>(level) / 4.0f);
    const float scale = longest / std::max(src.x, src.y);
    const int w = std::max(1, static_cast<int>(std::lround(src.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(src.y * scale)));
    const Image img = sprite.Rasterise(w, h);
    if (img.empty()) return std::nullopt;
    auto region = atlas_.Add(img);
    if (!region) return std::nullopt;
    ++rasterised_;
    entry.rasters.push_back({level, *region, atlas_.generation(), frame_});
    return region;
}

std::optional<AtlasRegion> SpriteRasterCache::Get(const std::shared_ptr<Sprite>& sprite, float pixelWidth,
                                                  float pixelHeight) {
    // A pixel sprite has one picture, its own pixels, at level 0.
    const int want = sprite->isVector() ? LevelFor(std::max(pixelWidth, pixelHeight)) : 0;
    if (sprite.get() == last_.sprite && want == last_.level && atlas_.generation() == last_.generation)
        return last_.region;
    Entry& entry = entries_[sprite.get()];
    // Entries are keyed by address, which a new sprite can reuse after an old one is freed; the
    // weak pointer tells them apart.
    if (entry.sprite.expired() || entry.sprite.lock() != sprite) entry = Entry{sprite, {}};
    std::erase_if(entry.rasters, [&](const Raster& r) { return r.generation != atlas_.generation(); });
    Raster* best = nullptr;
    Raster* nearest = nullptr;
    for (Raster& r : entry.rasters) {
        // Accepts up to four levels too large, at most twice the side, and prefers the smallest of
        // them.
        if (r.level >= want && r.level <= want + 4 && (best == nullptr || r.level < best->level)) best = &r;
        if (nearest == nullptr || std::abs(r.level - want) < std::abs(nearest->level - want)) nearest = &r;
    }
    // Over budget, a picture of the wrong size will do for now; a sprite with none is drawn
    // regardless.
    if (best == nullptr && (nearest == nullptr || rasterised_ < kRasterBudgetPerFrame)) {
        if (auto made = Make(*sprite, entry, want)) return Remember(sprite.get(), want, *made);
    }
    Raster* use = best != nullptr ? best : nearest;
    if (use == nullptr) return std::nullopt;
    use->lastUsed = frame_;
    return Remember(sprite.get(), want, use->region);
}

AtlasRegion SpriteRasterCache::Remember(const Sprite* sprite, int level, const AtlasRegion& region) {
    last_ = {sprite, level, atlas_.generation(), region};
    return region;
}

}  // namespace platform
