/*
 * Checks calls scheduled by delay: single, repeating, cancelled, and left behind by a destroyed
 * behaviour. The behaviours record when or in what order they were called, and the tests compare
 * that with the frames they stepped through. A call runs in the first frame whose time has reached
 * its due time, so the recorded times are frame times and may be later than the delay asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class Caller : public ComponentClass<Caller, Behaviour> {
  public:
    std::vector<double> pings;
    std::vector<double> pongs;
    void Ping() { pings.push_back(world().time().time()); }
    void Pong() { pongs.push_back(world().time().time()); }
};

class TimedCallsTest : public ::testing::Test {
  protected:
    void SetUp() override { t.Step(); }  // game time 0.1
    // Must stay above the caller, whose initialiser creates it in this world.
    TestWorld t;
    Caller& c = t.Make<Caller>("Caller");
};

// Allows for rounding in the accumulated frame times, which an exact comparison would not.
MATCHER_P(Near, expected, "") {
    return std::abs(arg - expected) < 1e-5;
}

TEST_F(TimedCallsTest, InvokeRunsOnceWhenItsDelayHasPassed) {
    c.Invoke(&Caller::Ping, 0.25f);  // due at 0.35 s: frames run at 0.2, 0.3, 0.4, ...
    t.Step(5);
    EXPECT_THAT(c.pings, ElementsAre(Near(0.4)));
}

TEST_F(TimedCallsTest, InvokeRepeatingRunsEveryPeriodAfterTheDelay) {
    c.InvokeRepeating(&Caller::Ping, 0.2f, 0.3f);
    t.Step(8);  // to 0.9 s
    EXPECT_THAT(c.pings, ElementsAre(Near(0.3), Near(0.6), Near(0.9)));
}

TEST_F(TimedCallsTest, CancelTakesOneFunctionOrAll) {
    c.InvokeRepeating(&Caller::Ping, 0.1f, 0.1f);
    c.InvokeRepeating(&Caller::Pong, 0.1f, 0.1f);
    // Both run at 0.2 s. Ping is then cancelled, Pong runs once more at 0.3 s, and nothing runs
    // after that: one ping and two pongs.
    t.Step();
    c.CancelInvoke(&Caller::Ping);
    EXPECT_FALSE(c.IsInvoking(&Caller::Ping));
    EXPECT_TRUE(c.IsInvoking(&Caller::Pong));
    t.Step();
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    t.Step(3);
    EXPECT_EQ(c.pings.size(), 1u);
    EXPECT_EQ(c.pongs.size(), 2u);
}

class CountingCaller : public ComponentClass<CountingCaller, Behaviour> {
  public:
    // Points to a counter in the test, which can still be read once the component is gone.
    int* calls = nullptr;
    void Count() { ++*calls; }
};

TEST_F(TimedCallsTest, CallsOfADestroyedBehaviourNeverRun) {
    int calls = 0;
    auto& counting = t.Make<CountingCaller>("Counting");
    counting.calls = &calls;
    counting.InvokeRepeating(&CountingCaller::Count, 0.1f, 0.1f);
    t->Destroy(counting.sceneObject(), 0.25f);
    t.Step(6);
    EXPECT_EQ(calls, 3);  // at 0.2, 0.3 and 0.4 s; the object goes at the end of the 0.4 s frame
}

class Orderer : public ComponentClass<Orderer, Behaviour> {
  public:
    std::string order;
    void A() { order += "A"; }
    void B() { order += "B"; }
    void C() { order += "C"; }
    void D() { order += "D"; }
    void ScheduleDuringARun() {
        order += "S";
        Invoke(&Orderer::A, 0.0f);  // due now, but it waits for the next frame
    }
};

TEST_F(TimedCallsTest, CallsDueInOneFrameRunByDueTimeThenByOrderOfScheduling) {
    auto& o = t.Make<Orderer>("Orderer");
    o.Invoke(&Orderer::C, 0.09f);
    o.Invoke(&Orderer::A, 0.02f);
    o.Invoke(&Orderer::D, 0.09f);  // due with C, scheduled after it
    o.Invoke(&Orderer::B, 0.05f);
    o.Invoke(&Orderer::ScheduleDuringARun, 0.01f);
    // All five fall due before the frame at 0.2 s: S at 0.11, A at 0.12, B at 0.15, then C and D
    // together at 0.19.
    t.Step();
    EXPECT_EQ(o.order, "SABCD");
    t.Step();
    EXPECT_EQ(o.order, "SABCDA");
}

}  // namespace
}  // namespace platform::testing
