/*
 * Takes pictures with OutfitPhoto and reads the written PNG back pixel by pixel. The fixture
 * places flat squares of known colours at known world points, so turning a point into screen
 * coordinates tells which colour the picture must have there. Take returns the path of the new
 * file, or an empty path when it could not be written. Failures are counted through the log, which
 * the fixture clears after its set-up, and the flash is followed by stepping time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "audio_text/AudioController.h"
#include "creative/OutfitPhoto.h"
#include "platform/render/SpriteImporter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "wardrobe/Character.h"

namespace game {
namespace {

using platform::Color32;
using platform::SceneObject;
using platform::Vector2;

constexpr Color32 kSky{0, 0, 255, 255};
constexpr Color32 kWall{255, 0, 0, 255};
constexpr Color32 kShirt{0, 255, 0, 255};
constexpr Color32 kPanel{255, 255, 0, 255};

// A flat square of 100 by 100 pixels with four bytes each, 40000 bytes in all, so every point
// sampled inside it gives the same colour.
std::shared_ptr<platform::Sprite> Square(Color32 c) {
    platform::Image pixels{100, 100, {}};
    for (int i = 0; i < 100 * 100; ++i)
        pixels.rgba.insert(pixels.rgba.end(), {c.r, c.g, c.b, c.a});
    return platform::Sprite::FromPixels("square", std::move(pixels));
}

// A wall behind Mia and her shirt, and a panel beside them that no picture may show; a flash on
// a screen canvas. Each square is one unit wide.
class OutfitPhotoTest : public ::testing::Test {
  protected:
    OutfitPhotoTest() {
        AudioController::Preload();
        // The same blue as kSky, given in floats; a pixel where nothing is drawn must come out as
        // this colour.
        t.camera().backgroundColor = platform::Color(0, 0, 1, 1);
        Paint(t.Create("Wall", {-2, 0, 0}), kWall);
        SceneObject& mia = t.Create("Mia");
        // The shirt belongs in the picture as a child of Mia and the wall through list_InPicture.
        // The panel is neither, which is why it has to be missing.
        Paint(t.Create("Shirt", {1, 1, 0}, &mia.transform()), kShirt);
        Paint(t.Create("Panel", {3, -2, 0}), kPanel);
        SceneObject& canvas = t.Create("ModalCanvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        SceneObject& flash = t.Create("Flash", {}, &canvas.transform());
        flash.AddComponent<platform::RectTransform>();
        SceneObject& camera = t.Create("Photo");
        // Kept inactive until the character, the background list and the flash are set, so the
        // component does not wake without them.
        camera.SetActive(false);
        photo = &camera.AddComponent<OutfitPhoto>();
        photo->character = &mia.AddComponent<Character>();
        photo->list_InPicture.emplace_back(t->FindObject("Wall"));
        photo->flash = &flash.AddComponent<platform::UiImage>();
        camera.SetActive(true);
        t.Step();
        t.log().Clear();
    }
    void Paint(SceneObject& o, Color32 c) { o.AddComponent<platform::SpriteRenderer>().sprite = Square(c); }
    // Only errors from the game itself count; other levels and the engine's own lines are passed
    // over.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : t.log().lines()) {
            if (line.level == platform::LogLevel::Error && line.source == platform::LogSource::Game)
                errors.push_back(line.text);
        }
        return errors;
    }
    std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With an error code given, a folder that cannot be opened yields an empty list instead of
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            files.push_back(entry.path());
        return files;
    }

    platform::testing::TestWorld t;
    OutfitPhoto* photo = nullptr;
};

TEST_F(OutfitPhotoTest, APictureShowsTheCharacterAndBackgroundOnlyAndIsNamedByDateAndCharacter) {
    const std::filesystem::path file = photo->Take();
    EXPECT_TRUE(AudioController::IsSoundPlaying(std::string(OutfitPhoto::kShutterSound)));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), t.dataDir() / "Pictures");
    // The whole name has to match, so the first picture carries no extra suffix after the
    // character's name.
    EXPECT_TRUE(
        std::regex_match(file.filename().string(), std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_Mia\.png)")))
        << file;
    EXPECT_THAT(Errors(), ::testing::IsEmpty());

    const auto sprite = platform::SpriteImporter(t->log()).Import(file);
    ASSERT_TRUE(sprite);
    const platform::Image picture = sprite->Rasterise(0, 0);
    // The picture must be exactly as large as the screen, because the lambda below uses screen
    // coordinates as pixel positions.
    ASSERT_EQ(picture.width, platform::testing::TestWorld::kScreenWidth);
    ASSERT_EQ(picture.height, platform::testing::TestWorld::kScreenHeight);
    const auto at = [&](Vector2 world) {
        const Vector2 p = t.ToScreen(world);
        return picture.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(at({-2, 0}), kWall);
    EXPECT_EQ(at({1, 1}), kShirt);
    EXPECT_EQ(at({3, -2}), kSky);  // the panel is left out
    EXPECT_EQ(at({0, 3}), kSky);

    // The name is exact only to the second, so two quick pictures would collide and the second
    // could overwrite the first.
    EXPECT_NE(photo->Take(), file);  // a second one in the same second gets a name of its own
    EXPECT_EQ(Files(t.dataDir() / "Pictures").size(), 2u);
}

TEST_F(OutfitPhotoTest, TheFlashLightsUpAndGoesOut) {
    photo->Take();
    t.Step();
    EXPECT_TRUE(photo->flash->sceneObject().activeSelf());
    // The extra 0.2 s gives the last frames of the flash room to finish.
    t.StepSeconds(OutfitPhoto::kFlashSeconds + 0.2f);
    EXPECT_FALSE(photo->flash->sceneObject().activeSelf());
}

// The make member is a plain function pointer, so the lambdas given for it cannot capture
// anything; the folder reaches them as an argument.
struct UnwritableFolder {
    const char* what;
    void (*make)(const std::filesystem::path& pictures);
};

TEST_F(OutfitPhotoTest, APictureThatCannotBeWrittenGivesOneLineAndTheGameGoesOn) {
    const UnwritableFolder cases[] = {
        // A read-only file system, which refuses even the super-user.
        {"read-only", [](const auto& p) { std::filesystem::create_directory_symlink("/proc/self", p); }},
        {"a file in its place", [](const auto& p) { std::ofstream(p) << "not a folder"; }},
    };
    const std::filesystem::path pictures = t.dataDir() / "Pictures";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the fixture or the previous case left there. On a symbolic link this removes
        // the link itself and does not follow it.
        std::filesystem::remove_all(pictures);
        c.make(pictures);
        // Cleared for each case, so the count of one below belongs to this case alone.
        t.log().Clear();
        EXPECT_TRUE(photo->Take().empty());
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_THAT(Errors()[0],
                    ::testing::StartsWith("The picture could not be saved in " + pictures.string()));
        t.StepSeconds(1.0f);
        // A second of further frames adds no line: the failure is not tried or reported again.
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_FALSE(photo->flash->sceneObject().activeSelf());
    }
    // The last case left a plain file under this name; once it is gone, Take can make the folder
    // itself.
    std::filesystem::remove(pictures);
    EXPECT_FALSE(photo->Take().empty());  // a folder that can be written again takes pictures again
}

}  // namespace
}  // namespace game
