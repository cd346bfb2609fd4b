/*
 * Reads the JSON tables into typed rows and answers checked lookups in them. LoadSceneTables
 * drives the reading; the helpers pass along a "where" text that grows from file to character to
 * item, so that an error names the exact entry. Faults found by these checks are thrown as
 * DataError. LoadSceneTables turns that into an error line, while the later lookups in Layout and
 * SceneTables let it reach their caller.
 */
#include "SceneTables.h"

#include <fstream>
#include <sstream>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldJson.h"

namespace scenes {

using nlohmann::json;
using platform::Vector2;

namespace {

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn off exceptions, so bad input comes back as a discarded value,
    // and allow comments in the tables.
    json j = json::parse(text.str(), nullptr, false, true);
    if (j.is_discarded()) throw DataError(file.string() + ": not valid JSON");
    return j;
}

// The result refers into the given value, which must outlive it. This is why LoadSceneTables keeps
// each table in a named variable while looping over one of its members.
const json& Member(const json& j, const std::string& key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw DataError(where + ": \"" + key + "\" is missing");
    return j.at(key);
}

// Rewords the library's conversion error as a DataError with the entry's place. Numbers still
// convert freely: 2.7 read as an int gives 2, where Layout::Whole would refuse it.
template <class T>
T Get(const json& j, const std::string& key, const std::string& where) {
    const json& v = Member(j, key, where);
    try {
        return v.get<T>();
    } catch (const json::exception&) {
        throw DataError(where + ": \"" + key + "\" has the wrong kind of value");
    }
}

// Exactly two numbers are accepted; a list of one or three is a fault rather than being padded or
// cut.
Vector2 GetPair(const json& j, const std::string& key, const std::string& where) {
    const auto v = Get<std::vector<float>>(j, key, where);
    if (v.size() != 2) throw DataError(where + ": \"" + key + "\" must be two numbers");
    return {v[0], v[1]};
}

// An unknown name is an error that lists the accepted ones, so a typing mistake can be mended from
// the message alone.
game::DecType Kind(const std::string& name, const std::string& where) {
    const auto kind = platform::EnumFromName<game::DecType>(name);
    if (!kind)
        throw DataError(where + ": \"" + name + "\" is not an item kind (" +
                        platform::EnumNameList<game::DecType>() + ")");
    return *kind;
}

std::vector<game::DecType> Kinds(const json& names, const std::string& where) {
    std::vector<game::DecType> out;
    for (const json& n : names)
        out.push_back(Kind(n.get<std::string>(), where));
    return out;
}

// Only the object and the sprite are required. A missing parent becomes the empty text, a missing
// position zero and a missing order 0.
SpriteRow ReadSprite(const json& j, const std::string& where) {
    SpriteRow s;
    s.object = Get<std::string>(j, "object", where);
    s.sprite = Get<std::string>(j, "sprite", where);
    s.parent = j.value("parent", std::string());
    // Tested with contains so that only an absent position falls back to zero; one that is present
    // but malformed is still reported.
    s.localPosition = j.contains("localPosition") ? GetPair(j, "localPosition", where) : Vector2{};
    s.sortingOrder = j.value("sortingOrder", 0);
    return s;
}

std::vector<SpriteRow> ReadSprites(const json& list, const std::string& where) {
    std::vector<SpriteRow> out;
    for (const json& s : list)
        out.push_back(ReadSprite(s, where));
    return out;
}

WardrobeRow ReadWardrobe(const json& c, const std::string& file) {
    WardrobeRow w;
    // The name is read first because every later message about this character starts with it.
    w.name = Get<std::string>(c, "name", file);
    const std::string where = file + " " + w.name;
    w.displayName = Get<std::string>(c, "displayName", where);
    w.templateFolder = Get<std::string>(c, "templateFolder", where);
    w.body = ReadSprite(Member(c, "body", where), where + " body");
    w.height = Get<float>(c, "height", where);
    const auto reach = Get<std::vector<float>>(c, "reach", where);
    // The size is tested first, which keeps the indexing in range. A reach of -1, 0, 1, 3 gives
    // the corners (-1, 0) and (1, 3); a box with no width or height passes.
    if (reach.size() != 4 || reach[0] > reach[2] || reach[1] > reach[3])
        throw DataError(where + ": \"reach\" must be a box: left, bottom, right, top");
    w.reachMin = {reach[0], reach[1]};
    w.reachMax = {reach[2], reach[3]};
    w.kinds = Get<std::vector<std::string>>(c, "kinds", where);
    const json& slots = Member(c, "slots", where);
    // Goes by the list of kinds, not by the slots record, to keep the slots in panel order. Every
    // listed kind needs a slot, and a slot whose kind is not listed is never read.
    for (const std::string& kind : w.kinds) {
        const std::string at = where + " slot " + kind;
        const json& s = Member(slots, kind, where + " slots");
        const json& collider = Member(s, "collider", at);
        // The values follow the field order of SlotRow. Offset and size have the same type, so
        // swapping them would still compile.
        w.slots.push_back({kind, Kind(kind, at), GetPair(s, "position", at), Get<int>(s, "orderInLayer", at),
                           GetPair(collider, "offset", at), GetPair(collider, "size", at)});
    }
    for (const json& i : Member(c, "items", where)) {
        ItemRow item;
        item.name = Get<std::string>(i, "name", where + " item");
        const std::string at = where + " item " + item.name;
        item.kind = Get<std::string>(i, "kind", at);
        item.decType = Kind(item.kind, at);
        // A free item costs 0 and its price is not looked at, so it may be left out; "free" itself
        // must be given.
        item.price = Get<bool>(i, "free", at) ? 0 : Get<int>(i, "price", at);
        item.icon = ReadSprite(Member(i, "icon", at), at + " icon");
        const json& looks = Member(i, "looks", at);
        // Both lists of looks must be present, though either may be empty.
        item.img = ReadSprites(Member(looks, "Img", at), at + " Img");
        item.imgEditable = ReadSprites(Member(looks, "ImgEditable", at), at + " ImgEditable");
        w.items.push_back(std::move(item));
    }
    return w;
}

// Both price records are required even when nothing differs; an empty record says so. Their keys
// are not compared with the known kinds or items here.
CharacterRow ReadCharacter(const json& c, const std::string& file) {
    CharacterRow r;
    r.name = Get<std::string>(c, "name", file);
    const std::string where = file + " " + r.name;
    r.background = Get<std::string>(c, "background", where);
    for (const json& rule : Member(c, "clashRules", where)) {
        game::OtherParams p;
        p.decOfCorrectDropped = Kind(Get<std::string>(rule, "decOfCorrectDropped", where), where);
        p.list_ToRemove = Kinds(Member(rule, "list_ToRemove", where), where);
        r.clashRules.push_back(std::move(p));
    }
    r.exclusiveKinds = Kinds(Member(c, "exclusiveKinds", where), where);
    r.kindPrices = Get<std::map<std::string, int>>(c, "kindPrices", where);
    r.itemPrices = Get<std::map<std::string, int>>(c, "itemPrices", where);
    r.layout = c.value("layout", json());
    // Null stands for no changes. Other values must be records, because a merge patch that is not
    // an object would replace the whole layout instead of single values.
    if (!r.layout.is_null() && !r.layout.is_object())
        throw DataError(where + ": \"layout\" must be a record of layout.json values");
    return r;
}

}  // namespace

// The path becomes a JSON pointer, so "itemPanel/cellPitch" looks up cellPitch inside itemPanel.
// The result refers into this layout and must not outlive it, which matters for the temporary that
// Patched returns.
const json& Layout::At(const std::string& path) const {
    const json::json_pointer pointer("/" + path);
    // Asked first so that a missing path gives a DataError naming the file, not the library's own
    // exception.
    if (!values_.contains(pointer)) throw DataError(file_ + ": \"" + path + "\" is missing");
    return values_.at(pointer);
}

float Layout::Number(const std::string& path) const {
    const json& v = At(path);
    // The type is tested before get, which would otherwise turn true into 1.
    if (!v.is_number()) throw DataError(file_ + ": \"" + path + "\" must be a number");
    return v.get<float>();
}

int Layout::Whole(const std::string& path) const {
    const json& v = At(path);
    // Goes by how the number is written: 2 passes, 2.0 does not.
    if (!v.is_number_integer()) throw DataError(file_ + ": \"" + path + "\" must be a whole number");
    return v.get<int>();
}

bool Layout::Flag(const std::string& path) const {
    const json& v = At(path);
    if (!v.is_boolean()) throw DataError(file_ + ": \"" + path + "\" must be true or false");
    return v.get<bool>();
}

std::string Layout::Text(const std::string& path) const {
    const json& v = At(path);
    if (!v.is_string()) throw DataError(file_ + ": \"" + path + "\" must be a text");
    return v.get<std::string>();
}

Vector2 Layout::Pair(const std::string& path) const {
    const json& v = At(path);
    // The order of the tests matters: indexing is only valid once the value is known to be an
    // array of two.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw DataError(file_ + ": \"" + path + "\" must be two numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

platform::Color Layout::Colour(const std::string& path) const {
    const json& v = At(path);
    platform::Color c;
    // The text is wrapped as JSON again so that the engine's own field reader decides what a valid
    // colour is.
    if (!v.is_string() || !platform::fieldjson::Read(platform::Json(v.get<std::string>()), c))
        throw DataError(file_ + ": \"" + path + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
}

const CharacterRow& SceneTables::Character(const std::string& name) const {
    auto it = characters.find(name);
    if (it == characters.end()) throw DataError("characters.json: no character \"" + name + "\"");
    return it->second;
}

// Separate from Character: one name is looked up in both tables, this one for the art and the
// other for the scene's rules and prices.
const WardrobeRow& SceneTables::Wardrobe(const std::string& name) const {
    auto it = wardrobe.find(name);
    if (it == wardrobe.end()) throw DataError("wardrobe.json: no character \"" + name + "\"");
    return it->second;
}

// Scene and name together pick the background, so two scenes may use the same name. If a pair
// occurs twice, the first row wins.
const BackgroundRow& SceneTables::Background(const std::string& scene, const std::string& name) const {
    for (const BackgroundRow& b : backgrounds) {
        if (b.scene == scene && b.name == name) return b;
    }
    throw DataError("backgrounds.json: no background \"" + name + "\" for the scene " + scene);
}

// The result holds either complete tables or an error, not both. Loading stops at the first
// DataError, so a second fault only shows once the first is mended.
LoadedTables LoadSceneTables(const std::filesystem::path& dataDir, const std::filesystem::path& resourceDir) {
    LoadedTables loaded;
    try {
        SceneTables t;
        t.layout = Layout(ReadJson(dataDir / "layout.json"));
        // The file name is passed so that faults in the map's values are not reported under the
        // default, layout.json.
        t.map = Layout(ReadJson(dataDir / "map.json"), "map.json");
        const std::string scenesFile = (dataDir / "scenes.json").string();
        const json scenesTable = ReadJson(scenesFile);
        t.notInBuild = Get<std::vector<std::string>>(scenesTable, "notInBuild", scenesFile);
        t.buildFirst = Get<std::vector<std::string>>(scenesTable, "buildFirst", scenesFile);
        for (const json& s : Member(scenesTable, "scenes", scenesFile)) {
            SceneRow row;
            row.name = Get<std::string>(s, "name", scenesFile);
            // A scene may go without a character, as the map does; the empty text then tells parts
            // such as Background to look elsewhere.
            row.character = s.value("character", std::string());
            row.parts = Get<std::vector<std::string>>(s, "parts", scenesFile + " " + row.name);
            t.scenes.push_back(std::move(row));
        }
        const std::string charactersFile = (dataDir / "characters.json").string();
        const json charactersTable = ReadJson(charactersFile);
        for (const json& c : Member(charactersTable, "characters", charactersFile)) {
            CharacterRow row = ReadCharacter(c, charactersFile);
            // Using row.name as the key is sound here: the row is moved from only in the
            // assignment itself, after the key has been used. A repeated name replaces the earlier
            // row.
            t.characters[row.name] = std::move(row);
        }
        const std::string wardrobeFile = (resourceDir / "Art/wardrobe.json").string();
        const json wardrobeTable = ReadJson(wardrobeFile);
        for (const json& c : Member(wardrobeTable, "characters", wardrobeFile)) {
            WardrobeRow row = ReadWardrobe(c, wardrobeFile);
            t.wardrobe[row.name] = std::move(row);
        }
        const std::string backgroundsFile = (resourceDir / "Art/backgrounds.json").string();
        const json backgroundsTable = ReadJson(backgroundsFile);
        for (const json& b : Member(backgroundsTable, "backgrounds", backgroundsFile)) {
            const std::string where = backgroundsFile + " background";
            // The values follow the field order of BackgroundRow. The last four are all floats, so
            // a changed order would compile and silently mix up the camera's limits.
            t.backgrounds.push_back({Get<std::string>(b, "scene", where), Get<std::string>(b, "name", where),
                                     Get<std::string>(b, "sprite", where), GetPair(b, "position", where),
                                     Get<float>(b, "maxLeft", where), Get<float>(b, "maxRight", where),
                                     Get<float>(b, "maxTop", where), Get<float>(b, "maxBottom", where)});
        }
        // Set only after every table has been read, so a fault on the way leaves the tables empty
        // instead of half filled.
        loaded.tables = std::move(t);
    } catch (const DataError& e) {
        loaded.errors.push_back(e.what());
    }
    return loaded;
}

}  // namespace scenes
