#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/BuildList.h"

namespace platform {

class Resources;
class SceneDocument;
class Template;

// The two moments of start-up at which services are set up.
enum class StartupMoment {
    BeforeFirstScene,  // once, before the first scene is built; objects made then join that scene
    AfterFirstScene,   // once, right after the first scene has taken over (its objects awake and enabled)
};

// Loads scenes from their files (`<scenes folder>/<name>.json`), by name or by build index, at
// once or in the background. Either way the new scene replaces the active one at a frame
// boundary: the old scene's objects get their disable and destroy steps, except the root objects
// marked to survive, which move into the new scene. Also reads template files for the resource
// folder, and writes scenes and templates back.
//
// Background loads read and parse their files on another thread, then build the objects on the
// main thread a share per frame. With a fixed frame time (tests, scripted runs) each frame waits
// for the reading, so a load takes the same number of frames on every run.
class SceneManager final : public WorldService {
  public:
    static constexpr std::size_t kDefaultStepsPerFrame = 250;

    SceneManager(World& world, Resources& resources, std::filesystem::path scenesDir);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    const std::filesystem::path& scenesDir() const { return scenesDir_; }
    // The build list (`BuildList.json` in the scenes folder), read on first use.
    const BuildList& buildList();
    int sceneCountInBuildSettings() { return buildList().size(); }

    // The scene replaces the active one at the next frame boundary. An unknown scene gives an
    // error line and changes nothing; so does a file that cannot be read.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Starts a background load. An unknown scene gives an error line and an operation that is
    // already done and failed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // The first scene of the build list, at the next frame boundary: how the program starts.
    void LoadFirstScene();

    Scene& activeScene() const { return world_.activeScene(); }

    // Runs a hook at its start-up moment; a hook added after its moment has passed runs at once.
    void AddStartupHook(StartupMoment moment, std::function<void()> hook);
    // Whether a scene has been loaded and taken over since the program started.
    bool firstSceneLoaded() const { return firstSceneLoaded_; }

    // Writes a scene to `<scenes folder>/<name>.json`, or an object tree to a template file in the
    // resource folder, atomically. False with an error line when the path or the write fails.
    bool SaveScene(const Scene& scene, std::string_view name);
    bool SaveTemplate(const SceneObject& root, std::string_view resourcePath);

    // How many building steps (objects, components, field sets) a background load takes per frame.
    void SetStepsPerFrame(std::size_t steps) { stepsPerFrame_ = steps > 0 ? steps : 1; }

  private:
    struct Target {
        std::string name;
        int buildIndex = -1;
        std::filesystem::path file;
    };
    struct Background;

    std::optional<Target> Resolve(std::string_view name);
    std::optional<Target> Resolve(int buildIndex);
    std::shared_ptr<AsyncOperation> StartBackground(std::optional<Target> target, std::string label);
    void AtFrameBoundary();
    void LoadNow(const Target& target);
    void AdvanceBackground();
    void Activate(std::unique_ptr<Scene> scene);
    void RunStartupHooks(StartupMoment moment);
    std::shared_ptr<Template> LoadTemplate(const std::filesystem::path& file, const std::string& path);

    World& world_;
    Resources& resources_;
    std::filesystem::path scenesDir_;
    std::optional<BuildList> buildList_;
    std::optional<Target> immediate_;
    std::deque<std::unique_ptr<Background>> background_;
    std::map<StartupMoment, std::vector<std::function<void()>>> startupHooks_;
    std::map<StartupMoment, bool> startupRun_;
    // Root objects made by the before-first-scene hooks, waiting to join the first scene.
    std::vector<Ref<SceneObject>> startupObjects_;
    bool firstSceneLoaded_ = false;
    std::vector<std::string> templatesBeingBuilt_;
    std::map<std::string, std::shared_ptr<const SceneDocument>, std::less<>> prefetched_;
    std::size_t stepsPerFrame_ = kDefaultStepsPerFrame;
    HookBinding step_;
};

}  // namespace platform
