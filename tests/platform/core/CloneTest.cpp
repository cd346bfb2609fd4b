/*
 * Checks what a copy made by Instantiate takes over: declared fields, the enabled flag, position
 * and name, and references, which point into the copy if their target was cloned along and stay as
 * they are otherwise. CloneTest builds a Dress with a child Slot, both carrying an Outfit, and a
 * Home object outside that tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

struct Tint {
    float amount = 0;
    Ref<SceneObject> source;
    // A struct used as a field declares its own fields, so that the reference inside it can be
    // redirected as well.
    static void DeclareFields(Fields<Tint>& f) {
        f.Add("amount", &Tint::amount);
        f.Add("source", &Tint::source);
    }
};

// Fields of every kind a clone has to carry over, and one runtime field it must not.
class Outfit : public ComponentClass<Outfit, Behaviour> {
  public:
    int coins = 0;
    std::string label;
    Ref<Transform> slot;    // inside the cloned tree: follows the copy
    Ref<SceneObject> home;  // outside it: stays
    std::vector<Ref<Outfit>> peers;
    Tint tint;
    int runtimeOnly = 0;  // not declared: a clone starts from the default
    bool slotReadyAtAwake = false;

    static void DeclareFields(Fields<Outfit>& f) {
        f.Add("coins", &Outfit::coins);
        f.Add("label", &Outfit::label);
        f.Add("slot", &Outfit::slot);
        f.Add("home", &Outfit::home);
        f.Add("peers", &Outfit::peers);
        f.Add("tint", &Outfit::tint);
    }
    // A valid slot at this point shows that the copy's references were set before it woke up.
    void Awake() override { slotReadyAtAwake = slot.IsValid() && slot->name() != "unset"; }
};

class CloneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        original.SetActive(false);
        outfit.coins = 7;
        outfit.label = "party";
        outfit.slot = slotObject.transform();
        outfit.home = home;
        // The component itself and the one on its child: both lie in the cloned tree, so both
        // entries must change in the copy.
        outfit.peers = {Ref<Outfit>(outfit), Ref<Outfit>(childOutfit)};
        outfit.tint = {0.5f, Ref<SceneObject>(slotObject)};
        outfit.runtimeOnly = 99;
        outfit.SetEnabled(false);
        original.SetActive(true);
    }

    TestWorld t;
    // Members are initialised in this order and later ones use earlier ones: the slot needs
    // original as its parent, and the outfits need their objects.
    SceneObject& home = t.Create("Home");
    SceneObject& original = t.Create("Dress", {1, 2, 0});
    SceneObject& slotObject = t.Create("Slot", {0, 1, 0}, &original.transform());
    Outfit& outfit = original.AddComponent<Outfit>();
    Outfit& childOutfit = slotObject.AddComponent<Outfit>();
};

TEST_F(CloneTest, CopiesDeclaredFieldsAndPointsReferencesIntoTheCopy) {
    SceneObject& copy = t->Instantiate(original);
    auto* o = copy.GetComponent<Outfit>();
    ASSERT_NE(o, nullptr);
    Transform* copiedSlot = copy.transform().Find("Slot");
    ASSERT_NE(copiedSlot, nullptr);

    EXPECT_EQ(copy.name(), "Dress(Clone)");
    EXPECT_EQ(o->coins, 7);
    EXPECT_EQ(o->label, "party");
    EXPECT_EQ(o->slot.Get(), copiedSlot);
    EXPECT_EQ(o->home.Get(), &home);
    ASSERT_EQ(o->peers.size(), 2u);
    EXPECT_EQ(o->peers[0].Get(), o);
    EXPECT_EQ(o->peers[1].Get(), copiedSlot->sceneObject().GetComponent<Outfit>());
    EXPECT_FLOAT_EQ(o->tint.amount, 0.5f);
    EXPECT_EQ(o->tint.source.Get(), &copiedSlot->sceneObject());
    EXPECT_EQ(o->runtimeOnly, 0);
    EXPECT_FALSE(o->enabled());
    EXPECT_TRUE(o->slotReadyAtAwake);  // woke up only once the copy was complete
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 0}));
}

TEST_F(CloneTest, PlacesTheCopyUnderAParentOrAtAWorldPose) {
    SceneObject& holder = t.Create("Holder", {10, 0, 0});

    SceneObject& underParent = t->Instantiate(original, &holder.transform());
    EXPECT_EQ(underParent.transform().parent(), &holder.transform());
    // With a parent alone, the original's local position is kept, so the copy sits at 11, 2 in the
    // world. The pose given below is a world pose instead: x = 3 under a holder at 10 is -7
    // locally.
    EXPECT_EQ(underParent.transform().localPosition(), (Vector3{1, 2, 0}));

    SceneObject& placed =
        t->Instantiate(original, {3, 4, 0}, Quaternion::Euler(0, 0, 90), &holder.transform());
    EXPECT_EQ(placed.transform().position(), (Vector3{3, 4, 0}));
    EXPECT_NEAR(placed.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(CloneTest, InstantiatingAComponentGivesTheCopysComponent) {
    // Cloning a component clones its whole object; the reference returned is the matching
    // component on the copy.
    Outfit& copy = t->Instantiate(childOutfit);
    EXPECT_NE(&copy, &childOutfit);
    EXPECT_EQ(copy.sceneObject().name(), "Slot(Clone)");
}

}  // namespace
}  // namespace platform::testing
