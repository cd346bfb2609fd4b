// The contact sheets draw worn items as the game will: each sprite's pivot on its slot, in the
// draw order of the table whatever order the items are listed in.
#include <gtest/gtest.h>

#include "ArtFixture.h"
#include "Stage.h"

namespace art::testing {
namespace {

using sheet::Stage;
using sheet::SurfacePtr;

// On a fully transparent canvas, a pixel's alpha tells whether anything was drawn there.
constexpr SDL_Color kClear{0, 0, 0, 0};

// The reference points into the table that CommittedTable keeps for the whole run, so it and the
// item pointers found through it stay valid.
const sheet::CharacterRef& Mia() {
    return CommittedTable().characters.at(0);
}

// Draws the figure wearing the named items, passed on in the order given. The stage draws into the
// canvas through a plain pointer, so the canvas is made first and outlives it. The names must be
// items of this character.
SurfacePtr Dressed(const std::vector<std::string>& names) {
    SurfacePtr canvas = sheet::NewCanvas(300, 420, kClear);
    Stage stage(canvas.get(), {150, 400}, 50, ResourceFolder());
    std::vector<const sheet::ItemRef*> items;
    for (const auto& n : names)
        items.push_back(Mia().FindItem(n));
    stage.AddCharacter(Mia(), items, {0, 0});
    EXPECT_TRUE(stage.Draw().empty());
    return canvas;
}

// The bounds come from the first picture alone, so both must have the same size, as pictures from
// Dressed do.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const SDL_Color p = sheet::PixelAt(a, x, y);
            const SDL_Color q = sheet::PixelAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    }
    return true;
}

TEST(Stage, DrawsInTheTablesOrderWhateverTheListingOrder) {
    const std::vector<std::string> outfit{"Foot_Sneakers_Sky", "Dress_Puff_Dots_Cherry", "Pants_Jeans_Denim",
                                          "Hair_Long_Honey", "Head_Sunhat_Lemon"};
    const std::vector<std::string> reversed(outfit.rbegin(), outfit.rend());
    const SurfacePtr a = Dressed(outfit);
    const SurfacePtr b = Dressed(reversed);
    EXPECT_TRUE(SamePixels(a.get(), b.get()));
    // The bare figure must look different; otherwise two pictures in which no item was drawn would
    // also count as equal.
    EXPECT_FALSE(SamePixels(a.get(), Dressed({}).get()));
}

// Items alone (no figure) on a transparent picture, as worn by Mia.
SurfacePtr ItemsAlone(const std::vector<std::string>& names) {
    SurfacePtr canvas = sheet::NewCanvas(300, 420, kClear);
    Stage stage(canvas.get(), {150, 400}, 50, ResourceFolder());
    for (const auto& n : names) {
        const sheet::ItemRef* item = Mia().FindItem(n);
        const sheet::SlotRef& slot = Mia().slots.at(item->kind);
        // The sprite goes on its slot's position, and its order is the slot's order plus its own.
        // With no figure added, each painted pixel belongs to an item.
        for (const auto& s : item->img)
            stage.Add(s, slot.position, slot.orderInLayer + s.sortingOrder);
    }
    EXPECT_TRUE(stage.Draw().empty());
    return canvas;
}

TEST(Stage, ShoesCoverTheTrouserHemsWhereBothLie) {
    const SurfacePtr boots = ItemsAlone({"Foot_Wellies_Dots_Lemon"});
    const SurfacePtr trousers = ItemsAlone({"Pants_Trousers_Coral"});
    // The boots are listed first, so drawing in listing order would put the trousers on top and
    // fail the test.
    const SurfacePtr both = ItemsAlone({"Foot_Wellies_Dots_Lemon", "Pants_Trousers_Coral"});
    int shared = 0;
    for (int y = 0; y < both->h; ++y) {
        for (int x = 0; x < both->w; ++x) {
            const SDL_Color b = sheet::PixelAt(boots.get(), x, y);
            // Only fully opaque boot pixels count, since at a soft edge the colour below rightly
            // shines through. For the trousers any trace of paint is enough.
            if (b.a < 255 || sheet::PixelAt(trousers.get(), x, y).a == 0) continue;
            ++shared;
            const SDL_Color p = sheet::PixelAt(both.get(), x, y);
            ASSERT_TRUE(p.r == b.r && p.g == b.g && p.b == b.b)
                << "trousers show over the boot at " << x << ", " << y;
        }
    }
    // Makes sure that the two really overlap; with no shared pixel the loop would have compared
    // nothing.
    EXPECT_GT(shared, 100);
}

TEST(Stage, AMissingSpriteIsReportedAndTheRestIsDrawn) {
    SurfacePtr canvas = sheet::NewCanvas(200, 200, kClear);
    Stage stage(canvas.get(), {100, 190}, 40, ResourceFolder());
    sheet::SpriteRef missing = Mia().body;
    missing.sprite = "Art/Characters/Nobody/Nobody_Body";
    // The missing sprite has the lower order, 5 against 10, so its turn comes before the body's,
    // and the body shows that drawing went on after the error.
    stage.Add(missing, {0, 0}, 5);
    stage.Add(Mia().body, {0, 0}, 10);
    const auto errors = stage.Draw();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody_Body.svg"), std::string::npos) << errors[0];
    // This point lies on the body, so paint here proves that it was drawn.
    EXPECT_GT(sheet::PixelAt(canvas.get(), 100, 100).a, 0);
}

}  // namespace
}  // namespace art::testing
