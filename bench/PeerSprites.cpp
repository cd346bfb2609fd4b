// The peers' sprite workload, drawn by our engine: N sprites of one soft-disc texture in a 1280 x
// 720 window, each a scene object whose own component moves it bunnymark-style (x += vx dt,
// y += vy dt, vy += 2700 dt in pixels per second, bouncing off the edges; a floor bounce keeps 85 %
// of the speed and sometimes adds up to 360 px/s upwards), with dt fixed at 1/60 s. After the
// warm-up frames it prints, per N, the milliseconds per frame from one shown frame to the next
// (mean, median, 95th and 99th percentile, worst) in the same line format as the peers' script,
// so the two can be compared side by side.
//   bench_peer_sprites [--n 1000,5000,20000] [--frames 600] [--warmup 60] [--size 32] [--headless]
//                      [--screenshot FILE.png] [--sdl-geometry]
// --sdl-geometry hands the triangles to SDL_RenderGeometry instead of straight to OpenGL, to
// compare the two (their pictures are the same).
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingStage.h"
#include "platform/core/Behaviour.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace platform;

constexpr float kWidth = 1280, kHeight = 720;
constexpr float kGravity = 0.75f * 60 * 60;  // pixels per second squared

struct Options {
    std::vector<int> counts{1000, 5000, 20000};
    int frames = 600;
    int warmup = 60;
    int size = 32;
    bool headless = false;
    bool sdlGeometry = false;
    std::string screenshot;  // the last frame of the last count, to look at
};

// Moves its sprite in the peers' screen coordinates (pixels, y downwards, the sprite's top left).
class Bunny final : public ComponentClass<Bunny, Behaviour> {
  public:
    float x = 0, y = 0, vx = 0, vy = 0;
    float maxX = 0, maxY = 0;

    void Update() override {
        const float dt = world().time().deltaTime();
        x += vx * dt;
        y += vy * dt;
        vy += kGravity * dt;
        if (x > maxX) {
            vx = -vx;
            x = maxX;
        } else if (x < 0) {
            vx = -vx;
            x = 0;
        }
        if (y > maxY) {
            vy = -vy * 0.85f;
            y = maxY;
            if (world().random().value() > 0.5f) vy -= world().random().value() * 6 * 60;
        } else if (y < 0) {
            vy = 0;
            y = 0;
        }
        transform().SetLocalPosition({x, kHeight - y, 0});
    }
};

// A disc with an alpha edge: full colour, alpha falling from 1 at the centre to 0.5 at the rim.
Image SoftDisc(int size, float r, float g, float b) {
    Image img{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
    const float c = static_cast<float>(size - 1) / 2.0f;
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float dx = (static_cast<float>(px) - c) / c, dy = (static_cast<float>(py) - c) / c;
            const float q = dx * dx + dy * dy;
            std::uint8_t* p = &img.rgba[static_cast<std::size_t>(py * size + px) * 4];
            if (q > 1.0f) continue;
            p[0] = byte(r), p[1] = byte(g), p[2] = byte(b), p[3] = byte(1.0f - q * 0.5f);
        }
    }
    return img;
}

long MinorFaults() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt : 0;
}

// Processor time of the calling thread: the main thread's own share of a frame, which adds to the
// frame as the software OpenGL's pixel threads do not overlap it.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The peers' percentile: the value at rank round(p n), counted from one.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<long>(std::floor(p * static_cast<double>(sorted.size()) + 0.5));
    return sorted[static_cast<std::size_t>(std::clamp(rank, 1L, static_cast<long>(sorted.size())) - 1)];
}

void RunCount(const Options& o, int count) {
    bench::DrawingStage stage(o.headless, true, "Dress-Up Town: peer sprites", 1.0f,
                              {kWidth / 2, kHeight / 2, -10}, !o.sdlGeometry);
    stage.camera->backgroundColor = Color(0.1f, 0.1f, 0.15f, 1.0f);
    const auto texture = Sprite::FromPixels("disc", SoftDisc(o.size, 1.0f, 0.8f, 0.8f), {1.0f, {0.0f, 1.0f}});
    Random& random = stage.world.random();
    const auto side = static_cast<float>(o.size);
    for (int i = 0; i < count; ++i) {
        SceneObject& obj = stage.world.CreateObject("Bunny");
        obj.AddComponent<SpriteRenderer>().sprite = texture;
        auto& b = obj.AddComponent<Bunny>();
        b.maxX = kWidth - side;
        b.maxY = kHeight - side;
        b.x = random.value() * b.maxX;
        b.y = random.value() * b.maxY;
        b.vx = (random.value() * 10 - 5) * 60;
        b.vy = (random.value() * 10 - 5) * 60;
        obj.transform().SetLocalPosition({b.x, kHeight - b.y, 0});
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(o.frames));
    for (int i = 0; i < o.warmup; ++i)
        stage.world.Step();
    const long faultsBefore = MinorFaults();
    const double cpuBefore = ThreadCpuMs();
    auto previous = Clock::now();
    for (int i = 0; i < o.frames; ++i) {
        stage.world.Step();
        const auto now = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
    }
    const double mainCpu = (ThreadCpuMs() - cpuBefore) / static_cast<double>(o.frames);
    const double faults = static_cast<double>(MinorFaults() - faultsBefore) / static_cast<double>(o.frames);
    double sum = 0;
    for (double v : ms)
        sum += v;
    const double mean = sum / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    std::printf(
        "N=%-6d fps=%8.1f ms/frame mean=%7.3f median=%7.3f p95=%7.3f p99=%7.3f max=%7.3f | drawcalls=%d "
        "main thread=%.3f ms page faults/frame=%.0f\n",
        count, 1000.0 / mean, mean, Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 0.99),
        ms.back(), stage.render->lastFrame().drawCalls, mainCpu, faults);
    std::fflush(stdout);
    if (!o.screenshot.empty()) stage.render->SaveScreenshot(o.screenshot);
}

std::vector<int> ParseCounts(const std::string& list) {
    std::vector<int> counts;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        if (const int n = std::atoi(item.c_str()); n > 0) counts.push_back(n);
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--n" && hasValue) {
            o.counts = ParseCounts(argv[++i]);
        } else if (a == "--frames" && hasValue) {
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--warmup" && hasValue) {
            o.warmup = std::max(0, std::atoi(argv[++i]));
        } else if (a == "--size" && hasValue) {
            o.size = std::max(2, std::atoi(argv[++i]));
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--sdl-geometry") {
            o.sdlGeometry = true;
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--n 1000,5000,20000] [--frames 600] [--warmup 60] [--size 32] [--headless] "
                "[--screenshot FILE.png] [--sdl-geometry]\n",
                argv[0]);
            return 2;
        }
    }
    if (o.counts.empty()) {
        std::fprintf(stderr, "--n wants sprite counts above 0, like 1000,5000\n");
        return 2;
    }
    std::printf("# dressup size=%d window=%dx%d frames=%d warmup=%d%s%s\n", o.size, static_cast<int>(kWidth),
                static_cast<int>(kHeight), o.frames, o.warmup, o.headless ? " headless" : "",
                o.sdlGeometry ? " sdl-geometry" : "");
    for (int n : o.counts)
        RunCount(o, n);
    return 0;
}
