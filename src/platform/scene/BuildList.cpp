/*
 * Reads the ordered list of scene names from a JSON file, then finds a scene's place by name or
 * its name by place. Read gathers the names in file order and drops a rejected entry with an error
 * line, so the lookups work on a list without duplicates from the file.
 */
#include "platform/scene/BuildList.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace platform {

BuildList BuildList::Read(const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text comes back as a discarded value, which the check below
    // turns into an error line and an empty list. Comments in the file are allowed.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false, true);
    auto scenes = doc.is_object() ? doc.find("scenes") : doc.end();
    if (doc.is_discarded() || scenes == doc.end() || !scenes->is_array()) {
        log.EngineError(file.string() +
                        ": the build list should be {\"scenes\": [\"First\", \"Second\"]}; "
                        "no scene can be loaded by build index until it is fixed");
        return {};
    }
    std::vector<std::string> names;
    for (const auto& entry : *scenes) {
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        if (!Resources::IsSafePath(name)) {
            log.EngineError(file.string() + ": " + entry.dump() + " is no scene name; the entry is left out");
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            // A dropped entry takes up no index: ["Map", "Map", "End"] gives End the index 1, not
            // 2.
            log.EngineError(file.string() + ": the scene " + name +
                            " is listed twice; the first place stands");
        } else {
            names.push_back(name);
        }
    }
    return BuildList(std::move(names));
}

int BuildList::IndexOf(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it != names_.end() ? static_cast<int>(it - names_.begin()) : -1;
}

std::string BuildList::NameAt(int index) const {
    return index >= 0 && index < size() ? names_[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace platform
