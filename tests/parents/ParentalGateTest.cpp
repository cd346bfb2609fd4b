/*
 * Plays the parents' gate through simulated touches in a world stepped by hand, and checks which
 * requests get past it. The way to a pass is Ask, an unbroken hold on the hand, then the digits
 * the prompt names; a wrong key leads to a timed lock and the close button to Closed. Tests follow
 * progress through stage(), Prompt() and code(), while the fixture's passed list holds the
 * requests let through. The world's clock moves as the test steps it, so holds and waits are
 * measured in game time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "GateFixture.h"
#include "support/CaseName.h"

namespace game::testing {
namespace {

using Stage = ParentalGate::Stage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(GateFixture, AGrownUpHoldsTheHandThenTapsTheDigitsNamedInWordsInUnderTenSeconds) {
    const double start = t->time().time();
    gate->Ask(GateRequest::RewardedVideo);
    t.Step();
    EXPECT_EQ(Prompt(), "Hold the hand for 3 seconds");
    // A little over the three seconds asked for, so that the hold does not end right on the
    // boundary.
    Hold(kHand, 3.2f);
    ASSERT_EQ(gate->stage(), Stage::Digits);
    // Asserted, not just expected, because the lines below index three digits.
    ASSERT_EQ(gate->code().size(), 3u);
    const char* words[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    EXPECT_EQ(Prompt(), std::string("Now tap these numbers:\n") + words[gate->code()[0]] + ", " +
                            words[gate->code()[1]] + ", " + words[gate->code()[2]]);
    TapCode();
    EXPECT_THAT(passed, ElementsAre(GateRequest::RewardedVideo));
    EXPECT_LT(t->time().time() - start, 10.0) << "one try, at a grown-up's pace";
    EXPECT_EQ(gate->stage(), Stage::Closed);
    // The stage is Closed at once, but the panel is only required to be hidden 0.3 s later.
    t.StepSeconds(0.3f);
    EXPECT_FALSE(gate->PanelObj->activeSelf());
}

// Ways of getting the hold wrong: none of them opens the keypad.
struct HoldCase {
    const char* name;
    // Takes the base fixture because GateHoldTest, which needs this struct for its parameter, is
    // declared after it. The cases cast back down, which holds because the test passes its own
    // *this.
    void (*hold)(GateFixture& f);
};

// Its public wrappers let the lambdas of the case table, which are not members, drive the pointer
// and the clock.
class GateHoldTest : public GateFixture, public ::testing::WithParamInterface<HoldCase> {
  public:
    void Press(platform::Vector2 at) { t.PointerDown(at); }
    void Move(platform::Vector2 at) { t.PointerMove(at); }
    void Release(platform::Vector2 at) { t.PointerUp(at); }
    void Wait(float seconds) { t.StepSeconds(seconds); }
    // Hides the base Hold, so the call is qualified; unqualified it would call itself without end.
    void Hold(platform::Vector2 at, float seconds) { GateFixture::Hold(at, seconds); }
};

TEST_P(GateHoldTest, OnlyAnUnbrokenHoldOfThreeSecondsOnTheHandOpensTheKeypad) {
    gate->Ask(GateRequest::ParentsCorner);
    t.Step();
    GetParam().hold(*this);
    EXPECT_EQ(gate->stage(), Stage::Hold) << GetParam().name;
    EXPECT_FALSE(t->FindObject(ParentalGate::kKeysName, true)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Holds, GateHoldTest,
                         ::testing::Values(HoldCase{"TooShort",
                                                    [](GateFixture& f) {
                                                        static_cast<GateHoldTest&>(f).Hold(GateFixture::kHand,
                                                                                           2.7f);
                                                    }},
                                           HoldCase{"TwoHoldsThatMakeThreeSecondsTogether",
                                                    [](GateFixture& f) {
                                                        auto& g = static_cast<GateHoldTest&>(f);
                                                        // 4.0 s in total but 2.0 s at most without a break,
                                                        // so a gate that added up separate holds would open
                                                        // here.
                                                        g.Hold(GateFixture::kHand, 2.0f);
                                                        g.Hold(GateFixture::kHand, 2.0f);
                                                    }},
                                           HoldCase{"SlidOffTheHandMidway",
                                                    [](GateFixture& f) {
                                                        auto& g = static_cast<GateHoldTest&>(f);
                                                        g.Press(GateFixture::kHand);
                                                        g.Wait(2.0f);
                                                        // Off the hand from 2.0 s to 2.5 s with the pointer
                                                        // still down: 4.0 s on the hand altogether, yet no
                                                        // stretch above 2.0 s.
                                                        g.Move({250, 450});
                                                        g.Wait(0.5f);
                                                        g.Move(GateFixture::kHand);
                                                        g.Wait(2.0f);
                                                        g.Release(GateFixture::kHand);
                                                        g.Wait(0.1f);
                                                    }},
                                           HoldCase{"HeldBesideTheHand",
                                                    [](GateFixture& f) {
                                                        static_cast<GateHoldTest&>(f).Hold({400, 300}, 5.0f);
                                                    }}),
                         platform::testing::NamedBy(&HoldCase::name));

// A wrong key ends the attempt: the gate shuts with a calm message for longer after each wrong key
// in a row, closing and opening it again does not cut the wait short, and it opens again at the
// hand with new digits. Passing starts the count again.
TEST_F(GateFixture, AWrongKeyShutsTheGateForAGrowingTimeAndItAsksAgainWithNewDigits) {
    gate->Ask(GateRequest::ParentsCorner);
    float expected = 0.0f;
    for (const float wait : {10.0f, 30.0f, 60.0f, 120.0f}) {
        Hold(kHand, 3.2f);
        ASSERT_EQ(gate->stage(), Stage::Digits) << "before the wait of " << wait;
        const std::vector<int> asked = gate->code();
        Tap(KeyAt(asked[0]));
        // The remainder plus one gives the next digit and stays within 1 to 9: 4 gives 5, and 9
        // gives 1.
        Tap(KeyAt(asked[1] % 9 + 1));  // any other digit
        EXPECT_EQ(gate->stage(), Stage::Locked) << "after the wait of " << expected;
        EXPECT_EQ(Prompt(), "Let's take a little break. Try again in a moment.");
        for (int digit : asked)
            Tap(KeyAt(digit));  // no key to tap, and the hand is gone
        Hold(kHand, 3.2f);
        EXPECT_EQ(gate->stage(), Stage::Locked);
        Tap(kClose);
        t.StepSeconds(0.5f);
        gate->Ask(GateRequest::ParentsCorner);
        EXPECT_EQ(gate->stage(), Stage::Locked) << "closing does not open it";
        // Part of the wait is already used up by the 3.2 s hold, the 0.5 s after closing and the
        // taps. For a wait of 10 this line adds 4.5, reaching 8.2 s plus the taps, still locked;
        // the 1.5 s below make 9.7 s plus the taps, which carries it past 10.
        t.StepSeconds(wait - 5.5f);
        EXPECT_EQ(gate->stage(), Stage::Locked) << "a wait of " << wait;
        t.StepSeconds(1.5f);
        EXPECT_EQ(gate->stage(), Stage::Hold) << "a wait of " << wait;
        EXPECT_EQ(Prompt(), "Hold the hand for 3 seconds");
        EXPECT_NE(gate->code(), asked) << "the question changes";
        expected = wait;
    }
    EXPECT_THAT(passed, IsEmpty());
    Hold(kHand, 3.2f);
    TapCode();
    EXPECT_THAT(passed, ElementsAre(GateRequest::ParentsCorner));
    gate->Ask(GateRequest::ParentsCorner);
    Hold(kHand, 3.2f);
    // A wrong first key is enough to lock. Had the count gone on from the four misses above, 10.1
    // s would be too short to see the hand again.
    Tap(KeyAt(gate->code()[0] % 9 + 1));
    t.StepSeconds(10.1f);
    EXPECT_EQ(gate->stage(), Stage::Hold) << "after a pass the first wait is the short one again";
}

TEST_F(GateFixture, TheCloseButtonGivesUpAndNothingIsPassed) {
    gate->Ask(GateRequest::RewardedVideo);
    Hold(kHand, 3.2f);
    Tap(kClose);
    EXPECT_EQ(gate->stage(), Stage::Closed);
    TapCode();  // keys of a closed gate do nothing
    EXPECT_THAT(passed, IsEmpty());
}

TEST_F(GateFixture, TheDigitsAreNamedInTheCurrentLanguage) {
    TextTranslator::Reset();
    prefs().SetString("languageManual", "Spanish");
    gate->Ask(GateRequest::ParentsCorner);
    Hold(kHand, 3.2f);
    const char* words[] = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    for (int digit : gate->code())
        EXPECT_THAT(Prompt(), HasSubstr(words[digit]));
    EXPECT_THAT(Prompt(), HasSubstr("Ahora toca"));
}

// A small child pressing anywhere, for any length of time, wobbling and sliding about, for many
// thousands of frames: the gate is reopened whenever it is closed, and never passed.
TEST_F(GateFixture, RandomPressesNeverPassTheGate) {
    // A fixed seed repeats the same presses on each run with the same standard library; with
    // another one the distributions may give other numbers.
    std::mt19937 random(20261224);
    auto number = [&](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    auto chance = [&](int in) { return std::uniform_int_distribution<int>(1, in)(random) == 1; };
    auto anywhere = [&] { return platform::Vector2{number(0, 800), number(0, 600)}; };
    gate->Ask(GateRequest::ParentsCorner);
    int keypads = 0;
    Stage before = gate->stage();
    // Every frame of the loop below goes through here, so that an entry into Digits is counted
    // once, however long the keypad stays up.
    auto step = [&] {
        t.Step();
        keypads += before != Stage::Digits && gate->stage() == Stage::Digits;
        before = gate->stage();
    };
    // The inner loops advance frame, so the last round can run past 12000, by up to 64 frames.
    for (int frame = 0; frame < 12000;) {
        platform::Vector2 at = anywhere();
        t.PointerDown(at);
        for (int i = std::uniform_int_distribution<int>(1, 60)(random); i > 0; --i, ++frame) {
            if (chance(20)) at = {at.x + number(-10, 10), at.y + number(-10, 10)};
            if (chance(100)) at = anywhere();
            t.PointerMove(at);
            step();
        }
        t.PointerUp(at);
        for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; --i, ++frame)
            step();
        // The gate closes both on the close button and on a pass; an empty list right here shows
        // that it was not a pass.
        if (gate->stage() == Stage::Closed) {
            ASSERT_THAT(passed, IsEmpty());
            gate->Ask(GateRequest::ParentsCorner);
        }
    }
    EXPECT_THAT(passed, IsEmpty());
    EXPECT_GT(keypads, 0) << "some presses should get past the hand, so that the keypad is tried too";
}

}  // namespace
}  // namespace game::testing
