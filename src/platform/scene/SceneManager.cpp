/*
 * Scene requests are only checked and recorded when they are made; the work happens in the world's
 * `switchScene` step, which runs `AtFrameBoundary`. A direct load is read, built and activated
 * within that one step. A background load goes from the reading thread to the front of
 * `background_`, where a `SceneBuilder` fills its scene a share per frame until `Activate` swaps
 * it in. Building can come back into this class through the template loader registered with
 * `Resources`, which takes documents the reading thread already parsed from `prefetched_`. The
 * start-up hooks run on the way through the first load.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <set>
#include <utility>

#include "platform/core/Threads.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneWriter.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"

namespace platform {
namespace {

constexpr const char* kBuildListFile = "BuildList.json";
// Joined to scene names and template paths alike, and also the extension the template loader is
// registered for.
constexpr const char* kFileExtension = ".json";
// The share of a background load's progress that reading and parsing stands for.
constexpr float kReadingShare = 0.1f;

using DocumentPtr = std::shared_ptr<const SceneDocument>;

// What the reading thread hands back: the scene's document and those of the templates it
// names (and they name), so that building finds them parsed.
struct ReadResult {
    // Set on every return, also after a failure, so the receiver tests `ok()` and not for null.
    DocumentPtr scene;
    std::vector<std::pair<std::string, DocumentPtr>> templates;
};

// Runs off the main thread, so it touches neither the world nor its log: a failure travels back
// inside the scene document and is logged by `AdvanceBackground`.
ReadResult ReadInBackground(const std::filesystem::path& file, const std::filesystem::path& resourceRoot) {
    ReadResult r;
    try {
        r.scene = std::make_shared<SceneDocument>(SceneDocument::Read(file, SceneDocument::Kind::Scene));
        if (!r.scene->ok()) return r;
        std::vector<std::string> queue = r.scene->TemplatePaths();
        std::set<std::string> seen(queue.begin(), queue.end());
        // The list grows while it is walked, hence the index and the copied path: a push may move
        // the strings. If the scene names A and B, and A names B and C, then B is already in
        // `seen`, C is appended, and the order read is A, B, C.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::string path = queue[i];
            std::error_code ec;
            const auto templateFile = resourceRoot / (path + kFileExtension);
            // Skipped without a message, since this is only reading ahead; the `error_code`
            // overload keeps a failing file check from throwing.
            if (!Resources::IsSafePath(path) || !std::filesystem::is_regular_file(templateFile, ec)) continue;
            auto doc = std::make_shared<SceneDocument>(
                SceneDocument::Read(templateFile, SceneDocument::Kind::Template));
            // A damaged template is read again when it is built, which reports it then.
            if (!doc->ok()) continue;
            for (std::string& inner : doc->TemplatePaths()) {
                if (seen.insert(inner).second) queue.push_back(std::move(inner));
            }
            r.templates.emplace_back(path, std::move(doc));
        }
    } catch (const std::exception& e) {
        // Turns an exception into a failed document, so that it does not come out of `get()` on
        // the main thread and the load ends like one with a damaged file.
        r.scene = std::make_shared<SceneDocument>(
            SceneDocument::Failure(file.string(), SceneDocument::Kind::Scene,
                                   file.string() + ": cannot be read (" + e.what() + ")"));
        r.templates.clear();
    }
    return r;
}

}  // namespace

// One background load. A null `builder` means it is still at the reading stage. Members are
// destroyed in reverse order, so the builder goes before the scene it builds into.
struct SceneManager::Background {
    std::shared_ptr<AsyncOperation> op;
    Target target;
    std::future<ReadResult> reading;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuilder> builder;
};

SceneManager::SceneManager(World& world, Resources& resources, std::filesystem::path scenesDir)
    : world_(world), resources_(resources), scenesDir_(std::move(scenesDir)) {
    resources_.RegisterLoader<Template>({kFileExtension},
                                        [this](const std::filesystem::path& file, const std::string& path) {
                                            return LoadTemplate(file, path);
                                        },
                                        {.reportsOwnErrors = true});
    step_ = world_.frameSteps().switchScene.Fill([this] { AtFrameBoundary(); });
}

SceneManager::~SceneManager() {
    // The loader holds `this`, so it is taken out before the members it uses are gone.
    resources_.RemoveLoader<Template>();
    // Reading threads still at work are waited for as their operations go.
    background_.clear();
}

const BuildList& SceneManager::buildList() {
    // Read once and kept, even when the result is empty; later changes to the file are not picked
    // up.
    if (!buildList_) buildList_ = BuildList::Read(scenesDir_ / kBuildListFile, world_.log());
    return *buildList_;
}

std::optional<SceneManager::Target> SceneManager::Resolve(std::string_view name) {
    const std::string n(name);
    if (!Resources::IsSafePath(name)) {
        world_.log().EngineError("the scene name \"" + n +
                                 "\" leaves the scenes folder; use a scene of the build list");
        return std::nullopt;
    }
    // A scene missing from the build list can still be loaded by name as long as its file exists;
    // its build index is then -1.
    Target t{n, buildList().IndexOf(name), scenesDir_ / (n + kFileExtension)};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(t.file, ec)) {
        world_.log().EngineError("cannot load the scene " + n + ": there is no file " + t.file.string() +
                                 (t.buildIndex >= 0 ? " (the build list names it)" : "") +
                                 "; check the name against the build list");
        return std::nullopt;
    }
    return t;
}

std::optional<SceneManager::Target> SceneManager::Resolve(int buildIndex) {
    // An index outside the list comes back as an empty name, which is what the check below relies
    // on.
    const std::string name = buildList().NameAt(buildIndex);
    if (name.empty()) {
        world_.log().EngineError("there is no scene at build index " + std::to_string(buildIndex) +
                                 ": the build list " + (scenesDir_ / kBuildListFile).string() + " has " +
                                 std::to_string(buildList().size()) + " scenes");
        return std::nullopt;
    }
    return Resolve(name);
}

void SceneManager::LoadScene(std::string_view name) {
    // A second request before the boundary replaces the first, while one that does not resolve
    // leaves the earlier request standing.
    if (auto t = Resolve(name)) immediate_ = std::move(*t);
}

void SceneManager::LoadScene(int buildIndex) {
    if (auto t = Resolve(buildIndex)) immediate_ = std::move(*t);
}

void SceneManager::LoadFirstScene() {
    if (buildList().size() == 0) {
        world_.log().EngineError(
            "the build list " + (scenesDir_ / kBuildListFile).string() +
            " names no scene; list the game's scenes there, the first one starts the game");
        return;
    }
    LoadScene(0);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return StartBackground(Resolve(name), std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return StartBackground(Resolve(buildIndex), buildList().NameAt(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::StartBackground(std::optional<Target> target,
                                                              std::string label) {
    auto op = std::make_shared<AsyncOperation>(std::move(label));
    if (!target) {
        op->Finish(true);
        return op;
    }
    auto b = std::make_unique<Background>();
    b->op = op;
    b->target = std::move(*target);
    // Without threads the reading waits for the frame that asks for it.
    b->reading = std::async(kCanStartThreads ? std::launch::async : std::launch::deferred, ReadInBackground,
                            b->target.file, resources_.root());
    // Files of several loads may be read at the same time, but only the front load is built, so a
    // load whose activation is held back also holds back those queued behind it.
    background_.push_back(std::move(b));
    return op;
}

void SceneManager::AddStartupHook(StartupMoment moment, std::function<void()> hook) {
    if (startupRun_[moment]) {
        hook();
    } else {
        startupHooks_[moment].push_back(std::move(hook));
    }
}

void SceneManager::RunStartupHooks(StartupMoment moment) {
    if (startupRun_[moment]) return;
    // Set before the hooks run: a hook that adds another for the same moment has it run at once,
    // and the list being walked is not changed.
    startupRun_[moment] = true;
    const auto hooks = std::move(startupHooks_[moment]);
    startupHooks_.erase(moment);
    // The hooks' objects are found by comparing the scene's roots before and after, so hooks need
    // not report what they make.
    const std::vector<Transform*> rootsBefore = world_.activeScene().roots();
    for (const auto& hook : hooks)
        hook();
    if (moment != StartupMoment::BeforeFirstScene) return;
    for (Transform* root : world_.activeScene().roots()) {
        if (std::find(rootsBefore.begin(), rootsBefore.end(), root) == rootsBefore.end()) {
            startupObjects_.emplace_back(root->sceneObject());
        }
    }
}

void SceneManager::AtFrameBoundary() {
    if (immediate_) {
        // The request is taken out before loading, so a `LoadScene` call made by a hook or a new
        // object during the load is kept for the next boundary.
        const Target t = std::move(*immediate_);
        immediate_.reset();
        LoadNow(t);
    }
    AdvanceBackground();
}

// The hooks run even if the file then fails to read. They are not run again; their objects wait in
// `startupObjects_` for the first scene that does take over.
void SceneManager::LoadNow(const Target& target) {
    RunStartupHooks(StartupMoment::BeforeFirstScene);
    auto doc =
        std::make_shared<const SceneDocument>(SceneDocument::Read(target.file, SceneDocument::Kind::Scene));
    if (!doc->ok()) {
        world_.log().EngineError(doc->error());
        return;
    }
    auto scene = world_.NewScene(target.name, target.buildIndex);
    SceneBuilder(world_, resources_, *scene, doc).BuildAll();
    Activate(std::move(scene));
}

void SceneManager::AdvanceBackground() {
    if (background_.empty()) return;
    // The load lives on the heap, so this reference holds while hooks or new objects queue further
    // loads.
    Background& b = *background_.front();
    if (!b.builder) {
        // Without threads the reading is deferred and `wait` runs it right here; polling alone
        // would report it as deferred and never as ready.
        if (world_.time().hasFixedDeltaTime() || !kCanStartThreads) b.reading.wait();
        if (b.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        ReadResult read = b.reading.get();
        if (!read.scene->ok()) {
            world_.log().EngineError(read.scene->error());
            b.op->Finish(true);
            background_.pop_front();
            return;
        }
        RunStartupHooks(StartupMoment::BeforeFirstScene);
        for (auto& [path, doc] : read.templates)
            prefetched_.emplace(path, std::move(doc));
        b.scene = world_.NewScene(b.target.name, b.target.buildIndex);
        b.builder = std::make_unique<SceneBuilder>(world_, resources_, *b.scene, read.scene);
        b.op->SetProgress(AsyncOperation::kReadyProgress * kReadingShare);
    }
    if (!b.builder->done()) {
        const bool built = b.builder->Advance(stepsPerFrame_);
        // With half of the building done the share is 0.1 + 0.9 * 0.5 = 0.55, shown as 0.9 * 0.55
        // = 0.495. The cap of 0.899 keeps rounding from showing 0.9 before the scene is built.
        const float share = kReadingShare + (1.0f - kReadingShare) * b.builder->fraction();
        b.op->SetProgress(built ? AsyncOperation::kReadyProgress
                                : std::min(AsyncOperation::kReadyProgress * share, 0.899f));
        // Drops the documents that building did not ask for.
        if (built) prefetched_.clear();
    }
    if (!b.builder->done() || !b.op->allowSceneActivation()) return;
    // Activation comes before `Finish`, so whoever waits on the operation finds the new scene
    // active once it is done.
    Activate(std::move(b.scene));
    b.op->Finish(false);
    background_.pop_front();
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // What the start-up hooks made before the first scene belongs to the first scene: it moves
    // over with the kept objects this once, and goes with the first scene like the rest of it.
    std::vector<SceneObject*> joining;
    // `exchange` empties the list, so later scene changes find nothing to move. Objects already
    // destroyed give null, and those marked to survive by their own choice are skipped so that the
    // loop below does not clear their mark.
    for (const Ref<SceneObject>& ref : std::exchange(startupObjects_, {})) {
        SceneObject* o = ref.Get();
        if (o == nullptr || o->survivesSceneChanges()) continue;
        o->SetSurvivesSceneChanges(true);
        joining.push_back(o);
    }
    world_.ReplaceActiveScene(std::move(scene));
    for (SceneObject* o : joining)
        o->SetSurvivesSceneChanges(false);
    // Set before the hooks, so they already see `firstSceneLoaded()` as true.
    firstSceneLoaded_ = true;
    RunStartupHooks(StartupMoment::AfterFirstScene);
}

std::shared_ptr<Template> SceneManager::LoadTemplate(const std::filesystem::path& file,
                                                     const std::string& path) {
    // The stack holds the templates whose builds are under way, outermost first. If A holds B and
    // B holds A, the inner request for A finds it there and reports "A > B > A" instead of
    // recursing without end.
    if (std::find(templatesBeingBuilt_.begin(), templatesBeingBuilt_.end(), path) !=
        templatesBeingBuilt_.end()) {
        std::string chain;
        for (const auto& p : templatesBeingBuilt_)
            chain += p + " > ";
        world_.log().EngineError(file.string() + ": the template holds an instance of itself (" + chain +
                                 path + "); the inner instance is left out");
        return nullptr;
    }
    DocumentPtr doc;
    if (auto it = prefetched_.find(path); it != prefetched_.end()) {
        // A prefetched document serves one load and is then gone; a later load of the same path
        // reads the file.
        doc = std::move(it->second);
        prefetched_.erase(it);
    } else {
        doc = std::make_shared<const SceneDocument>(SceneDocument::Read(file, SceneDocument::Kind::Template));
    }
    if (!doc->ok()) {
        world_.log().EngineError(doc->error());
        return nullptr;
    }
    templatesBeingBuilt_.push_back(path);
    // Built into the holder scene of `Resources`, not into the active scene.
    SceneBuilder builder(world_, resources_, resources_.templateHolder(), doc);
    builder.BuildAll();
    templatesBeingBuilt_.pop_back();
    const auto roots = builder.roots();
    if (roots.empty()) return nullptr;
    return std::make_shared<Template>(path, *roots.front());
}

bool SceneManager::SaveScene(const Scene& scene, std::string_view name) {
    if (!Resources::IsSafePath(name)) {
        world_.log().EngineError("cannot save a scene as \"" + std::string(name) +
                                 "\": the name leaves the scenes folder; use a plain scene name");
        return false;
    }
    const auto file = scenesDir_ / (std::string(name) + kFileExtension);
    return SceneWriter::SaveText(file, SceneWriter(world_).WriteScene(scene), world_.log());
}

bool SceneManager::SaveTemplate(const SceneObject& root, std::string_view resourcePath) {
    if (!Resources::IsSafePath(resourcePath)) {
        world_.log().EngineError("cannot save a template as \"" + std::string(resourcePath) +
                                 "\": the path leaves the resource folder; use a path inside it");
        return false;
    }
    // Same root and extension as the reading side uses, so the saved file is found again under the
    // same resource path.
    const auto file = resources_.root() / (std::string(resourcePath) + kFileExtension);
    return SceneWriter::SaveText(file, SceneWriter(world_).WriteTemplate(root), world_.log());
}

}  // namespace platform
