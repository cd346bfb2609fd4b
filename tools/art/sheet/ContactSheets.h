#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ArtData.h"
#include "Surface.h"
#include "WardrobeTable.h"

namespace art::sheet {

// The contact sheets of the art, for people reviewing it (not shipped):
//   outfits_<Character>.png  the figure bare and in each sample outfit, as worn in the game;
//   items_<Character>.png    every item: worn look, tintable look, the tintable look tinted, icon;
//   slots.png                the figures with their slots, drop areas and sprite canvases;
//   backgrounds.png          every background with the camera's view and drift area;
//   ui.png, effects.png, map.png, match3.png   the screens' sprites, with a preview of each in use.
class ContactSheets {
  public:
    ContactSheets(const ArtData& data, WardrobeTable table, std::filesystem::path resources);

    SurfacePtr Outfits(const CharacterRef& character);
    SurfacePtr Items(const CharacterRef& character);
    SurfacePtr Slots();
    SurfacePtr Backgrounds();
    // The sheet of one sprite data file: "ui", "effects", "map" or "match3".
    SurfacePtr Sprites(const std::string& sheet);
    // Renders every sheet into `folder`. Returns one line per problem; none when all went well.
    std::vector<std::string> WriteAll(const std::filesystem::path& folder);

    const std::vector<std::string>& problems() const { return problems_; }

  private:
    const CharacterData* DataOf(const CharacterRef& character) const;
    void Draw(class Stage& stage);
    void ItemBlock(SDL_Surface* sheet, const ItemRef& item, int x, int y);

    const ArtData& data_;
    WardrobeTable table_;
    std::filesystem::path resources_;
    std::vector<std::string> problems_;
};

}  // namespace art::sheet
