#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "ArtData.h"

namespace art {

// Every file of the game's art, by path below the art folder (assets/Resources/Art): the figures,
// each item's worn looks and panel icon, the backgrounds, and the tables that describe them
// (wardrobe.json, backgrounds.json). The same data always gives the same bytes.
using ArtFiles = std::map<std::string, std::string>;

ArtFiles GenerateArt(const ArtData& data);

// How far the camera's centre may drift from the middle of a background, each way, so that the
// widest phone view (21:9) stays inside it and the standing character stays whole.
struct Drift {
    double x = 0;
    double y = 0;
};
Drift DriftOf(const BackgroundData& background);

// Writes the files below `folder`, and removes files there that the art no longer has, so that the
// folder holds exactly the art. Returns an error line, or an empty text on success.
std::string WriteArt(const ArtFiles& files, const std::filesystem::path& folder);

}  // namespace art
