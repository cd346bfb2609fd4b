/*
 * Checks how components and objects are found by class and by name, below an object, above it and
 * across the scene. The fixture builds one small tree with a marker on each object, one of them of
 * a derived class and one on an inactive object, and the tests compare the names that come back.
 * Their order matters as much as the set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class Marker : public ComponentClass<Marker, Behaviour> {};
class SpecialMarker : public ComponentClass<SpecialMarker, Marker> {};
// Derived without a class description of its own: its objects report Marker as their class.
class UndeclaredMarker : public Marker {};

// Keeps the order of the result, since a component goes by the name of its object.
std::vector<std::string> Names(const std::vector<Marker*>& ms) {
    std::vector<std::string> out;
    for (auto* m : ms)
        out.push_back(m->name());
    return out;
}

// Root ─ A ─ A1
//      │   └ A2 (inactive)
//      └ B (special)
class QueryTest : public ::testing::Test {
  protected:
    TestWorld t;
    // Members are initialised in the order they are declared, so the world and each parent must
    // stand before the children that use them. Siblings are expected back in this order too.
    SceneObject& root = t.Create("Root");
    SceneObject& a = t.Create("A", {}, &root.transform());
    SceneObject& a1 = t.Create("A1", {}, &a.transform());
    SceneObject& a2 = t.Create("A2", {}, &a.transform());
    SceneObject& b = t.Create("B", {}, &root.transform());
    void SetUp() override {
        // B is left out because it gets the special marker, which already counts as a marker.
        for (SceneObject* o : {&root, &a, &a1, &a2})
            o->AddComponent<Marker>();
        b.AddComponent<SpecialMarker>();
        a2.SetActive(false);
    }
};

TEST_F(QueryTest, ComponentsBelowAnObjectComeDepthFirst) {
    EXPECT_THAT(Names(root.GetComponentsInChildren<Marker>()), ElementsAre("Root", "A", "A1", "B"));
    EXPECT_THAT(Names(root.GetComponentsInChildren<Marker>(true)), ElementsAre("Root", "A", "A1", "A2", "B"));
    // A has a marker itself, but a search of direct children leaves it out.
    EXPECT_THAT(Names(a.GetComponentsInDirectChildren<Marker>(true)), ElementsAre("A1", "A2"));
    // The search goes from A1 up through A to Root; B is on another branch and is not met.
    EXPECT_EQ(a1.GetComponentInParent<SpecialMarker>(), nullptr);
    // The search upwards begins at the object itself, so A1 finds its own marker before A's.
    EXPECT_EQ(a1.GetComponentInParent<Marker>()->name(), "A1");
    EXPECT_EQ(root.GetComponentInChildren<SpecialMarker>()->name(), "B");
}

TEST_F(QueryTest, SceneSearchesSkipInactiveObjectsUnlessAsked) {
    EXPECT_THAT(Names(t->FindObjectsOfType<Marker>()), ElementsAre("Root", "A", "A1", "B"));
    EXPECT_EQ(t->FindObjectsOfType<Marker>(true).size(), 5u);
    EXPECT_EQ(t->FindObject("A2"), nullptr);
    EXPECT_EQ(t->FindObject("A2", true), &a2);
    EXPECT_EQ(t->FindObject("a1"), nullptr);  // exact names only
    EXPECT_EQ(t->FindObjectOfType<SpecialMarker>()->name(), "B");
}

TEST_F(QueryTest, LookupsByClassFindDerivedClassesAndNeverABaseForADerivedOne) {
    SceneObject& c = t.Create("C");
    auto& undeclared = c.AddComponent<UndeclaredMarker>();
    EXPECT_EQ(c.GetComponent<Marker>(), &undeclared);
    EXPECT_EQ(c.GetComponent<UndeclaredMarker>(), &undeclared);
    // Both objects report Marker as their class, so the lookup has to tell them apart by more than
    // the reported class.
    EXPECT_EQ(a.GetComponent<UndeclaredMarker>(), nullptr);  // a Marker, not this class
    EXPECT_EQ(b.GetComponent<Marker>(), b.GetComponent<SpecialMarker>());
    EXPECT_EQ(a.GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(t->FindObjectsOfType<UndeclaredMarker>().size(), 1u);
}

TEST_F(QueryTest, ComponentTypesKnowTheirNameAndBase) {
    const ComponentType& special = SpecialMarker::StaticType();
    EXPECT_EQ(special.name(), "SpecialMarker");
    EXPECT_TRUE(special.IsA(Marker::StaticType()));
    EXPECT_FALSE(Marker::StaticType().IsA(special));
    // The reference is to the base class, yet the text names the class the object really has.
    EXPECT_EQ(ToString(*b.GetComponent<Marker>()), "B (SpecialMarker)");
}

}  // namespace
}  // namespace platform::testing
