#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Surface.h"
#include "WardrobeTable.h"

namespace art::sheet {

enum class ItemLook { Img, ImgEditable };

// Draws sprites of the wardrobe table onto a picture the way the game places them: a sprite's
// pivot lands on its world position, and sprites are drawn by sorting order (ties in the order
// given). `origin` is the pixel of world (0, 0), `pixelsPerUnit` the picture's scale.
class Stage {
  public:
    Stage(SDL_Surface* canvas, Vec2 origin, double pixelsPerUnit, std::filesystem::path resources);

    // Queues a sprite at a world position, scaled, with a colour tint (white: none).
    void Add(const SpriteRef& sprite, Vec2 at, int order, double scale = 1,
             SDL_Color tint = {255, 255, 255, 255});
    // Queues a character's figure and the given items on their slots, as worn, all scaled about `at`.
    void AddCharacter(const CharacterRef& character, const std::vector<const ItemRef*>& items, Vec2 at,
                      double scale = 1, ItemLook look = ItemLook::Img, SDL_Color tint = {255, 255, 255, 255});
    // Draws and empties the queue. Sprites that cannot be drawn are reported, one line each.
    std::vector<std::string> Draw();

  private:
    struct Queued {
        SpriteRef sprite;
        Vec2 at;
        int order;
        double scale;
        SDL_Color tint;
    };

    SDL_Surface* canvas_;
    Vec2 origin_;
    double scale_;
    std::filesystem::path resources_;
    std::vector<Queued> queue_;
};

}  // namespace art::sheet
