/*
 * Checks that an open window keeps presses and drawing away from what lies behind it. Each
 * BehindCase brings a script, which opens a window and then presses on something behind it, and a
 * function that looks at the world after the run and returns an empty string or a sentence about
 * what went wrong. The parameterised test plays the script and compares that answer with the empty
 * string, so a failure prints the sentence. A separate test times the tutorial finger behind the
 * lookbook and compares two captured frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "ExampleRun.h"
#include "economy/PanelRewardedVideo.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderService.h"
#include "platform/storage/PreferenceStore.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "tutorial/FingerTutorial.h"
#include "wardrobe/Character.h"

namespace game {
namespace {

using e2e::ExampleRun;
using ::testing::IsEmpty;

// The gate of the map's gear opened, at its hand.
constexpr const char* kMapGate =
    "wait 1s\n"
    "tap object ButtonParents\n"
    "wait 1s\n";

// Where a character of the map stands now, and whether a drag has stored a place for it.
std::string MovedOnTheMap(ExampleRun& run, const std::string& name, platform::Vector2 home) {
    // Empty when the character stands at home and no place is stored for it; otherwise the text
    // tells what is different.
    const auto& prefs = run.world().GetService<platform::PreferenceStore>();
    const platform::SceneObject* character = run.world().FindObject(name);
    // A missing character is reported as a failure, as there would be nothing left to show that
    // the drag did no harm.
    if (character == nullptr) return name + " is not on the map";
    const platform::Vector2 at = character->transform().position().xy();
    // Either sign is enough. The stored key shows a drag even if the character is back at home,
    // and the distance shows a move that was not stored; the small tolerance allows for float
    // rounding.
    if (prefs.HasKey(name + "x") || platform::Vector2::Distance(at, home) > 1e-3f)
        return name + " was moved to " + std::to_string(at.x) + ", " + std::to_string(at.y);
    return "";
}

// Looks at what Character1 wears now and then at the saved outfit. It needs a scene that has
// Character1 with its Character component.
std::string Wears(ExampleRun& run, const std::string& item) {
    for (const auto& worn : run.world().FindObject("Character1")->GetComponent<Character>()->list_decorItem) {
        if (worn && worn->name() == item) return item + " was put on";
    }
    // Any saved piece counts here, not just the item asked about: these scripts dress nobody, so
    // the saved outfit has to be empty.
    const auto saved = run.SavedOutfit("Character1");
    if (!saved.empty()) return "the outfit was saved with " + saved.front();
    return "";
}

// A press made while a window is up, and what must not have happened behind it.
struct BehindCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // characters GoogleTest accepts there.
    const char* name;
    const char* scene;  // empty: the map
    std::string script;
    std::function<std::string(ExampleRun&)> untouched;  // empty when all is well, else what happened
};

class WindowsHoldTheRoomTest : public ::testing::TestWithParam<BehindCase> {};

// The folder is declared before the run and so outlives it. The script lies beside the data folder
// and not in it, which leaves the game with fresh data.
TEST_P(WindowsHoldTheRoomTest, APressReachesOnlyTheWindow) {
    const BehindCase& c = GetParam();
    platform::testing::TempFolder folder{"dressup-e2e-windows-"};
    const std::filesystem::path script = folder.path() / "script.txt";
    std::ofstream(script) << c.script;
    // A frame lasts a tenth of a second, so a wait of 60s takes about 600 frames and "wait 2
    // frames" stands for 0.2s.
    ExampleRun run(
        script.string(),
        ExampleRun::Settings{.data = folder.path() / "data", .scene = c.scene, .frameSeconds = 0.1f});

    // The world is still there after Run returns, and the case's function depends on that.
    ASSERT_EQ(run.app().Run(), 0);

    EXPECT_THAT(run.errors(), IsEmpty());
    EXPECT_EQ(c.untouched(run), "");
}

// In all but the last case the window is up before the press behind it begins. In the last one the
// hat is picked up first and held for the 60s in which the window comes, so it is the release that
// must not put it on. The waits after each step give a window time to open, and a wrong reaction
// time to show.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsHoldTheRoomTest,
    ::testing::Values(
        BehindCase{"TheGatesBackdropOverMia", "",
                   std::string(kMapGate) + "drag object Character1 to vp 0.35 0.6 over 0.5s\nwait 0.5s\n",
                   [](ExampleRun& run) {
                       // The position is where the character stands on the map when nobody has
                       // dragged it; it has to follow the map scene if the place there changes.
                       // The same holds for the two cases below.
                       return MovedOnTheMap(run, "Character1", {-5.0f, -4.2f});
                   }},
        BehindCase{"TheGatesKeysOverLeo", "",
                   std::string(kMapGate) + "press object ButtonHold\nwait 3.5s\nrelease\nwait 0.5s\n"
                                           "drag object Key_8 to vp 0.5 0.3 over 0.3s\nwait 0.5s\n",
                   [](ExampleRun& run) {
                       // The button is held for 3.5s before the drag, which starts from a key of
                       // the gate and not from the character.
                       return MovedOnTheMap(run, "Character2", {0.0f, -4.2f});
                   }},
        BehindCase{"TheCornersPortugueseOverKiko", "",
                   std::string(e2e::kIntoTheMapsCorner) + "tap object Language_Portuguese\nwait 0.5s\n",
                   [](ExampleRun& run) {
                       return MovedOnTheMap(run, "Character3", {5.0f, -4.2f});
                   }},
        BehindCase{"TheLookbookOverTheTops", "Game_Character1",
                   "wait 1.5s\n"
                   "tap object Button_Tshirt\n"
                   "wait 1s\n"
                   "tap object ButtonLookbook\n"
                   "wait 1s\n"
                   "tap object Tshirt_Tee_Stripes_Coral\n"
                   "wait 1s\n",
                   [](ExampleRun& run) { return Wears(run, "Tshirt_Tee_Stripes_Coral"); }},
        BehindCase{"TheGalleryOverALockedDress", "Game_Character1",
                   "wait 1.5s\n"
                   "tap object Button_Dress\n"
                   "wait 1s\n"
                   "tap object ButtonGallery\n"
                   "wait 1s\n"
                   "drag object Dress_Puff_Dots_Cherry to object Slot_Dress over 1s\n"
                   "wait 1s\n",
                   [](ExampleRun&) -> std::string {
                       // No panel at all and a panel that is closed both count as untouched; an
                       // open one means that the drag reached the locked dress.
                       const PanelRewardedVideo* offer = PanelRewardedVideo::instance.Get();
                       return offer != nullptr && offer->PanelObj->activeSelf() ? "the coin offer opened"
                                                                                : "";
                   }},
        BehindCase{"TheCoinOfferOverABonusObject", "Game_Character1",
                   "wait 1.5s\n"
                   "tap object Button_Dress\n"
                   "wait 1s\n"
                   "tap object Dress_Puff_Dots_Cherry\n"
                   "wait 1s\n"
                   "tap object Bonus_Star\n"
                   "wait 1s\n",
                   [](ExampleRun& run) -> std::string {
                       // The run began with an empty data folder, so coins in the store were paid
                       // during it.
                       const int coins = run.world().GetService<platform::PreferenceStore>().GetInt("money");
                       return coins != 0 ? "the star paid " + std::to_string(coins) : "";
                   }},
        BehindCase{"TheLevelCompletedWindowOverTheHats", "Game_Character1",
                   "wait 1.5s\n"
                   "tap object Button_Head\n"
                   "wait 60s\n"
                   "tap object Head_Bow_Bubblegum\n"
                   "wait 1s\n",
                   [](ExampleRun& run) { return Wears(run, "Head_Bow_Bubblegum"); }},
        BehindCase{"TheLevelCompletedWindowOverAHeldHat", "Game_Character1",
                   "wait 1.5s\n"
                   "tap object Button_Head\n"
                   "wait 1s\n"
                   "press object Head_Bow_Bubblegum\n"
                   "wait 2 frames\n"
                   "move object Head_Bow_Bubblegum at -0.6 0\n"
                   "wait 2 frames\n"
                   "move object Slot_Head\n"
                   "wait 60s\n"
                   "release object Slot_Head\n"
                   "wait 1s\n",
                   [](ExampleRun& run) { return Wears(run, "Head_Bow_Bubblegum"); }}),
    platform::testing::NamedBy(&BehindCase::name));

// The tap hint starts a second into Mia's first visit and taps six times, half a second each; the
// lookbook opens after its second tap. Behind the window the finger waits where it is, and it is
// drawn under the window: with it in the window's middle the picture is the same as without it.
TEST(WindowsTest, TheFingerHintWaitsUnderAnOpenWindow) {
    platform::testing::TempFolder folder{"dressup-e2e-finger-"};
    const std::filesystem::path script = folder.path() / "script.txt";
    // Six taps of half a second from 1s on would end at 4s, while the script runs to about 5.6s. A
    // finger that didn't wait would be finished by then, which is what makes its presence a proof.
    std::ofstream(script) << "wait 1.6s\n"
                             "tap object ButtonLookbook\n"
                             "wait 4s\n";
    ExampleRun run(script.string(),
                   ExampleRun::Settings{
                       .data = folder.path() / "data", .scene = "Game_Character1", .frameSeconds = 0.1f});

    ASSERT_EQ(run.app().Run(), 0);

    FingerTutorialObj* finger = nullptr;
    // The list can hold empty references, so they are passed over; the last live finger is taken.
    for (const auto& f : FingerTutorial::list_fingerTutorialObjs) {
        if (f) finger = f.Get();
    }
    ASSERT_NE(finger, nullptr) << "without the window it would have tapped its last by now";
    // The count goes up by two for a tap, so two taps give 4. A higher number means that the
    // finger went on behind the window.
    EXPECT_EQ(finger->loopCycle(), 4) << "two taps before the window, none since";
    auto& render = run.world().GetService<platform::RenderService>();
    const platform::Vector3 middle = run.world().mainCamera()->transform().position();
    // Taken from its parent and put at the camera's middle, where the window covers it; at its own
    // place it might lie beside the window and prove nothing.
    finger->transform().SetParent(nullptr, false);
    finger->transform().SetPosition({middle.x, middle.y, 0});
    // No frame is run between the two captures, so animations stand still and the finger is the
    // one thing that changes.
    const platform::Image with = render.CaptureFrame();
    finger->sceneObject().SetActive(false);
    const platform::Image without = render.CaptureFrame();
    // Compares every byte of the pictures. The plain comparison inside EXPECT_TRUE keeps a failure
    // from printing the pixel data, as EXPECT_EQ would.
    EXPECT_TRUE(with.rgba == without.rgba) << "the finger shows through the lookbook";
}

}  // namespace
}  // namespace game
