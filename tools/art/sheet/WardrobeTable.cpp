/*
 * Reads the wardrobe JSON into plain structs. The helpers fetch values with `at` and `get`, which
 * throw on a missing key or a wrong type, and LoadWardrobeTable catches that in one place. A
 * caller therefore gets a whole table or none, not one read halfway.
 */
#include "WardrobeTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace art::sheet {

namespace {

// Fewer than two elements throw; further ones are ignored.
Vec2 Pair(const nlohmann::json& j) {
    return {j.at(0).get<double>(), j.at(1).get<double>()};
}

SpriteRef Sprite(const nlohmann::json& j) {
    // The values fill SpriteRef by position, so their order must follow the order of its fields.
    return {j.at("object").get<std::string>(),
            j.at("sprite").get<std::string>(),
            j.at("size").at(0).get<int>(),
            j.at("size").at(1).get<int>(),
            Pair(j.at("pivot")),
            j.at("sortingOrder").get<int>()};
}

std::vector<SpriteRef> Sprites(const nlohmann::json& j) {
    std::vector<SpriteRef> sprites;
    for (const auto& s : j)
        sprites.push_back(Sprite(s));
    return sprites;
}

}  // namespace

const ItemRef* CharacterRef::FindItem(const std::string& itemName) const {
    for (const ItemRef& item : items) {
        // The pointer leads into `items` and is good only while that vector stays unchanged. With
        // duplicate names the first item wins.
        if (item.name == itemName) return &item;
    }
    return nullptr;
}

std::optional<WardrobeTable> LoadWardrobeTable(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        // Malformed JSON throws too, and ends in the same handler as a missing key.
        const nlohmann::json j = nlohmann::json::parse(in);
        WardrobeTable table;
        table.pixelsPerUnit = j.at("pixelsPerUnit").get<double>();
        for (const auto& c : j.at("characters")) {
            CharacterRef ch;
            ch.name = c.at("name").get<std::string>();
            ch.displayName = c.at("displayName").get<std::string>();
            ch.body = Sprite(c.at("body"));
            ch.kinds = c.at("kinds").get<std::vector<std::string>>();
            // Slots are keyed by kind, the same text an item carries in `kind`; Stage joins the
            // two through it.
            for (const auto& [kind, s] : c.at("slots").items()) {
                ch.slots[kind] = {Pair(s.at("position")), s.at("orderInLayer").get<int>(),
                                  Pair(s.at("collider").at("offset")), Pair(s.at("collider").at("size"))};
            }
            for (const auto& i : c.at("items")) {
                // Both looks must be present as keys, though either list may be empty.
                ch.items.push_back({i.at("name").get<std::string>(), i.at("kind").get<std::string>(),
                                    i.at("price").get<int>(), Sprite(i.at("icon")),
                                    Sprites(i.at("looks").at("Img")),
                                    Sprites(i.at("looks").at("ImgEditable"))});
            }
            table.characters.push_back(std::move(ch));
        }
        return table;
    } catch (const nlohmann::json::exception& e) {
        // The exception's text does not name the file, so the path is put in front.
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace art::sheet
