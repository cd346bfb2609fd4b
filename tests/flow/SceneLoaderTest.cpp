/*
 * Checks how SceneLoader brings in another scene: the bar and percentage while it loads, the
 * moment it lets the scene in, and its answers to repeated, unknown and damaged requests. The
 * fixture writes two scene files, slows their building to several frames and wires a loading panel
 * to the loader. Tests call LoadScene, step the world and follow the operation in loader->async.
 * The loader and panel belong to the old scene, so they are held in Refs that read as empty once
 * it has gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_text/TextTranslator.h"
#include "flow/ButtonMenu.h"
#include "flow/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiButton.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Says, in its first-frame step, which scene is active: purchase keys and the level-start event
// of a dressing scene are made from that name then.
class SceneNameProbe : public platform::ComponentClass<SceneNameProbe, platform::Behaviour> {
  public:
    // The line goes to the world's log, where a test reads it back through gameLines().
    void OnStart() override { world().log().Info("started in " + world().activeScene().name()); }
};

// A map with the loader and its loading panel, and two scenes of the build: the map itself and
// a dressing scene of forty objects, built a few objects a frame.
class SceneLoaderTest : public ::testing::Test {
  protected:
    SceneLoaderTest() {
        // The scene file names the probe by its type, so the type must be registered before that
        // scene is built.
        t->componentTypes().Register<SceneNameProbe>();
        Write("Scenes/BuildList.json", R"({"scenes": ["Map", "Game_Character1"]})");
        Write("Scenes/Map.json", R"({"objects": [{"name": "MapRoot"}]})");
        // The probe and 39 fillers make the forty objects. The fillers only give the loading
        // enough work to last.
        std::string objects = R"({"name": "Probe", "components": [{"type": "SceneNameProbe"}]})";
        for (int i = 0; i < 39; ++i)
            objects += R"(, {"name": "Filler"})";
        Write("Scenes/Game_Character1.json", "{\"objects\": [" + objects + "]}");
        Write(
            "Resources/Texts/English.xml",
            R"(<?xml version="1.0" encoding="utf-8"?><Texts><text key="loading" value="Loading… " /></Texts>)");
        t->GetService<platform::PreferenceStore>().SetString(TextTranslator::kManualLanguageKey, "English");
        TextTranslator::Reset();
        // Keeps the build from finishing in one frame; the test of the bar needs at least two
        // unfinished frames before the last one.
        t->GetService<platform::SceneManager>().SetStepsPerFrame(8);

        panel = t.Create("PanelLoading");
        panel->SetActive(false);
        loader = t.Make<SceneLoader>("SceneLoader");
        // The loader's references are filled in by hand before the first frame, as no scene file
        // does it here. Both widgets are children of the panel and appear and vanish with it.
        loader->goPanelObj = *panel;
        loader->LoadingBar = t.Make<platform::UiImage>("LoadingBar", {}, &panel->transform());
        loader->textPourcentage = t.Make<platform::UiText>("TextPourcentage", {}, &panel->transform());
        t.Step();
    }
    ~SceneLoaderTest() override { TextTranslator::Reset(); }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = t.assetsDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    platform::Ref<platform::SceneObject> panel;
    platform::Ref<SceneLoader> loader;
};

// The bar divides the progress by 0.9, while the text takes it times 100 and cuts the fraction. So
// 0.45 gives a bar of 0.5 but 45 percent, and 0.899 gives 89, not 90. At 0.9 the loading part is
// complete and both jump to their full value.
TEST(SceneLoaderScales, BarAndTextUseTheirOwnScalesAndThePercentageIsCut) {
    struct Case {
        float progress;
        float bar;
        int percent;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0},   {0.45f, 0.5f, 45}, {0.89f, 0.89f / 0.9f, 89}, {0.899f, 0.899f / 0.9f, 89},
        {0.9f, 1.0f, 100},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SceneLoader::BarFill(c.progress), c.bar, 1e-4f) << c.progress;
        EXPECT_EQ(SceneLoader::Percentage(c.progress), c.percent) << c.progress;
    }
}

// Records what a player would see after each frame, up to the one in which activation is allowed,
// then checks that frame apart from the ones before it.
TEST_F(SceneLoaderTest, FillsTheBarThenShowsAHundredAndLetsTheSceneInTheSameStep) {
    loader->LoadScene("Game_Character1");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(loader->textPourcentage->text, "Loading… 0%");

    struct Seen {
        float progress;
        std::string text;
        float bar;
        bool allowed;
    };
    std::vector<Seen> frames;
    // Ends at the allowed frame or when the scene has changed, and gives up after 100 frames so
    // that a stuck load fails instead of hanging.
    while (t->activeScene().name() != "Game_Character1" && frames.size() < 100) {
        t.Step();
        // If the scene had already been swapped in this step, the loader would be gone and must
        // not be read.
        if (!loader) break;
        frames.push_back({loader->async->progress(), loader->textPourcentage->text,
                          loader->LoadingBar->fillAmount, loader->async->allowSceneActivation()});
        if (frames.back().allowed) break;
    }
    ASSERT_GE(frames.size(), 3u);
    // Leaves out the last frame, the only one that may show a hundred and have activation allowed.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const Seen& f = frames[i];
        EXPECT_LT(f.progress, 0.9f);
        EXPECT_FALSE(f.allowed);
        EXPECT_EQ(f.text, "Loading… " + std::to_string(SceneLoader::Percentage(f.progress)) + "%");
        EXPECT_NEAR(f.bar, f.progress / 0.9f, 1e-4f);
    }
    EXPECT_EQ(frames.back().text, "Loading… 100%");
    EXPECT_FLOAT_EQ(frames.back().bar, 1.0f);
    EXPECT_TRUE(frames.back().allowed);

    // With the log cleared, the one line left is the probe's. It proves that the new scene is
    // already the active one when its objects run their first-frame step.
    t.log().Clear();
    t.Step();
    EXPECT_EQ(t->activeScene().name(), "Game_Character1");
    EXPECT_THAT(t.gameLines(), ElementsAre("started in Game_Character1"));
    EXPECT_FALSE(SceneLoader::instance);  // it went with the map
}

// Tries both ways a second request can come: for another scene in the same frame, and for the same
// scene a frame later. The operation must remain the first one, which is kept in a copy because
// the loader itself goes when the scene changes.
TEST_F(SceneLoaderTest, ASecondLoadWhileOneIsUnderWayIsIgnored) {
    loader->LoadScene("Game_Character1");
    const auto first = loader->async;
    loader->LoadScene("Map");  // a second button in the same frame
    t.Step();
    loader->LoadScene("Game_Character1");  // a double tap
    EXPECT_EQ(loader->async, first);
    for (int frame = 0; frame < 100 && t->activeScene().name() != "Game_Character1"; ++frame)
        t.Step();
    EXPECT_EQ(t->activeScene().name(), "Game_Character1");
    EXPECT_TRUE(first->isDone());
}

TEST_F(SceneLoaderTest, ASceneOutsideTheBuildListIsRefusedWithOneLineAndThePanelHidden) {
    // Shown by hand first, so that finding it hidden afterwards is the refusal's doing.
    panel->SetActive(true);
    loader->LoadScene("Game_Character9");
    t.Step(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(loader->async);
    EXPECT_EQ(loader->textPourcentage->text, "");
    EXPECT_THAT(t.engineLines(), ElementsAre(HasSubstr("\"Game_Character9\": the build list has no scene")));
    EXPECT_EQ(t->activeScene().name(), "Main");
}

TEST_F(SceneLoaderTest, ADamagedSceneFileLeavesTheMapReadyForAnotherTry) {
    // Replaces the good file with one cut off inside its list. The build list still has the name,
    // so the request gets past that check and fails only on the content. With isLoading() false
    // again, a later LoadScene is not taken for a second one.
    Write("Scenes/Game_Character1.json", "{\"objects\": [");
    loader->LoadScene("Game_Character1");
    t.Step(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(t->activeScene().name(), "Main");
}

TEST_F(SceneLoaderTest, TheMenuButtonLoadsTheMapAtOnceWithoutTheLoadingPanel) {
    auto& button = t.Create("ButtonMenu");
    button.AddComponent<platform::UiButton>();
    button.AddComponent<ButtonMenu>().OnButton();
    // One frame is enough here, unlike the loads through SceneLoader above, which are spread over
    // several.
    t.Step();
    EXPECT_EQ(t->activeScene().name(), "Map");
    EXPECT_FALSE(panel);  // it went with the old scene, never shown on the way
}

}  // namespace
}  // namespace game
