/*
 * Loads the art data from its JSON files, checks it and hands it over only if no error was found.
 * LoadArtData first reads six files, then fills the palette and the kinds, because characters,
 * items and backgrounds are checked against them. Reader turns JSON into data structs and throws
 * DataError at the first fault in an entry; Try turns that into an error line and lets the loading
 * go on, so one run can report many faults. Sprites come last, once everything they may draw on
 * has loaded.
 */
#include "ArtData.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "BackgroundPainter.h"
#include "CutLibrary.h"
#include "PlainName.h"
#include "SpritePainter.h"

namespace art {

namespace {

// Both failures become a DataError that already names the file, which is why callers wrap this in
// Try with an empty place.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw DataError(fmt::format("{}: cannot be read", file.string()));
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(fmt::format("{}: not valid JSON ({})", file.string(), e.what()));
    }
}

// Returns a reference into j, so j must outlive its use. A value that is not an object counts as
// lacking the key and gives the same "missing" error.
const nlohmann::json& Field(const nlohmann::json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) throw DataError(fmt::format("missing \"{}\"", key));
    return j.at(key);
}

// Only JSON exceptions are translated here. The DataError that Field throws for an absent key
// passes through unchanged, so "missing" and "wrong type" stay separate messages.
template <typename T>
T Get(const nlohmann::json& j, const char* key) {
    try {
        return Field(j, key).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw DataError(fmt::format("\"{}\" has the wrong type", key));
    }
}

// The fallback stands in for an absent key only. A key that is present with the wrong type, null
// included, still throws, so a mistyped value is reported and not quietly replaced.
template <typename T>
T GetOr(const nlohmann::json& j, const char* key, T fallback) {
    return j.contains(key) ? Get<T>(j, key) : fallback;
}

// Palette and Kinds write into the shared ArtData; the other readers are const, look things up
// there and return new values for the caller to check and store. Palette and Kinds must therefore
// have run before any of the others.
class Reader {
  public:
    explicit Reader(ArtData& data) : data_(data) {}

    // Hex text is tried first and palette names second, so data files may use either form wherever
    // a colour is expected.
    Colour ColourOf(const std::string& text) const {
        if (const auto hex = Colour::FromHex(text)) return *hex;
        const auto it = data_.palette.find(text);
        if (it == data_.palette.end()) throw DataError(fmt::format("unknown colour \"{}\"", text));
        return it->second;
    }

    // Palette entries must be hex text; one entry cannot refer to another by name. A value that is
    // not a string takes the same error path as bad hex, so the message names the colour at fault.
    void Palette(const nlohmann::json& j) {
        for (const auto& [name, value] : Field(j, "colours").items()) {
            const auto colour = value.is_string() ? Colour::FromHex(value.get<std::string>()) : std::nullopt;
            if (!colour) throw DataError(fmt::format("colour \"{}\" is not #rrggbb", name));
            data_.palette[name] = *colour;
        }
    }

    void Kinds(const nlohmann::json& j) {
        data_.bodyOrder = Get<int>(j, "bodyOrder");
        for (const auto& k : Field(j, "kinds")) {
            KindData kind{Get<std::string>(k, "kind"), Get<int>(k, "decType"), Get<int>(k, "order"),
                          std::nullopt, Get<std::string>(k, "anchor")};
            // backOrder starts out empty and is set only when the file gives it, so a kind without
            // one stays distinct from a kind whose order is 0.
            if (k.contains("backOrder")) kind.backOrder = Get<int>(k, "backOrder");
            data_.kinds.push_back(kind);
        }
        for (const auto& r : Field(j, "clashRules")) {
            data_.clashRules.push_back(
                {Get<std::string>(r, "kind"), Get<std::vector<std::string>>(r, "removes")});
        }
    }

    CharacterData Character(const nlohmann::json& c) const {
        CharacterData ch;
        ch.name = Get<std::string>(c, "name");
        ch.displayName = Get<std::string>(c, "displayName");
        ch.scene = Get<std::string>(c, "scene");
        ch.kinds = Get<std::vector<std::string>>(c, "kinds");
        // Needs the kinds to be loaded already. Checking here means that a misspelt kind is
        // reported against the character, not against each item that uses it.
        for (const std::string& kind : ch.kinds) {
            if (!data_.FindKind(kind)) throw DataError(fmt::format("unknown kind \"{}\"", kind));
        }
        const auto& look = Field(c, "look");
        ch.look = {ColourOf(Get<std::string>(look, "skin")),      ColourOf(Get<std::string>(look, "hair")),
                   ColourOf(Get<std::string>(look, "eyes")),      ColourOf(Get<std::string>(look, "blush")),
                   ColourOf(Get<std::string>(look, "underwear")), GetOr<bool>(look, "lashes", false),
                   GetOr<bool>(look, "freckles", false)};
        // Starts from the default measurements of BodyShape, so "body" has to exist but may list
        // just the values that differ.
        Shape(Field(c, "body"), ch.shape);
        return ch;
    }

    ItemData Item(const nlohmann::json& j, const CharacterData& character) const {
        ItemData item;
        item.name = Get<std::string>(j, "name");
        item.kind = Get<std::string>(j, "kind");
        item.cut = Get<std::string>(j, "cut");
        item.variant = GetOr<std::string>(j, "variant", "");
        item.price = Get<int>(j, "price");
        const auto colours = Get<std::vector<std::string>>(j, "colours");
        if (colours.size() != 3) throw DataError("\"colours\" needs three colours: main, second, detail");
        item.main = ColourOf(colours[0]);
        item.second = ColourOf(colours[1]);
        item.detail = ColourOf(colours[2]);
        // Must follow the three colour assignments: the pattern copies the item's second and
        // detail colours, which would still be unset before them.
        item.pattern = PatternOf(GetOr<std::string>(j, "pattern", "none"), item);
        // The kind must be one this character wears, not merely a known one. The list was checked
        // against the kinds when the character was read, so this covers unknown kinds too.
        if (std::find(character.kinds.begin(), character.kinds.end(), item.kind) == character.kinds.end()) {
            throw DataError(fmt::format("{} does not wear the kind \"{}\"", character.name, item.kind));
        }
        if (!CutLibrary::Standard().Find(item.kind, item.cut)) {
            throw DataError(fmt::format("no cut \"{}\" for the kind \"{}\"", item.cut, item.kind));
        }
        // Zero is a valid price; only negative numbers are refused.
        if (item.price < 0) throw DataError("the price is negative");
        return item;
    }

    BackgroundData Background(const nlohmann::json& j) const {
        BackgroundData bg{Get<std::string>(j, "scene"), Get<std::string>(j, "name"), Get<double>(j, "width"),
                          Get<double>(j, "height"), Field(j, "elements")};
        // Checked before the trial painting so that a wrong type gets a clear message.
        if (!bg.elements.is_array()) throw DataError("\"elements\" is not a list");
        BackgroundPainter::Paint(bg, data_.palette);  // reports bad elements now rather than later
        return bg;
    }

    // One sprite of a family; the family gives the folder and the defaults of size and flags.
    SpriteData Sprite(const nlohmann::json& family, const nlohmann::json& j, const std::string& sheet) const {
        SpriteData sprite;
        sprite.sheet = sheet;
        sprite.family = Get<std::string>(family, "family");
        sprite.folder = Get<std::string>(family, "folder");
        sprite.name = Get<std::string>(j, "name");
        // The sprite's own size replaces the family's as a whole. If neither gives one, the list
        // is empty and fails the length test below, which also guards the indexing.
        const auto size = j.contains("size") ? Get<std::vector<int>>(j, "size")
                                             : GetOr<std::vector<int>>(family, "size", {});
        if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
            throw DataError("\"size\" needs two whole numbers of pixels above 0");
        sprite.width = size[0];
        sprite.height = size[1];
        // Without a pivot the centre is used. Both ends of the range are allowed, so 0 and 1 put
        // the pivot on an edge.
        const auto pivot = GetOr<std::vector<double>>(j, "pivot", {0.5, 0.5});
        if (pivot.size() != 2 || pivot[0] < 0 || pivot[0] > 1 || pivot[1] < 0 || pivot[1] > 1)
            throw DataError("\"pivot\" needs two fractions from 0 to 1");
        sprite.pivot = {pivot[0], pivot[1]};
        // The sprite's flag wins over the family's, even when it is false: a family with
        // "pressable" true and a sprite with false gives false. The family's value is read in
        // either case, so a wrong type there fails every sprite of the family.
        sprite.pressable = GetOr<bool>(j, "pressable", GetOr<bool>(family, "pressable", false));
        sprite.bleeds = GetOr<bool>(j, "bleeds", GetOr<bool>(family, "bleeds", false));
        sprite.tintable = GetOr<bool>(j, "tintable", GetOr<bool>(family, "tintable", false));
        if (j.contains("slots")) {
            // A JSON object is walked in key order here, so the slots end up sorted by name and
            // not in the order they have in the file.
            for (const auto& [name, slot] : Field(j, "slots").items()) {
                const auto at = Get<std::vector<double>>(slot, "at");
                const auto room = Get<std::vector<double>>(slot, "size");
                if (at.size() != 2 || room.size() != 2)
                    throw DataError(
                        fmt::format("slot \"{}\" needs \"at\" and \"size\" as two numbers", name));
                sprite.slots.push_back({name, {at[0], at[1]}, {room[0], room[1]}});
            }
        }
        sprite.elements = Field(j, "elements");
        if (!sprite.elements.is_array()) throw DataError("\"elements\" is not a list");
        return sprite;
    }

  private:
    // The item's colours must already be set. They are copied even for "none", so the colours of a
    // pattern do not depend on its kind.
    static Pattern PatternOf(const std::string& name, const ItemData& item) {
        static const std::map<std::string, PatternKind> kinds{
            {"none", PatternKind::None},      {"stripes", PatternKind::Stripes},
            {"checks", PatternKind::Checks},  {"dots", PatternKind::Dots},
            {"stars", PatternKind::Stars},    {"hearts", PatternKind::Hearts},
            {"flowers", PatternKind::Flowers}};
        const auto it = kinds.find(name);
        if (it == kinds.end()) throw DataError(fmt::format("unknown pattern \"{}\"", name));
        Pattern p;
        p.kind = it->second;
        p.colour = item.second;
        p.accent = item.detail;
        return p;
    }

    // The table pairs each key with the address of its measurement and serves twice: to read the
    // values and to recognise unknown keys. A new measurement has to be added here, or its key is
    // refused as unknown.
    static void Shape(const nlohmann::json& j, BodyShape& s) {
        const std::vector<std::pair<const char*, double*>> fields{{"headY", &s.headY},
                                                                  {"headRadiusX", &s.headRadiusX},
                                                                  {"headRadiusY", &s.headRadiusY},
                                                                  {"neckHalfWidth", &s.neckHalfWidth},
                                                                  {"shoulderY", &s.shoulderY},
                                                                  {"shoulderHalfWidth", &s.shoulderHalfWidth},
                                                                  {"chestHalfWidth", &s.chestHalfWidth},
                                                                  {"waistY", &s.waistY},
                                                                  {"waistHalfWidth", &s.waistHalfWidth},
                                                                  {"hipY", &s.hipY},
                                                                  {"hipHalfWidth", &s.hipHalfWidth},
                                                                  {"crotchY", &s.crotchY},
                                                                  {"kneeY", &s.kneeY},
                                                                  {"ankleY", &s.ankleY},
                                                                  {"legTopX", &s.legTopX},
                                                                  {"ankleX", &s.ankleX},
                                                                  {"thighHalfWidth", &s.thighHalfWidth},
                                                                  {"kneeHalfWidth", &s.kneeHalfWidth},
                                                                  {"ankleHalfWidth", &s.ankleHalfWidth},
                                                                  {"armAngle", &s.armAngle},
                                                                  {"armLength", &s.armLength},
                                                                  {"armHalfWidth", &s.armHalfWidth},
                                                                  {"wristHalfWidth", &s.wristHalfWidth},
                                                                  {"handRadius", &s.handRadius},
                                                                  {"footLength", &s.footLength},
                                                                  {"footHeight", &s.footHeight},
                                                                  {"eyeX", &s.eyeX},
                                                                  {"eyeY", &s.eyeY},
                                                                  {"eyeRadiusX", &s.eyeRadiusX},
                                                                  {"eyeRadiusY", &s.eyeRadiusY}};
        // The current value is the fallback, so a measurement that is not listed keeps its
        // default.
        for (const auto& [key, target] : fields)
            *target = GetOr<double>(j, key, *target);
        // Without this pass a misspelt key would be ignored and the default used with no hint of
        // the mistake.
        for (const auto& entry : j.items()) {
            const std::string key = entry.key();
            const bool known =
                std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return key == f.first; });
            if (!known) throw DataError(fmt::format("unknown body measurement \"{}\"", key));
        }
        // Tests the merged result, so a single given height can clash with a default, for instance
        // a kneeY above the default crotchY. The comparison is strict: equal heights fail as well.
        if (!(s.ankleY < s.kneeY && s.kneeY < s.crotchY && s.crotchY < s.hipY && s.hipY < s.waistY &&
              s.waistY < s.shoulderY && s.shoulderY < s.headY)) {
            throw DataError("body heights must rise: ankle < knee < crotch < hip < waist < shoulder < head");
        }
    }

    // Not owned: the ArtData passed in must outlive the Reader.
    ArtData& data_;
};

// A name that can serve as a scene object name, a file name and a store key.
bool IsPlainName(const std::string& name) {
    return tools::PlainName::Is(name);
}

// Runs one step and records its failure as a line, so the caller goes on with the next step. Calls
// are nested, and the innermost one catches first, so a message gets just that level's place and
// no second prefix from outside. Exceptions of other types pass through.
template <typename F>
void Try(std::vector<std::string>& errors, const std::string& where, F&& f) {
    try {
        f();
    } catch (const DataError& e) {
        errors.push_back(where.empty() ? e.what() : fmt::format("{}: {}", where, e.what()));
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(fmt::format("{}: {}", where, e.what()));
    }
}

// A folder below the art folder: plain names separated by "/", so that it stays inside.
bool IsPlainFolder(const std::string& folder) {
    return tools::PlainName::IsPath(folder);
}

// Three levels of Try: the outer one for reading the file, the middle one for the structure of the
// sheet, the inner one for a single sprite. A bad sprite is reported and the rest of its sheet
// still read; a fault in the structure ends that sheet but not the others.
void LoadSprites(const std::filesystem::path& folder, ArtData& data, const Reader& reader,
                 std::vector<std::string>& errors) {
    // Shared by all sheets, so two sprites with the same output file clash even when they come
    // from different sheets.
    std::set<std::string> files;
    for (const char* sheet : kSpriteSheets) {
        const std::string file = std::string(sheet) + ".json";
        Try(errors, "", [&] {
            const nlohmann::json j = ReadJson(folder / file);
            Try(errors, file, [&] {
                for (const auto& family : Field(j, "families")) {
                    for (const auto& entry : Field(family, "sprites")) {
                        // The place text is built before the inner Try starts. An entry that is no
                        // object, or whose name is not a string, therefore fails at the level of
                        // the sheet and ends it.
                        Try(errors, fmt::format("{}: {}", file, entry.value("name", "?")), [&] {
                            SpriteData sprite = reader.Sprite(family, entry, sheet);
                            if (!IsPlainName(sprite.name))
                                throw DataError("the name must be letters, digits, '_' or '-'");
                            if (!IsPlainFolder(sprite.folder))
                                throw DataError(
                                    fmt::format("\"{}\" is not a folder of plain names", sprite.folder));
                            if (!files.insert(sprite.File()).second)
                                throw DataError("the sprite is made twice");
                            SpritePainter::Paint(sprite, data);  // reports bad elements now rather than later
                            // Comes after the trial painting, because the move leaves nothing
                            // usable behind and a sprite that fails to paint must not be stored.
                            data.sprites.push_back(std::move(sprite));
                        });
                    }
                }
            });
        });
    }
}

}  // namespace

// Returns the first match, or two null pointers. LoadArtData refuses an item name used twice, even
// by different characters, so in loaded data the match is the only one. The pointers lead into the
// vectors and are valid only while those stay unchanged.
std::pair<const CharacterData*, const ItemData*> ArtData::FindItem(const std::string& name) const {
    for (const CharacterData& c : characters) {
        for (const ItemData& item : c.items) {
            if (item.name == name) return {&c, &item};
        }
    }
    return {nullptr, nullptr};
}

// Null means that there is no such kind; callers use that as the test for a known name. The
// pointer leads into the vector of kinds, so adding kinds can invalidate it.
const KindData* ArtData::FindKind(const std::string& name) const {
    for (const KindData& k : kinds) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

LoadedArtData LoadArtData(const std::filesystem::path& folder) {
    LoadedArtData result;
    ArtData data;
    Reader reader(data);
    auto& errors = result.errors;
    std::map<std::string, nlohmann::json> files;
    for (const char* name : {"palette.json", "kinds.json", "characters.json", "items.json", "outfits.json",
                             "backgrounds.json"}) {
        // Each of the six files is tried before giving up, so one run names all that are missing
        // or malformed.
        Try(errors, "", [&] { files[name] = ReadJson(folder / name); });
    }
    if (!errors.empty()) return result;

    Try(errors, "palette.json", [&] { reader.Palette(files["palette.json"]); });
    Try(errors, "kinds.json", [&] { reader.Kinds(files["kinds.json"]); });
    // Stops here because a missing colour or kind would make later entries fail with "unknown"
    // errors that are mere consequences of the first fault.
    if (!errors.empty()) return result;

    // One set for all characters: FindItem searches by name alone, so a name must be unique across
    // the whole game and not just within a character.
    std::set<std::string> itemNames;
    Try(errors, "characters.json", [&] {
        for (const auto& c : Field(files["characters.json"], "characters")) {
            Try(errors, fmt::format("characters.json: {}", c.value("name", "?")),
                [&] { data.characters.push_back(reader.Character(c)); });
        }
    });
    // Covers only characters that were read without error; the items of a failed one are not
    // looked at until it is mended.
    for (CharacterData& ch : data.characters) {
        if (!IsPlainName(ch.name))
            errors.push_back(fmt::format("characters.json: \"{}\" is not a plain name", ch.name));
        const auto& items = files["items.json"];
        if (!items.contains(ch.name)) {
            errors.push_back(fmt::format("items.json: no items for {}", ch.name));
            // Goes on with the next character, whose items can still be checked; the outfits of
            // this one are skipped, as they could only name items that do not exist.
            continue;
        }
        for (const auto& j : items.at(ch.name)) {
            Try(errors, fmt::format("items.json: {} item \"{}\"", ch.name, j.value("name", "?")), [&] {
                ItemData item = reader.Item(j, ch);
                if (!IsPlainName(item.name)) throw DataError("the name must be letters, digits, '_' or '-'");
                // The name is recorded only after the item has passed its other checks, so a
                // faulty item does not make a later one of the same name count as a duplicate.
                if (!itemNames.insert(item.name).second) throw DataError("the name is used twice");
                ch.items.push_back(std::move(item));
            });
        }
        const auto& outfits = files["outfits.json"];
        // Outfits are optional: a character without an entry simply has none.
        if (outfits.contains(ch.name)) {
            Try(errors, fmt::format("outfits.json: {}", ch.name), [&] {
                ch.outfits = outfits.at(ch.name).get<std::vector<std::vector<std::string>>>();
                for (const auto& outfit : ch.outfits) {
                    for (const std::string& name : outfit) {
                        // Looks only among this character's items that loaded. If "Dress1" was
                        // refused for a negative price, an outfit that names it adds a second
                        // line, no item "Dress1"; mending the item clears both.
                        const bool known = std::any_of(ch.items.begin(), ch.items.end(),
                                                       [&](const ItemData& i) { return i.name == name; });
                        if (!known) throw DataError(fmt::format("no item \"{}\"", name));
                    }
                }
            });
        }
    }
    Try(errors, "backgrounds.json", [&] {
        for (const auto& b : Field(files["backgrounds.json"], "backgrounds")) {
            Try(errors, fmt::format("backgrounds.json: {}", b.value("name", "?")), [&] {
                BackgroundData bg = reader.Background(b);
                // Both become parts of the background's file path, which must stay in the art folder.
                for (const std::string* name : {&bg.scene, &bg.name}) {
                    if (!IsPlainName(*name))
                        throw DataError(fmt::format("\"{}\" is not a plain name", *name));
                }
                data.backgrounds.push_back(std::move(bg));
            });
        }
    });
    // Trial painting of sprites gets the whole data set, so it waits until everything else has
    // loaded without an error.
    if (!errors.empty()) return result;
    LoadSprites(folder, data, reader, errors);
    // The data is set only when there are no errors, so a caller can test it alone to learn
    // whether loading succeeded. The reader still refers to the local data and must not be used
    // after this move.
    if (errors.empty()) result.data = std::move(data);
    return result;
}

}  // namespace art
