// One frame of the loop over many objects, each with three components: one that moves its object
// every frame, one that only looks in its late tick, and one with no frame hooks at all.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

class Drifter final : public ComponentClass<Drifter, Behaviour> {
  public:
    void Update() override { transform().Translate({0.01f * world().time().deltaTime(), 0, 0}); }
};

class Watcher final : public ComponentClass<Watcher, Behaviour> {
  public:
    float seen = 0;
    void LateUpdate() override { seen += transform().position().x; }
};

class Tag final : public ComponentClass<Tag, Behaviour> {
  public:
    int value = 0;
};

void BM_FrameOverObjects(benchmark::State& state) {
    WorldSettings settings;
    settings.seedFromClock = false;
    settings.fixedDeltaTime = 1.0f / 60.0f;
    World world(settings);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.CreateObject("Object" + std::to_string(i));
        o.transform().SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        o.AddComponent<Drifter>();
        o.AddComponent<Watcher>();
        o.AddComponent<Tag>();
    }
    world.Step();  // the first frame runs every Start
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["objects"] = count;
}
BENCHMARK(BM_FrameOverObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
