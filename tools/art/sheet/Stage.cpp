/*
 * Sprites are gathered in a queue and only become pixels when Draw runs, so callers may add them
 * in any order. AddCharacter breaks a dressed figure into single Add calls, which means bodies,
 * items and loose sprites are sorted together. Draw then rasterises each SVG at its final size,
 * blits it and empties the queue, leaving the stage ready for another round. The canvas is
 * borrowed, so it must outlive the stage.
 */
#include "Stage.h"

#include <algorithm>
#include <cmath>

namespace art::sheet {

Stage::Stage(SDL_Surface* canvas, Vec2 origin, double pixelsPerUnit, std::filesystem::path resources)
    : canvas_(canvas), origin_(origin), scale_(pixelsPerUnit), resources_(std::move(resources)) {}

void Stage::Add(const SpriteRef& sprite, Vec2 at, int order, double scale, SDL_Color tint) {
    queue_.push_back({sprite, at, order, scale, tint});
}

void Stage::AddCharacter(const CharacterRef& character, const std::vector<const ItemRef*>& items, Vec2 at,
                         double scale, ItemLook look, SDL_Color tint) {
    // The body is queued without `tint`, which colours the items alone.
    Add(character.body, at, character.body.sortingOrder, scale);
    for (const ItemRef* item : items) {
        const auto slot = character.slots.find(item->kind);
        // An item whose kind has no slot on this character is left out without an error.
        if (slot == character.slots.end()) continue;
        const auto& sprites = look == ItemLook::Img ? item->img : item->imgEditable;
        for (const SpriteRef& s : sprites) {
            // The slot's position is scaled along with the sprite, so clothes stay in place on a
            // resized figure: at scale 0.5 a slot at (0, 2) lies 1 unit above `at`.
            Add(s, at + slot->second.position * scale, slot->second.orderInLayer + s.sortingOrder, scale,
                tint);
        }
    }
}

std::vector<std::string> Stage::Draw() {
    std::vector<std::string> errors;
    // The sort must be stable, or sprites of equal order could swap.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const Queued& a, const Queued& b) { return a.order < b.order; });
    for (const Queued& q : queue_) {
        // The sprite's size in this picture; its world size is its pixel size at 100 per unit.
        const double factor = scale_ * q.scale / 100.0;
        // At 50 pixels per unit and scale 2 the factor is 1, so a sprite keeps its pixel size;
        // very small ones are held at 1 pixel.
        const int w = std::max(1, static_cast<int>(std::lround(q.sprite.width * factor)));
        const int h = std::max(1, static_cast<int>(std::lround(q.sprite.height * factor)));
        std::string error;
        SurfacePtr image = RasteriseSvg(resources_ / (q.sprite.sprite + ".svg"), w, h, error);
        if (!image) {
            errors.push_back(error);
            continue;
        }
        SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(image.get(), q.tint.r, q.tint.g, q.tint.b);
        const double px = origin_.x + q.at.x * scale_ - q.sprite.pivot.x * image->w;
        // World y points up and picture y down, hence the minus and the flipped pivot. With origin
        // 200, y 1, 50 pixels per unit, pivot 0.25 and an image 40 high, the top is 200 - 50 - 30
        // = 120. The image's real height is used because rasterising keeps the shape and may give
        // less than `h`.
        const double py = origin_.y - q.at.y * scale_ - (1 - q.sprite.pivot.y) * image->h;
        SDL_Rect target{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), image->w,
                        image->h};
        SDL_BlitSurface(image.get(), nullptr, canvas_, &target);
    }
    queue_.clear();
    return errors;
}

}  // namespace art::sheet
