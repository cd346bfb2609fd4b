/*
 * Takes a colourable item through first start, tinting, saving, cancelling and a second start in a
 * small test world. The fixture builds a bow with three child looks; the tests step the world,
 * then check which look is active, what tint the editable sprite has and what lies on disk. The
 * saved file is the only link between two lives of an item: its path is put together from data
 * folder, scene name, decor type and object name, so a later item with the same four picks the
 * colouring up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "creative/DrawableItem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PersistentDataFolder.h"
#include "support/TestWorld.h"
#include "util/JsonData.h"
#include "util/TransformItem.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Unlike kPink in every channel but alpha, so a check can tell a restored own colour from a
// leftover tint.
const Color kOwnTint{0.8f, 0.8f, 0.6f, 1};
const Color kPink{1, 0.4f, 0.7f, 1};

// A colourable hair bow: its normal look, its tintable look and a shadow look, with frames of 0.1 s.
class DrawableItemTest : public ::testing::Test {
  protected:
    DrawableItemTest() { t.Step(); }

    // `sceneName`: the scene whose colouring it keeps; empty, the active one.
    DrawableItem& Bow(const std::string& name = "Bow", const std::string& sceneName = {}) {
        SceneObject& bow = t.Create(name);
        // Kept inactive while it is put together, so that the item comes to life only once its
        // decor type, its three looks and its scene name are all in place.
        bow.SetActive(false);
        bow.AddComponent<DecorItem>().curDecType = DecType::Hair;
        for (const char* look : {"Img", "ImgEditable", "ImgShadow"})
            t.Create(look, {}, &bow.transform()).AddComponent<platform::SpriteRenderer>();
        Look(bow, "ImgEditable").GetComponent<platform::SpriteRenderer>()->color = kOwnTint;
        auto& drawable = bow.AddComponent<DrawableItem>();
        drawable.sceneName = sceneName;
        bow.SetActive(true);
        return drawable;
    }
    // The item must have a child of this name, as the result of Find is used directly.
    static SceneObject& Look(SceneObject& item, const std::string& name) {
        return item.transform().Find(name)->sceneObject();
    }
    // Reads each look's own active flag, in a fixed order, so the result can be compared with
    // ElementsAre.
    static std::vector<std::string> Shown(const DrawableItem& item) {
        std::vector<std::string> out;
        for (const char* look : {"Img", "ImgEditable", "ImgShadow"}) {
            if (Look(item.sceneObject(), look).activeSelf()) out.emplace_back(look);
        }
        return out;
    }
    static Color Tint(const DrawableItem& item) { return item.ImgEditable->color; }
    fs::path SceneFolder() { return t.dataDir() / t->activeScene().name(); }

    platform::testing::TestWorld t;
};

TEST_F(DrawableItemTest, WithoutASavedColouringTheNormalLookShows) {
    DrawableItem& bow = Bow();
    t.Step();
    EXPECT_THAT(Shown(bow), ElementsAre("Img"));
    // The path has no extension; on disk the colouring is "Bow.json", as the tests with damaged
    // files write it.
    EXPECT_EQ(bow.path, (SceneFolder() / "Hair" / "Bow").string());
}

TEST_F(DrawableItemTest, ASavedTintComesBackOnTheNextStartEvenWhenSavedMidFade) {
    DrawableItem& bow = Bow();
    t.Step();
    bow.StartEdit();
    EXPECT_THAT(Shown(bow), ElementsAre("ImgEditable"));
    bow.SetColor(kPink);
    t.Step();
    // Only one step after SetColor the sprite is still on its way to pink. Saving the sprite's
    // current colour would store an in-between tint; the exact kPink read back below shows that
    // the goal of the fade is written.
    bow.Save();
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(bow.path).color, kPink);

    // The next visit: a new item of the same name reads the file and fades to the saved tint.
    t->DestroyImmediate(bow.sceneObject());
    DrawableItem& again = Bow();
    // At 0.1 s a frame this is about 150 frames for the fade to close in on the saved tint. It
    // nears its goal step by step, hence Approximately below instead of an exact match.
    t.StepSeconds(15.0f);
    EXPECT_THAT(Shown(again), ElementsAre("ImgEditable"));
    EXPECT_TRUE(Color::Approximately(Tint(again), kPink));
}

// The map shows a worn item as a clone of its template: it takes the tint the child gave the item
// in its dressing scene.
TEST_F(DrawableItemTest, AWornItemShownInAnotherSceneKeepsTheColouringOfItsDressingScene) {
    DrawableItemParams saved;
    saved.activeObjName = "ImgEditable";
    saved.color = kPink;
    // Written straight to the dressing scene's folder, so the tint can be found only if sceneName,
    // and not the active scene, chooses the folder.
    JsonData::Save((t.dataDir() / "Game_Character1" / "Hair" / "Bow").string(), saved);
    DrawableItem& bow = Bow("Bow", "Game_Character1");
    bow.sceneObject().SetActive(false);  // a template in the resource folder
    auto* shown = t->Instantiate(bow.sceneObject()).GetComponent<DrawableItem>();
    shown->sceneObject().SetActive(true);
    t.StepSeconds(15.0f);
    EXPECT_EQ(shown->name(), "Bow(Clone)");
    // The clone's name ends in "(Clone)" but its path must not, or it would look for "Bow(Clone)"
    // and miss the file saved for "Bow".
    EXPECT_EQ(shown->path, (t.dataDir() / "Game_Character1" / "Hair" / "Bow").string());
    EXPECT_THAT(Shown(*shown), ElementsAre("ImgEditable"));
    EXPECT_TRUE(Color::Approximately(Tint(*shown), kPink));
}

TEST_F(DrawableItemTest, SavingWithoutAPencilKeepsTheColourTheEditableLookShows) {
    DrawableItem& bow = Bow();
    t.Step();
    bow.StartEdit();
    bow.Save();
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(bow.path).color, kOwnTint);
}

TEST_F(DrawableItemTest, CancelWithNothingSavedStopsTheTintAndRestoresTheOwnColour) {
    DrawableItem& bow = Bow();
    t.Step();
    bow.SetColor(kPink);
    t.Step(2);
    // Init serves as cancel: it goes back to what the file holds. Here there is none, so the
    // normal look and the own colour return at once, without a step in between, and can be
    // compared exactly.
    bow.Init();
    EXPECT_THAT(Shown(bow), ElementsAre("Img"));
    EXPECT_EQ(Tint(bow), kOwnTint);
    // Drawing again from there and saving at once keeps the own colour, not a tint.
    bow.StartEdit();
    // If Init had left pink behind as the chosen colour, this save would write it to the file.
    bow.Save();
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(bow.path).color, kOwnTint);
}

TEST_F(DrawableItemTest, CancelAfterASaveFadesBackToTheSavedTint) {
    DrawableItem& bow = Bow();
    t.Step();
    bow.SetColor(kPink);
    bow.Save();
    bow.SetColor(Color::blue());
    t.Step(3);
    // The file still holds pink, as blue was never saved. With a file to go back to, Init starts a
    // fade rather than setting the colour, so the test must give it time before comparing.
    bow.Init();
    t.StepSeconds(15.0f);
    EXPECT_THAT(Shown(bow), ElementsAre("ImgEditable"));
    EXPECT_TRUE(Color::Approximately(Tint(bow), kPink));
}

// `what` becomes the end of the test's name, so it must be unique and made of letters and digits;
// `text` is written to the file as it stands.
struct DamagedFile {
    const char* what;
    const char* text;
};

class DamagedColouringTest : public DrawableItemTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedColouringTest, IsReportedOnceKeptAsideAndTheItemKeepsItsOwnLook) {
    fs::create_directories(SceneFolder() / "Hair");
    const fs::path file = SceneFolder() / "Hair" / "Bow.json";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the item is created and reads it.
    std::ofstream(file) << GetParam().text;
    DrawableItem& bow = Bow();
    t.Step();
    EXPECT_THAT(Shown(bow), ElementsAre("Img"));
    EXPECT_EQ(Tint(bow), kOwnTint);
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("is damaged"));
    EXPECT_FALSE(fs::exists(file));
    // The file is renamed, not deleted: "Bow.json" becomes "Bow.json.damaged". Its content
    // survives, and the next start finds no colouring under the old name.
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
}

// One case per way to be refused: text that breaks off, a channel above 1, an alpha below 0, and
// 1e999, which overflows even a double (its limit is about 1.8e308).
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedColouringTest,
    ::testing::Values(
        DamagedFile{"Malformed", "{\"activeObjName\": \"ImgEditable\", \"color\": "},
        DamagedFile{"ChannelAboveOne",
                    R"({"activeObjName": "ImgEditable", "color": {"r": 1.5, "g": 0, "b": 0, "a": 1}})"},
        DamagedFile{"NegativeAlpha",
                    R"({"activeObjName": "ImgEditable", "color": {"r": 1, "g": 0, "b": 0, "a": -0.5}})"},
        DamagedFile{"NumberTooLarge",
                    R"({"activeObjName": "ImgEditable", "color": {"r": 1e999, "g": 0, "b": 0, "a": 1}})"}),
    [](const auto& file) { return std::string(file.param.what); });

// A number a double holds but a float does not is refused with one line that names it; a colouring
// left without its colour is then no colouring: the item keeps its own look.
TEST_F(DrawableItemTest, AColourBeyondAFloatIsNamedAndTheItemKeepsItsOwnLook) {
    fs::create_directories(SceneFolder() / "Hair");
    const fs::path file = SceneFolder() / "Hair" / "Bow.json";
    std::ofstream(file)
        << R"({"activeObjName": "ImgEditable", "color": {"r": 1e300, "g": 0, "b": 0, "a": 1}})";
    DrawableItem& bow = Bow();
    t.Step();
    EXPECT_THAT(Shown(bow), ElementsAre("Img"));
    EXPECT_EQ(Tint(bow), kOwnTint);
    // 1e300 fits a double but not a float, which ends near 3.4e38. The file still names
    // ImgEditable, so Img showing above proves that a look without its colour is not applied by
    // half.
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("1e+300 is beyond the range of a float"));
}

TEST_F(DrawableItemTest, EveryNameStaysInsideItsFolder) {
    DrawableItem& bow = Bow("../../Bow");
    t.Step();
    bow.Save();
    const auto files = JsonData::GetAllFiles((SceneFolder() / "Hair").string());
    ASSERT_TRUE(files.has_value());
    // Each "/" in the name is written as "%2F", which makes the name a single file name. Left as
    // it was, "../../Bow" would climb from Hair past the scene's folder and land in the data
    // folder itself.
    EXPECT_THAT(*files, ElementsAre((SceneFolder() / "Hair" / "..%2F..%2FBow.json").string()));
}

}  // namespace
}  // namespace game
