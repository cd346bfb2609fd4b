/*
 * Runs the keepsakes script once and compares what it left in four places: the outfit file, the
 * live character, the lookbook file and the folder of pictures. The screenshots are then searched
 * for expected colours around given points, which shows the steps in between that the end state no
 * longer holds. A counter on the pencil button's event proves that presses on the gallery did not
 * reach the button beneath it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "creative/ButtonDraw.h"
#include "flow/GameController.h"
#include "platform/render/SpriteImporter.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/LookbookSavedParams.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Keeps the order of the file, so that callers can compare with ElementsAre.
std::vector<std::string> Names(const CharacterSavedParams& outfit) {
    std::vector<std::string> names;
    for (const auto& c : outfit.list_Clothes)
        names.push_back(c.clothName);
    return names;
}

// The keepsakes of the first dressing scene, played through the executable's own loop by the
// example script: a picture, two undo steps, a saved look put on again, and the gallery.
TEST(KeepsakesTest, ExampleScriptTakesAPictureUndoesTwoStepsAndWearsASavedLookAgain) {
    e2e::ExampleRun run("docs/examples/keepsakes.txt", "Game_Character1");
    const std::filesystem::path& data = run.data();
    int drawBegun = 0;
    auto draws = ButtonDraw::OnDrawBegin.Subscribe([&](ButtonBase&) { ++drawBegun; });

    ASSERT_EQ(run.app().Run(), 0);

    for (const auto& line : run.logLines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    const std::string outfit = (data / "Characters/Character1").string();
    EXPECT_THAT(Names(JsonData::LoadFile<CharacterSavedParams>(outfit)),
                ElementsAre("Tshirt_Tee_Stripes_Coral"));
    // The live character is checked apart from the file: a look put on again must both be worn and
    // be saved.
    std::vector<std::string> worn;
    for (const auto& item : GameController::instance->character->list_decorItem)
        worn.push_back(item->name());
    EXPECT_THAT(worn, ElementsAre("Tshirt_Tee_Stripes_Coral"));
    const auto book = JsonData::LoadFile<LookbookSavedParams>(outfit + ".lookbook");
    // An assertion that stops the test, as the next lines index the list. The book has six places
    // even though one look is saved; the second stays empty.
    ASSERT_EQ(book.list_Looks.size(), 6u);
    EXPECT_THAT(Names(book.list_Looks[0]), ElementsAre("Tshirt_Tee_Stripes_Coral"));
    EXPECT_TRUE(book.list_Looks[1].list_Clothes.empty());
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(data / "Pictures"))
        pictures.push_back(entry.path());
    // Stops the test unless there is exactly one picture, because pictures[0] is used in the table
    // below.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(drawBegun, 0) << "the pencil button under the gallery took a press";

    // Unlike e2e::Look this holds a full path, since the picture's file name is not known before
    // the run.
    struct Look {
        std::filesystem::path file;
        float x, y;  // where to look, as fractions from the top left
        bool (*seen)(platform::Color32);
        const char* what;
    };
    const auto blue = [](platform::Color32 c) { return c.b > c.r + 40; };
    const auto skin = [](platform::Color32 c) { return c.r > 200 && c.r > c.b + 20; };
    const auto orange = [](platform::Color32 c) { return c.r > 200 && c.b < 100; };
    // The point 0.785, 0.26 is tested twice with colours that exclude each other: orange needs
    // blue below 100 in the screenshot, the wall needs it above 150 in the picture. Together they
    // show that the button was on screen but left out of the picture.
    const Look looks[] = {
        {data / "keepsakes_dress.png", 0.5f, 0.6f, blue, "the blue dress on Mia"},
        {data / "keepsakes_dress.png", 0.785f, 0.26f, orange, "the undo button"},
        {pictures[0], 0.5f, 0.6f, blue, "the dress in the picture"},
        {pictures[0], 0.785f, 0.26f, [](platform::Color32 c) { return c.b > 150; },
         "the wall, not the button"},
        {data / "keepsakes_undo_1.png", 0.48f, 0.7f, blue, "the jeans back on"},
        {data / "keepsakes_undo_2.png", 0.49f, 0.72f, skin, "her legs without the jeans"},
        {data / "keepsakes_trash.png", 0.49f, 0.72f, skin, "her legs after the trash"},
        {data / "keepsakes_look_worn.png", 0.49f, 0.72f, skin, "the saved look, without jeans"},
        {data / "keepsakes_gallery.png", 0.5f, 0.54f, blue, "the dress in the gallery"},
    };
    for (const Look& look : looks) {
        const auto sprite = platform::SpriteImporter(run.world().log()).Import(look.file);
        ASSERT_TRUE(sprite) << look.file;
        const platform::Image picture = sprite->Rasterise(0, 0);
        EXPECT_EQ(picture.width, 1280);
        EXPECT_EQ(picture.height, 720);
        // The camera drifts a little, so a few pixels around the place will do.
        const int x = static_cast<int>(look.x * 1280);
        // PixelAt counts rows from the bottom while the table counts from the top, so the row is
        // flipped: 0.6 gives 432 from the top and 719 - 432 = 287.
        const int y = 719 - static_cast<int>(look.y * 720);
        bool seen = false;
        // Tries up to 49 points, seven by seven in steps of 4 pixels, and stops at the first
        // match. A place in the table must lie more than 12 pixels from the picture's edges.
        for (int dy = -12; dy <= 12 && !seen; dy += 4) {
            for (int dx = -12; dx <= 12 && !seen; dx += 4)
                seen = look.seen(picture.PixelAt(x + dx, y + dy));
        }
        EXPECT_TRUE(seen) << look.file.filename() << " should show " << look.what;
    }
    // The window is over the pencil button beside the left panel: on the ring of the button, the
    // gallery shows the floor of the picture.
    EXPECT_THAT(run.Unseen({{"keepsakes_gallery", 265.0f / 1280, 485.0f / 720,
                             [](e2e::Rgb c) { return c.r > 200 && c.g > 160 && c.b > 120 && c.b < 200; },
                             "the picture's floor, not the pencil button over it"}}),
                ::testing::IsEmpty());
}

}  // namespace
}  // namespace game
