#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/World.h"

namespace platform {

// The resource folder: content loaded by its path inside the folder, without the file extension
// ("Texts/English", "Sounds/NonLanguage/btn_1"). Each kind of resource (text, template, sprite,
// sound clip) has a loader, installed by the module that owns the kind, with the file extensions
// it reads. A loaded resource is kept and shared: loading the same path twice gives the same one.
class Resources final : public WorldService {
  public:
    template <class T>
    using Loader =
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& path)>;

    Resources(World& world, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        kinds_[std::type_index(typeid(T))] =
            Kind{std::move(extensions),
                 [loader = std::move(loader)](const std::filesystem::path& f, const std::string& p) {
                     return std::static_pointer_cast<void>(loader(f, p));
                 },
                 KindName<T>()};
    }

    // The resource at this path, or none with an error line when there is no such file or it cannot be read.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path, true));
    }
    // The same, without an error line when the file is missing (for optional content).
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path, false));
    }
    // Every resource of the kind directly in a folder, ordered by file name.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& p : PathsIn(std::type_index(typeid(T)), folder)) {
            if (auto r = Load<T>(p)) out.push_back(std::move(r));
        }
        return out;
    }

    // The file a path names for a kind, or an empty path.
    template <class T>
    std::filesystem::path Locate(std::string_view path) const {
        return LocateErased(std::type_index(typeid(T)), path);
    }

    // Forgets every loaded resource; the next load reads the files again.
    void Clear() { cache_.clear(); }

  private:
    struct Kind {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)> load;
        std::string name;
    };

    template <class T>
    static std::string KindName() {
        return detail::ShortTypeName(typeid(T));
    }

    std::shared_ptr<void> LoadErased(std::type_index kind, std::string_view path, bool reportMissing);
    std::filesystem::path LocateErased(std::type_index kind, std::string_view path) const;
    std::vector<std::string> PathsIn(std::type_index kind, std::string_view folder) const;
    // A path that stays inside the resource folder, or none.
    static bool IsSafe(std::string_view path);

    World& world_;
    std::filesystem::path root_;
    std::map<std::type_index, Kind> kinds_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

// Plain text content: translation tables, data tables.
struct TextAsset {
    std::string name;  // the file name without extension
    std::string text;
};

}  // namespace platform
