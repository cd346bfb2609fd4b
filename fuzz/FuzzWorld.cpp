/*
 * Builds a scratch folder tree and one long-lived world on top of it, and gives the fuzz targets
 * helpers for files, settings and failing. The constructor makes the folders and links the assets
 * first, then creates the world and installs the modules and the game into it. Begin clears the
 * log and the scratch folder between inputs, while the world and the assets folder carry over from
 * one input to the next.
 */
#include "FuzzWorld.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Game.h"
#include "platform/app/Modules.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "dressup-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder under " + pattern);
    return pattern;
}

// Links every entry of a folder into another, except the names given.
void LinkEntries(const fs::path& from, const fs::path& into, std::initializer_list<std::string_view> except) {
    fs::create_directories(into);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        if (std::find(except.begin(), except.end(), name) != except.end()) continue;
        fs::create_symlink(e.path(), into / name);
    }
}

}  // namespace

FuzzWorld& FuzzWorld::Shared() {
    static FuzzWorld shared;
    return shared;
}

FuzzWorld::FuzzWorld() : root_(MakeRoot()), assets_(root_ / "assets"), scratch_(root_ / "scratch") {
    // No window and no sound card: the offscreen driver still draws every frame.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    LinkAssets(platform::ModuleSettings{}.assetsDir);
    fs::create_directories(scratch_);
    world_ = std::make_unique<platform::World>(Settings());
    // Attached before the modules go in, so that what they log while installing is captured too.
    world_->log().AddSink(log_);
    platform::ModuleSettings modules = platform::ModuleSettings::Headless();
    modules.assetsDir = assets_;
    modules.dataDir = root_ / "data";
    platform::InstallModules(*world_, modules);
    game::InstallGame(*world_);
}

FuzzWorld::~FuzzWorld() {
    // The world goes first, while the folders it was given still exist.
    world_.reset();
    std::error_code ec;
    // Symbolic links are removed without being followed, so the game's own content stays.
    fs::remove_all(root_, ec);
}

void FuzzWorld::LinkAssets(const fs::path& from) {
    // Scenes and Resources become real folders filled with links, so new files can be added there
    // without landing in the game's content. Texts starts out empty.
    LinkEntries(from, assets_, {"Scenes", "Resources"});
    LinkEntries(from / "Scenes", assets_ / "Scenes", {});
    LinkEntries(from / "Resources", assets_ / "Resources", {"Texts"});
    fs::create_directories(assets_ / "Resources" / "Texts");
    fs::create_directories(assets_ / "Resources" / "Fuzz");
}

void FuzzWorld::Begin() {
    log_->Clear();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(scratch_, ec))
        fs::remove_all(e.path(), ec);
}

// Counts since the last Begin; callers compare the number before and after a step.
std::size_t FuzzWorld::errorLines() const {
    return static_cast<std::size_t>(
        std::count_if(log_->lines().begin(), log_->lines().end(),
                      [](const auto& l) { return l.level == platform::LogLevel::Error; }));
}

// A view, not a copy: it is valid only as long as data is.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

platform::WorldSettings Settings() {
    platform::WorldSettings s;
    s.seedFromClock = false;
    s.seed = 1;
    s.fixedDeltaTime = 1.0f / 60.0f;
    s.screen = {320, 240, 96.0f};
    return s;
}

platform::SceneObject& AddMainCamera(platform::World& world) {
    platform::SceneObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(platform::Camera::kMainCameraTag);
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>();
    return camera;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    // Aborting runs no destructors, so the scratch folder stays on disk.
    std::abort();
}

}  // namespace fuzz
