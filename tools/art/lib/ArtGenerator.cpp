/*
 * Turns the art data into a map from relative path to file text, and then makes a folder on disk
 * match that map. GenerateArt fills one shared ArtFiles in turn from the wardrobes, the
 * backgrounds and the sprites, with JSON tables that describe the drawings. WriteArt is a separate
 * step that takes the finished map, checks all its paths before writing, and then deletes what the
 * map does not name. A partial map passed there therefore wipes the rest of the art.
 */
#include "ArtGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <system_error>

#include "BackgroundPainter.h"
#include "SpritePainter.h"
#include "Style.h"
#include "SvgWriter.h"
#include "Wardrobe.h"

namespace art {

namespace {

// The camera sees 10 units from bottom to top; the widest phones show about 21:9 of it across.
constexpr double kViewHalfHeight = 5.0;
constexpr double kWidestViewHalfWidth = kViewHalfHeight * 21.0 / 9.0;
// Up and down the camera drifts little, so that the character standing in the scene stays whole.
constexpr double kMostDriftY = 0.6;

// Indented JSON with short lists of plain values (sizes, points, kinds) kept on one line.
std::string Dump(const nlohmann::ordered_json& j) {
    // Matches a list only when it holds no bracket or brace, which leaves lists of objects or of
    // lists spread over lines. Being static, the patterns are compiled once, on the first call.
    static const std::regex shortList(R"(\[\s+([^\[\]\{\}]*?)\s+\])");
    static const std::regex spaces(R"(,\s+)");
    const std::string text = j.dump(2);
    std::string out;
    auto last = text.cbegin();
    // Text between two matches is copied unchanged and `last` moves past each match, so a size
    // dumped over four lines comes out as [1024, 512].
    for (std::sregex_iterator it(text.begin(), text.end(), shortList), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += "[" + std::regex_replace((*it)[1].str(), spaces, ", ") + "]";
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out + "\n";
}

nlohmann::ordered_json KindsTable(const ArtData& data) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::array();
    for (const KindData& k : data.kinds) {
        nlohmann::ordered_json entry{{"kind", k.name}, {"decType", k.decType}, {"orderInLayer", k.order}};
        // backOrder is optional, and its key is left out when it has no value, so absent and zero
        // stay distinct.
        if (k.backOrder) entry["backOrder"] = *k.backOrder;
        entry["anchor"] = k.anchor;
        kinds.push_back(entry);
    }
    return kinds;
}

nlohmann::ordered_json ClashTable(const ArtData& data) {
    nlohmann::ordered_json rules = nlohmann::ordered_json::array();
    for (const ClashRule& r : data.clashRules)
        rules.push_back({{"decOfCorrectDropped", r.kind}, {"list_ToRemove", r.removes}});
    return rules;
}

std::string BackgroundFile(const BackgroundData& bg) {
    return fmt::format("Backgrounds/{}/Background_{}.svg", bg.scene, bg.name);
}

void AddBackgrounds(const ArtData& data, ArtFiles& files) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const BackgroundData& bg : data.backgrounds) {
        // The frame is centred on the origin, which is what the pivot of 0.5, 0.5 and the position
        // 0, 0 in the table rely on.
        const Box frame = Box::FromCorners({-bg.width / 2, -bg.height / 2}, {bg.width / 2, bg.height / 2});
        SvgWriter writer(frame, style::kPixelsPerUnit);
        writer.Add(BackgroundPainter::Paint(bg, data.palette));
        const std::string file = BackgroundFile(bg);
        files[file] = writer.Document();
        const Drift drift = DriftOf(bg);
        // The last four characters, .svg, are cut off for the sprite path, so scene Park with name
        // Day gives Art/Backgrounds/Park/Background_Day. BackgroundFile has to keep a
        // four-character ending for this.
        table.push_back({{"scene", bg.scene},
                         {"name", bg.name},
                         {"sprite", "Art/" + file.substr(0, file.size() - 4)},
                         {"size", {writer.width(), writer.height()}},
                         {"pivot", {0.5, 0.5}},
                         {"position", {0, 0}},
                         {"maxLeft", -drift.x},
                         {"maxRight", drift.x},
                         {"maxTop", drift.y},
                         {"maxBottom", -drift.y}});
    }
    files["backgrounds.json"] =
        Dump({{"pixelsPerUnit", static_cast<int>(style::kPixelsPerUnit)}, {"backgrounds", table}});
}

nlohmann::ordered_json Pixels(Vec2 p) {
    const auto round = [](double v) { return std::round(v * 10) / 10; };
    return {round(p.x), round(p.y)};
}

void AddSprites(const ArtData& data, ArtFiles& files) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const SpriteData& sprite : data.sprites) {
        SvgWriter writer(SpritePainter::FrameOf(sprite), style::kPixelsPerUnit);
        writer.Add(SpritePainter::Paint(sprite, data));
        files[sprite.File()] = writer.Document();
        const nlohmann::ordered_json pivot{sprite.pivot.x, sprite.pivot.y};
        files[sprite.folder + "/" + sprite.name + ".sprite.json"] =
            nlohmann::ordered_json{{"pixelsPerUnit", static_cast<int>(style::kPixelsPerUnit)},
                                   {"pivot", pivot}}
                .dump() +
            "\n";
        nlohmann::ordered_json entry{{"sheet", sprite.sheet},
                                     {"family", sprite.family},
                                     {"sprite", sprite.Resource()},
                                     {"size", {sprite.width, sprite.height}},
                                     {"pivot", pivot}};
        if (sprite.pressable) entry["pressable"] = true;
        if (sprite.tintable) entry["tintable"] = true;
        if (!sprite.slots.empty()) {
            nlohmann::ordered_json slots = nlohmann::ordered_json::object();
            for (const TextSlot& slot : sprite.slots)
                slots[slot.name] = {{"at", Pixels(slot.at)}, {"size", Pixels(slot.size)}};
            entry["slots"] = slots;
        }
        table.push_back(entry);
    }
    files["sprites.json"] =
        Dump({{"pixelsPerUnit", static_cast<int>(style::kPixelsPerUnit)}, {"sprites", table}});
}

}  // namespace

Drift DriftOf(const BackgroundData& bg) {
    // Sideways room is cut down, not rounded, to tenths so the widest view never crosses the edge:
    // a width of 30 leaves 15 - 11.67 = 3.33, stored as 3.3. A background narrower than the view
    // gives 0. Upward, a height of 12 leaves 1, which is held to 0.6.
    return {std::max(0.0, std::floor((bg.width / 2 - kWidestViewHalfWidth) * 10) / 10),
            std::clamp(bg.height / 2 - kViewHalfHeight, 0.0, kMostDriftY)};
}

ArtFiles GenerateArt(const ArtData& data) {
    ArtFiles files;
    nlohmann::ordered_json characters = nlohmann::ordered_json::array();
    for (const CharacterData& character : data.characters) {
        const Wardrobe wardrobe(data, character);
        wardrobe.AddFiles(files);
        characters.push_back(wardrobe.Table());
    }
    files["wardrobe.json"] = Dump({{"pixelsPerUnit", static_cast<int>(style::kPixelsPerUnit)},
                                   {"bodyOrder", data.bodyOrder},
                                   {"kinds", KindsTable(data)},
                                   {"clashRules", ClashTable(data)},
                                   {"characters", characters}});
    AddBackgrounds(data, files);
    AddSprites(data, files);
    return files;
}

std::string WriteArt(const ArtFiles& files, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Every file must land inside the folder; nothing is written when one would not.
    for (const auto& [name, content] : files) {
        // Normalising first resolves inner dots: a/../b becomes b and passes, while a/../../b
        // becomes ../b and is refused. The root name test also catches a drive-relative name such
        // as C:b, which is not absolute on Windows.
        const fs::path relative = fs::path(name).lexically_normal();
        if (name.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..")
            return fmt::format("refused to write \"{}\": it would land outside {}", name, folder.string());
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fmt::format("cannot create {}: {}", folder.string(), ec.message());
    std::set<fs::path> wanted;
    for (const auto& [name, content] : files) {
        const fs::path path = folder / name;
        wanted.insert(path.lexically_normal());
        fs::create_directories(path.parent_path(), ec);
        // Binary mode keeps line ends as they are in the map on every platform. A folder that
        // could not be made shows up here too, as a stream that failed to open.
        std::ofstream out(path, std::ios::binary);
        out << content;
        if (!out) return fmt::format("cannot write {}", path.string());
    }
    // Paths are gathered first and deleted afterwards, so the folder does not change while it is
    // being walked. This point is reached only after every write succeeded, so a failed write
    // deletes nothing.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path().lexically_normal()))
            stale.push_back(entry.path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
    // Folders left empty by removed art go too.
    for (bool removed = true; removed;) {
        removed = false;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
            if (entry.is_directory() && fs::is_empty(entry.path())) {
                fs::remove(entry.path(), ec);
                removed = true;
                // Leave the walk after a removal, since its iterator may no longer be valid, and
                // start over: a parent can become empty only once its child is gone, so a/b/c goes
                // in three passes.
                break;
            }
        }
    }
    return {};
}

}  // namespace art
