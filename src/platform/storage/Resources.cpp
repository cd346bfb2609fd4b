/*
 * Finds, loads and caches the files of one resource folder, by kind and by path without extension.
 * A load goes through the cache, the kind's loader entry, the path check and the file search, then
 * runs the loader and records the result. The cache shares ownership of what it holds, while two
 * further maps lead from a resource or a template's root object back to its path and must be
 * checked for expiry. Templates have a scene of their own, whose objects are destroyed at
 * shutdown.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Transform.h"

namespace platform {
namespace {

// The files of a folder with one of the extensions, by name and without extension, then those of
// its subfolders, each in turn: a stable order that reads like the folder tree.
void ListFolder(const std::filesystem::path& dir, const std::filesystem::path& root,
                const std::vector<std::string>& extensions, std::vector<std::string>& out) {
    std::vector<std::string> files;
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_directory(ec)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(ec) &&
                   std::find(extensions.begin(), extensions.end(), entry.path().extension().string()) !=
                       extensions.end()) {
            // Gives the form that a load takes: root/ui/menu.json becomes "ui/menu", with forward
            // slashes. Only the last extension goes, so "a.b.txt" becomes "a.b".
            files.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    // Files that differ only in extension, such as a.txt and a.json, yield the same path and are
    // listed once. unique drops only neighbours, so the sort must come first.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    out.insert(out.end(), files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        ListFolder(folder, root, extensions, out);
}

}  // namespace

Resources::Resources(World& world, std::filesystem::path root)
    : world_(world), root_(std::move(root)), holder_(world.NewScene("(templates)")) {
    RegisterLoader<TextAsset>(
        {".txt", ".xml", ".json", ".csv"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<TextAsset> {
            std::ifstream in(file, std::ios::binary);
            if (!in) return nullptr;
            std::ostringstream s;
            s << in.rdbuf();
            return std::make_shared<TextAsset>(TextAsset{file.stem().string(), s.str()});
        });
    // Templates go while every module is still there, before the world takes its scene down.
    shutdown_ = world.AddShutdownHook([this] { ReleaseTemplates(); });
}

Resources::~Resources() {
    // Cached resources are released while the template scene still exists. One that is also held
    // elsewhere lives on.
    cache_.clear();
    holder_.reset();
}

void Resources::ReleaseTemplates() {
    std::erase_if(cache_,
                  [](const auto& entry) { return entry.first.first == std::type_index(typeid(Template)); });
    // Walks a copy of the roots, so that destroying one cannot disturb the list being walked.
    for (Transform* root : std::vector<Transform*>(holder_->roots()))
        world_.DestroyImmediate(root->sceneObject());
}

// The cache must be emptied first: only then do resources that nobody else holds expire, so that
// the sweeps can forget them. One still in use keeps its path for PathOf, but asking for that path
// again loads a second copy.
void Resources::Clear() {
    cache_.clear();
    std::erase_if(paths_, [](const auto& entry) { return entry.second.resource.expired(); });
    std::erase_if(templateRoots_, [](const auto& entry) { return entry.second.resource.expired(); });
}

bool Resources::HasLoader(std::type_index kind) const {
    return kinds_.contains(kind);
}

std::filesystem::path Resources::LocateOfKind(std::type_index kind, std::string_view path) const {
    return LocateErased(kind, path);
}

// Judges whole segments: "a/../b" is refused at its second one, while "a..b" passes. Absolute
// paths, backslashes and the empty path are refused too.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash the segment ends at the length, and start then moves past it and
        // ends the loop. For "a/" the empty segment at 2 is still examined.
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path Resources::LocateErased(std::type_index kind, std::string_view path) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end() || !IsSafePath(path)) return {};
    // The first extension in the kind's list that names a file wins: with both x.txt and x.json
    // present, a TextAsset at "x" is x.txt. The extension is appended, not replaced, so "a.b"
    // finds a.b.txt.
    for (const std::string& ext : k->second.extensions) {
        std::filesystem::path file = root_ / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadOfKind(std::type_index kind, std::string_view path, bool reportMissing) {
    const std::string key(path);
    // The kind is part of the key, so one path can be cached under several kinds. Failures are not
    // cached: a missing file is searched for again at each request.
    if (auto it = cache_.find({kind, key}); it != cache_.end()) return it->second;
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) {
        world_.log().EngineError("no loader for the kind of resource asked for at " + key +
                                 "; install the module that reads it");
        return nullptr;
    }
    if (!IsSafePath(path)) {
        world_.log().EngineError("resource path " + key +
                                 " leaves the resource folder; use a path inside it");
        return nullptr;
    }
    // LocateErased also returns an empty path for an unknown kind or a refused path. Both were
    // ruled out above with messages of their own, so empty here means that no file was found.
    const std::filesystem::path file = LocateErased(kind, path);
    if (file.empty()) {
        if (reportMissing)
            world_.log().EngineError("resource not found: " + key + " (" + k->second.name + ")");
        return nullptr;
    }
    // The loader may load other resources (a template holds instances of others), so nothing
    // taken from the maps above is used after it.
    const bool reportsOwnErrors = k->second.options.reportsOwnErrors;
    const std::string kindName = k->second.name;
    std::shared_ptr<void> loaded = k->second.load(file, key);
    if (!loaded) {
        if (!reportsOwnErrors)
            world_.log().EngineError("cannot read resource " + file.string() + " as " + kindName);
        return nullptr;
    }
    cache_[{kind, key}] = loaded;
    Remember(kind, key, loaded);
    return loaded;
}

void Resources::Remember(std::type_index kind, const std::string& path, const std::shared_ptr<void>& loaded) {
    // The key is an address, which a new resource may reuse once the old one has died. Assigning
    // replaces such a stale entry, and lookups test for expiry before they use the path.
    paths_[loaded.get()] = {loaded, path};
    if (kind != std::type_index(typeid(Template))) return;
    auto tmpl = std::static_pointer_cast<Template>(loaded);
    if (SceneObject* root = tmpl->root()) templateRoots_[root] = {tmpl, path};
}

std::string Resources::PathOf(const void* resource) const {
    auto it = paths_.find(resource);
    if (it == paths_.end() || it->second.resource.expired()) return {};
    return it->second.path;
}

std::string Resources::TemplatePathOf(const Object& part) const {
    const SceneObject* object = dynamic_cast<const SceneObject*>(&part);
    if (const auto* c = dynamic_cast<const Component*>(&part)) object = &c->sceneObject();
    if (object == nullptr || !object->IsAlive()) return {};
    // Climbs to the topmost object, so any child of a template answers with the template's path.
    // An object whose root is not a recorded template root gets an empty path.
    const SceneObject& root = object->transform().root().sceneObject();
    auto it = templateRoots_.find(&root);
    if (it == templateRoots_.end() || it->second.resource.expired()) return {};
    return it->second.path;
}

void Resources::MissingPart(std::string_view path, const std::string& className) const {
    world_.log().EngineError("template " + std::string(path) + " has no " + className +
                             " on its root object; add one to the template or load another class");
}

std::vector<std::string> Resources::PathsIn(std::type_index kind, std::string_view folder) const {
    std::vector<std::string> out;
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return out;
    const std::string label = folder.empty() ? "the resource folder" : "folder " + std::string(folder);
    // An empty folder means the whole resource folder. IsSafePath refuses empty paths, so that
    // case is let through first.
    if (!folder.empty() && !IsSafePath(folder)) {
        world_.log().EngineError("resource " + label + " leaves the resource folder; use a path inside it");
        return out;
    }
    std::error_code ec;
    const auto dir = root_ / std::string(folder);
    if (!std::filesystem::is_directory(dir, ec)) {
        world_.log().EngineError("no resource " + label + " under " + root_.string() +
                                 "; check the path (it is relative to the resource folder)");
        return out;
    }
    // Paths are made relative to root_, not to the folder asked for: listing "ui" gives "ui/menu",
    // which can be loaded as it stands.
    ListFolder(dir, root_, k->second.extensions, out);
    return out;
}

}  // namespace platform
