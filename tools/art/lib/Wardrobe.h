#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArtData.h"
#include "ItemArt.h"

namespace art {

// The sprite canvas that every item of one kind shares for one character: a box in the
// character's own coordinates (origin on the ground between the feet) and the slot's position.
// Sharing it means every item of the kind fits the slot the same way.
struct SlotCanvas {
    Box frame;
    Vec2 position;
    Box collider;  // the drop area, in the character's own coordinates
};

// One character's figure and wardrobe, drawn and laid out: the SVG files of the body and of every
// item, and the character's entry in wardrobe.json.
class Wardrobe {
  public:
    Wardrobe(const ArtData& data, const CharacterData& character);

    void AddFiles(std::map<std::string, std::string>& files) const;
    nlohmann::ordered_json Table() const;

    static std::string ItemFolder(const CharacterData& character, const std::string& kind);
    static std::string BodyFile(const CharacterData& character);

  private:
    struct DrawnItem {
        const ItemData* info;
        ItemArt img;
        ItemArt editable;
    };

    nlohmann::ordered_json SpriteEntry(const std::string& object, const std::string& file, int order,
                                       const SlotCanvas& canvas) const;
    nlohmann::ordered_json ItemEntry(const DrawnItem& item) const;
    static Drawing Icon(const ItemArt& art);
    // Where the slot sits on the kind's shared canvas, as fractions from its lower left.
    static Vec2 PivotOf(const SlotCanvas& canvas);

    const ArtData& data_;
    const CharacterData& character_;
    Body body_;
    Drawing figure_;
    Box figureFrame_;
    std::vector<DrawnItem> items_;
    std::map<std::string, SlotCanvas> canvases_;
    // Everything the character shows, the figure and every item worn, in its own coordinates.
    Box reach_;
};

}  // namespace art
