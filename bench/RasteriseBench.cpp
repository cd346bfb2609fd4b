// Drawing the start scene's vector pictures: the map's 2048 x 1024 background (drawn in bands on
// several threads) and one of its play buttons, from the committed art. Processor time is the
// figure to watch on two cores, where the bands' threads share the cores with the GL driver's
// start-up; wall time shows what the bands buy with cores to spare.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "platform/render/Sprite.h"

namespace {

std::shared_ptr<platform::Sprite> Art(const char* path) {
    std::ifstream in(std::string(DRESSUP_ASSETS_DIR) + "/Resources/Art/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return platform::Sprite::FromSvg(path, text.str());
}

void BM_MapBackground(benchmark::State& state) {
    const auto sprite = Art("Backgrounds/Map/Background_Town.svg");
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite->Rasterise(2048, 1024));
}
BENCHMARK(BM_MapBackground)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same in one piece, for what the bands cost and buy: a drawing that sets
// preserveAspectRatio is never banded.
void BM_MapBackgroundInOnePiece(benchmark::State& state) {
    std::ifstream in(std::string(DRESSUP_ASSETS_DIR) + "/Resources/Art/Backgrounds/Map/Background_Town.svg");
    std::ostringstream text;
    text << in.rdbuf();
    std::string svg = text.str();
    svg.insert(svg.find("<svg ") + 5, "preserveAspectRatio=\"xMidYMid meet\" ");
    const auto sprite = platform::Sprite::FromSvg("one piece", svg);
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite->Rasterise(2048, 1024));
}
BENCHMARK(BM_MapBackgroundInOnePiece)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_MapPlayButton(benchmark::State& state) {
    const auto sprite = Art("Map/Map_ButtonPlay_Character2_Normal.svg");
    for (auto _ : state)
        benchmark::DoNotOptimize(sprite->Rasterise(152, 152));
}
BENCHMARK(BM_MapPlayButton)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
