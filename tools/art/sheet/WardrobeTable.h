#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Vec2.h"

namespace art::sheet {

// One sprite of wardrobe.json: a resource path (below assets/Resources, no extension), its size in
// pixels, its pivot (0..1 from the bottom left) and its sorting order relative to its slot.
struct SpriteRef {
    std::string object;
    std::string sprite;
    int width = 0;
    int height = 0;
    Vec2 pivot;
    int sortingOrder = 0;
};

struct ItemRef {
    std::string name;
    std::string kind;
    int price = 0;
    SpriteRef icon;
    std::vector<SpriteRef> img;
    std::vector<SpriteRef> imgEditable;
};

struct SlotRef {
    Vec2 position;
    int orderInLayer = 0;
    Vec2 colliderOffset;
    Vec2 colliderSize;
};

struct CharacterRef {
    std::string name;
    std::string displayName;
    SpriteRef body;
    std::vector<std::string> kinds;
    std::map<std::string, SlotRef> slots;
    std::vector<ItemRef> items;

    const ItemRef* FindItem(const std::string& itemName) const;
};

// wardrobe.json as the contact sheets (and the item templates) read it.
struct WardrobeTable {
    double pixelsPerUnit = 100;
    std::vector<CharacterRef> characters;
};

// The table, or none with `error` naming the fault.
std::optional<WardrobeTable> LoadWardrobeTable(const std::filesystem::path& file, std::string& error);

}  // namespace art::sheet
