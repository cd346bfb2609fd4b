// The committed contact sheets are what artsheet draws from the committed art, so a reviewer
// always looks at the current wardrobe.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ArtFixture.h"
#include "ContactSheets.h"
#include "support/CaseName.h"

namespace art::testing {
namespace {

using sheet::SurfacePtr;

std::filesystem::path SheetFolder() {
    return ART_SHEETS_DIR;
}

// The first pixel that differs, as "x, y", or an empty text when the pictures match.
std::string FirstDifference(SDL_Surface* drawn, SDL_Surface* committed) {
    // Equal sizes are settled first, so the loops below can use the bounds of one picture for
    // both.
    if (drawn->w != committed->w || drawn->h != committed->h) return "the sizes differ";
    for (int y = 0; y < drawn->h; ++y) {
        for (int x = 0; x < drawn->w; ++x) {
            const SDL_Color a = sheet::PixelAt(drawn, x, y);
            const SDL_Color b = sheet::PixelAt(committed, x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a)
                return std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return {};
}

class Sheets : public ::testing::TestWithParam<std::string> {};

// The parameter is the sheet's file name without its extension, and it also chooses the drawing
// method. The names of whole sheets are tried first, and what remains is taken as a sheet of one
// character.
TEST_P(Sheets, CommittedSheetIsWhatTheToolDraws) {
    sheet::ContactSheets sheets(CommittedData(), CommittedTable(), ResourceFolder());
    const std::string& name = GetParam();
    SurfacePtr drawn;
    if (name == "slots") {
        drawn = sheets.Slots();
    } else if (name == "backgrounds") {
        drawn = sheets.Backgrounds();
    } else if (std::find(std::begin(kSpriteSheets), std::end(kSpriteSheets), name) !=
               std::end(kSpriteSheets)) {
        drawn = sheets.Sprites(name);
    } else {
        // The last character of the name is the character's number, counted from 1:
        // "items_Character3" gives '3' - '1' = 2, the third entry. This works for a single digit
        // only; an ending that gives no valid index makes at() throw.
        const auto& c = CommittedTable().characters.at(static_cast<std::size_t>(name.back() - '1'));
        drawn = name.starts_with("outfits") ? sheets.Outfits(c) : sheets.Items(c);
    }
    ASSERT_TRUE(drawn);
    // Problems gather while a sheet is drawn, so they are read after it. The message is built only
    // when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(sheets.problems().empty()) << sheets.problems().front();
    SurfacePtr committed(IMG_Load((SheetFolder() / (name + ".png")).string().c_str()));
    ASSERT_TRUE(committed) << "no committed sheet " << name << ".png (run artsheet)";
    // IMG_Load chooses the pixel format by the file, so the picture is brought to one known RGBA
    // layout before colours are compared.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(committed.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(FirstDifference(drawn.get(), rgba.get()), "") << name << ".png is out of date (run artsheet)";
}

// A new sheet is tested only once its name stands here. A name that is neither "slots",
// "backgrounds" nor in kSpriteSheets must end in the digit of a character in the table.
INSTANTIATE_TEST_SUITE_P(Art, Sheets,
                         ::testing::Values("outfits_Character1", "outfits_Character2", "outfits_Character3",
                                           "items_Character1", "items_Character2", "items_Character3",
                                           "slots", "backgrounds", "ui", "effects", "map", "match3"),
                         [](const auto& p) { return platform::testing::CaseName(p.index, p.param); });

}  // namespace
}  // namespace art::testing
