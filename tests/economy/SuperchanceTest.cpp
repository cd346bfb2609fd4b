/*
 * Checks the bonus target: how its spin winds down, what a hit pays and plays, and how the spin
 * drives the parts around it. A hit raises a static event shared by the targets, adds speed,
 * starts a coin sound and drops two effects; each frame then lets the speed decay and passes a
 * speed factor on to the visual, the movement and the animator. The fixture listens to the event
 * as a wallet would and collects the coins paid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "economy/SuperchanceAnim.h"
#include "economy/SuperchanceMovement.h"
#include "platform/anim/Animator.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A bonus target as the scenes have it: the spin and the wandering on the root, the visual "obj2"
// below it.
class SuperchanceTest : public ::testing::Test {
  protected:
    SuperchanceTest() { AudioController::Preload(); }

    // Builds the target while its root is inactive, so the visual and the component are both there
    // when it wakes. Each call points visual at the newest target, so a test that reads it should
    // make a single one.
    Superchance& MakeTarget(const std::string& name = "Star", platform::Vector3 at = {}) {
        platform::SceneObject& root = t.Create(name, at);
        root.SetActive(false);
        visual = &t.Create("obj2", {}, &root.transform()).transform();
        auto& s = root.AddComponent<Superchance>();
        root.SetActive(true);
        return s;
    }
    int Count(const std::string& name) {
        int n = 0;
        t->activeScene().VisitObjects(true, [&](platform::SceneObject& o) {
            n += o.name() == name;
            return true;
        });
        return n;
    }

    // The world and the list are declared before the subscription and so are destroyed after it;
    // the callback cannot outlive the list it writes to.
    platform::testing::TestWorld t{0.01f};
    platform::Transform* visual = nullptr;
    std::vector<int> paid;
    platform::Subscription wallet =
        Superchance::OnHitChance.Subscribe([this](Superchance&, int coins) { paid.push_back(coins); });
};

// From 2500 the factor is 62.5, so the spin loses 625 a second, or 6.25 in one frame. At 6000 the
// factor of 150 is held at 100 and the frame takes 10. At 30 it is raised to 1 and the spin climbs
// by 0.1 toward its rest of 100. From 100.2 the step would be about 0.25, more than the 0.2 left,
// so it stops at 100 and does not pass it.
struct SpinCase {
    float speed;
    float after;  // one frame of 0.01 s later
};

class SpinDecayTest : public SuperchanceTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinDecayTest, TheSpinWindsDownTowardItsRestFasterTheHigherItIs) {
    Superchance& s = MakeTarget();
    s.rotSpeed = GetParam().speed;
    t.Step();
    EXPECT_NEAR(s.rotSpeed, GetParam().after, 1e-3f) << "from " << GetParam().speed;
}

// The decay is 10 degrees a second each second, times rotSpeed x 0.025 kept within 1 and 100.
INSTANTIATE_TEST_SUITE_P(Speeds, SpinDecayTest,
                         ::testing::Values(SpinCase{2500, 2500 - 6.25f}, SpinCase{1000, 1000 - 2.5f},
                                           SpinCase{6000, 6000 - 10.0f}, SpinCase{30, 30 + 0.1f},
                                           SpinCase{100.2f, 100}, SpinCase{100, 100}));

TEST_F(SuperchanceTest, AHitAtTheCapIsRefusedWhollyAndOneBelowItPaysPlaysAndSpeedsUp) {
    Superchance& s = MakeTarget();
    s.moneyReward = 3;
    // The cap is tested before the hit and does not limit the result: at rotMax nothing happens at
    // all, while at rotMax - 1 the full 100 is added and the speed ends 99 above the cap.
    s.rotSpeed = s.rotMax;
    s.Hit({1, 2});
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(s.rotSpeed, s.rotMax);
    EXPECT_EQ(Count("2D_ItemDrop_01(Clone)"), 0);
    EXPECT_TRUE(AudioController::list_CurClips.empty());

    s.rotSpeed = s.rotMax - 1;
    s.Hit({1, 2});

    EXPECT_THAT(paid, ElementsAre(3));
    EXPECT_EQ(s.rotSpeed, s.rotMax - 1 + 100);
    ASSERT_EQ(AudioController::list_CurClips.size(), 1u);
    EXPECT_THAT(AudioController::list_CurClips[0]->name(),
                ::testing::MatchesRegex(R"(__SOUND\[Coin_([1-9]|1[0-3])\])"));
    platform::SceneObject* drop = t->FindObject("2D_ItemDrop_01(Clone)");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->transform().position(), (platform::Vector3{1, 2, 0}));
    EXPECT_EQ(Count("2D_PickItem_02(Clone)"), 1);
    t.StepSeconds(5.05f);
    EXPECT_EQ(Count("2D_ItemDrop_01(Clone)") + Count("2D_PickItem_02(Clone)"), 0) << "gone after 5 s";
}

// From the rest of 100, eight hits of 100 would give 900; the decay in the frames between takes
// about 11, which leaves roughly 889. A sound may come up twice, so the test asks only for more
// than one distinct name.
TEST_F(SuperchanceTest, EightQuickHitsEachPayAndPickTheirCoinSoundAnew) {
    Superchance& s = MakeTarget();
    std::set<std::string> sounds;
    for (int i = 0; i < 8; ++i) {
        s.Hit({0, 0});
        sounds.insert(AudioController::list_CurClips.back()->name());
        t.Step();
    }
    EXPECT_EQ(paid.size(), 8u);
    EXPECT_GT(sounds.size(), 1u);
    EXPECT_LT(s.rotSpeed, 900.0f);
    EXPECT_GT(s.rotSpeed, 850.0f);
}

// Neither target uses the tap up for the other: the shared event delivers one payment from each,
// and a target pays 1 coin unless told otherwise.
TEST_F(SuperchanceTest, TwoOverlappingTargetsUnderOneTapBothPay) {
    Superchance& a = MakeTarget("Star");
    Superchance& b = MakeTarget("Balloon");
    a.Hit({0, 0});
    b.Hit({0, 0});
    EXPECT_THAT(paid, ElementsAre(1, 1));
}

TEST_F(SuperchanceTest, TheVisualTurnsAndGrowsWithTheSpinAndTheOtherPartsFollowTheSpeedFactor) {
    Superchance& s = MakeTarget();
    s.isUseRotate = true;
    auto& move = s.sceneObject().AddComponent<SuperchanceMovement>();
    auto& animator = s.sceneObject().AddComponent<platform::Animator>();
    animator.parameters.push_back({"speed", "Float"});
    auto& anim = s.sceneObject().AddComponent<SuperchanceAnim>();
    anim.superchance = s;
    // This factor applies to the animator alone, so its "speed" is expected at 2 x val while the
    // other parts see val.
    anim.multiplyer = 2;
    // Re-enabled, so the anim hears the target it was given after it was made.
    anim.SetEnabled(false);
    anim.SetEnabled(true);
    std::vector<float> told;
    auto sub = s.OnSpeedChange.Subscribe([&](float v) { told.push_back(v); });
    s.rotSpeed = 4900;
    // Without decay the speed is still exactly 4900 when the frame works out its factor and its
    // turn.
    s.rotDecrementSpeed = 0;

    t.Step();

    // About 2.02. The visual's scale stops at 1.5, the movement would reach 1.8 x 2.02 = 3.64 and
    // is held at 3, and the turn is 4900 x 0.01 = 49 degrees clockwise, read back as 311.
    const float val = 4900.0f / 2400.0f * 0.5f + 1.0f;  // beyond the visual's largest scale
    EXPECT_THAT(told, ElementsAre(::testing::FloatNear(val, 1e-5f)));
    EXPECT_EQ(visual->localScale(), (platform::Vector3{1.5f, 1.5f, 0}));
    EXPECT_NEAR(visual->localEulerAngles().z, 360.0f - 49.0f, 1e-2f);
    EXPECT_NEAR(move.moveSpeed, 3.0f, 1e-5f) << "held at maxSpeed";
    EXPECT_NEAR(animator.GetFloat("speed"), 2 * val, 1e-5f);

    // A low speed brings the factor down to about 1.02, below both limits, so the scale and the
    // movement of about 1.84 follow it directly.
    s.rotSpeed = 100;
    t.Step();
    EXPECT_NEAR(move.moveSpeed, 1.8f * (100.0f / 2400.0f * 0.5f + 1.0f), 1e-4f);
    EXPECT_EQ(visual->localScale().x, 100.0f / 2400.0f * 0.5f + 1.0f);
}

TEST(SuperchanceMissingEffectsTest, WithoutTheEffectTemplatesAHitStillPays) {
    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    int paid = 0;
    auto wallet = Superchance::OnHitChance.Subscribe([&](Superchance&, int coins) { paid += coins; });
    auto& s = t.Make<Superchance>("Star");
    // Copied before the hit, so the two errors must come from making the target and not from
    // hitting it.
    const auto errors = t.engineLines();

    s.Hit({0, 0});

    EXPECT_EQ(paid, 1);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("Effects/2D_ItemDrop_01")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("Effects/2D_PickItem_02")));
}

}  // namespace
}  // namespace game
