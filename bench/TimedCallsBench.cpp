// Timed calls: n one-shot calls, scheduled in a scrambled order of due times, all falling due in
// the next frame and run there, earliest first. The cost should grow as n log n.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

class Counter final : public ComponentClass<Counter, Behaviour> {
  public:
    long long calls = 0;
    void Count() { ++calls; }
};

void BM_TimedCallsFallingDueInOneFrame(benchmark::State& state) {
    WorldSettings settings;
    settings.seedFromClock = false;
    settings.fixedDeltaTime = 1.0f;
    World world(settings);
    auto& counter = world.CreateObject("Counter").AddComponent<Counter>();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // A multiplicative scramble of 0..count-1 spreads the due times over the frame.
            const float delay = static_cast<float>((i * 7919) % count) / static_cast<float>(count);
            counter.Invoke(&Counter::Count, delay);
        }
        world.Step();
    }
    benchmark::DoNotOptimize(counter.calls);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_TimedCallsFallingDueInOneFrame)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
