// The gate monkey: the parental gate asked on the map, played with random presses and holds of a
// small child anywhere over its screen (taps, holds of up to eight seconds that wobble and slide
// about), for so many frames at 60 a second. The gate is asked again whenever it has closed. A
// pass fails the run; it prints how often the keypad was reached and the gate shut.
//
//     gatemonkey [--frames N] [--seed S] [--aimed]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>
#include <string>

#include "HeadlessGame.h"
#include "ScratchFolder.h"
#include "parents/ParentalGate.h"
#include "parents/ParentsCorner.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using platform::Input;
using platform::Vector2;
using Stage = game::ParentalGate::Stage;

// Presses and holds anywhere: each press lands somewhere on the screen, most of them over the
// middle where the gate's window is (and now and then beyond the screen's edge), lasts a frame or two (a tap)
// or up to eight seconds with the finger wobbling and now and then sliding far, and is followed by a pause of
// up to a sixth of a second.
class Child {
  public:
    // `aimed`: every press lands on one of the gate's buttons (the hand or a key), as a child who
    // has found where they are; the hardest test of the gate.
    Child(platform::World& world, std::uint64_t seed, bool aimed)
        : world_(world), random_(seed), aimed_(aimed) {}

    void Frame() {
        Input& input = world_.input();
        if (pause_ > 0) {
            --pause_;
            return;
        }
        if (holding_ == 0) {
            at_ = aimed_ ? ButtonPoint() : Chance(0.8) ? MiddlePoint() : AnyPoint();
            holding_ = Chance(0.3) ? Between(1, 2) : Between(30, 480);
            input.QueuePointerDown(Input::kPrimaryButton, at_);
            return;
        }
        if (Chance(0.05)) at_ += {Wobble(), Wobble()};
        if (Chance(0.005)) at_ = AnyPoint();
        input.QueuePointerMove(at_);
        if (--holding_ == 0) {
            input.QueuePointerUp(Input::kPrimaryButton, at_);
            pause_ = Between(0, 10);
        }
    }

  private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    float Wobble() { return std::normal_distribution<float>(0.0f, 6.0f)(random_); }
    // Near the middle of one of the gate's buttons that is shown, or the middle of the screen.
    Vector2 ButtonPoint() {
        static const std::string kButtons[] = {"ButtonHold", "Key_1", "Key_2", "Key_3", "Key_4",
                                               "Key_5",      "Key_6", "Key_7", "Key_8", "Key_9"};
        const platform::SceneObject* button = world_.FindObject(kButtons[Between(0, 9)]);
        const platform::Camera* camera = world_.mainCamera();
        if (button == nullptr || camera == nullptr) return MiddlePoint();
        const auto at = static_cast<Vector2>(camera->WorldToScreenPoint(button->transform().position()));
        return at + Vector2{Wobble(), Wobble()};
    }
    Vector2 MiddlePoint() {
        const auto& s = world_.screen();
        std::uniform_real_distribution<float> f(0.25f, 0.75f);
        return {f(random_) * static_cast<float>(s.width), f(random_) * static_cast<float>(s.height)};
    }
    Vector2 AnyPoint() {
        const auto& s = world_.screen();
        const float margin = Chance(0.05) ? 0.1f : 0.0f;
        std::uniform_real_distribution<float> f(-margin, 1.0f + margin);
        return {f(random_) * static_cast<float>(s.width), f(random_) * static_cast<float>(s.height)};
    }

    platform::World& world_;
    std::mt19937_64 random_;
    bool aimed_;
    Vector2 at_;
    int holding_ = 0;
    int pause_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    long frames = 100000;
    std::uint64_t seed = 1;
    CLI::App cli{"Plays the parental gate with a small child's random presses and holds"};
    cli.add_option("--frames", frames, "Frames of random input")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "Seed of the input and of the game's random numbers");
    bool aimed = false;
    cli.add_flag("--aimed", aimed, "Press only on the gate's buttons (the hand and the keys)");
    CLI11_PARSE(cli, argc, argv);

    const fs::path data = soak::MakeScratchFolder("dressup-gatemonkey");
    // The gate is judged by its state, not its pixels.
    const std::unique_ptr<platform::World> started = soak::StartHeadlessGame(data, seed, {}, false);
    platform::World& world = *started;
    world.GetService<platform::SceneManager>().LoadScene("Map");
    for (int f = 0; f < 10 && !game::ParentalGate::instance; ++f)
        world.Step();

    Child child(world, seed, aimed);
    long passes = 0, keypads = 0, shut = 0, asked = 0;
    const platform::Subscription counting =
        game::ParentalGate::OnSPassed.Subscribe([&](game::GateRequest) { ++passes; });
    Stage before = Stage::Closed;
    for (long f = 0; f < frames; ++f) {
        game::ParentalGate* gate = game::ParentalGate::instance.Get();
        if (gate == nullptr) {
            std::fprintf(stderr, "gatemonkey: the map has no parental gate (scene %s)\n",
                         world.activeScene().name().c_str());
            return 2;
        }
        // Asked again once its window has gone (a window asked to show while it hides would go).
        if (gate->stage() == Stage::Closed && !(gate->PanelObj && gate->PanelObj->activeSelf())) {
            if (game::ParentsCorner* corner = game::ParentsCorner::instance.Get()) corner->Close();
            gate->Ask(game::GateRequest::ParentsCorner);
            ++asked;
        }
        child.Frame();
        world.Step();
        const Stage now = gate->stage();
        keypads += before != Stage::Digits && now == Stage::Digits;
        shut += before == Stage::Digits && now == Stage::Locked;
        before = now;
    }
    std::printf(
        "gatemonkey: %ld frames, %ld passes; the keypad reached %ld times, wrong keys shut it %ld times, "
        "asked %ld times\n",
        frames, passes, keypads, shut, asked);
    std::error_code ec;
    fs::remove_all(data, ec);
    return passes == 0 ? 0 : 1;
}
