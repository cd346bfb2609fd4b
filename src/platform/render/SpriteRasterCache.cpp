/*
 * Keeps rasterised sprites in an atlas at stepped sizes, so that small changes of scale reuse a
 * picture. After `BeginFrame`, a caller may announce sizes with `Want` and have them drawn side by
 * side by `MakeWanted`; `Get` then finds them, or draws on the spot what is lacking. Both routes
 * share the frame's budget and `last_`, the memory of the latest request.
 */
#include "SpriteRasterCache.h"

#include <algorithm>
#include <cmath>

#include "SideBySide.h"

namespace platform {

// Four levels double the size, rounded up so that a picture is seldom enlarged: side 100 gives 4 *
// log2(100) = 26.6, so level 27, about 108 pixels. The small subtraction keeps an exact power such
// as 64 at level 24 despite rounding error.
int SpriteRasterCache::LevelFor(float side) {
    // A side that is no number (from a broken transform) takes the smallest level.
    const float bounded = side > 1.0f ? std::min(side, static_cast<float>(kMaxRasterSide)) : 1.0f;
    return static_cast<int>(std::ceil(std::log2(bounded) * 4.0f - 1e-4f));
}

// A pixel sprite has one picture, its own pixels, at level 0.
int SpriteRasterCache::LevelOf(const Sprite& sprite, float pixelWidth, float pixelHeight) {
    return sprite.isVector() ? LevelFor(std::max(pixelWidth, pixelHeight)) : 0;
}

void SpriteRasterCache::BeginFrame(std::int64_t frame) {
    frame_ = frame;
    rasterised_ = 0;
    // `Get`'s shortcut does not touch `lastUsed`; forgetting the last request each frame makes the
    // first `Get` stamp the raster again, which keeps it from ageing out.
    last_ = {};
    wanted_.clear();
    if (frame % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& rs = it->second.rasters;
        std::erase_if(rs, [&](const Raster& r) {
            return r.generation != atlas_.generation() || frame - r.lastUsed > 600;
        });
        it = it->second.sprite.expired() || rs.empty() ? entries_.erase(it) : std::next(it);
    }
}

Image SpriteRasterCache::Picture(const Sprite& sprite, int level) {
    const Vector2 src = sprite.pixelSize();
    // Undoes `LevelFor`: at level 27 a 200 x 100 drawing becomes 108 x 54.
    const float longest = std::exp2(static_cast<float>(level) / 4.0f);
    const float scale = longest / std::max(src.x, src.y);
    const int w = std::max(1, static_cast<int>(std::lround(src.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(src.y * scale)));
    return sprite.Rasterise(w, h);
}

std::optional<AtlasRegion> SpriteRasterCache::Keep(Entry& entry, int level, const Image& picture) {
    if (picture.empty()) return std::nullopt;
    auto region = atlas_.Add(picture);
    if (!region) return std::nullopt;
    ++rasterised_;
    entry.rasters.push_back({level, *region, atlas_.generation(), frame_});
    return region;
}

SpriteRasterCache::Entry& SpriteRasterCache::EntryFor(const std::shared_ptr<Sprite>& sprite) {
    Entry& entry = entries_[sprite.get()];
    // The map is keyed by address, which a new sprite can inherit from a destroyed one; the weak
    // pointer tells them apart and the old rasters go.
    if (entry.sprite.expired() || entry.sprite.lock() != sprite) entry = Entry{sprite, {}};
    std::erase_if(entry.rasters, [&](const Raster& r) { return r.generation != atlas_.generation(); });
    return entry;
}

SpriteRasterCache::Choice SpriteRasterCache::Choose(Entry& entry, int level) {
    Choice c;
    for (Raster& r : entry.rasters) {
        // With level 27 wanted and 25, 30 and 33 kept, best is 30 and nearest is 25; 33 is more
        // than twice the wanted size.
        if (r.level >= level && r.level <= level + 4 && (c.best == nullptr || r.level < c.best->level))
            c.best = &r;
        if (c.nearest == nullptr || std::abs(r.level - level) < std::abs(c.nearest->level - level))
            c.nearest = &r;
    }
    return c;
}

// A sprite with no picture at all gets one at once; a better one for a sprite that has one waits
// while this frame has drawn its share.
bool SpriteRasterCache::WithinBudget(const Choice& choice, std::size_t pending) const {
    return choice.nearest == nullptr ||
           static_cast<std::size_t>(rasterised_) + pending < static_cast<std::size_t>(kRasterBudgetPerFrame);
}

std::optional<AtlasRegion> SpriteRasterCache::Get(const std::shared_ptr<Sprite>& sprite, float pixelWidth,
                                                  float pixelHeight) {
    const int want = LevelOf(*sprite, pixelWidth, pixelHeight);
    if (sprite.get() == last_.sprite && want == last_.level && atlas_.generation() == last_.generation)
        return last_.region;
    Entry& entry = EntryFor(sprite);
    const Choice c = Choose(entry, want);
    if (c.best == nullptr && WithinBudget(c, 0)) {
        // A successful `Keep` may reallocate the rasters and leave the pointers in `c` dangling,
        // so this path returns without using them.
        if (auto made = Keep(entry, want, Picture(*sprite, want))) return Remember(sprite.get(), want, *made);
    }
    Raster* use = c.best != nullptr ? c.best : c.nearest;
    if (use == nullptr) return std::nullopt;
    use->lastUsed = frame_;
    return Remember(sprite.get(), want, use->region);
}

void SpriteRasterCache::Want(const std::shared_ptr<Sprite>& sprite, float pixelWidth, float pixelHeight) {
    const int want = LevelOf(*sprite, pixelWidth, pixelHeight);
    if (sprite.get() == last_.sprite && want == last_.level) return;
    // The region is left empty here; `Keep` clears `last_` before `Get` could take it for a real
    // one.
    last_ = {sprite.get(), want, 0, {}};
    const Choice c = Choose(EntryFor(sprite), want);
    if (c.best != nullptr || !WithinBudget(c, wanted_.size())) return;
    // A picture already noted that `Get` would scale down serves this size too.
    const bool noted = std::ranges::any_of(wanted_, [&](const Wanted& w) {
        return w.sprite == sprite && w.level >= want && w.level <= want + 4;
    });
    if (!noted) wanted_.push_back({sprite, want});
}

void SpriteRasterCache::MakeWanted() {
    Keep(DrawWanted());
}

std::vector<SpriteRasterCache::Drawn> SpriteRasterCache::DrawWanted() {
    std::vector<Drawn> drawn(wanted_.size());
    // Each task writes only its own, already allocated slot, and the entries and atlas stay
    // untouched until `Keep` runs afterwards.
    SideBySide(wanted_.size(), [&](std::size_t i) {
        drawn[i] = {wanted_[i].sprite, wanted_[i].level, Picture(*wanted_[i].sprite, wanted_[i].level)};
    });
    wanted_.clear();
    return drawn;
}

void SpriteRasterCache::Keep(std::vector<Drawn> drawn) {
    last_ = {};
    // Each copy goes once it is in the atlas, so that the pictures' pixels are not all held twice.
    for (Drawn& d : drawn) {
        Keep(EntryFor(d.sprite), d.level, d.picture);
        d.picture = {};
    }
}

AtlasRegion SpriteRasterCache::Remember(const Sprite* sprite, int level, const AtlasRegion& region) {
    last_ = {sprite, level, atlas_.generation(), region};
    return region;
}

}  // namespace platform
