// Loading a scene of 2,000 objects from its file: 200 roots of ten objects each, every object
// with two components whose fields hold numbers, text, a colour, an enumeration, a list and a
// reference to another object of the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/app/Modules.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"

namespace {

using namespace platform;

enum class Layer { Back, Middle, Front };
constexpr auto EnumMembers(Layer) {
    return std::to_array<EnumMember<Layer>>(
        {{"Back", Layer::Back}, {"Middle", Layer::Middle}, {"Front", Layer::Front}});
}

class Look final : public ComponentClass<Look, Behaviour> {
  public:
    std::string sprite;
    Color tint;
    Layer layer = Layer::Back;
    int order = 0;
    static void DeclareFields(Fields<Look>& f) {
        f.Add("sprite", &Look::sprite)
            .Add("tint", &Look::tint)
            .Add("layer", &Look::layer)
            .Add("order", &Look::order);
    }
};

class Mover final : public ComponentClass<Mover, Behaviour> {
  public:
    float speed = 0;
    std::vector<Vector3> path;
    Ref<Transform> follow;
    static void DeclareFields(Fields<Mover>& f) {
        f.Add("speed", &Mover::speed).Add("path", &Mover::path).Add("follow", &Mover::follow);
    }
};

constexpr int kRoots = 200;
constexpr int kPerRoot = 10;

std::string ObjectText(int root, int index) {
    const int id = root * kPerRoot + index;
    std::string s =
        R"({"name": "Item )" + std::to_string(id) + R"(", "id": )" + std::to_string(id) +
        R"(, "transform": {"position": [)" + std::to_string(index * 0.5) + ", " + std::to_string(root) +
        R"(, 0], "rotation": [0, 0, 15]}, "components": [)" +
        R"({"type": "Look", "fields": {"sprite": "Items/Hat", "tint": "#FF8000FF", "layer": "Front", "order": )" +
        std::to_string(index) + "}}, " +
        R"({"type": "Mover", "fields": {"speed": 1.5, "path": [[0, 0, 0], [1, 2, 0]], "follow": {"ref": )" +
        std::to_string(root * kPerRoot) + "}}}]";
    if (index + 1 < kPerRoot) s += R"(, "children": [)" + ObjectText(root, index + 1) + "]";
    return s + "}";
}

class BenchWorld {
  public:
    BenchWorld()
        : assets_(std::filesystem::temp_directory_path() /
                  ("dressup-bench-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(assets_ / "Scenes");
        std::ofstream file(assets_ / "Scenes" / "Crowd.json");
        file << R"({"objects": [)";
        for (int r = 0; r < kRoots; ++r)
            file << (r > 0 ? ",\n" : "") << ObjectText(r, 0);
        file << "]}\n";
        file.close();

        WorldSettings settings;
        settings.seedFromClock = false;
        settings.fixedDeltaTime = 1.0f / 60.0f;
        world_ = std::make_unique<World>(settings);
        ModuleSettings modules;
        modules.assetsDir = assets_;
        InstallModules(*world_, modules);
        world_->componentTypes().Register<Look>();
        world_->componentTypes().Register<Mover>();
    }
    ~BenchWorld() {
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(assets_, ec);
    }

    World& world() { return *world_; }
    std::filesystem::path file() const { return assets_ / "Scenes" / "Crowd.json"; }

  private:
    std::filesystem::path assets_;
    std::unique_ptr<World> world_;
};

// Reading, parsing and building the objects of the file into a scene that is not live yet.
void BM_SceneFromFile(benchmark::State& state) {
    BenchWorld b;
    Resources& resources = b.world().GetService<Resources>();
    for (auto _ : state) {
        auto doc =
            std::make_shared<const SceneDocument>(SceneDocument::Read(b.file(), SceneDocument::Kind::Scene));
        auto scene = b.world().NewScene("Crowd");
        SceneBuilder(b.world(), resources, *scene, doc).BuildAll();
        benchmark::DoNotOptimize(scene->objectCount());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = kRoots * kPerRoot;
}
BENCHMARK(BM_SceneFromFile)->Unit(benchmark::kMillisecond);

// The whole change of scene at once: the frame that loads the file, swaps the scene in, wakes
// and enables the 2,000 new objects and destroys the 2,000 of the scene before.
void BM_LoadSceneAtOnce(benchmark::State& state) {
    BenchWorld b;
    SceneManager& scenes = b.world().GetService<SceneManager>();
    for (auto _ : state) {
        scenes.LoadScene("Crowd");
        b.world().Step();
    }
    state.counters["objects"] = kRoots * kPerRoot;
}
BENCHMARK(BM_LoadSceneAtOnce)->Unit(benchmark::kMillisecond);

// Only the parse, which a background load does off the main thread.
void BM_ParseSceneFile(benchmark::State& state) {
    BenchWorld b;
    for (auto _ : state) {
        auto doc = SceneDocument::Read(b.file(), SceneDocument::Kind::Scene);
        benchmark::DoNotOptimize(doc.ok());
    }
}
BENCHMARK(BM_ParseSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
