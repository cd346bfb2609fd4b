// Game_Character1 as the game runs it: the start-up services, the scene loaded from its file, then
// frames of play at a fixed frame time while a child opens the dress panel, drags a dress onto
// Mia and taps a top (bonus targets wander, the timer runs, the banner shows). Prints the load
// time and the frame times (mean, median, 99th percentile), whole and split into the drawing and
// the rest of the frame. Run it in a window under xvfb-run, or with --headless; `taskset -c 0,1`
// keeps it to two cores.
//     bench_dressing [--frames 600] [--headless]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "platform/core/Camera.h"
#include "platform/core/Hook.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Vector2;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The screen point of an object of the scene, or the middle of the screen.
Vector2 ScreenPointOf(platform::World& world, const char* name) {
    platform::SceneObject* o = world.FindObject(name);
    platform::Camera* camera = world.mainCamera();
    if (o == nullptr || camera == nullptr) return {640, 360};
    const platform::Vector3 p = camera->WorldToScreenPoint(o->transform().position());
    return {p.x, p.y};
}

// What the child does, frame by frame: a tap on the dress button, a drag of a dress from its
// cell to the figure's chest, a tap on a top.
class Child {
  public:
    void Play(platform::World& world, int frame) {
        platform::Input& input = world.input();
        switch (frame) {
            case 60:
                input.QueuePointerDown(0, ScreenPointOf(world, "Button_Dress"));
                return;
            case 62:
                input.QueuePointerUp(0, ScreenPointOf(world, "Button_Dress"));
                return;
            case 150:
                dragFrom_ = ScreenPointOf(world, "Dress_Pinafore_Checks_Mint");
                dragTo_ = ScreenPointOf(world, "Slot_Dress");
                input.QueuePointerDown(0, dragFrom_);
                return;
            case 200:
                input.QueuePointerUp(0, dragTo_);
                return;
            case 400:
                input.QueuePointerDown(0, ScreenPointOf(world, "Button_Tshirt"));
                return;
            case 402:
                input.QueuePointerUp(0, ScreenPointOf(world, "Button_Tshirt"));
                return;
            default:
                if (frame > 150 && frame < 200) {
                    const float t = static_cast<float>(frame - 150) / 50.0f;
                    input.QueuePointerMove(Vector2::Lerp(dragFrom_, dragTo_ + Vector2{80, 0}, t));
                }
        }
    }

  private:
    Vector2 dragFrom_, dragTo_;
};

void Print(const char* what, const FrameTimes& t) {
    std::printf("%-12s mean %6.2f ms  median %6.2f ms  p99 %6.2f ms  max %6.2f ms\n", what, t.mean, t.median,
                t.p99, t.max);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--headless") {
            headless = true;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--headless]\n", argv[0]);
            return 2;
        }
    }
    std::random_device rd;
    const auto data = std::filesystem::temp_directory_path() / ("bench-dressing-" + std::to_string(rd()));
    {
        bench::GameStage stage(headless, data);
        platform::World& world = stage.world;

        const auto loadStart = Clock::now();
        world.GetService<platform::SceneManager>().LoadScene("Game_Character1");
        world.Step();  // the scene takes over, wakes up and runs its first frame
        const double loadMs = Ms(Clock::now() - loadStart);

        // The picture is timed apart from the rest of the frame: without a graphics card (Xvfb,
        // the offscreen target) the rasteriser's fill is most of a frame, the game's own work the rest.
        auto& render = world.GetService<platform::RenderService>();
        std::vector<double> ms, drawMs;
        const platform::HookBinding timedDraw = world.frameSteps().draw.Fill([&] {
            const auto start = Clock::now();
            render.DrawFrame(true);
            drawMs.push_back(Ms(Clock::now() - start));
        });
        Child child;
        for (int frame = 1; frame <= frames; ++frame) {
            child.Play(world, frame);
            const auto start = Clock::now();
            world.Step();
            ms.push_back(Ms(Clock::now() - start));
        }
        std::vector<double> gameMs(ms.size());
        for (std::size_t i = 0; i < ms.size(); ++i)
            gameMs[i] = ms[i] - drawMs[i];
        std::printf("Game_Character1, %d frames, renderer %s%s, load %.1f ms\n", frames,
                    render.driverName().c_str(), render.headless() ? " (offscreen)" : "", loadMs);
        Print("frame", FrameTimes::Of(ms));
        Print("  drawing", FrameTimes::Of(drawMs));
        Print("  the rest", FrameTimes::Of(gameMs));
        const platform::RenderService::FrameStats& last = render.lastFrame();
        std::printf("last frame: %d items, %d triangles, %d draw calls, %d textures\n", last.itemsDrawn,
                    last.triangles, last.drawCalls, last.textures);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
