#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Draft.h"
#include "SceneTables.h"

namespace scenes {

struct GeneratedScenes {
    SceneFiles files;
    std::vector<std::string> errors;  // empty when everything was built
};

// Builds every scene of the tables, with the item templates and the build list, through the
// engine's scene writer. The assets folder is read for sprites; nothing is written.
GeneratedScenes GenerateScenes(const SceneTables& tables, const std::filesystem::path& assetsDir);

// The build list: the builder's scenes first, in table order; then the scenes other makers (the
// match-3 builder) put in the current list, in their order, unless the table keeps them out.
std::vector<std::string> MergedBuildList(const SceneTables& tables, const std::vector<std::string>& current);

// The template folders whose files the builder makes: their other files are stale.
std::vector<std::string> OwnedTemplateFolders(const SceneTables& tables);

// Writes the files below the assets folder and removes stale templates from the owned folders.
// Returns what went wrong, or the empty text.
std::string WriteSceneFiles(const SceneFiles& files, const SceneTables& tables,
                            const std::filesystem::path& assetsDir);

}  // namespace scenes
