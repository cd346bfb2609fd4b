// Timed drawing scenarios in a 1280 x 720 window (run under xvfb-run without a desktop):
//   many   N moving 32-pixel sprites (1,000, 5,000, 20,000), upright, then turning and scaling
//   atlas  the same 5,000 sprites with the texture atlas on and off: draw calls and time
//   scene  a dressing-scene load: a full-screen background, 300 sprites of 64 to 128 pixels,
//          30 % of them easing back and forth, a text changed every frame, one sprite dragged
// Each case runs a warm-up, then prints frames per second and milliseconds per frame (mean,
// median, 99th percentile). Options: --frames N, --warmup N, --headless, --only many|atlas|scene.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DrawingStage.h"
#include "FrameTimes.h"
#include "platform/core/Behaviour.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace {

using namespace platform;

struct Options {
    int frames = 300;
    int warmup = 60;
    bool headless = false;
    // Left empty, all three scenarios run.
    std::string only;
};

// Bounces about the view; optionally turns and breathes in scale.
class Mover final : public ComponentClass<Mover, Behaviour> {
  public:
    Vector2 velocity;
    // Multiplied by the seconds gathered in phase to give the angle; zero skips both the turning
    // and the scaling.
    float spin = 0;
    float phase = 0;
    // Half the view in world units: 1280 / 32 = 40 wide and 720 / 32 = 22.5 high.
    Vector2 half{20, 11.25f};
    void Update() override {
        const float dt = world().time().deltaTime();
        Vector3 p = transform().localPosition();
        p.x += velocity.x * dt;
        p.y += velocity.y * dt;
        if (std::fabs(p.x) > half.x) velocity.x = -velocity.x;
        if (std::fabs(p.y) > half.y) velocity.y = -velocity.y;
        transform().SetLocalPosition(p);
        if (spin != 0) {
            phase += dt;
            transform().SetLocalEulerAngles({0, 0, phase * spin});
            // Swings between 0.5 and 1.5 times the size, once round in about 3.1 seconds.
            const float s = 1.0f + 0.5f * std::sin(phase * 2.0f);
            transform().SetLocalScale({s, s, 1});
        }
    }
};

// Eases between two places, as a tween would.
class Shuttle final : public ComponentClass<Shuttle, Behaviour> {
  public:
    Vector3 from, to;
    float t = 0;
    void Update() override {
        t += world().time().deltaTime() * 0.5f;
        // The cosine keeps k within 0 and 1 however large t grows, so nothing needs clamping: k is
        // 0 at t = 0, 0.5 at t = 0.5, 1 at t = 1 and 0 again at t = 2. As t gains 0.5 a second, a
        // trip one way takes two seconds.
        const float k = 0.5f - 0.5f * std::cos(t * 3.14159265f);
        transform().SetLocalPosition(Vector3::LerpUnclamped(from, to, k));
    }
};

// Follows the pointer while it is held, as a dragged item does.
class Follower final : public ComponentClass<Follower, Behaviour> {
  public:
    void Update() override {
        if (!world().input().GetMouseButton(0) || world().mainCamera() == nullptr) return;
        Vector3 p = world().mainCamera()->ScreenToWorldPoint(world().input().mousePosition());
        // Only x and y come from the pointer; z is set to 0, the plane the other sprites lie in.
        transform().SetPosition({p.x, p.y, 0});
    }
};

// The rectangle is inset by 2 pixels so that its 3-pixel outline, half of which falls outside the
// edge, still fits the picture: at 32 pixels it spans 2 to 30 and the outline reaches from 0.5 to
// 31.5.
std::string Square(int px, const char* fill, const char* stroke) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(px) + "' height='" +
           std::to_string(px) + "'><rect x='2' y='2' rx='6' width='" + std::to_string(px - 4) + "' height='" +
           std::to_string(px - 4) + "' fill='" + fill + "' stroke='" + stroke + "' stroke-width='3'/></svg>";
}

constexpr const char* kFills[] = {"#ff6b6b", "#ffd93d", "#6bcb77", "#4d96ff",
                                  "#c77dff", "#ff9f1c", "#2ec4b6", "#e71d36"};

// 32 pixels to a world unit, the camera at the origin.
struct Stage : bench::DrawingStage {
    Stage(const Options& o, bool pack)
        : DrawingStage(o.headless, pack, "Dress-Up Town: drawing benchmark", 32.0f) {}
};

// The times cover every measured frame, while drawCalls is taken from the last frame alone.
struct Result {
    double mean, median, p99;
    int drawCalls;
};

// Steps the world through the warm-up untimed, then times each further step by itself. The
// beforeFrame callback is optional and runs ahead of each step in both loops.
Result Measure(Stage& stage, const Options& o, const std::function<void(int)>& beforeFrame = {}) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < o.warmup; ++i) {
        if (beforeFrame) beforeFrame(i);
        stage.world.Step();
    }
    std::vector<double> ms;
    for (int i = 0; i < o.frames; ++i) {
        // The index carries on from the warm-up, so scripted motion does not jump when timing
        // begins: with 60 warm-up frames the first measured one is 60. The call comes before the
        // clock starts, so its own cost is not counted.
        if (beforeFrame) beforeFrame(o.warmup + i);
        const auto start = Clock::now();
        stage.world.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const FrameTimes times = FrameTimes::Of(ms);
    return {times.mean, times.median, times.p99, stage.render->lastFrame().drawCalls};
}

void Print(const std::string& name, const Result& r) {
    // The rate comes from the mean time: 20 ms a frame prints as 50 fps.
    std::printf("%-34s %8.1f fps  mean %7.2f ms  median %7.2f ms  p99 %7.2f ms  draw calls %d\n",
                name.c_str(), 1000.0 / r.mean, r.mean, r.median, r.p99, r.drawCalls);
    // Shows each case as soon as it is done, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

// Every case gets a stage of its own, so no sprites are left over from the case before.
Result ManySprites(const Options& o, int count, bool turning, bool pack) {
    Stage stage(o, pack);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* fill : kFills)
        sprites.push_back(Sprite::FromSvg("tile", Square(32, fill, "#333333"), {32, {0.5f, 0.5f}}));
    for (int i = 0; i < count; ++i) {
        SceneObject& o2 = stage.world.CreateObject("Sprite");
        o2.transform().SetPosition(
            {stage.world.random().Range(-19.0f, 19.0f), stage.world.random().Range(-11.0f, 11.0f), 0});
        auto& r = o2.AddComponent<SpriteRenderer>();
        r.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        // Seven orders against eight pictures share no common factor, so each order holds a mix of
        // all the pictures instead of always the same one.
        r.sortingOrder = i % 7;
        auto& m = o2.AddComponent<Mover>();
        m.velocity = {stage.world.random().Range(-4.0f, 4.0f), stage.world.random().Range(-4.0f, 4.0f)};
        if (turning) m.spin = stage.world.random().Range(-180.0f, 180.0f);
    }
    // Static, so the renderer is named once per process and not for each case.
    static bool told = false;
    if (!told) {
        std::printf("renderer: %s%s\n", stage.render->driverName().c_str(),
                    stage.render->headless() ? " (offscreen)" : "");
        told = true;
    }
    return Measure(stage, o);
}

Result DressingScene(const Options& o) {
    Stage stage(o, true);
    SceneObject& bg = stage.world.CreateObject("Background");
    auto& bgr = bg.AddComponent<SpriteRenderer>();
    bgr.sprite = Sprite::FromSvg("bg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='1280' height='720'><rect "
                                 "width='1280' height='720' fill='#bde0fe'/>"
                                 "<circle cx='200' cy='150' r='90' fill='#fff3b0'/><rect y='500' "
                                 "width='1280' height='220' fill='#a7c957'/></svg>",
                                 {32, {0.5f, 0.5f}});
    bgr.sortingLayerName = "Background";
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 16; ++i) {
        // Sizes run evenly from 64 to 128 with the fraction dropped: i = 0 gives 64, i = 7 gives
        // 64 + 448 / 15 = 93, and i = 15 gives 128.
        const int px = 64 + (i * 64) / 15;
        sprites.push_back(Sprite::FromSvg("item", Square(px, kFills[i % 8], "#222222"), {32, {0.5f, 0.5f}}));
    }
    Random& rnd = stage.world.random();
    for (int i = 0; i < 300; ++i) {
        SceneObject& o2 = stage.world.CreateObject("Item");
        const Vector3 p{rnd.Range(-18.0f, 18.0f), rnd.Range(-10.0f, 10.0f), 0};
        o2.transform().SetPosition(p);
        auto& r = o2.AddComponent<SpriteRenderer>();
        r.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        // Each item has an order of its own, so the stacking of overlapping items is settled by
        // the order they were created in.
        r.sortingOrder = i;
        // Three of every ten items move, 90 of the 300.
        if (i % 10 < 3) {
            auto& s = o2.AddComponent<Shuttle>();
            // Starting from the item's own place keeps it from jumping on the first frame.
            s.from = p;
            s.to = {rnd.Range(-18.0f, 18.0f), rnd.Range(-10.0f, 10.0f), 0};
        }
    }
    SceneObject& dragged = stage.world.CreateObject("Dragged");
    auto& dr = dragged.AddComponent<SpriteRenderer>();
    dr.sprite = sprites[5];
    dr.sortingLayerName = "Foreground";
    dragged.AddComponent<Follower>();
    SceneObject& label = stage.world.CreateObject("Score Text");
    label.transform().SetPosition({0, 9, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.fontSize = 15;
    text.sortingLayerName = "UI";
    Input& input = stage.world.input();
    // The lambda holds references to text, input and the stage's objects, which is sound because
    // Measure calls it only while this function's stage is alive.
    return Measure(stage, o, [&](int frame) {
        text.text = "Score : " + std::to_string(frame * 7);
        const float a = static_cast<float>(frame) * 0.03f;
        // Traces an ellipse about the window's centre, in pixels, starting at (1040, 360) and
        // closing after about 209 frames.
        const Vector2 at{640.0f + 400.0f * std::cos(a), 360.0f + 200.0f * std::sin(a)};
        // The button goes down once and is never released, so Follower keeps dragging for the
        // whole run. Measure passes index 0 exactly once, in the warm-up or, if there is none, as
        // the first measured frame.
        if (frame == 0) {
            input.QueuePointerDown(0, at);
        } else {
            input.QueuePointerMove(at);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last fails the i + 1 test and ends in the usage
        // message. Text that is no number reads as 0 and is raised to 1 here, so Measure has at
        // least one time to work on.
        if (a == "--frames" && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--warmup" && i + 1 < argc)
            o.warmup = std::max(0, std::atoi(argv[++i]));
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--only" && i + 1 < argc)
            o.only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--frames N] [--warmup N] [--headless] [--only many|atlas|scene]\n",
                         argv[0]);
            return 2;
        }
    }
    if (o.only.empty() || o.only == "many") {
        for (bool turning : {false, true}) {
            for (int n : {1000, 5000, 20000}) {
                Print(std::to_string(n) + (turning ? " sprites, turning and scaling" : " sprites, upright"),
                      ManySprites(o, n, turning, true));
            }
        }
    }
    if (o.only.empty() || o.only == "atlas") {
        // The two cases differ only in the last argument, so the gap between them is the effect of
        // the atlas.
        Print("5000 sprites, 8 pictures, atlas", ManySprites(o, 5000, false, true));
        Print("5000 sprites, 8 pictures, no atlas", ManySprites(o, 5000, false, false));
    }
    if (o.only.empty() || o.only == "scene") Print("dressing scene, 300 sprites", DressingScene(o));
    return 0;
}
