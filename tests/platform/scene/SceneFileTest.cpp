/*
 * Writes two templates, a text and a scene into the test's own assets folder, loads the scene and
 * compares the resulting objects with what the JSON says. One long check, ExpectDressingTree, runs
 * after a direct load, after a background load and after a save and reload, so a value lost on one
 * of these routes shows up as a difference. The last tests look at the written text itself and at
 * a template saved from live objects. SetUp writes the files first, because the loads find them by
 * path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestKit.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Img sets only a position and the Slot sets both of its fields, so a later override of something
// else on them shows whether the untouched values survive.
constexpr const char* kHat = R"json({"object": {
  "name": "Hat",
  "components": [{"type": "Slot", "fields": {"kind": "Face", "order": 1}}],
  "children": [{"name": "Look", "children": [{"name": "Img", "transform": {"position": [0, 0.5, 0]}}]}]
}})json";

// A template holding an instance of another, with references into itself.
constexpr const char* kOutfit = R"json({"object": {
  "name": "Outfit",
  "components": [{"type": "Wardrobe", "id": "self",
                  "fields": {"label": "outfit", "slot": {"path": "Outfit/Hat/Look"}, "peer": {"ref": "self"}}}],
  "children": [{"template": "Items/Hat", "transform": {"position": [1, 2, 0]}}]
}})json";

// Character refers to "party", which comes later in the list, so references can be resolved only
// once the objects they name exist. Some values are deliberately uneven: "home" has two numbers
// for a Vector3, and kinds appear both as names and as numbers. The line starting with slashes is
// part of the JSON text, so the reader has to accept comments too.
constexpr const char* kDressing = R"json({"objects": [
  {"name": "Character", "id": "char", "tag": "Player",
   "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
   "components": [{"type": "Wardrobe", "id": "charWardrobe", "enabled": false, "fields": {
     "coins": 12, "speed": 0.25, "locked": true, "label": "Привет", "kind": "Dress",
     "offset": [1.5, -2], "home": [1, 2], "tint": "#FF800080", "names": ["a", "b"],
     "target": {"path": "Character/Slots/HeadSlot"},
     "slot": {"ref": "head"},
     "peer": {"ref": "party"},
     "others": [{"ref": "charWardrobe"}, null, {"ref": "party"}],
     "rules": [{"kind": "Dress", "removes": ["Hair", 1]}, {"kind": 7}],
     "effect": "Items/Hat", "hatSlot": "Items/Hat", "notes": "Texts/Notes",
     "hatRef": {"template": "Items/Hat", "path": "Look/Img"}
   }}],
   "children": [{"name": "Slots", "active": false, "transform": {"rotation": [10, 20, 33.3]}, "children": [
     {"name": "HeadSlot", "id": "head", "components": [{"type": "Slot", "fields": {"kind": 1}}]}]}]
  },
  // An instance whose overrides are found by the template's names, before the renaming.
  {"template": "Items/Outfit", "id": "party", "name": "Party", "transform": {"position": [5, 0, 0]},
   "overrides": [
     {"path": "Hat", "name": "PartyHat", "components": [{"type": "Slot", "fields": {"order": 9}}]},
     {"path": "Hat/Look/Img", "active": false, "transform": {"scale": [3, 3, 3]}},
     {"path": "", "components": [{"type": "Wardrobe", "fields": {"coins": 40, "target": {"ref": "char"}}}]}
   ],
   "children": [{"name": "Extra"}]
  }
]})json";

class SceneFileTest : public SceneTest {
  protected:
    void SetUp() override {
        Write("Resources/Items/Hat.json", kHat);
        Write("Resources/Items/Outfit.json", kOutfit);
        Write("Resources/Texts/Notes.txt", "remember the hat");
        Write("Scenes/Dressing.json", kDressing);
    }

    // LoadScene only asks for the change; the step carries it out and wakes the new objects.
    // Without it the checks would still see the old scene.
    void Load(const std::string& name) {
        scenes().LoadScene(name);
        t.Step();
    }

    // Everything the dressing fixture says, checked on whatever scene holds it now.
    void ExpectDressingTree() {
        // The checks below index the roots in file order, so a wrong count has to stop here. After
        // a reload it also shows that the previous tree is gone.
        ASSERT_EQ(active().roots().size(), 2u);
        SceneObject& character = active().roots()[0]->sceneObject();
        SceneObject& party = active().roots()[1]->sceneObject();
        EXPECT_EQ(character.name(), "Character");
        EXPECT_EQ(character.tag(), "Player");
        EXPECT_EQ(character.transform().localPosition(), (Vector3{1, 2, 3}));
        EXPECT_NEAR(character.transform().localEulerAngles().z, 90.0f, 1e-3f);
        EXPECT_EQ(character.transform().localScale(), (Vector3{2, 2, 1}));

        // Slots is switched off and HeadSlot sits beneath it, so this works only because Find
        // reaches inactive objects.
        SceneObject* headSlot = Find("HeadSlot");
        ASSERT_NE(headSlot, nullptr);
        EXPECT_FALSE(Find("Slots")->activeSelf());
        const Vector3 tilt = Find("Slots")->transform().localEulerAngles();
        EXPECT_NEAR(tilt.x, 10, 1e-3f);
        EXPECT_NEAR(tilt.y, 20, 1e-3f);
        EXPECT_NEAR(tilt.z, 33.3f, 1e-3f);
        EXPECT_EQ(headSlot->GetComponent<Slot>()->kind, Kind::Face);

        auto* w = character.GetComponent<Wardrobe>();
        auto* pw = party.GetComponent<Wardrobe>();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(pw, nullptr);
        EXPECT_FALSE(w->enabled());
        EXPECT_EQ(w->coins, 12);
        EXPECT_FLOAT_EQ(w->speed, 0.25f);
        EXPECT_TRUE(w->locked);
        EXPECT_EQ(w->label, "Привет");
        EXPECT_EQ(w->kind, Kind::Dress);
        EXPECT_EQ(w->offset, (Vector2{1.5f, -2}));
        // The file gives two numbers, and the missing z comes out as 0.
        EXPECT_EQ(w->home, (Vector3{1, 2, 0}));
        // The hex pairs are read as red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0 and the
        // last 80 is 128.
        EXPECT_EQ(w->tint, Color::FromBytes(255, 128, 0, 128));
        EXPECT_THAT(w->names, ElementsAre("a", "b"));
        EXPECT_EQ(w->target.Get(), headSlot);
        EXPECT_EQ(w->slot.Get(), &headSlot->transform());
        EXPECT_EQ(w->peer.Get(), pw);
        // The null in the file keeps its place as an empty reference, so the list still has three
        // entries.
        EXPECT_THAT(w->others, ElementsAre(Ref<Wardrobe>(w), Ref<Wardrobe>(), Ref<Wardrobe>(pw)));
        ASSERT_EQ(w->rules.size(), 2u);
        EXPECT_EQ(w->rules[0].kind, Kind::Dress);
        // The list mixes the name "Hair" with the number 1, which is Face.
        EXPECT_THAT(w->rules[0].removes, ElementsAre(Kind::Hair, Kind::Face));
        // The number 7 is Dress, and a rule without "removes" keeps its empty list.
        EXPECT_EQ(w->rules[1].kind, Kind::Dress);
        EXPECT_THAT(w->rules[1].removes, IsEmpty());

        // Resource fields point into the loaded templates, which never wake up.
        ASSERT_NE(w->effect, nullptr);
        EXPECT_EQ(w->effect->path(), "Items/Hat");
        ASSERT_NE(w->hatSlot, nullptr);
        // The same path "Items/Hat" gives a Template to one field and its root's Slot to the
        // other, according to the field's type. Both come from one loaded copy, hence the equal
        // pointers.
        EXPECT_EQ(w->hatSlot.get(), w->effect->GetComponent<Slot>());
        EXPECT_EQ(&w->hatSlot->sceneObject().scene(), &resources().templateHolder());
        EXPECT_FALSE(w->hatSlot->woke);
        ASSERT_NE(w->notes, nullptr);
        EXPECT_EQ(w->notes->text, "remember the hat");
        // A path in a template reference starts below the root, as "Look/Img", while a plain path
        // such as "Outfit/Hat/Look" starts with the root's own name.
        EXPECT_EQ(w->hatRef.Get(), w->effect->root()->transform().Find("Look/Img"));

        // The instance: the template's values, the overrides on top, references into the copy.
        EXPECT_EQ(party.name(), "Party");
        EXPECT_EQ(party.transform().localPosition(), (Vector3{5, 0, 0}));
        Transform* hat = party.transform().Find("PartyHat");
        ASSERT_NE(hat, nullptr);
        // This position comes from the Hat entry inside Outfit; the party's override changes only
        // the name and the Slot.
        EXPECT_EQ(hat->localPosition(), (Vector3{1, 2, 0}));
        auto* hatSlot = hat->sceneObject().GetComponent<Slot>();
        // The override names only "order", so kind stays Face from the Hat template while order
        // goes from 1 to 9.
        EXPECT_EQ(hatSlot->kind, Kind::Face);
        EXPECT_EQ(hatSlot->order, 9);
        EXPECT_TRUE(hatSlot->woke);
        Transform* img = hat->Find("Look/Img");
        ASSERT_NE(img, nullptr);
        EXPECT_FALSE(img->sceneObject().activeSelf());
        EXPECT_EQ(img->localScale(), (Vector3{3, 3, 3}));
        // Only the active flag and the scale were overridden, so the position is still the one in
        // kHat.
        EXPECT_EQ(img->localPosition(), (Vector3{0, 0.5f, 0}));
        EXPECT_EQ(pw->label, "outfit");
        EXPECT_EQ(pw->coins, 40);
        EXPECT_EQ(pw->target.Get(), &character);
        // The template wrote this as "Outfit/Hat/Look", yet it leads to the right object although
        // both Outfit and Hat have new names in the instance.
        EXPECT_EQ(pw->slot.Get(), hat->Find("Look"));
        // "self" has to mean the copy's own Wardrobe, not the one in the template.
        EXPECT_EQ(pw->peer.Get(), pw);
        // Children listed on the instance come after those of the template.
        ASSERT_EQ(party.transform().childCount(), 2);
        EXPECT_EQ(party.transform().GetChild(1)->sceneObject().name(), "Extra");
    }
};

TEST_F(SceneFileTest, LoadsNestedTemplatesOverridesAndReferencesIntoTheTree) {
    Load("Dressing");
    EXPECT_EQ(active().name(), "Dressing");
    ExpectDressingTree();
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(SceneFileTest, ABackgroundLoadBuildsTheSameTree) {
    auto op = scenes().LoadSceneAsync("Dressing");
    // The limit turns a load that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 20 && !op->isDone(); ++frame)
        t.Step();
    ASSERT_TRUE(op->isDone());
    ExpectDressingTree();
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(SceneFileTest, ARoundTripThroughTheWriterLosesNothing) {
    Load("Dressing");
    ASSERT_TRUE(scenes().SaveScene(active(), "Saved"));
    Load("Saved");
    ExpectDressingTree();
    // Writing what was read back gives the same text: nothing drifts from one save to the next.
    ASSERT_TRUE(scenes().SaveScene(active(), "SavedAgain"));
    // Comparing the text also catches drift too small for the tree check, which lets angles differ
    // by up to 0.001.
    EXPECT_EQ(ReadBack("Scenes/SavedAgain.json"), ReadBack("Scenes/Saved.json"));
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

// Checks the text because the tree check would accept an ugly number: a rotation written as
// 90.0005 would pass there but not here.
TEST_F(SceneFileTest, WritesValuesTheWayAPersonWouldTypeThem) {
    Load("Dressing");
    ASSERT_TRUE(scenes().SaveScene(active(), "Saved"));
    const std::string text = ReadBack("Scenes/Saved.json");
    EXPECT_THAT(text, HasSubstr(R"("speed": 0.25)"));
    EXPECT_THAT(text, HasSubstr(R"("tint": "#FF800080")"));
    EXPECT_THAT(text, HasSubstr(R"("kind": "Dress")"));
    EXPECT_THAT(text, HasSubstr(R"("rotation": [0, 0, 90])"));
    EXPECT_THAT(text, HasSubstr(R"("hatRef": {"template": "Items/Hat", "path": "Look/Img"})"));
    EXPECT_THAT(text, HasSubstr(R"("notes": "Texts/Notes")"));
}

TEST_F(SceneFileTest, ATemplateSavedFromAnObjectTreeLoadsAsATemplate) {
    Load("Dressing");
    ASSERT_TRUE(scenes().SaveTemplate(*Find("Party"), "Items/Party"));
    auto party = resources().Load<Wardrobe>("Items/Party");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->coins, 40);
    // The path uses the new name PartyHat, so the template holds the tree as it was when saved,
    // with its overrides merged in.
    EXPECT_EQ(party->slot.Get(), party->transform().Find("PartyHat/Look"));
    // A reference out of the saved tree cannot be kept, and says so.
    EXPECT_EQ(party->target.Get(), nullptr);
    // Just one line is due: target points at Character, outside the saved tree, while slot and
    // peer stay inside it.
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("Party: Wardrobe.target"));
}

}  // namespace
}  // namespace platform::testing
