// One frame of the tween scheduler over many running tweens: world moves of objects under a
// parent, local moves and scales, spread evenly, all far from their end so every frame does the
// same work.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/TweenScheduler.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

WorldSettings FixedFrames() {
    WorldSettings settings;
    settings.seedFromClock = false;
    settings.fixedDeltaTime = 1.0f / 60.0f;
    return settings;
}

void StartTween(TweenScheduler& tweens, Transform& t, int i) {
    constexpr float kLong = 1e6f;  // never ends while the benchmark runs
    const auto f = static_cast<float>(i % 100);
    switch (i % 3) {
        case 0:
            tweens.Move(t, {f, -f, 0}, kLong).SetEase(Ease::OutQuad);
            break;
        case 1:
            tweens.MoveLocal(t, {-f, f, 0}, kLong).SetEase(Ease::Linear);
            break;
        default:
            tweens.Scale(t, 2.0f, kLong).SetEase(Ease::OutElastic);
            break;
    }
}

void BM_AdvanceTweens(benchmark::State& state) {
    World world(FixedFrames());
    auto& tweens = world.AddService<TweenScheduler>(world);
    const auto count = static_cast<int>(state.range(0));
    // Objects sit under a few parents, as items sit in panel cells.
    Transform* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) parent = &world.CreateObject("Cell" + std::to_string(i)).transform();
        SceneObject& o = world.CreateObject("Item" + std::to_string(i), parent);
        StartTween(tweens, o.transform(), i);
    }
    world.Step();
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["tweens"] = static_cast<double>(tweens.runningCount());
}
BENCHMARK(BM_AdvanceTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame loop with no tweens, to tell the scheduler's share from the frame's own.
void BM_EmptyFrame(benchmark::State& state) {
    World world(FixedFrames());
    world.AddService<TweenScheduler>(world);
    for (auto _ : state)
        world.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
