/*
 * Checks how events keep, order and drop their handlers, and how subscriptions made by components
 * follow the life of the component. The first half drives a local event with plain listeners, a
 * free function and lambdas, including changes made while a raise is running. The second half uses
 * components in a world, with one event shared by several tests, so each test relies on the
 * handlers of the one before having gone with its world. What was heard is written to containers
 * owned by the test and compared after the last raise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { heard->push_back(name + ":" + std::to_string(v)); }
    // Records before removing itself, so the raise that triggers the removal is still heard once.
    void OnValueThenLeave(int v) {
        OnValue(v);
        event->Remove(this, &Listener::OnValueThenLeave);
    }
};

// A free function carries no state, so the test must point this at its own list before the first
// raise.
std::vector<std::string>* g_heard = nullptr;
void FreeHandler(int v) {
    g_heard->push_back("free:" + std::to_string(v));
}

class EventTest : public ::testing::Test {
  protected:
    std::vector<std::string> heard;
    // Declared before the listeners, which take its address, and after the list they write to.
    Event<int> event;
    Listener a{&heard, "a", &event};
    Listener b{&heard, "b", &event};
};

TEST_F(EventTest, HandlersRunInOrderAndAreRemovedByIdentity) {
    g_heard = &heard;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&FreeHandler);
    event.Add(&a, &Listener::OnValue);  // twice: runs twice
    event.Raise(1);
    // The list is a, b, free, a. Removing the last a and then the free function leaves a, b, which
    // gives "a:2", "b:2" in the second raise.
    event.Remove(&a, &Listener::OnValue);  // takes away the latest addition only
    event.Remove(&FreeHandler);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("a:1", "b:1", "free:1", "a:1", "a:2", "b:2"));
}

TEST_F(EventTest, HandlerThatRemovesItselfDuringARaiseIsNotCalledAgain) {
    event.Add(&a, &Listener::OnValueThenLeave);
    event.Add(&b, &Listener::OnValue);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("a:1", "b:1", "b:2"));
}

TEST_F(EventTest, ChangesDuringARaiseApplyToHandlersNotYetRun) {
    auto token = event.Subscribe([&](int v) {
        heard.push_back("first:" + std::to_string(v));
        event.Remove(&b, &Listener::OnValue);  // removed before it runs: skipped now
        event.Add(&a, &Listener::OnValue);     // added during the raise: runs from the next one
    });
    event.Add(&b, &Listener::OnValue);
    event.Raise(1);
    // Without this the lambda would run again in the second raise and add a once more. With it
    // gone, a is the one handler left.
    token.Reset();
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("first:1", "a:2"));
}

TEST_F(EventTest, SubscriptionTokenRemovesItsHandlerWhenDropped) {
    {
        auto token = event.Subscribe([&](int) { heard.push_back("scoped"); });
        EXPECT_TRUE(event.HasSubscribers());
        event.Raise(0);
    }
    // The token left its block, which took the handler away without a call to Remove.
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("scoped"));
}

class Hearer : public ComponentClass<Hearer, Behaviour> {
  public:
    int* count = nullptr;
    void OnPing() { ++*count; }
};

TEST(EventOwnerTest, HandlersOfADestroyedComponentAreSkipped) {
    TestWorld t;
    int count = 0;
    Event<> ping;
    auto& h = t.Make<Hearer>("Hearer");
    h.count = &count;
    ping.Add(&h, &Hearer::OnPing);
    ping.Raise();
    // The handler is not removed by hand, and no frame runs before the next raise. Being destroyed
    // is enough to silence it.
    t->DestroyImmediate(h.sceneObject());
    ping.Raise();
    EXPECT_EQ(count, 1);
}

// Subscribes when enabled and has no code for being disabled or destroyed.
Event<int> g_announcements;
class EnabledHearer : public ComponentClass<EnabledHearer, Behaviour> {
  public:
    std::vector<int>* heard = nullptr;
    // Runs at each enabling, so the subscription has to end at each disabling, or the handlers
    // would pile up.
    void OnEnable() override { Subscribe(g_announcements, this, &EnabledHearer::OnAnnouncement); }

  private:
    void OnAnnouncement(int n) { heard->push_back(n); }
};

TEST(ComponentSubscriptionTest, DisabledInactiveAndDestroyedComponentsHearNothing) {
    TestWorld t;
    std::vector<int> heard;
    auto& h = t.Make<EnabledHearer>("Hearer");
    h.heard = &heard;
    // Heard although no frame has run: the component is enabled as soon as it is made.
    g_announcements.Raise(1);
    h.SetEnabled(false);
    g_announcements.Raise(2);
    h.SetEnabled(true);  // subscribes again, once
    g_announcements.Raise(3);
    h.sceneObject().SetActive(false);
    g_announcements.Raise(4);
    h.sceneObject().SetActive(true);
    g_announcements.Raise(5);
    // Two rounds of off and on have passed, so a count of 1 shows that the old subscriptions were
    // dropped each time.
    EXPECT_EQ(g_announcements.subscriberCount(), 1u);

    // Destroyed at the end of the frame: its handler goes with its OnDestroy, not with its memory.
    t->Destroy(h.sceneObject());
    t.Step();
    g_announcements.Raise(6);
    EXPECT_THAT(heard, ElementsAre(1, 3, 5));
    EXPECT_FALSE(g_announcements.HasSubscribers());
}

TEST(ComponentSubscriptionTest, HandlersKeepTheOrderOfSubscription) {
    TestWorld t;
    std::vector<std::string> order;
    std::vector<int> firstHeard;
    std::vector<int> secondHeard;
    auto& first = t.Make<EnabledHearer>("First");
    first.heard = &firstHeard;
    t.Make<EnabledHearer>("Second").heard = &secondHeard;
    auto probe = g_announcements.Subscribe([&](int) {
        // Writes how many values each hearer has when the probe's turn comes, which shows who ran
        // before it. In the second raise the second hearer has two and the first still one, hence
        // "12".
        order.push_back(std::to_string(firstHeard.size()) + std::to_string(secondHeard.size()));
    });
    g_announcements.Raise(1);
    first.SetEnabled(false);
    first.SetEnabled(true);  // now after the probe and the second
    g_announcements.Raise(2);
    EXPECT_THAT(order, ElementsAre("11", "12"));
}

// A hook made at creation stays through a disable and goes at destruction.
class LifeHearer : public ComponentClass<LifeHearer, Behaviour> {
  public:
    int* heard = nullptr;
    // Waking happens once, so the hook is made once; switching the component on again would not
    // repeat it.
    void Awake() override { SubscribeForLife(g_announcements, this, &LifeHearer::OnAnnouncement); }

  private:
    void OnAnnouncement(int) { ++*heard; }
};

TEST(ComponentSubscriptionTest, HooksForLifeOutlastADisableButNotTheComponent) {
    TestWorld t;
    int heard = 0;
    auto& h = t.Make<LifeHearer>("Hearer");
    h.heard = &heard;
    h.SetEnabled(false);
    g_announcements.Raise(1);
    // Destroys the component alone and leaves its object; that is enough to end the hook.
    t->Destroy(h);
    t.Step();
    g_announcements.Raise(2);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace platform::testing
