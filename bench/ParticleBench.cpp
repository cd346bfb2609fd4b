// 5,000 live particles: ten looping emitters of 500 each, spread over the view, with gravity,
// drag, turning, and size and colour changing over their life. One case times the simulation
// alone (a world without drawing), the other a whole frame drawn headless with the particles'
// sprite (one atlas picture, so the draw cost is the triangles). Both report particles a second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app/Modules.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ParticleModule.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderService.h"

namespace {

using namespace platform;

constexpr int kEmitters = 10;
constexpr int kPerEmitter = 500;

std::shared_ptr<Sprite> Spark() {
    return Sprite::FromSvg("spark",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                           "<circle cx='16' cy='16' r='14' fill='#ffd23f' stroke='#7a4b00' stroke-width='2'/>"
                           "</svg>");
}

// Sets the emitters in a row 1.8 units apart, from x = -8 to x = 8.2, all sharing the one sprite.
void AddEmitters(World& world, const std::shared_ptr<Sprite>& sprite) {
    for (int i = 0; i < kEmitters; ++i) {
        SceneObject& o = world.CreateObject("Emitter" + std::to_string(i));
        o.transform().SetPosition({-8.0f + 1.8f * static_cast<float>(i), 0, 0});
        // The object stays inactive until every field below is set, so the emitter is never
        // switched on half configured.
        o.SetActive(false);
        auto& p = o.AddComponent<ParticleSystem>();
        p.looping = true;
        p.maxParticles = kPerEmitter;
        p.startLifetime = {2.0f, 2.0f};
        // 250 a second, each living exactly 2 seconds, balances at 500, which is also the cap, so
        // the load holds steady while frames are timed.
        p.rateOverTime = kPerEmitter / 2.0f;
        // The burst at time 0 asks for the full 500, so the emitter need not spend two seconds
        // filling up.
        p.bursts = {{0.0f, kPerEmitter, 1, 0.01f}};
        p.startSpeed = {1.0f, 4.0f};
        p.startSize = {0.2f, 0.5f};
        p.angularVelocity = {-180.0f, 180.0f};
        p.gravity = {0.0f, -3.0f};
        p.drag = 0.2f;
        p.sizeOverLifetime = {1.0f, 0.3f};
        p.colorOverLifetime = {Color::white(), Color(1, 1, 1, 0)};
        p.sprite = sprite;
        o.SetActive(true);
    }
}

// Counts what is really alive, as a check on the nominal 5,000 that the item rate is worked out
// from.
int LiveParticles(World& world) {
    int live = 0;
    for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>())
        live += p->particleCount();
    return live;
}

// A fixed step makes each frame advance the particles by the same 1/60 s, however long the frame
// took to compute.
WorldSettings Fixed() {
    WorldSettings s;
    s.seedFromClock = false;
    s.fixedDeltaTime = 1.0f / 60.0f;
    return s;
}

void BM_ParticlesSimulated(benchmark::State& state) {
    World world(Fixed());
    InstallParticleModule(world);
    AddEmitters(world, Spark());
    // The first frame runs before the timed loop, which keeps its one-off work out of the result.
    world.Step();
    for (auto _ : state)
        world.Step();
    state.counters["live"] = LiveParticles(world);
    state.SetItemsProcessed(state.iterations() * kEmitters * kPerEmitter);
}
BENCHMARK(BM_ParticlesSimulated)->Unit(benchmark::kMicrosecond);

// The library may call this several times while it settles on an iteration count; each call builds
// a new world and deletes the data folder at the end.
void BM_ParticlesSimulatedAndDrawn(benchmark::State& state) {
    World world(Fixed());
    const auto data = std::filesystem::temp_directory_path() / "dressup-bench-particles";
    ModuleSettings modules = ModuleSettings::Headless();
    modules.dataDir = data;
    InstallModules(world, modules);
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.transform().SetPosition({0, 0, -10});
    // Half the view's height, so the camera shows 12 units from top to bottom.
    cam.AddComponent<Camera>().orthographicSize = 6;
    AddEmitters(world, Spark());
    world.Step();
    for (auto _ : state)
        world.Step();
    state.counters["live"] = LiveParticles(world);
    // Drawing figures come from the last frame alone, not an average over the run.
    state.counters["drawn"] = world.GetService<RenderService>().lastFrame().itemsDrawn;
    state.counters["drawCalls"] = world.GetService<RenderService>().lastFrame().drawCalls;
    state.SetItemsProcessed(state.iterations() * kEmitters * kPerEmitter);
    // With an error code passed in, a folder that can't be deleted doesn't throw and end the
    // benchmark.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_ParticlesSimulatedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
