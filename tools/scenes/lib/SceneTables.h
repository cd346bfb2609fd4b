#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "wardrobe/DecType.h"
#include "wardrobe/OtherParams.h"

namespace scenes {

// A fault in the scene tables or the art tables, naming the file and what is wrong.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One sprite of an item or a figure as the art's wardrobe table gives it.
struct SpriteRow {
    std::string object;
    std::string sprite;
    std::string parent;  // the object it goes under, or empty
    platform::Vector2 localPosition;
    int sortingOrder = 0;
};

struct SlotRow {
    std::string kind;
    game::DecType decType = game::DecType::NONE;
    platform::Vector2 position;
    int orderInLayer = 0;
    platform::Vector2 colliderOffset;
    platform::Vector2 colliderSize;
};

struct ItemRow {
    std::string name;
    std::string kind;
    game::DecType decType = game::DecType::NONE;
    int price = 0;
    SpriteRow icon;
    std::vector<SpriteRow> img;
    std::vector<SpriteRow> imgEditable;
};

// A character of the art's wardrobe table: its figure, slots and items.
struct WardrobeRow {
    std::string name;
    std::string displayName;
    std::string templateFolder;
    SpriteRow body;
    float height = 0.0f;  // the top of the figure's head, above its feet
    // The box of everything the character shows, the figure and all it can wear, in its own
    // coordinates (the origin on the ground between the feet).
    platform::Vector2 reachMin;
    platform::Vector2 reachMax;
    std::vector<std::string> kinds;  // panel order
    std::vector<SlotRow> slots;      // in panel order
    std::vector<ItemRow> items;
};

struct BackgroundRow {
    std::string scene;
    std::string name;
    std::string sprite;
    platform::Vector2 position;
    // The area the camera drifts in while it is shown, in world units.
    float maxLeft = 0.0f;
    float maxRight = 0.0f;
    float maxTop = 0.0f;
    float maxBottom = 0.0f;
};

// How a character is set up in its dressing scene: its clash rules, and the prices that differ
// from the art's. Where it stands follows from its art and the screen's layout.
struct CharacterRow {
    std::string name;
    std::string background;
    std::vector<game::OtherParams> clashRules;
    std::vector<game::DecType> exclusiveKinds;
    std::map<std::string, int> kindPrices;  // price tags of the item-kind buttons
    std::map<std::string, int> itemPrices;  // items whose price differs from the wardrobe's
    nlohmann::json layout;                  // values of layout.json that differ for this character
};

// A scene the builder makes: its parts, built in order, and the character it is about.
struct SceneRow {
    std::string name;
    std::string character;
    std::vector<std::string> parts;
};

// Shared layout values, read by the parts that use them: `layout.Number("itemPanel/cellPitch")`.
class Layout {
  public:
    Layout() = default;
    // Values read from a table file, named in the error lines.
    explicit Layout(nlohmann::json values, std::string file = "layout.json")
        : values_(std::move(values)), file_(std::move(file)) {}

    // These values with some replaced, as a JSON merge patch gives them (objects merge, the rest
    // replaces).
    Layout Patched(const nlohmann::json& patch) const {
        nlohmann::json values = values_;
        if (!patch.is_null()) values.merge_patch(patch);
        return Layout(std::move(values), file_);
    }

    float Number(const std::string& path) const;
    int Whole(const std::string& path) const;
    bool Flag(const std::string& path) const;
    std::string Text(const std::string& path) const;
    platform::Vector2 Pair(const std::string& path) const;
    platform::Color Colour(const std::string& path) const;  // "#RRGGBB" or "#RRGGBBAA"
    const nlohmann::json& At(const std::string& path) const;

  private:
    nlohmann::json values_;
    std::string file_;
};

// Everything the scene builder builds from: its own tables in tools/scenes/data and the art's
// tables in the resource folder.
struct SceneTables {
    std::vector<SceneRow> scenes;         // in build order
    std::vector<std::string> notInBuild;  // scenes to keep out of the build list, its own or other makers'
    std::vector<std::string> buildFirst;  // the scenes that open the build list, in order, whoever makes them
    std::map<std::string, CharacterRow> characters;
    std::map<std::string, WardrobeRow> wardrobe;
    std::vector<BackgroundRow> backgrounds;
    Layout layout;
    Layout map;  // the map's own table: its characters, buttons and loading panel

    const CharacterRow& Character(const std::string& name) const;
    const WardrobeRow& Wardrobe(const std::string& name) const;
    const BackgroundRow& Background(const std::string& scene, const std::string& name) const;
};

struct LoadedTables {
    std::optional<SceneTables> tables;
    std::vector<std::string> errors;
};

LoadedTables LoadSceneTables(const std::filesystem::path& dataDir, const std::filesystem::path& resourceDir);

}  // namespace scenes
