/*
 * Keeps the ordered list of layer names and turns a name into its place there. Load checks the
 * JSON and passes the names to Set, which the constructor also uses; Set replaces names_ and
 * defaultIndex_ together, so IndexOf can fall back on the stored index without a second search.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

SortingLayers::SortingLayers() {
    Set({kDefault, "UI"});
}

void SortingLayers::Set(std::vector<std::string> names) {
    // A list of just "UI" becomes "Default", "UI", so defaultIndex_ below always points at a real
    // entry.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    names_ = std::move(names);
    defaultIndex_ = static_cast<int>(std::find(names_.begin(), names_.end(), kDefault) - names_.begin());
    // Names still unknown to the new list get reported once more.
    reported_.clear();
}

void SortingLayers::Load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    // With exceptions off, damaged JSON gives a discarded value, which fails the object check
    // below just as a missing file does.
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    std::vector<std::string> names;
    const bool ok = json.is_object() && json.contains("layers") && json["layers"].is_array() &&
                    std::all_of(json["layers"].begin(), json["layers"].end(),
                                [](const auto& v) { return v.is_string(); });
    if (!ok) {
        log.EngineError("sorting layers: cannot read " + file.string() +
                        "; write {\"layers\": [\"Default\", \"UI\"]} there. Using Default and UI");
        Set({kDefault, "UI"});
        return;
    }
    for (const auto& v : json["layers"])
        names.push_back(v.get<std::string>());
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        log.EngineError("sorting layers: " + file.string() + " has no \"Default\" layer; it is put first");
    }
    Set(std::move(names));
}

int SortingLayers::IndexOf(std::string_view name, Log* log) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    // A name is recorded only when there is a log, so a lookup without one does not use up its
    // single error line.
    if (log != nullptr && reported_.insert(std::string(name)).second) {
        log->EngineError("sorting layer \"" + std::string(name) +
                         "\" is not in the list of sorting layers; it draws on Default. Add it to "
                         "Settings/SortingLayers.json or use a listed name");
    }
    return defaultIndex_;
}

}  // namespace platform
