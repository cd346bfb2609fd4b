/*
 * Feeds damaged scene and template files to the loader and checks both what is logged and what
 * survives. Two kinds of damage are kept apart. A fault in a single name or value costs one line
 * and that item, while the rest of the scene loads. Text that cannot be parsed, or objects nested
 * too deep, reject the whole file and leave the active scene in place. The tests write their files
 * first, then load and step, and count the engine lines exactly, so a second message for the same
 * fault fails too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneDocument.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct FaultCase {
    const char* what;
    // One or more entries without the enclosing brackets and without a trailing comma, since the
    // test appends the sibling after a comma of its own.
    const char* objects;                           // root entries of the scene file, before a healthy sibling
    std::vector<std::string> mentions;             // the one error line names these
    // Null where there is nothing more to check on "A"; the test then does not look for the object
    // either.
    std::function<void(SceneObject&)> restLoaded;  // checks on the faulty object "A"
};

// GoogleTest finds this through the namespace of FaultCase and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

// SceneTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SceneFaultTest : public SceneTest, public ::testing::WithParamInterface<FaultCase> {};

// Each fault gives one error line naming the file, the object path and the name at fault; the
// rest of the file, including the rest of the faulty object, loads.
TEST_P(SceneFaultTest, LogsOneLineAndLoadsTheRest) {
    const FaultCase& c = GetParam();
    // Written for every case, though only the override case uses it: there the misspelt "Loook" is
    // reported and the next override still renames "Look".
    Write("Resources/Items/Hat.json", R"({"object": {"name": "Hat", "children": [{"name": "Look"}]}})");
    WriteScene("Faulty",
               std::string(c.objects) +
                   R"(, {"name": "Sibling", "components": [{"type": "Slot", "fields": {"order": 5}}]})");
    scenes().LoadScene("Faulty");
    t.Step();

    const auto lines = t.engineLines();
    // An assertion, because lines[0] is read next; the printed lines show what else was logged.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr("Faulty.json: "));
    for (const std::string& m : c.mentions)
        EXPECT_THAT(lines[0], HasSubstr(m));
    // The sibling stands after the faulty entry, so finding it with its field set shows that
    // loading went on past the fault.
    SceneObject* sibling = Find("Sibling");
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(sibling->GetComponent<Slot>()->order, 5);
    if (c.restLoaded) {
        SceneObject* a = Find("A");
        ASSERT_NE(a, nullptr);
        c.restLoaded(*a);
    }
}

// The mentions begin with the path from the root object, such as "Root/A: ", then name the
// component and field, down to the element in a list. Where a check follows, it mostly reads a
// healthy value beside the bad one, to show that only the bad item was dropped.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneFaultTest,
    ::testing::Values(
        FaultCase{"unknown component type",
                  R"({"name": "Root", "children": [{"name": "A", "components": [
                       {"type": "Sparkles"}, {"type": "Slot", "fields": {"order": 3}}]}]})",
                  {"Root/A: ", "\"Sparkles\"", "Register"},
                  [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Slot>()->order, 3); }},
        FaultCase{"unknown field",
                  R"({"name": "A", "components": [{"type": "Slot", "fields": {"ordr": 3, "order": 4}}]})",
                  {"A: ", "Slot has no field \"ordr\""},
                  [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Slot>()->order, 4); }},
        FaultCase{
            "value of the wrong kind",
            R"({"name": "A", "components": [{"type": "Slot", "fields": {"order": "high", "kind": "Face"}}]})",
            {"A: Slot.order: ", "\"high\""},
            [](SceneObject& a) {
                // The refused value leaves the field at its default, and the field after it is
                // still read.
                EXPECT_EQ(a.GetComponent<Slot>()->order, 0);
                EXPECT_EQ(a.GetComponent<Slot>()->kind, Kind::Face);
            }},
        FaultCase{
            "number beyond a float",
            R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {"speed": 1e39, "coins": 2}}]})",
            {"A: Wardrobe.speed: ", "1e+39"},
            [](SceneObject& a) {
                // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the
                // text parses and the fault appears only when the field is set.
                EXPECT_EQ(a.GetComponent<Wardrobe>()->speed, 1.0f);
                EXPECT_EQ(a.GetComponent<Wardrobe>()->coins, 2);
            }},
        FaultCase{"number beyond a float in a list of numbers",
                  R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {"offset": [0, -1e39]}}]})",
                  {"A: Wardrobe.offset: ", "-1e+39"},
                  [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Wardrobe>()->offset, Vector2()); }},
        FaultCase{"unknown enumeration member",
                  R"({"name": "A", "components": [{"type": "Slot", "fields": {"kind": "Hat", "order": 2}}]})",
                  {"A: Slot.kind: ", "\"Hat\"", "Hair, Face, NONE, Dress"},
                  [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Slot>()->order, 2); }},
        FaultCase{"enumeration number that names no member",
                  R"({"name": "A", "components": [{"type": "Rigidbody2D", "fields": {"bodyType": 3}},
                                                  {"type": "BoxCollider2D"}]})",
                  {"A: Rigidbody2D.bodyType: ", "3", "Dynamic, Kinematic, Static"},
                  [](SceneObject& a) {
                      // The members listed in the message have the numbers 0 to 2, so 3 names none
                      // and the body keeps its default type.
                      EXPECT_EQ(a.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
                  }},
        FaultCase{"bad element deep in a list of records",
                  R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {
                       "rules": [{"kind": "Dress", "removes": ["Hair", "Hat"]}]}}]})",
                  {"A: Wardrobe.rules[0].removes[1]: "},
                  [](SceneObject& a) {
                      const auto& rules = a.GetComponent<Wardrobe>()->rules;
                      ASSERT_EQ(rules.size(), 1u);
                      // The bad element keeps its place in the list, so the good ones are not
                      // shifted to other indexes.
                      ASSERT_EQ(rules[0].removes.size(), 2u);
                      EXPECT_EQ(rules[0].removes[0], Kind::Hair);
                  }},
        FaultCase{
            "reference to an id the file does not have",
            R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {"peer": {"ref": "ghost"}, "coins": 2}}]})",
            {"A: Wardrobe.peer: ", "\"ghost\""},
            [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Wardrobe>()->coins, 2); }},
        FaultCase{
            "reference to an object without the class asked for",
            R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {"peer": {"path": "Sibling"}}}]})",
            {"A: Wardrobe.peer: ", "Sibling has no Wardrobe"},
            nullptr},
        FaultCase{"misspelt key",
                  R"({"name": "A", "activ": false, "components": [{"type": "Slot"}]})",
                  {"A: ", "\"activ\""},
                  [](SceneObject& a) { EXPECT_NE(a.GetComponent<Slot>(), nullptr); }},
        FaultCase{
            "missing resource",
            R"({"name": "A", "components": [{"type": "Wardrobe", "fields": {"notes": "Texts/Nope", "coins": 1}}]})",
            {"A: Wardrobe.notes: ", "\"Texts/Nope\" not found"},
            [](SceneObject& a) { EXPECT_EQ(a.GetComponent<Wardrobe>()->coins, 1); }},
        FaultCase{"missing template",
                  R"({"template": "Items/Cape", "name": "A"})",
                  {"\"Items/Cape\" not found"},
                  nullptr},
        FaultCase{"override path into nothing",
                  R"({"template": "Items/Hat", "name": "A", "overrides": [{"path": "Loook", "active": false},
                                                                      {"path": "Look", "name": "Seen"}]})",
                  {"A: ", "\"Loook\"", "Items/Hat"},
                  [](SceneObject& a) { EXPECT_NE(a.transform().Find("Seen"), nullptr); }},
        FaultCase{"template path out of the resource folder",
                  R"({"template": "../Scenes/Faulty", "name": "A"})",
                  {"leaves the resource folder"},
                  nullptr}),
    NamedBy(&FaultCase::what));

TEST_F(SceneTest, AMalformedSceneFileLogsItsPlaceAndLeavesTheActiveSceneAlone) {
    Write("Scenes/Broken.json",
          "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\": \"B\" \"active\": false}\n]}\n");
    SceneObject& kept = t.Create("Kept");
    // Copied as text, so the comparison at the end does not depend on the scene object.
    const std::string before = active().name();

    scenes().LoadScene("Broken");
    t.Step();
    // The second attempt takes the asynchronous way, which must log the same line and end both
    // done and failed, so that code waiting for it does not wait for ever.
    auto op = scenes().LoadSceneAsync("Broken");
    t.Step();

    const auto lines = t.engineLines();
    ASSERT_EQ(lines.size(), 2u);  // once for each attempt
    EXPECT_THAT(lines[0],
                AllOf(HasSubstr("Broken.json:3:23: malformed JSON"), HasSubstr("nothing was loaded")));
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(active().name(), before);
    EXPECT_TRUE(kept.IsAlive());
    // "A" is well formed and comes before the damage, so its absence shows that no object is built
    // until the whole text has parsed.
    EXPECT_EQ(Find("A"), nullptr);
}

TEST_F(SceneTest, AMalformedTemplateLogsOneLineAndGivesNone) {
    Write("Resources/Items/Broken.json", "{\"object\": {\n  \"name\": \"Broken\",,\n}}");
    EXPECT_EQ(resources().Load<Template>("Items/Broken"), nullptr);
    const auto lines = t.engineLines();
    ASSERT_EQ(lines.size(), 1u);
    // Column 20 of the second line is the second of the two commas.
    EXPECT_THAT(lines[0], HasSubstr("Broken.json:2:20: malformed JSON"));

    // Well-formed text with a value the document cannot hold is damaged too.
    Write("Resources/Items/Huge.json",
          R"({"object": {"name": "Huge", "transform": {"scale": [1e999, 1, 1]}}})");
    // 1e999 is too large even for a double, so parsing itself fails and the whole template is
    // refused, unlike 1e39 in a field.
    EXPECT_EQ(resources().Load<Template>("Items/Huge"), nullptr);
    ASSERT_EQ(t.engineLines().size(), 2u);
    EXPECT_THAT(t.engineLines()[1], AllOf(HasSubstr("Huge.json: malformed JSON (number overflow"),
                                          HasSubstr("nothing was loaded")));
    // Neither failed load may leave a half-built object behind in the holder.
    EXPECT_THAT(resources().templateHolder().roots(), IsEmpty());
}

// Objects nested `depth` levels deep, each named "N" and its depth.
std::string NestedObjects(int depth) {
    std::string text;
    for (int d = 1; d <= depth; ++d)
        text += R"({"name": "N)" + std::to_string(d) + R"(", "children": [)";
    for (int d = 1; d <= depth; ++d)
        text += "]}";
    return text;
}

TEST_F(SceneTest, ObjectsNestedBeyondTheLimitAreRefusedWithOneLine) {
    const int limit = static_cast<int>(SceneDocument::kMaxDepth);
    // Exactly the limit must still load without a message, and finding the deepest name shows that
    // nothing was cut off.
    WriteScene("Deepest", NestedObjects(limit));
    scenes().LoadScene("Deepest");
    t.Step();
    EXPECT_THAT(t.engineLines(), IsEmpty());
    EXPECT_NE(Find("N" + std::to_string(limit)), nullptr);

    // One level too many checks the exact boundary; 50000 is deep enough to exhaust the stack of a
    // reader that recursed without a check.
    for (const int depth : {limit + 1, 50000}) {
        // Cleared in each round, so the count below covers only this load.
        t.log().Clear();
        WriteScene("TooDeep", NestedObjects(depth));
        scenes().LoadScene("TooDeep");
        t.Step();
        const auto lines = t.engineLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], AllOf(HasSubstr("TooDeep.json: "), HasSubstr(std::to_string(limit) + " levels"),
                                    HasSubstr("nothing was loaded")));
        EXPECT_NE(Find("N" + std::to_string(limit)), nullptr);  // the scene before stays
    }

    Write("Resources/Items/Deep.json", R"({"object": )" + NestedObjects(limit + 1) + "}");
    EXPECT_EQ(resources().Load<Template>("Items/Deep"), nullptr);
    // The last line is taken because the log still holds the one from the final round of the loop.
    EXPECT_THAT(t.engineLines().back(), HasSubstr("Deep.json: "));
}

TEST_F(SceneTest, ATemplateThatHoldsItselfIsCutAtTheRepeat) {
    Write("Resources/Items/Loop.json",
          R"({"object": {"name": "Loop", "children": [{"template": "Items/Loop"}]}})");
    auto loop = resources().Load<Template>("Items/Loop");
    ASSERT_NE(loop, nullptr);
    // The outer object loads and only the inner use of the same template is left out; following it
    // would never end. The message shows the chain of templates that led back to the start.
    EXPECT_EQ(loop->root()->transform().childCount(), 0);
    const auto lines = t.engineLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Items/Loop > Items/Loop"));
}

}  // namespace
}  // namespace platform::testing
