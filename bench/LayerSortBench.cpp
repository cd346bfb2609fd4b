// The layer controller's re-sort over many elements: the height sort alone (and, for comparison,
// the same order found by adjacent passes), the whole refresh (sort, adoption search, numbering),
// and one plain visit to every element, the floor under any refresh. Heights repeat, so that ties
// are common.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"

namespace {

using namespace platform;
using game::LayerController;
using game::LayerElement;

// A world with this many elements, one sprite each, in three groups, listed by a controller.
class LayerScene {
  public:
    explicit LayerScene(int count) : world_(Settings()) {
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world_.CreateObject("Element" + std::to_string(i));
            o.AddComponent<SpriteRenderer>().sortingOrder = i % 3;
            o.AddComponent<LayerElement>().sortLayer = static_cast<int>(random_() % 3);
        }
        DealHeights();
        world_.Step();  // every element records its sprite; there is no controller to join yet
        controller_ = &world_.CreateObject("Layers").AddComponent<LayerController>();
        for (LayerElement* e : world_.FindObjectsOfType<LayerElement>())
            controller_->list_LayerElements.emplace_back(e);
        created_ = controller_->list_LayerElements;
    }

    LayerController& controller() { return *controller_; }
    LayerController::ElementList& list() { return controller_->list_LayerElements; }

    // The list back in the order the elements were made (their order in memory), at new heights.
    void DealHeights() {
        for (LayerElement* e : world_.FindObjectsOfType<LayerElement>()) {
            e->transform().SetPosition({0, static_cast<float>(random_() % 1000) * 0.01f, 0});
            benchmark::DoNotOptimize(e->transform().position());  // the world place is worked out now
        }
        if (controller_ != nullptr) list() = created_;
    }
    // The list in a random order, as after elements have moved about for a while.
    void Shuffle() { std::shuffle(list().begin(), list().end(), random_); }

  private:
    static WorldSettings Settings() {
        WorldSettings s;
        s.seedFromClock = false;
        s.fixedDeltaTime = 1.0f / 60.0f;
        return s;
    }

    World world_;
    std::mt19937 random_{7};
    LayerController* controller_ = nullptr;
    LayerController::ElementList created_;
};

void BM_SortByHeight(benchmark::State& state) {
    LayerScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.DealHeights();
        state.ResumeTiming();
        LayerController::SortByHeight(scene.list());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

// The same result by adjacent passes, as many as there are elements, over heights read once.
void SortByAdjacentPasses(LayerController::ElementList& elements) {
    std::vector<std::pair<float, Ref<LayerElement>>> keyed;
    for (Ref<LayerElement>& e : elements)
        keyed.emplace_back(e->transform().position().y, std::move(e));
    for (std::size_t pass = 0; pass < keyed.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < keyed.size(); ++i) {
            if (keyed[i].first < keyed[i + 1].first) std::swap(keyed[i], keyed[i + 1]);
        }
    }
    for (std::size_t i = 0; i < keyed.size(); ++i)
        elements[i] = std::move(keyed[i].second);
}

void BM_SortByAdjacentPasses(benchmark::State& state) {
    LayerScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.DealHeights();
        state.ResumeTiming();
        SortByAdjacentPasses(scene.list());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ManualLayerRefresh(benchmark::State& state) {
    LayerScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.Shuffle();
        state.ResumeTiming();
        scene.controller().ManualLayerRefresh();
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_VisitEveryElement(benchmark::State& state) {
    LayerScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.Shuffle();
        state.ResumeTiming();
        int order = 0;
        for (const Ref<LayerElement>& e : scene.list())
            e->SetTemp__OrderInLayer(order += 100);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

#define LAYER_SIZES Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity()
BENCHMARK(BM_SortByHeight)->LAYER_SIZES;
BENCHMARK(BM_SortByAdjacentPasses)->LAYER_SIZES;
BENCHMARK(BM_ManualLayerRefresh)->LAYER_SIZES;
BENCHMARK(BM_VisitEveryElement)->LAYER_SIZES;

}  // namespace
