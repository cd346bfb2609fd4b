#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Body.h"
#include "BodyPainter.h"
#include "Colour.h"
#include "Drawing.h"

namespace art {

// A fault in the art data, naming what is wrong.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A kind of item and of body slot: its name and value in the game's enumeration, the draw order of
// a worn item of the kind (and of its part behind the body, for kinds that have one), and the
// body landmark its slot sits on.
struct KindData {
    std::string name;
    int decType = 0;
    int order = 0;
    std::optional<int> backOrder;
    std::string anchor;
};

// Putting on an item of `kind` takes off items of the `removes` kinds.
struct ClashRule {
    std::string kind;
    std::vector<std::string> removes;
};

struct ItemData {
    std::string name;
    std::string kind;
    std::string cut;
    std::string variant;
    Colour main;
    Colour second;
    Colour detail;
    Pattern pattern;
    int price = 0;
};

struct CharacterData {
    std::string name;         // the scene object name, the key of its outfit file
    std::string displayName;  // a friendly name for people
    std::string scene;        // its dressing scene
    BodyShape shape;
    BodyLook look;
    std::vector<std::string> kinds;  // the kinds it wears, in panel order
    std::vector<ItemData> items;
    std::vector<std::vector<std::string>> outfits;  // sample outfits for the contact sheets
};

struct BackgroundData {
    std::string scene;
    std::string name;
    double width = 28;
    double height = 14;
    nlohmann::json elements;  // painted in order; see BackgroundPainter
};

// A named place for a text on a sprite: its centre's offset from the sprite's centre and its size,
// in pixels (y up).
struct TextSlot {
    std::string name;
    Vec2 at;
    Vec2 size;
};

// One sprite of the screens, effects or match-3 board: where it goes (`folder` below the art
// folder, `name`), its size in pixels, its pivot (fractions from the lower left) and the elements
// it is painted from, in order. `sheet` is the data file it comes from, which is also its
// contact sheet. `pressable` marks buttons, which must be tall enough for a child's finger;
// `tintable` marks white art that a tint colours; `bleeds` marks art that runs to its canvas's edge on
// purpose (a panel open towards the screen's edge, a full-screen picture).
struct SpriteData {
    std::string sheet;
    std::string family;
    std::string folder;
    std::string name;
    int width = 0;
    int height = 0;
    Vec2 pivot{0.5, 0.5};
    bool pressable = false;
    bool bleeds = false;
    bool tintable = false;  // white, to be coloured by a tint (particles, a pencil's colour layer)
    std::vector<TextSlot> slots;
    nlohmann::json elements;

    std::string File() const { return folder + "/" + name + ".svg"; }
    std::string Resource() const { return "Art/" + folder + "/" + name; }
};

// Everything the generator draws from: the files in tools/art/data.
struct ArtData {
    int bodyOrder = 10;
    std::vector<KindData> kinds;
    std::vector<ClashRule> clashRules;
    std::vector<CharacterData> characters;
    std::vector<BackgroundData> backgrounds;
    std::vector<SpriteData> sprites;
    std::map<std::string, Colour> palette;

    const KindData* FindKind(const std::string& name) const;
    // The item of that name and the character who wears it, or none.
    std::pair<const CharacterData*, const ItemData*> FindItem(const std::string& name) const;
};

// The data, or the reasons it could not be read: one line per fault, naming the file and the item.
struct LoadedArtData {
    std::optional<ArtData> data;
    std::vector<std::string> errors;
};

LoadedArtData LoadArtData(const std::filesystem::path& folder);

// The data files of the sprites, one per contact sheet, in sheet order.
inline constexpr const char* kSpriteSheets[] = {"ui", "effects", "map", "match3"};

}  // namespace art
