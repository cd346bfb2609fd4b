#include "platform/storage/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

Resources::Resources(World& world, std::filesystem::path root) : world_(world), root_(std::move(root)) {
    RegisterLoader<TextAsset>(
        {".txt", ".xml", ".json", ".csv"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<TextAsset> {
            std::ifstream in(file, std::ios::binary);
            if (!in) return nullptr;
            std::ostringstream s;
            s << in.rdbuf();
            return std::make_shared<TextAsset>(TextAsset{file.stem().string(), s.str()});
        });
}

bool Resources::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path Resources::LocateErased(std::type_index kind, std::string_view path) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end() || !IsSafe(path)) return {};
    for (const std::string& ext : k->second.extensions) {
        std::filesystem::path file = root_ / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index kind, std::string_view path, bool reportMissing) {
    const std::string key(path);
    if (auto it = cache_.find({kind, key}); it != cache_.end()) return it->second;
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) {
        world_.log().EngineError("no loader for the kind of resource asked for at " + key +
                                 "; install the module that reads it");
        return nullptr;
    }
    if (!IsSafe(path)) {
        world_.log().EngineError("resource path " + key +
                                 " leaves the resource folder; use a path inside it");
        return nullptr;
    }
    const std::filesystem::path file = LocateErased(kind, path);
    if (file.empty()) {
        if (reportMissing)
            world_.log().EngineError("resource not found: " + key + " (" + k->second.name + ")");
        return nullptr;
    }
    std::shared_ptr<void> loaded = k->second.load(file, key);
    if (!loaded) {
        world_.log().EngineError("cannot read resource " + file.string() + " as " + k->second.name);
        return nullptr;
    }
    cache_[{kind, key}] = loaded;
    return loaded;
}

std::vector<std::string> Resources::PathsIn(std::type_index kind, std::string_view folder) const {
    std::vector<std::string> out;
    auto k = kinds_.find(kind);
    if (k == kinds_.end() || (!folder.empty() && !IsSafe(folder))) return out;
    std::error_code ec;
    const auto dir = root_ / std::string(folder);
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const auto& exts = k->second.extensions;
        if (std::find(exts.begin(), exts.end(), entry.path().extension().string()) == exts.end()) continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    for (const auto& n : names)
        out.push_back(prefix + n);
    return out;
}

}  // namespace platform
