/*
 * Drops or drives a ball against other objects and checks which contact callbacks reach either
 * side. ContactLog turns the callbacks into short texts in a journal, and the tests compare whole
 * journals, so a repeated or missing callback fails as much as a wrong one. The fixture supplies
 * the ball and the world; the parameterised tests vary the shape of the ground or what the ball
 * does in its first callback. That reaction may destroy or deactivate either side while the
 * contact is being reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every contact callback of its object as "Enter Other", "TriggerExit Other", ... into a
// journal that outlives the object, and may act on the first one.
class ContactLog : public ComponentClass<ContactLog, Behaviour> {
  public:
    std::vector<std::string> own;
    // Uses the log's own list unless a test points it at a list outside the object, which can
    // still be read after the object is destroyed.
    std::vector<std::string>* journal = &own;
    // Runs for the first entry of the journal and not for later ones; may be left empty.
    std::function<void(const Contact2D&)> onFirst;
    const std::vector<std::string>& seen() const { return *journal; }

    void OnCollisionEnter2D(const Contact2D& c) override { Note("Enter", c); }
    void OnCollisionExit2D(const Contact2D& c) override { Note("Exit", c); }
    void OnTriggerEnter2D(const Contact2D& c) override { Note("TriggerEnter", c); }
    void OnTriggerExit2D(const Contact2D& c) override { Note("TriggerExit", c); }

  private:
    void Note(const std::string& what, const Contact2D& c) {
        // Null when the other object has been destroyed before this callback arrives, as for an
        // Exit after a destruction.
        const SceneObject* other = c.other.Get();
        journal->push_back(what + " " + (other != nullptr ? other->name() : "(gone)"));
        // Comes last because the reaction may destroy this log's own object. The entry is already
        // in the journal, so a callback set off by the reaction finds a longer journal and does
        // not react again.
        if (journal->size() == 1 && onFirst) onFirst(c);
    }
};

class Physics2DContactTest : public ::testing::Test {
  protected:
    // A ball that falls from a little above the ground.
    ContactLog& Ball(Vector3 from = {0, 1.5f, 0}) {
        SceneObject& ball = t.Create("Ball", from);
        ball.AddComponent<CircleCollider2D>();
        ball.AddComponent<Rigidbody2D>();
        return ball.AddComponent<ContactLog>();
    }

    // 30 frames a second, finer than the 0.1 s frames other tests use, so two seconds are 60
    // steps.
    TestWorld t{1.0f / 30.0f};
};

struct GroundCase {
    const char* label;
    std::function<void(SceneObject&)> build;
};

void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.label;
}

// The base fixture is already a GoogleTest test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class GroundContactTest : public Physics2DContactTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundContactTest, BeginAndEndArriveOnceEachOnBothSides) {
    SceneObject& ground = t.Create("Ground");
    GetParam().build(ground);
    // Added before the ball exists, so the first touch cannot be missed.
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& ballLog = Ball();

    t.StepSeconds(2.0f);  // falls, bounces a little and comes to rest
    // A single Enter and no Exit, so the small bounces do not show up as separate contacts.
    EXPECT_THAT(ballLog.seen(), ElementsAre("Enter Ground"));
    EXPECT_THAT(groundLog.seen(), ElementsAre("Enter Ball"));

    // Lifts the ball well clear of the ground in one move; the next step must then report the end
    // to both sides.
    ballLog.transform().SetPosition({0, 8, 0});
    t.Step();
    EXPECT_THAT(ballLog.seen(), ElementsAre("Enter Ground", "Exit Ground"));
    EXPECT_THAT(groundLog.seen(), ElementsAre("Enter Ball", "Exit Ball"));
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundContactTest,
                         ::testing::Values(GroundCase{"box",
                                                      [](SceneObject& g) {
                                                          g.AddComponent<BoxCollider2D>().SetSize({10, 1});
                                                      }},
                                           // A notch under the ball: it rests on two pieces of one collider.
                                           GroundCase{"notched polygon",
                                                      [](SceneObject& g) {
                                                          // The notch is 0.4 wide and 0.2 deep, so the ball
                                                          // touches the edges on both sides of it. The two
                                                          // touches must count as one contact: one Enter for
                                                          // the first and one Exit when the last has ended.
                                                          g.AddComponent<PolygonCollider2D>().SetPoints(
                                                              {{-5, -0.5f},
                                                               {5, -0.5f},
                                                               {5, 0.5f},
                                                               {0.2f, 0.5f},
                                                               {0, 0.3f},
                                                               {-0.2f, 0.5f},
                                                               {-5, 0.5f}});
                                                      }}),
                         NamedBy(&GroundCase::label));

TEST_F(Physics2DContactTest, TriggersReportOverlapsAndStopNothing) {
    SceneObject& zone = t.Create("Zone");
    zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& runnerLog = Ball({-3, 0, 0});
    auto& body = *runnerLog.GetComponent<Rigidbody2D>();
    // Without gravity the ball keeps its height and its speed of 4, so it passes straight through
    // the zone.
    body.SetGravityScale(0);
    body.SetVelocity({4, 0});

    t.StepSeconds(2.0f);
    EXPECT_THAT(runnerLog.seen(), ElementsAre("TriggerEnter Zone", "TriggerExit Zone"));
    EXPECT_THAT(zoneLog.seen(), ElementsAre("TriggerEnter Ball", "TriggerExit Ball"));
    // Undisturbed it gets from -3 to about -3 + 4 * 2 = 5; a zone that stopped or bounced it would
    // leave it short of 4.
    EXPECT_GT(runnerLog.transform().position().x, 4.0f);
}

TEST_F(Physics2DContactTest, ObjectsWithoutAMovingBodyNeverTouch) {
    auto& a = t.Make<ContactLog>("A");
    a.sceneObject().AddComponent<BoxCollider2D>();
    // Half a unit from the first box. Neither object has a Rigidbody2D, so both journals must stay
    // empty.
    auto& b = t.Make<ContactLog>("B", {0.5f, 0, 0});
    b.sceneObject().AddComponent<BoxCollider2D>();
    t.Step(3);
    EXPECT_THAT(a.seen(), IsEmpty());
    EXPECT_THAT(b.seen(), IsEmpty());
}

struct ReactionCase {
    const char* label;
    // Called from the ball's first callback with the world, the ball's log and the contact.
    std::function<void(World&, ContactLog& ball, const Contact2D&)> react;
    // The complete journals expected of the ball and, below, of the ground.
    std::vector<std::string> ball;
    std::vector<std::string> ground;
};

void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << c.label;
}

class ContactReactionTest : public Physics2DContactTest,
                            public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ContactReactionTest, CallbacksMayDestroyOrDeactivateWhatTouches) {
    // Both journals live in the test, because the reactions can destroy the objects that write
    // them.
    std::vector<std::string> ballSeen;
    std::vector<std::string> groundSeen;
    SceneObject& ground = t.Create("Ground");
    ground.AddComponent<BoxCollider2D>().SetSize({10, 1});
    ground.AddComponent<ContactLog>().journal = &groundSeen;
    auto& ball = Ball();
    ball.journal = &ballSeen;
    // Set before the first step, so the reaction is in place when the ball lands.
    ball.onFirst = [&](const Contact2D& c) { GetParam().react(t.world(), ball, c); };

    t.StepSeconds(1.5f);
    EXPECT_EQ(ballSeen, GetParam().ball);
    EXPECT_EQ(groundSeen, GetParam().ground);
}

// Both journals begin with an Enter that names the other side, even when the reaction destroys one
// of them at once. After that just the side that remains gets an Exit: it reads "(gone)" after a
// destruction, and still gives the name after a deactivation, because the object exists.
// Destroying at once or at the end of the frame gives the same journals.
INSTANTIATE_TEST_SUITE_P(
    Reactions, ContactReactionTest,
    ::testing::Values(
        ReactionCase{"destroy the other at once",
                     [](World& w, ContactLog&, const Contact2D& c) { w.DestroyImmediate(*c.other); },
                     {"Enter Ground", "Exit (gone)"},
                     {"Enter Ball"}},
        ReactionCase{"destroy the other at the end of the frame",
                     [](World& w, ContactLog&, const Contact2D& c) { w.Destroy(*c.other); },
                     {"Enter Ground", "Exit (gone)"},
                     {"Enter Ball"}},
        ReactionCase{
            "destroy itself at once",
            [](World& w, ContactLog& self, const Contact2D&) { w.DestroyImmediate(self.sceneObject()); },
            {"Enter Ground"},
            {"Enter Ball", "Exit (gone)"}},
        ReactionCase{"deactivate the other",
                     [](World&, ContactLog&, const Contact2D& c) { c.other->SetActive(false); },
                     {"Enter Ground", "Exit Ground"},
                     {"Enter Ball"}},
        ReactionCase{"deactivate itself",
                     [](World&, ContactLog& self, const Contact2D&) { self.sceneObject().SetActive(false); },
                     {"Enter Ground"},
                     {"Enter Ball", "Exit Ball"}}),
    NamedBy(&ReactionCase::label));

}  // namespace
}  // namespace platform::testing
