#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "EffectSpec.h"

namespace platform {
class World;
}

namespace effects {

// Template files by their path below the resource folder ("Effects/2D_ItemDrop_01.json").
using TemplateFiles = std::map<std::string, std::string>;

struct BuiltEffects {
    TemplateFiles files;
    std::vector<std::string> errors;  // sprites that are not in the resource folder
};

// Builds each effect as an object tree of particle systems in the world and writes it in the
// template format. The root's emitter destroys the effect once every particle of it has died.
BuiltEffects BuildEffectTemplates(platform::World& world, const std::vector<EffectSpec>& effects);

// Writes the files below the resource folder; an empty text on success, else what went wrong.
std::string WriteTemplateFiles(const TemplateFiles& files, const std::filesystem::path& resources);

}  // namespace effects
