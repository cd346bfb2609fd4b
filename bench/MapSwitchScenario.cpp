// The switch between the home map and Mia's dressing scene as a child makes it, round after round:
// the map's play button (the scene loader's background load, its bar filling frame by frame, the
// switch at the ready point) until the dressing scene has run its first frame; then the menu
// button (the map loaded at once) until the map has run its first frame with Mia dressed in her
// saved outfit. Prints the median and the slowest of each switch over the rounds, and the frames
// the background load took. Run it in a window under xvfb-run, or with --headless.
//     bench_map_switch [--rounds 10] [--headless]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "flow/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Steps until the named scene is active and has run a frame; gives the time of each frame.
std::vector<double> StepUntilActive(platform::World& world, const std::string& scene) {
    std::vector<double> frames;
    const auto step = [&] {
        const auto start = Clock::now();
        world.Step();
        frames.push_back(Ms(Clock::now() - start));
    };
    do {
        step();
    } while (world.activeScene().name() != scene && frames.size() < 10000);
    step();  // its first frame
    return frames;
}

std::string Listed(const std::vector<double>& ms) {
    std::string text;
    for (double v : ms)
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(v + 0.5));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 10;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--headless") {
            headless = true;
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--headless]\n", argv[0]);
            return 2;
        }
    }
    std::random_device rd;
    const auto data = std::filesystem::temp_directory_path() / ("bench-map-" + std::to_string(rd()));
    {
        bench::GameStage stage(headless, data);
        platform::World& world = stage.world;
        game::JsonData::Save(
            (data / game::Character::kOutfitFolder / "Character1").string(),
            game::CharacterSavedParams{{{"Hair_Long_Honey"}, {"Dress_Sundress_Flowers_Sky"}}});

        auto& scenes = world.GetService<platform::SceneManager>();
        scenes.LoadScene("Map");
        for (int i = 0; i < 30; ++i)
            world.Step();

        std::vector<double> toDressing, toMap;
        std::vector<double> loadFrames, mapFrames;
        for (int round = 0; round < rounds; ++round) {
            auto start = Clock::now();
            game::SceneLoader::instance->LoadScene("Game_Character1");
            loadFrames = StepUntilActive(world, "Game_Character1");
            toDressing.push_back(Ms(Clock::now() - start));
            for (int i = 0; i < 30; ++i)
                world.Step();

            start = Clock::now();
            scenes.LoadScene("Map");
            mapFrames = StepUntilActive(world, "Map");
            toMap.push_back(Ms(Clock::now() - start));
            for (int i = 0; i < 30; ++i)
                world.Step();
        }
        const FrameTimes dressing = FrameTimes::Of(toDressing);
        const FrameTimes map = FrameTimes::Of(toMap);
        auto& render = world.GetService<platform::RenderService>();
        std::printf("map <-> Game_Character1, %d rounds, renderer %s%s\n", rounds,
                    render.driverName().c_str(), render.headless() ? " (offscreen)" : "");
        std::printf("map -> dressing  median %7.1f ms  max %7.1f ms   last round's frames (ms): %s\n",
                    dressing.median, dressing.max, Listed(loadFrames).c_str());
        std::printf("dressing -> map  median %7.1f ms  max %7.1f ms   last round's frames (ms): %s\n",
                    map.median, map.max, Listed(mapFrames).c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
