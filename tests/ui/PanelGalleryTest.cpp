#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "creative/OutfitPhoto.h"
#include "platform/render/ImageFile.h"
#include "platform/storage/DurableFile.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFixture.h"
#include "ui/PanelGallery.h"

namespace game {
namespace {

using platform::testing::Centre;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The gallery on a screen canvas: its window with the picture frame, the count, and the next
// and back buttons at the left and right of the screen.
class PanelGalleryTest : public ::testing::Test {
  protected:
    PanelGalleryTest() : t(0.02f) {}

    void Open() {
        auto& canvas = platform::testing::MakeCanvas(t);
        platform::SceneObject& root = t.Create("PanelGallery", {}, &canvas.transform());
        root.AddComponent<platform::RectTransform>();
        // Stays inactive until the children exist and photo and count are set below, so the
        // gallery first becomes active with everything in place.
        root.SetActive(false);
        auto& window = platform::testing::MakeRect(t, "PanelObj", root.transform(), {800, 600});
        auto& photo = platform::testing::MakeImage(t, "Photo", window.transform(), {400, 300}, {},
                                                   platform::Color::white());
        // Takes the picture out of pointer hits, so a tap can only be meant for a button.
        photo.raycastTarget = false;
        auto& text = platform::testing::MakeRect(t, "TextCount", window.transform(), {200, 40}, {0, -250})
                         .sceneObject()
                         .AddComponent<platform::UiText>();
        // The names matter, as the test never hands the buttons to the gallery. At 80 wide they
        // cover 310 to 390 on either side, which is why Tap(350) lands in the middle of one.
        for (const auto& [name, x] : {std::pair{"ButtonNext", 350.0f}, std::pair{"ButtonBack", -350.0f}}) {
            platform::testing::MakeImage(t, name, window.transform(), {80, 80}, {x, 0},
                                         platform::Color::white())
                .sceneObject()
                .AddComponent<platform::UiButton>();
        }
        gallery = &root.AddComponent<PanelGallery>();
        gallery->photo = &photo;
        gallery->count = &text;
        root.SetActive(true);
        t.Step();
        gallery->ShowHide(true);
        t.Step(2);
    }
    // A picture `width` pixels wide, so that the one shown can be told by its size.
    void Picture(const std::string& name, int width) {
        // One row with four bytes per pixel: a width of 10 takes 40 bytes.
        platform::Image image{width, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4, 200)};
        // An empty string means success. No test makes the folder before its first picture, so the
        // save has to create it.
        ASSERT_EQ(platform::ImageFile::SavePng(image, Pictures() / name), "");
    }
    std::filesystem::path Pictures() const { return t.dataDir() / OutfitPhoto::kPicturesFolder; }
    // Gives 0 without a sprite, a width no test picture has.
    float ShownWidth() const { return gallery->photo->sprite ? gallery->photo->sprite->pixelSize().x : 0.0f; }
    void Tap(float x) {
        t.PointerDown(Centre({x, 0}));
        // The press and the release fall in separate frames.
        t.Step();
        t.PointerUp(Centre({x, 0}));
        t.Step();
    }

    platform::testing::TestWorld t;
    PanelGallery* gallery = nullptr;
};

TEST_F(PanelGalleryTest, ShowsTheNewestPictureFirstAndLeafsRoundBothEnds) {
    Picture("2026-12-24_10-00-00_Character1.png", 10);
    Picture("2026-12-24_11-00-00_Character2.png", 20);
    Picture("2026-12-25_09-00-00_Character1.png", 30);
    // A fourth file in the folder that must not be counted: the text below still says 3.
    std::ofstream(Pictures() / "notes.txt") << "not a picture";
    Open();
    EXPECT_EQ(ShownWidth(), 30);
    EXPECT_EQ(gallery->count->text, "1 / 3");

    // Newest first, the order is 30, 20, 10. Next moves to older ones and from 10 goes round to
    // 30; back from 30 goes round to 10.
    const struct {
        float button;
        float width;
        const char* count;
    } steps[] = {{350, 20, "2 / 3"}, {350, 10, "3 / 3"}, {350, 30, "1 / 3"}, {-350, 10, "3 / 3"}};
    for (const auto& s : steps) {
        Tap(s.button);
        EXPECT_EQ(ShownWidth(), s.width) << s.count;
        EXPECT_EQ(gallery->count->text, s.count);
    }
}

// The first bytes of a PNG whose header claims a picture of this size; nothing after them.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(v >> shift & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// Pictures the game never wrote: each is left out with one line before anything is decoded, and
// the gallery shows the rest. A picture that only looks whole is left out when it comes to be shown.
TEST_F(PanelGalleryTest, PicturesThatAreTooLargeOfAnotherKindOrDamagedAreLeftOutWithOneLineEach) {
    Picture("2026-12-24_10-00-00_Character1.png", 10);
    std::string whole;
    ASSERT_EQ(platform::DurableFile::Read(Pictures() / "2026-12-24_10-00-00_Character1.png", whole), "");
    const struct {
        const char* name;
        std::string bytes;  // empty: a FIFO
        const char* why;
    } cases[] = {
        {"2026-12-24_11-00-00_Huge.png", PngHeader(20000, 20000),
         "the picture is 20000 x 20000 pixels, more than 4096 a side"},
        {"2026-12-24_11-00-01_Gif.png",
         std::string("GIF89a\x2f\x2a\x20\x58\xf7\0\0", 13) + std::string(33, '\0'), "it is not a PNG file"},
        {"2026-12-24_11-00-02_Text.png", "half a picture", "it is not a PNG file"},
        {"2026-12-24_11-00-03_Fifo.png", "", "it is not a regular file"},
        {"2026-12-24_11-00-04_Cut.png", whole.substr(0, 40), "it is a damaged PNG file (cut short)"},
    };
    for (const auto& c : cases) {
        if (c.bytes.empty()) {
            ASSERT_EQ(mkfifo((Pictures() / c.name).c_str(), 0600), 0);
        } else {
            std::ofstream(Pictures() / c.name, std::ios::binary) << c.bytes;
        }
    }
    Open();
    EXPECT_EQ(ShownWidth(), 10);
    EXPECT_TRUE(gallery->photo->sceneObject().activeSelf());
    EXPECT_EQ(gallery->count->text, "1 / 1");
    ASSERT_EQ(t.gameLines().size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_THAT(
            t.gameLines(),
            Contains(AllOf(StartsWith(std::string("The picture ") + c.name + " is left out of the gallery: "),
                           HasSubstr(c.why))));
    }
}

// A large picture is shown through a copy of bounded size, not drawn from its own pixels.
TEST_F(PanelGalleryTest, ALargePictureIsShownThroughACopyOfBoundedSize) {
    Picture("2026-12-24_10-00-00_Character1.png", 3000);
    Open();
    EXPECT_EQ(ShownWidth(), static_cast<float>(PanelGallery::kShownSide));
    EXPECT_EQ(gallery->photo->sprite->pixelSize().y, 1.0f);
}

TEST_F(PanelGalleryTest, WithoutPicturesTheFrameIsEmptyAndTheButtonsDoNothing) {
    Open();  // no "Pictures" folder at all
    EXPECT_EQ(gallery->count->text, "0 / 0");
    // With an empty list there is no position to move to; the tap must leave the frame hidden.
    Tap(350);
    EXPECT_FALSE(gallery->photo->sceneObject().activeSelf());
    Picture("2026-12-24_10-00-00_Character1.png", 10);
    gallery->ShowHide(true);  // the folder is read again each time the gallery opens
    // No step lies between the showing and the checks, so the list, the text and the sprite have
    // to be ready when ShowHide returns.
    EXPECT_EQ(gallery->count->text, "1 / 1");
    EXPECT_EQ(ShownWidth(), 10);
}

}  // namespace
}  // namespace game
