// The monkey: plays every scene of the build list (or the scenes named) with random input for so
// many frames each, headless, as the game runs. Built with the sanitizers it finds memory and
// undefined-behaviour faults; with --check-memory it also fails when the memory in use keeps
// growing after a warm-up.
//
//     monkey [--frames N] [--seed S] [--scene NAME]... [--check-memory] [--max-growth-mb MB]
//            [--width W] [--height H]
#include "Monkey.h"

#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "HeadlessGame.h"
#include "ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMb = 1024.0 * 1024.0;
// Frames the monkey plays in another scene before it goes back to the one it plays.
constexpr long kFramesAway = 1200;

// The memory the process holds, in MB (its resident set).
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMb;
}

// The heap the game holds, in MB; 0 where the C library cannot say (under the sanitizers, whose
// allocator keeps its own books).
#if defined(__SANITIZE_ADDRESS__)
#define DRESSUP_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRESSUP_OWN_ALLOCATOR 1
#endif
#endif

double HeapInUseMb() {
#if defined(__GLIBC__) && !defined(DRESSUP_OWN_ALLOCATOR)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMb;
#else
    return 0.0;
#endif
}

// What a scene's play holds beyond the texture cache. The cache grows to its bound as new
// pictures come (pages of 16 MB in software) and empties itself when full, so it is left out;
// the heap in use is taken rather than the resident set, which also keeps blocks freed by an
// emptied cache until the C library trims them.
struct Held {
    double resident = 0;  // MB
    double textures = 0;  // MB
    double other = 0;     // MB: heap in use (or, without it, the resident set) less the textures

    static Held Now(const platform::RenderService& render) {
        Held h;
        h.resident = ResidentMb();
        h.textures = static_cast<double>(render.lastFrame().textureBytes) / kMb;
        const double heap = HeapInUseMb();
        h.other = (heap > 0.0 ? heap : h.resident) - h.textures;
        return h;
    }
};

// Counts the log's error lines, keeping the first few different ones to show.
class ErrorTally final : public platform::LogSink {
  public:
    void Write(const platform::LogLine& line) override {
        if (line.level != platform::LogLevel::Error) return;
        ++count_;
        if (lines_.size() < 20 || lines_.contains(line.text)) ++lines_[line.text];
    }
    long count() const { return count_; }
    const std::map<std::string, long>& lines() const { return lines_; }

  private:
    long count_ = 0;
    std::map<std::string, long> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    long frames = 2000;
    std::uint64_t seed = 1;
    std::vector<std::string> scenes;
    bool checkMemory = false;
    double maxGrowthMb = 16.0;
    // Drawing in software takes most of a frame; a small phone's screen keeps the runs short.
    int width = 480, height = 320;
    CLI::App cli{"Plays every scene of the build list with random input"};
    cli.add_option("--frames", frames, "Frames of random input per scene")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "Seed of the input and of the game's random numbers");
    cli.add_option("--scene", scenes, "Play only these scenes (default: every scene of the build list)");
    cli.add_flag(
        "--check-memory", checkMemory,
        "Fail when the memory held beside the texture cache grows after the first tenth of each scene");
    cli.add_option("--max-growth-mb", maxGrowthMb, "Growth allowed after the warm-up, in MB");
    cli.add_option("--width", width, "Width of the screen in pixels")->check(CLI::Range(16, 4096));
    cli.add_option("--height", height, "Height of the screen in pixels")->check(CLI::Range(16, 4096));
    CLI11_PARSE(cli, argc, argv);

    const fs::path data = soak::MakeScratchFolder("dressup-monkey");
    const std::unique_ptr<platform::World> started =
        soak::StartHeadlessGame(data, seed, {width, height, 160.0f}, true);
    platform::World& world = *started;
    auto errors = std::make_shared<ErrorTally>();
    world.log().AddSink(errors);
    auto& sceneManager = world.GetService<platform::SceneManager>();
    if (scenes.empty()) scenes = sceneManager.buildList().names();

    soak::Monkey monkey(world, seed);
    bool grew = false;
    const auto& render = world.GetService<platform::RenderService>();
    for (const std::string& scene : scenes) {
        sceneManager.LoadScene(scene);
        const long warmUp = frames / 10;
        Held settled, peak;
        long away = 0, own = 0, returns = 0;
        for (long f = 0; f < frames; ++f) {
            monkey.Frame();
            world.Step();
            // Buttons lead to other scenes; after a while there the monkey goes back, so most of
            // the frames play the scene named, and the ways between scenes are played too.
            if (sceneManager.activeScene().name() == scene) {
                ++own;
                away = 0;
            } else if (++away == kFramesAway) {
                sceneManager.LoadScene(scene);
                away = 0;
                ++returns;
            }
            if (f + 1 == warmUp) settled = peak = Held::Now(render);
            if (f >= warmUp && f % 500 == 0) {
                const Held now = Held::Now(render);
                peak = {std::max(peak.resident, now.resident), std::max(peak.textures, now.textures),
                        std::max(peak.other, now.other)};
            }
        }
        const Held end = Held::Now(render);
        const double growth = std::max(peak.other, end.other) - settled.other;
        const bool tooMuch = checkMemory && growth > maxGrowthMb;
        grew = grew || tooMuch;
        std::printf(
            "monkey: %-16s %ld frames, %ld in the scene itself (back to it %ld times); held beside the "
            "textures %.1f MB after warm-up, %.1f MB at the end "
            "(growth %+.1f MB)%s; textures %.1f MB, at most %.1f MB; resident %.1f MB after warm-up, "
            "%.1f MB at the end, peak %.1f MB\n",
            scene.c_str(), frames, own, returns, settled.other, end.other, growth, tooMuch ? " TOO MUCH" : "",
            settled.textures, std::max(peak.textures, end.textures), settled.resident, end.resident,
            std::max(peak.resident, end.resident));
        std::fflush(stdout);  // long runs show each scene as it ends
    }
    std::printf("monkey: %zu scenes, %ld error lines in the log\n", scenes.size(), errors->count());
    for (const auto& [text, n] : errors->lines())
        std::printf("monkey:   %5ldx %s\n", n, text.c_str());
    std::error_code ec;
    fs::remove_all(data, ec);
    return grew ? 1 : 0;
}
