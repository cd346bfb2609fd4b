#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ArtData.h"
#include "Stage.h"
#include "Surface.h"
#include "WardrobeTable.h"

namespace art::sheet {

// The contact sheet of one sprite data file (ui, effects, map, match3): a preview of the sprites
// in use on a screen of the game, then every sprite family by family, at one scale per family,
// with its name and size. White sprites meant for tinting are shown on a dark ground and tinted.
class SpriteSheet {
  public:
    SpriteSheet(const ArtData& data, const WardrobeTable& table, std::filesystem::path resources);

    // The sheet, with a line in `problems` for every sprite that could not be drawn.
    SurfacePtr Draw(const std::string& sheet, std::vector<std::string>& problems);

  private:
    struct Cell {
        const SpriteData* sprite;
        SDL_Color tint;
        int x, y, w, h;
        double scale;
    };

    // A text written over a preview, as the game would: centred on a world point.
    struct Caption {
        Vec2 at;
        std::string text;
        int size;
        SDL_Color colour;
    };
    // What a preview shows: sprites on the stage and texts over them.
    struct Scene {
        Stage& stage;
        std::vector<Caption> captions;
        std::vector<std::string>& problems;
    };

    SpriteRef Ref(const std::string& name, std::vector<std::string>& problems) const;
    void Put(Scene& scene, const std::string& sprite, Vec2 at, int order, double scale = 1,
             SDL_Color tint = {255, 255, 255, 255}) const;
    void PutBackground(Scene& scene, const std::string& scene_, const std::string& name) const;
    void PutCharacter(Scene& scene, std::size_t index, std::size_t outfit, Vec2 at, double scale) const;
    // Draws the preview of `sheet` into a 16:9 picture `width` wide; none for a sheet without one.
    SurfacePtr Preview(const std::string& sheet, int width, std::vector<std::string>& problems) const;
    void PreviewUi(Scene& scene) const;
    void PreviewEffects(Scene& scene) const;
    void PreviewMap(Scene& scene) const;
    void PreviewMatch3(Scene& scene) const;

    const ArtData& data_;
    const WardrobeTable& table_;
    std::filesystem::path resources_;
};

}  // namespace art::sheet
