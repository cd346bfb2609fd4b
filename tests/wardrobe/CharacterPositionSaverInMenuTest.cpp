/*
 * Drags a character about the map, rebuilds the map and checks that she stands where she was let
 * go. Visit makes a new scene and a new figure, while the preference store belongs to the test
 * world and carries the coordinates from one visit to the next. The later tests write the store by
 * hand before a visit, to see what happens to half a place, a text value and places outside the
 * view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "input/MouseDrag.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/storage/PreferenceStore.h"
#include "support/Expect.h"
#include "support/TestWorld.h"
#include "wardrobe/CharacterPositionSaverInMenu.h"

namespace game {
namespace {

using platform::Vector3;
using platform::testing::ExpectNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A visit of the map: Mia stands at (-3, -4), picked up by a box from her feet to her head.
class CharacterPositionSaverInMenuTest : public ::testing::Test {
  protected:
    // Visit replaces the active scene, and without this flag the camera would go with the old one,
    // leaving later drags and the view limits without a camera.
    CharacterPositionSaverInMenuTest() { t.camera().sceneObject().SetSurvivesSceneChanges(true); }

    // The figure stays inactive until box, drag and saver are on it, so the saver wakes with its
    // neighbours and their settings in place. Use the returned reference only until the next call,
    // which replaces the scene.
    CharacterPositionSaverInMenu& Visit() {
        t->ReplaceActiveScene(t->NewScene("Map"));
        platform::SceneObject& mia = t.Create("Mia", kHome);
        mia.SetActive(false);
        auto& box = mia.AddComponent<platform::BoxCollider2D>();
        box.SetSize({2, 4});
        box.SetOffset({0, 2});
        mia.AddComponent<MouseDrag>().isDragEnabled = true;
        auto& saver = mia.AddComponent<CharacterPositionSaverInMenu>();
        mia.SetActive(true);
        t.Step();
        return saver;
    }
    platform::PreferenceStore& store() { return t->GetService<platform::PreferenceStore>(); }

    static constexpr Vector3 kHome{-3, -4, 0};
    platform::testing::TestWorld t{0.05f};
};

TEST_F(CharacterPositionSaverInMenuTest, TheReleasePlaceIsWhereSheStandsAndComesHomeToOnTheNextVisit) {
    CharacterPositionSaverInMenu& first = Visit();
    t.DragAt({-3, -3}, {3, 1}, 10);  // she hangs a unit left of the finger, by her feet
    // The keys are the object's name followed by x or y, so renaming the object loses its stored
    // place.
    const Vector3 released{store().GetFloat("Miax"), store().GetFloat("Miay"), 0};
    ExpectNear(released, {2, 1, 0}, 0.01f);
    t.StepSeconds(1.0f);
    ExpectNear(first.transform().position(), kHome);  // within this visit she goes home

    CharacterPositionSaverInMenu& second = Visit();
    ExpectNear(second.transform().position(), released);
    // She falls back to the loaded place and not to kHome, so the stored place has to be applied
    // before the drag takes its home position.
    t.DragAt({released.x, released.y + 1}, {-5, 2}, 6);  // a drop nobody accepts
    t.StepSeconds(1.0f);
    ExpectNear(second.transform().position(), released);
}

TEST_F(CharacterPositionSaverInMenuTest, WithoutAnXKeySheStandsWhereTheMapPutsHer) {
    // A y alone is half a place and is ignored: she stays at -4, not at 3.
    store().SetFloat("Miay", 3.0f);
    ExpectNear(Visit().transform().position(), kHome);
}

TEST_F(CharacterPositionSaverInMenuTest, AStoredPlaceThatIsNoNumberOrOffTheScreenNeverLosesHer) {
    // The view is 13.3 x 10 units about the origin; her box reaches 4 units up from her feet.
    struct Case {
        const char* what;
        std::function<void(platform::PreferenceStore&)> store;
        Vector3 expected;
        bool reported;
    };
    // Her box is 2 wide, so x may reach 20/3 - 1 = 5.67; its lower edge is at her feet, so y may
    // go down to -5. With a height of 4 the highest y is 5 - 4 = 1, which is where a stored 4
    // ends. A text under x drops the valid y as well.
    const Case cases[] = {
        {"not a number", [](auto& s) { s.SetString("Miax", "left"), s.SetFloat("Miay", 1); }, kHome, true},
        {"far right and below",
         [](auto& s) { s.SetFloat("Miax", 1e6f), s.SetFloat("Miay", -50); },
         {20.0f / 3.0f - 1.0f, -5.0f, 0},
         false},
        {"above the top", [](auto& s) { s.SetFloat("Miax", 2), s.SetFloat("Miay", 4); }, {2, 1, 0}, false},
        {"on the screen", [](auto& s) { s.SetFloat("Miax", 4), s.SetFloat("Miay", -2); }, {4, -2, 0}, false},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        c.store(store());
        // Cleared after the store is filled, so the lines checked below come from this visit
        // alone.
        t.log().Clear();
        ExpectNear(Visit().transform().position(), c.expected, 0.01f);
        if (c.reported) {
            // Unreadable text is reported in exactly one line; a place moved back into view is not
            // reported.
            EXPECT_THAT(t.gameLines(), ElementsAre(HasSubstr("not a number"))) << c.what;
        } else {
            EXPECT_THAT(t.gameLines(), IsEmpty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace game
