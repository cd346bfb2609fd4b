#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Game.h"
#include "economy/MoneyController.h"
#include "flow/GameController.h"
#include "flow/ProgressController.h"
#include "platform/app/App.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "support/TempFolder.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Rgb {
    int r, g, b;
};

// A screenshot of the run, read back from the data folder.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel at a fraction of the picture, from its top left.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x * static_cast<float>(surface_->w));
        const int py = static_cast<int>(y * static_cast<float>(surface_->h));
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
        const std::uint8_t* p = row + px * 3;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// A level of the first dressing scene played through the executable's own loop by the example
// script, with a frame every tenth of a second (the script counts in seconds of game time).
class DressingSceneTest : public ::testing::Test {
  protected:
    std::vector<std::string> Lines(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    platform::testing::TempFolder folder{"dressup-e2e-dressing-"};
    const std::filesystem::path& data = folder.path();
};

TEST_F(DressingSceneTest, ExampleScriptPlaysALevelFromTheFirstItemToTheNextLevel) {
    platform::AppOptions options;
    options.headless = true;
    options.fixedDeltaTime = 0.1f;
    options.seed = 1;
    options.dataDir = data;
    options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/examples/dressing.txt";
    platform::App app(options);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);
    std::vector<std::string> asked;
    auto purchases =
        Chargeable::OnTryPurchase.Subscribe([&](Chargeable& tag) { asked.push_back(tag.name()); });

    ASSERT_EQ(app.Run(), 0);

    EXPECT_EQ(app.world().activeScene().name(), "Game_Character1");
    for (const auto& line : log->lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // The outfit file keeps the outfit from before the trash button: the bought dress replaced
    // the first one, which had taken off the top and the jeans.
    std::vector<std::string> saved;
    for (const auto& c :
         JsonData::LoadFile<CharacterSavedParams>((data / "Characters/Character1").string()).list_Clothes)
        saved.push_back(c.clothName);
    EXPECT_THAT(saved, ElementsAre("Hair_Long_Honey", "Head_Bow_Bubblegum", "Dress_Puff_Dots_Cherry"));
    EXPECT_TRUE(GameController::instance->character->list_decorItem.empty());
    EXPECT_THAT(asked, ElementsAre("Dress_Puff_Dots_Cherry", "Dress_Puff_Dots_Cherry"));
    EXPECT_EQ(ProgressController::CurrentLevel(), 1);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_GE(MoneyController::Money(), 450);  // what the Q key gave, less the dress
    const auto events = Lines(app.world().GetService<platform::AnalyticsSdk>().file());
    EXPECT_THAT(events, Contains(R"({"event":"join_group","params":{"level_start":"Game_Character1"}})"));
    EXPECT_THAT(events, Contains(HasSubstr("Dress_Puff_Dots_Cherry__50")));
    EXPECT_THAT(events, Contains(R"({"event":"level_up","params":{"score":1}})"));

    struct Look {
        const char* shot;
        float x, y;  // where to look, as fractions from the top left
        bool (*seen)(Rgb);
        const char* what;
    };
    const Look looks[] = {
        {"dressing_dress", 0.5f, 0.7f, [](Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia"},
        {"dressing_bought", 0.5f, 0.7f, [](Rgb c) { return c.r > c.b + 60; }, "the red dress on Mia"},
        {"dressing_top_and_jeans", 0.48f, 0.78f, [](Rgb c) { return c.b > c.r + 40; }, "the jeans"},
        {"dressing_trash", 0.48f, 0.78f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; }, "her bare legs"},
        {"dressing_offer", 0.5f, 0.5f, [](Rgb c) { return c.r > 230 && c.g > 220; }, "the offer's window"},
        {"dressing_level_completed", 0.5f, 0.42f, [](Rgb c) { return c.r > 230 && c.g > 220; },
         "the level-completed window"},
        {"dressing_next_level", 0.48f, 0.78f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; }, "Mia again"},
    };
    for (const Look& look : looks) {
        Picture picture(data / (std::string(look.shot) + ".png"));
        ASSERT_TRUE(picture.loaded()) << look.shot;
        EXPECT_EQ(picture.width(), 1280);
        EXPECT_EQ(picture.height(), 720);
        const Rgb c = picture.At(look.x, look.y);
        EXPECT_TRUE(look.seen(c)) << look.shot << " should show " << look.what << "; the pixel is " << c.r
                                  << ", " << c.g << ", " << c.b;
    }
}

}  // namespace
}  // namespace game
