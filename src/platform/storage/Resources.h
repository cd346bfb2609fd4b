#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/storage/Template.h"

namespace platform {

struct ResourceLoaderOptions {
    bool reportsOwnErrors = false;  // the loader writes its own error line when it gives none
};

// The resource folder: content loaded by its path inside the folder, without the file extension
// ("Texts/English", "Sounds/NonLanguage/btn_1"). Each kind of resource (text, template, sprite,
// sound clip) has a loader, installed by the module that owns the kind, with the file extensions
// it reads. A loaded resource is kept and shared: loading the same path twice gives the same one.
//
// Templates are kept in a holder scene that never goes live. Asking for an object class instead
// of a kind gives a part of a template: `Load<SceneObject>` its root object, `Load<DecorItem>`
// the DecorItem on its root; the part keeps its template alive.
class Resources final : public WorldService {
  public:
    template <class T>
    using Loader =
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& path)>;

    using LoaderOptions = ResourceLoaderOptions;

    Resources(World& world, std::filesystem::path root);
    ~Resources() override;

    const std::filesystem::path& root() const { return root_; }

    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader, LoaderOptions options = {}) {
        kinds_[std::type_index(typeid(T))] =
            Kind{std::move(extensions),
                 [loader = std::move(loader)](const std::filesystem::path& f, const std::string& p) {
                     return std::static_pointer_cast<void>(loader(f, p));
                 },
                 KindName<T>(), options};
    }

    template <class T>
    void RemoveLoader() {
        kinds_.erase(std::type_index(typeid(T)));
    }

    // The resource at this path, or none with an error line when there is no such file or it cannot be read.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return LoadAs<T>(path, true);
    }
    // The same, without an error line when the file is missing (for optional content).
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path) {
        return LoadAs<T>(path, false);
    }
    // Every resource of the kind under a folder: its files by name, then each subfolder's in turn,
    // so the order is the same on every machine. For an object class: the templates whose root
    // has one. A folder that does not exist gives an error line and nothing.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& p : PathsOf<T>(folder)) {
            if (auto r = LoadListed<T>(p)) out.push_back(std::move(r));
        }
        return out;
    }
    // The paths LoadAll would load, in its order, without loading anything: for content that
    // is loaded on first use. A folder that does not exist gives the same error line and nothing.
    template <class T>
    std::vector<std::string> PathsOf(std::string_view folder) const {
        return PathsIn(KindOf<T>(), folder);
    }
    // One path of PathsOf, loaded as LoadAll loads it: for an object class, a template whose
    // root has none gives nothing and no error line.
    template <class T>
    std::shared_ptr<T> LoadListed(std::string_view path) {
        if constexpr (kTemplatePart<T>) {
            return PartOf<T>(LoadOfKind(KindOf<T>(), path, true), path, false);
        } else {
            return Load<T>(path);
        }
    }
    // The last part of a path: the name of its file without the extension.
    static std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
    // A resource by the type of its kind, for code that holds the kind as a value.
    std::shared_ptr<void> LoadOfKind(std::type_index kind, std::string_view path, bool reportMissing = true);

    // The file a path names for a kind, or an empty path.
    template <class T>
    std::filesystem::path Locate(std::string_view path) const {
        return LocateErased(KindOf<T>(), path);
    }
    std::filesystem::path LocateOfKind(std::type_index kind, std::string_view path) const;
    bool HasLoader(std::type_index kind) const;

    // The path a resource was loaded from, or the empty text for one that was not loaded here.
    std::string PathOf(const void* resource) const;
    // The path of the template a loaded template's object or component belongs to, or the empty text.
    std::string TemplatePathOf(const Object& part) const;

    // The scene that holds loaded templates; it never goes live.
    Scene& templateHolder() { return *holder_; }

    // Forgets every loaded resource; the next load reads the files again. Resources still held
    // elsewhere stay as they are.
    void Clear();

    // Whether a path stays inside its folder: relative, with '/' separators and no "..".
    static bool IsSafePath(std::string_view path);

  private:
    struct Kind {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)> load;
        std::string name;
        LoaderOptions options;
    };
    template <class W>
    struct Known {
        std::weak_ptr<W> resource;
        std::string path;
    };

    template <class T>
    static constexpr bool kTemplatePart = std::is_base_of_v<Object, T>;

    template <class T>
    static std::type_index KindOf() {
        if constexpr (kTemplatePart<T>) {
            return std::type_index(typeid(Template));
        } else {
            return std::type_index(typeid(T));
        }
    }

    template <class T>
    static std::string KindName() {
        return detail::ShortTypeName(typeid(T));
    }

    template <class T>
    std::shared_ptr<T> LoadAs(std::string_view path, bool reportMissing) {
        std::shared_ptr<void> loaded = LoadOfKind(KindOf<T>(), path, reportMissing);
        if constexpr (kTemplatePart<T>) {
            return PartOf<T>(std::move(loaded), path, true);
        } else {
            return std::static_pointer_cast<T>(std::move(loaded));
        }
    }

    // The object of a template that a load of an object class asks for, sharing the template's life.
    template <class T>
    std::shared_ptr<T> PartOf(std::shared_ptr<void> loaded, std::string_view path, bool reportMissing) {
        auto tmpl = std::static_pointer_cast<Template>(std::move(loaded));
        SceneObject* root = tmpl ? tmpl->root() : nullptr;
        if (root == nullptr) return nullptr;
        T* part = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            part = root;
        } else {
            part = root->GetComponent<T>();
        }
        if (part == nullptr) {
            if (reportMissing) MissingPart(path, KindName<T>());
            return nullptr;
        }
        return std::shared_ptr<T>(tmpl, part);
    }

    void MissingPart(std::string_view path, const std::string& className) const;
    void Remember(std::type_index kind, const std::string& path, const std::shared_ptr<void>& loaded);
    void ReleaseTemplates();
    std::filesystem::path LocateErased(std::type_index kind, std::string_view path) const;
    std::vector<std::string> PathsIn(std::type_index kind, std::string_view folder) const;

    World& world_;
    std::filesystem::path root_;
    std::unique_ptr<Scene> holder_;
    HookBinding shutdown_;
    std::map<std::type_index, Kind> kinds_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::unordered_map<const void*, Known<void>> paths_;
    std::unordered_map<const Object*, Known<Template>> templateRoots_;
};

// Plain text content: translation tables, data tables.
struct TextAsset {
    std::string name;  // the file name without extension
    std::string text;
};

}  // namespace platform
