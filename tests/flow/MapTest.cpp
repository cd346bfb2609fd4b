/*
 * Checks the map scene in a fresh world for each test: characters dressed from saved outfits, play
 * buttons that open by level, the match-three button and the backgrounds button. The fixture puts
 * texts, a sound and scene files on disk and lets the services run before it makes a SceneLoader.
 * Outfit tests keep one order: item templates and saved outfits first, then the figures, then
 * MapController, then frames, after which the clones are found by name and their sprites read.
 * Button tests call OnButton directly and look at SceneLoader::instance or at the panel's state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Game.h"
#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "flow/MapButtonPlay.h"
#include "flow/MapButtonScene.h"
#include "flow/MapController.h"
#include "flow/MapTextLevel.h"
#include "flow/MapUIButtonBackgrounds.h"
#include "flow/ProgressController.h"
#include "flow/SceneLoader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiButton.h"
#include "services/ManagerGoogle.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"
#include "ui/LayerController.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/DecorItemLayer.h"

namespace game {
namespace {

using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The map's surroundings: the texts, the click sound and the build list of a small game, the
// ads manager as at start-up with its banner shown, and a scene loader.
class MapTest : public ::testing::Test {
  protected:
    // The files and the language preference are in place before TextTranslator::Reset, so that
    // texts looked up from then on are the English ones of this world. The destructor resets once
    // more, because the translator is reached through static functions and not through the world
    // t, which ends with the test.
    MapTest() {
        RegisterGameComponents(t->componentTypes());
        Write("Resources/Texts/English.xml", R"(<?xml version="1.0" encoding="utf-8"?><Texts>)"
                                             R"(<text key="loading" value="Loading… " />)"
                                             R"(<text key="need_Level" value="Unlocks at level" /></Texts>)");
        platform::testing::WriteSilentWav(t.assetsDir() / "Resources/Sounds/NonLanguage/btn_1.wav", 8000,
                                          800);
        Write("Scenes/BuildList.json",
              R"({"scenes": ["Map", "Game_Character1", "Game_Character2", "Match3_Levels"]})");
        // The build list only names the scenes. Each also gets a file with no objects, so that a
        // load begun by a button has something to read.
        for (const char* scene : {"Map", "Game_Character1", "Game_Character2", "Match3_Levels"})
            Write(std::string("Scenes/") + scene + ".json", R"({"objects": []})");
        t->GetService<platform::PreferenceStore>().SetString(TextTranslator::kManualLanguageKey, "English");
        TextTranslator::Reset();
        AudioController::Preload();
        ManagerGoogle::Preload();
        t.StepSeconds(1.0f);
        t.Make<SceneLoader>("SceneLoader");
    }
    ~MapTest() override { TextTranslator::Reset(); }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = t.assetsDir() / relative;
        // An output stream does not create folders, so they are made first; for folders that
        // already exist this does nothing. Binary mode keeps line ends as given on each platform.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // An item template as the scene builder writes one, reduced to its looks: the icon, and the
    // worn sprite with a part behind the figure.
    void WriteItem(const std::string& character, const std::string& name, const std::string& kind) {
        // The item's name is both the file name and the object's name, and the clone carries it
        // with "(Clone)" added, which is how Sprite() finds it. The kind has to be spelled as a
        // DecType value, such as "Hair", to match a slot made by MakeCharacter. Img gets no order
        // of its own, while Back has -48, an offset from the slot: in the hair slot at 50 it ends
        // at 50 - 48 = 2, under the body at 10.
        Write("Resources/Clothes/" + character + "/" + name + ".json", R"({"object": {"name": ")" + name +
                                                                           R"(", "components": [
            {"type": "LayerElement", "fields": {"isInitOnAwake": true}},
            {"type": "DecorItem", "fields": {"curDecType": ")" + kind + R"("}},
            {"type": "DecorItemLayer", "fields": {"useSwitcher": true}}],
          "children": [
            {"name": "UITransform", "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]},
            {"name": "CharacterTransform", "children": [{"name": "Img",
              "components": [{"type": "SpriteRenderer"}],
              "children": [{"name": "Back", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": -48}}]}]}]}]}})");
    }

    // A character of the map with its figure at order 10, a hair slot at 50 and a head slot at 60.
    SceneObject& MakeCharacter(const std::string& name, platform::Vector3 at, bool withLayerElement = true) {
        SceneObject& figure = t.Create(name, at);
        // The figure stays inactive while it is put together, so that Character and LayerElement
        // wake with the body and both slots already below them. Adding them to an active figure
        // would wake them one by one.
        figure.SetActive(false);
        t.Make<platform::SpriteRenderer>("Body", at, &figure.transform()).sortingOrder = 10;
        for (auto [kind, order] : {std::pair{DecType::Hair, 50}, std::pair{DecType::Head, 60}}) {
            auto& slot =
                t.Make<ParentPlace>("Slot_" + std::string(platform::EnumName(kind)), at, &figure.transform());
            slot.curDecType = kind;
            slot.orderInLayer = order;
        }
        figure.AddComponent<Character>();
        // Without this component the figure takes no part in the layer sorting, and its orders are
        // expected to stay exactly as set above.
        if (withLayerElement) figure.AddComponent<LayerElement>();
        figure.SetActive(true);
        return figure;
    }

    // Stores the outfit under the character's name in the world's data folder. It has to run
    // before MapController is made, and the name must equal the one given to MakeCharacter. The
    // list is taken by value, so moving the strings out of it leaves the caller's untouched.
    void SaveOutfit(const std::string& character, std::vector<std::string> items) {
        CharacterSavedParams saved;
        for (std::string& item : items)
            saved.list_Clothes.push_back({std::move(item)});
        JsonData::Save((t.dataDir() / "Characters" / character).string(), saved);
    }

    // Looks the clone up by name and follows the path from its root. The results are dereferenced
    // unchecked, so the clone, the path and the sprite must exist: call it only after the frames
    // in which the outfit is built. Two characters wearing an item of the same name could not be
    // told apart here.
    platform::SpriteRenderer& Sprite(const std::string& item, const std::string& path) {
        return *t->FindObject(item + "(Clone)")
                    ->transform()
                    .Find(path)
                    ->GetComponent<platform::SpriteRenderer>();
    }

    platform::DesktopAds& ads() { return *t->GetService<platform::Advertising>().As<platform::DesktopAds>(); }

    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
};

// Follows two outfits from disk to the screen. The layer controller may move a whole figure to
// another range of orders, so the test does not expect absolute numbers but measures each figure's
// shift and checks the items against it.
TEST_F(MapTest, ShowsEachOutfitInItsCharactersDrawOrderAndHidesTheBanner) {
    WriteItem("Mia", "Hair_Bob", "Hair");
    WriteItem("Mia", "Head_Cap", "Head");
    WriteItem("Leo", "Hair_Spiky", "Hair");
    SaveOutfit("Mia", {"Hair_Bob", "Head_Cap"});
    SaveOutfit("Leo", {"Hair_Spiky"});
    // Establishes that the banner is up beforehand; otherwise finding it hidden at the end would
    // prove nothing about the map.
    ASSERT_TRUE(ads().bannerVisible());
    t.Make<LayerController>("LayerController");
    SceneObject& mia = MakeCharacter("Mia", {-3, 0, 0});
    SceneObject& leo = MakeCharacter("Leo", {3, -1, 0});  // lower on the screen: in front
    t.Make<MapController>("MapController");
    t.StepSeconds(1.5f);  // past the first frame of the clones, the look change and a re-sort

    EXPECT_FALSE(ads().bannerVisible());
    // The body was made at order 10, so whatever exceeds 10 is the shift given to the whole
    // figure. With a body now at 110 the base would be 100, the hair would be due at 150 and its
    // back part at 102.
    const int miaBase =
        mia.transform().Find("Body")->GetComponent<platform::SpriteRenderer>()->sortingOrder - 10;
    const int leoBase =
        leo.transform().Find("Body")->GetComponent<platform::SpriteRenderer>()->sortingOrder - 10;
    EXPECT_GT(leoBase, miaBase);
    EXPECT_EQ(Sprite("Hair_Bob", "CharacterTransform/Img").sortingOrder, miaBase + 50);
    EXPECT_EQ(Sprite("Hair_Bob", "CharacterTransform/Img/Back").sortingOrder, miaBase + 2);  // behind her
    EXPECT_EQ(Sprite("Head_Cap", "CharacterTransform/Img").sortingOrder, miaBase + 60);
    EXPECT_EQ(Sprite("Hair_Spiky", "CharacterTransform/Img").sortingOrder, leoBase + 50);
    // 60 is Mia's highest slot, so her topmost sprite has to stay below Leo's base. With Mia's
    // base at 0, Leo's would have to be 61 or more; a merely larger base, such as 20, would let
    // her cap cover parts of him.
    EXPECT_LT(miaBase + 60, leoBase);  // nothing of Mia's over Leo
    // Its own first frame did not put the clone back into its panel look.
    const auto* cap = t->FindObject("Head_Cap(Clone)")->GetComponent<DecorItemLayer>();
    // The two looks exclude each other: the worn one stands at full scale while the icon is shrunk
    // to nothing. The tolerance leaves room for a scale that has not landed exactly on its end
    // value.
    EXPECT_NEAR(cap->CharacterTransform->localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(cap->UITransform->localScale().x, 0.0f, 0.02f);
    EXPECT_EQ(Sprite("Head_Cap", "CharacterTransform/Img").maskInteraction,
              platform::SpriteMaskInteraction::None);
    EXPECT_EQ(Sprite("Head_Cap", "CharacterTransform/Img").sortingLayerName, "Default");
}

// Covers the case with nothing to sort by: no controller in the scene and no LayerElement on the
// figure. The base is then zero, so the slot's 50 and the back part's 50 - 48 = 2 must appear
// unshifted.
TEST_F(MapTest, WithoutALayerControllerOrElementTheOutfitStillShowsInItsSlotsOrders) {
    // A dressing scene had a layer controller; the map that follows has none.
    t.Make<LayerController>("LayerController");
    t.Step();
    // Replacing the scene takes the controller with it. The check two lines on makes sure that the
    // static instance reads as empty afterwards, since code asking for it must not be handed the
    // destroyed one.
    t->ReplaceActiveScene(t->NewScene("Map"));
    t.Step();
    EXPECT_FALSE(LayerController::instance);

    WriteItem("Mia", "Hair_Bob", "Hair");
    SaveOutfit("Mia", {"Hair_Bob"});
    MakeCharacter("Mia", {0, 0, 0}, false);
    t.Make<MapController>("MapController");
    t.StepSeconds(1.5f);

    EXPECT_EQ(Sprite("Hair_Bob", "CharacterTransform/Img").sortingOrder, 50);
    EXPECT_EQ(Sprite("Hair_Bob", "CharacterTransform/Img/Back").sortingOrder, 2);
    EXPECT_FALSE(ads().bannerVisible());
}

// A saved name without a template must not stop the items after it, which is why the missing one
// comes first in the list.
TEST_F(MapTest, AnItemNoLongerInTheTemplatesIsLeftOutWithOneLineAndTheRestShows) {
    WriteItem("Mia", "Head_Cap", "Head");
    SaveOutfit("Mia", {"Hair_Gone", "Head_Cap"});
    MakeCharacter("Mia", {0, 0, 0});
    // Drops what the set-up logged, so that the errors gathered below come from MapController and
    // the frame after it.
    t.log().Clear();
    t.Make<MapController>("MapController");
    t.Step();
    EXPECT_NE(t->FindObject("Head_Cap(Clone)"), nullptr);
    std::vector<std::string> errors;
    for (const platform::LogLine& line : t.log().lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    // ElementsAre with a single matcher demands exactly one error, and that one has to name the
    // item. Lines of other levels were filtered out above and are not restricted.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"Hair_Gone\"")));
}

// A play button as the map has one: its padlock look holding the level line.
class MapPlayButtonTest : public MapTest {
  protected:
    // Puts the button together while it is inactive, so that the target level and the padlock look
    // are set before MapButtonPlay wakes. The text component is added before MapTextLevel, which
    // shares its object.
    MapButtonPlay& MakeButton(int targetLevel) {
        SceneObject& o = t.Create("ButtonPlay_Character2");
        o.SetActive(false);
        o.AddComponent<platform::UiButton>();
        SceneObject& lock = t.Create("Locked", {}, &o.transform());
        // The question mark is a marker that no case expects. An unlocked button must show an
        // empty line, so a text that was never written would be noticed there too.
        t.Create("TextLevel", {}, &lock.transform()).AddComponent<platform::UiText>().text = "?";
        lock.transform().Find("TextLevel")->sceneObject().AddComponent<MapTextLevel>();
        auto& button = o.AddComponent<MapButtonPlay>();
        button.targetScene = Scenes::Game_Character2;
        button.targetLevel = targetLevel;
        button.lockedLook = lock;
        o.SetActive(true);
        return button;
    }
};

// Runs the cases in one world, each with its own button and loader. A locked button still reports
// its click and plays the sound; only the loading depends on the level.
TEST_F(MapPlayButtonTest, OpensItsSceneOnlyFromItsLevelAndNamesTheLevelUntilThen) {
    struct Case {
        int level, targetLevel;
        const char* line;
        bool locked;
    };
    // The middle case fixes the border: level 2 opens a button with target 2, so reaching the
    // level is enough. Level 0 is short of 3 and keeps the padlock, level 4 is past 2.
    const Case cases[] = {{0, 3, "Unlocks at level 3", true}, {2, 2, "", false}, {4, 2, "", false}};
    for (const Case& c : cases) {
        ProgressController::SetCurrentLevel(c.level);
        MapButtonPlay& button = MakeButton(c.targetLevel);
        int clicks = 0;
        auto clicked = button.OnButtonClick.Subscribe([&](ButtonBase&) { ++clicks; });
        t.Step();
        // The true lets the search enter inactive children. For an unlocked button the padlock
        // look is switched off, and its text would not be found without it.
        EXPECT_EQ(button.GetComponentInChildren<platform::UiText>(true)->text, c.line) << c.level;
        EXPECT_EQ(button.lockedLook->activeSelf(), c.locked) << c.level;

        button.OnButton();
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(AudioController::IsSoundPlaying("btn_1"));
        EXPECT_EQ(SceneLoader::instance->isLoading(), !c.locked) << c.level;
        if (SceneLoader::instance->isLoading()) {
            EXPECT_EQ(SceneLoader::instance->async->sceneName(), "Game_Character2");
        }
        t->Destroy(button.sceneObject());
        // A load begun in one case would make isLoading() true in the next, whatever that button
        // did. The loader is therefore destroyed, a frame is run to complete the removal, and only
        // then is a new one made to take over SceneLoader::instance.
        t->Destroy(SceneLoader::instance->sceneObject());
        t.Step();
        t.Make<SceneLoader>("SceneLoader");
    }
}

TEST_F(MapTest, TheMatchThreeButtonOpensTheLevelSelectThroughTheLoaderAndSaysSoWithoutOne) {
    SceneObject& o = t.Create("ButtonMatch3");
    o.AddComponent<platform::UiButton>();
    auto& button = o.AddComponent<MapButtonScene>();
    button.sceneName = "Match3_Levels";
    button.OnButton();
    ASSERT_TRUE(SceneLoader::instance->isLoading());
    EXPECT_EQ(SceneLoader::instance->async->sceneName(), "Match3_Levels");

    // The same button is pressed again with the loader gone: it must get by without the instance
    // and leave a line with its own name and the scene it wanted.
    t->Destroy(SceneLoader::instance->sceneObject());
    t.Step();
    button.OnButton();
    EXPECT_THAT(t.engineLines(),
                ::testing::Contains(
                    HasSubstr("the button ButtonMatch3 has no scene loader to open \"Match3_Levels\"")));
}

TEST_F(MapTest, TheBackgroundsButtonHidesAShownPanelAndShowsItInEveryOtherState) {
    using State = PanelAlign::PanelState;
    SceneObject& panelObject = t.Create("UIBackrounds");
    auto& panel = panelObject.AddComponent<PanelAlign>();
    SceneObject& buttonObject = t.Create("ButtonBackgrounds");
    buttonObject.AddComponent<platform::UiButton>();
    auto& button = buttonObject.AddComponent<MapUIButtonBackgrounds>();
    button.panelAlignBG = panel;
    // Only a panel fully shown is sent away. One still sliding in stays in show, so a second quick
    // tap does not turn it back.
    const std::pair<State, State> cases[] = {{State::shownNow, State::hide},
                                             {State::show, State::show},  // still sliding in
                                             {State::hide, State::show},
                                             {State::hiddenNow, State::show}};
    for (auto [before, after] : cases) {
        // The state is forced for each case and no frame runs before the check, so the result is
        // what OnButton set, not something the panel's own movement led to.
        panel.currentPanelState = before;
        button.OnButton();
        EXPECT_EQ(panel.currentPanelState, after) << platform::EnumName(before);
    }
}

}  // namespace
}  // namespace game
