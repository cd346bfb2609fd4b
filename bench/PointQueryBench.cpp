// Point queries over 5,000 colliders (boxes, circles and polygons on a grid, overlapping their
// neighbours): the first hit and all hits at random points, in a world where nothing moves, and
// in one where a collider moves before every query (the transforms are read again each time).
#include <benchmark/benchmark.h>

#include <random>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using namespace platform;

// With 100 columns, 5,000 colliders fill 50 rows, one world unit apart, and the random points are
// drawn over that same 100 by 50 area.
constexpr int kColliders = 5000;
constexpr int kColumns = 100;

struct Scene {
    World world{[] {
        WorldSettings s;
        s.seedFromClock = false;
        s.fixedDeltaTime = 1.0f / 60.0f;
        return s;
    }()};
    // Member initialisers run in declaration order, so world has to stay above physics, which is
    // created from it.
    Physics2D& physics = world.AddService<Physics2D>(world);
    std::vector<Transform*> transforms;
    std::vector<Vector2> points;

    Scene() {
        for (int i = 0; i < kColliders; ++i) {
            SceneObject& o = world.CreateObject("Item" + std::to_string(i));
            // The integer division picks the row: item 250 sits at (50, 2).
            o.transform().SetPosition(
                {static_cast<float>(i % kColumns), static_cast<float>(i / kColumns), 0});
            // Each shape is wider than the one-unit spacing (box 1.5, circle and triangle 1.6), so
            // a point can lie in several colliders at once.
            switch (i % 3) {
                case 0:
                    o.AddComponent<BoxCollider2D>().SetSize({1.5f, 1.5f});
                    break;
                case 1:
                    o.AddComponent<CircleCollider2D>().SetRadius(0.8f);
                    break;
                default:
                    o.AddComponent<PolygonCollider2D>().SetPoints({{-0.8f, -0.8f}, {0.8f, -0.8f}, {0, 0.8f}});
            }
            transforms.push_back(&o.transform());
        }
        // The fixed seed gives the three benchmarks the same points, so their times can be
        // compared.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0.0f, kColumns);
        std::uniform_real_distribution<float> y(0.0f, static_cast<float>(kColliders / kColumns));
        for (int i = 0; i < 4096; ++i)
            points.push_back({x(rng), y(rng)});
        // Done while the scene is set up, so the timed loops do not pay for taking in the 5,000
        // initial placements.
        physics.SyncTransforms();
    }
};

void BM_FirstHit(benchmark::State& state) {
    Scene scene;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.physics.OverlapPoint(scene.points[i++ % scene.points.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstHit);

void BM_AllHits(benchmark::State& state) {
    Scene scene;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.physics.OverlapPointAll(scene.points[i++ % scene.points.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllHits);

void BM_AllHitsAfterOneColliderMoved(benchmark::State& state) {
    Scene scene;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index advances only in the query below, so the move and the query of one pass share
        // the same i; each list wraps at its own length, 5,000 transforms and 4,096 points.
        Transform& moved = *scene.transforms[i % scene.transforms.size()];
        moved.SetPosition(moved.position() + Vector3{(i % 2 == 0) ? 0.01f : -0.01f, 0, 0});
        benchmark::DoNotOptimize(scene.physics.OverlapPointAll(scene.points[i++ % scene.points.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllHitsAfterOneColliderMoved);

}  // namespace
