#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Sprite.h"

namespace platform {

class Log;

// Reads sprite files for the resource folder: SVG or PNG, with an optional settings file beside
// the image ("Hat.svg" with "Hat.sprite.json"):
//
//     { "pixelsPerUnit": 100, "pivot": [0.5, 0.1] }
//
// Without one, or for a value it leaves out, the defaults hold: 100 pixels per unit, pivot at
// the centre.
class SpriteImporter {
  public:
    static constexpr const char* kSettingsSuffix = ".sprite.json";

    explicit SpriteImporter(Log& log) : log_(log) {}

    // None, with an error line naming the file, when the image cannot be read.
    std::shared_ptr<Sprite> Import(const std::filesystem::path& file) const;
    // The settings for an image file: its settings file, or the defaults.
    SpriteSettings SettingsFor(const std::filesystem::path& imageFile) const;

  private:
    Log& log_;
};

}  // namespace platform
