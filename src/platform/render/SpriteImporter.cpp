/*
 * Builds a sprite from an image file in two steps: its settings first, then its content, read as
 * SVG text when the extension is `.svg` and decoded by SDL_image otherwise. Trouble with the
 * settings costs only the settings: it is logged and the import goes on with defaults. Trouble
 * with the image is logged too, but gives a null sprite, which the caller must expect.
 */
#include "platform/render/SpriteImporter.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/SdlHandles.h"

namespace platform {
namespace {

std::string ReadFile(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    if (ok) s << in.rdbuf();
    return s.str();
}

Image ReadPixels(const std::filesystem::path& file) {
    sdl::SurfacePtr s = sdl::ToRgba(IMG_Load(file.string().c_str()));
    return s ? sdl::ToImage(*s) : Image{};
}

}  // namespace

SpriteSettings SpriteImporter::SettingsFor(const std::filesystem::path& imageFile) const {
    SpriteSettings settings;
    std::filesystem::path side = imageFile;
    // Only the last extension is swapped, so `Hat.big.png` looks for `Hat.big.sprite.json`, and
    // `Hat.svg` and `Hat.png` share one settings file.
    side.replace_extension(kSettingsSuffix);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(side, ec)) return settings;
    bool ok = false;
    const std::string text = ReadFile(side, ok);
    // With exceptions turned off, malformed text, an empty file included, comes back as a
    // discarded value that the check below catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto bad = [&](const std::string& what) {
        log_.EngineError("sprite settings " + side.string() + ": " + what +
                         "; write {\"pixelsPerUnit\": 100, \"pivot\": [0.5, 0.5]}. Using the defaults");
        // Starts from fresh defaults, so a bad pivot also discards a pixelsPerUnit already
        // accepted.
        return SpriteSettings{};
    };
    if (!ok || json.is_discarded() || !json.is_object()) return bad("not a JSON object");
    if (auto it = json.find("pixelsPerUnit"); it != json.end()) {
        // The type is tested first because `get<float>` throws on a value that is not a number.
        if (!it->is_number() || it->get<float>() <= 0.0f)
            return bad("pixelsPerUnit must be a number above 0");
        settings.pixelsPerUnit = it->get<float>();
    }
    if (auto it = json.find("pivot"); it != json.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            return bad("pivot must be two numbers");
        }
        settings.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    return settings;
}

std::shared_ptr<Sprite> SpriteImporter::Import(const std::filesystem::path& file) const {
    const SpriteSettings settings = SettingsFor(file);
    const std::string name = file.stem().string();
    std::shared_ptr<Sprite> sprite;
    if (file.extension() == ".svg") {
        bool ok = false;
        std::string svg = ReadFile(file, ok);
        if (ok) sprite = Sprite::FromSvg(name, std::move(svg), settings);
        if (!sprite) {
            log_.EngineError(
                "sprite " + file.string() +
                " is not an SVG drawing with a size; give its svg element width and height in px");
        }
        return sprite;
    }
    sprite = Sprite::FromPixels(name, ReadPixels(file), settings);
    if (!sprite)
        log_.EngineError("sprite " + file.string() + " cannot be read as an image: " + IMG_GetError());
    return sprite;
}

}  // namespace platform
