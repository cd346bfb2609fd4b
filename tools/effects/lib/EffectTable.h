#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EffectSpec.h"

namespace effects {

// The effects as the data table describes them; every fault in the table is one error line
// naming the effect and the key.
struct EffectTable {
    std::vector<EffectSpec> effects;
    std::vector<std::string> errors;

    static EffectTable Load(const std::filesystem::path& file);
    static EffectTable Parse(const std::string& text);
};

}  // namespace effects
