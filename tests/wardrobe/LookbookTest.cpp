/*
 * Saves outfits into numbered slots of a lookbook and puts them on again, checking the worn items,
 * the undo steps and the file on disk. Wear dresses the character directly through Outfit, Worn
 * asks what she has on, and Stored reads the book's file afresh, so a look must really be written
 * to be seen. The last tests show how a book starts over from an unreadable file and how a button
 * picks between saving and putting on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "WardrobeFixture.h"
#include "flow/ButtonLook.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "support/Expect.h"
#include "util/JsonData.h"
#include "wardrobe/Lookbook.h"
#include "wardrobe/Outfit.h"
#include "wardrobe/OutfitHistory.h"

namespace game {
namespace {

using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Mia with a head, trousers and top slot, her undo steps and her lookbook; a cap, jeans and a
// tee lying in their cells, all free.
class LookbookTest : public ::testing::Test {
  protected:
    LookbookTest() : t(1.0f / 30.0f) {}

    // Building is kept out of the constructor because one test builds the figure a second time, to
    // have a new book read the file.
    void SetUp() override { Build(); }

    void Build() {
        // Her feet are at y = -4 and the slots 2.1 above them, so a worn item rests at y = -1.9.
        figure = testing::MakeFigure(t, "Mia", {-3, -4, 0}, {DecType::Head, DecType::Pants, DecType::Tshirt},
                                     {}, {0, 2.1f, 0});
        history = &figure.character->sceneObject().AddComponent<OutfitHistory>();
        book = &figure.character->sceneObject().AddComponent<Lookbook>();
        SceneObject& shelf = t.Create("Shelf", {4, 0, 0});
        cap = Item("Cap", DecType::Head, shelf, 3);
        jeans = Item("Jeans", DecType::Pants, shelf, 0);
        tee = Item("Tee", DecType::Tshirt, shelf, -3);
        t.Step(2);
    }
    DecorItem* Item(const std::string& name, DecType kind, SceneObject& shelf, float y) {
        SceneObject& cell = t.Create("Item (" + name + ")", {4, y, 0}, &shelf.transform());
        return testing::MakeItem(t, name, kind, 0, cell.transform()).item;
    }
    // The list is the whole outfit, not an addition: what she wears and is not named comes off,
    // and an empty list undresses her. The second of waiting lets the flights end.
    void Wear(std::initializer_list<DecorItem*> items) {
        Outfit::Items outfit;
        for (DecorItem* item : items)
            outfit.emplace_back(item);
        Outfit::DressIn(*figure.character, outfit);
        t.StepSeconds(1.0f);
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& item : Outfit::Worn(*figure.character))
            names.push_back(item->name());
        return names;
    }
    std::vector<std::string> Stored(int slot) const {
        std::vector<std::string> names;
        const auto stored = JsonData::LoadFile<LookbookSavedParams>(book->path());
        // A slot past the end of the stored list gives no names, like an empty one. A negative
        // slot turns into a huge index in the cast and ends the same way.
        if (static_cast<std::size_t>(slot) < stored.list_Looks.size())
            for (const auto& c : stored.list_Looks[static_cast<std::size_t>(slot)].list_Clothes)
                names.push_back(c.clothName);
        return names;
    }

    platform::testing::TestWorld t;
    testing::FigureParts figure;
    OutfitHistory* history = nullptr;
    Lookbook* book = nullptr;
    DecorItem *cap = nullptr, *jeans = nullptr, *tee = nullptr;
};

TEST_F(LookbookTest, SavesTheOutfitIntoAFreeSlotBesideTheOutfitFileAndRefusesTakenOrUnknownSlots) {
    EXPECT_FALSE(book->SaveInto(0));  // nothing worn yet
    Wear({jeans, tee});
    EXPECT_TRUE(book->SaveInto(0));
    EXPECT_EQ(std::filesystem::path(book->path() + ".json").parent_path(),
              std::filesystem::path(figure.character->_path).parent_path());
    EXPECT_THAT(Stored(0), ElementsAre("Jeans", "Tee"));

    Wear({cap});
    // Slot 0 is taken, -1 lies before the first and kSlots just behind the last, so the valid
    // numbers run from 0 to kSlots - 1. None of these refusals may touch the file.
    for (int slot : {0, -1, Lookbook::kSlots}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(book->SaveInto(slot));
    }
    EXPECT_THAT(Stored(0), ElementsAre("Jeans", "Tee"));
    EXPECT_TRUE(book->SaveInto(Lookbook::kSlots - 1));
    // The position in the stored list is the slot number, so free slots before this one must keep
    // their places in the list.
    EXPECT_THAT(Stored(Lookbook::kSlots - 1), ElementsAre("Cap"));
}

TEST_F(LookbookTest, PuttingOnALookDressesHerInItAndOneUndoBringsTheOutfitBefore) {
    Wear({jeans, tee});
    book->SaveInto(2);
    Wear({cap});
    // Changing from Cap to Jeans and Tee moves three items but must count as one step, or a single
    // undo would leave her half changed.
    const std::size_t steps = history->stepCount();

    EXPECT_TRUE(book->PutOn(2));
    EXPECT_THAT(Worn(), ElementsAre("Jeans", "Tee"));
    EXPECT_EQ(history->stepCount(), steps + 1);
    // Checked before any time passes: PutOn writes the outfit file at once and does not wait for
    // the flights.
    EXPECT_THAT(JsonData::LoadFile<CharacterSavedParams>(figure.character->_path).list_Clothes,
                ElementsAre(ClothItemSavedParams{"Jeans"}, ClothItemSavedParams{"Tee"}));
    t.StepSeconds(1.0f);
    platform::testing::ExpectNear(jeans->transform().position(), {-3, -4 + 2.1f, 0});
    platform::testing::ExpectNear(cap->transform().position(), {4, 3, 0});

    EXPECT_FALSE(book->PutOn(3));  // a free slot changes nothing
    EXPECT_THAT(Worn(), ElementsAre("Jeans", "Tee"));
    // The refused slot 3 added no step, so this undo reverts look 2.
    EXPECT_TRUE(history->Undo());
    EXPECT_THAT(Worn(), ElementsAre("Cap"));
}

TEST_F(LookbookTest, ALookWhoseItemsAreGoneOrUnboughtPutsOnWhatIsLeft) {
    Wear({cap, jeans});
    book->SaveInto(0);
    // She undresses first, so neither item is worn when one is destroyed and the other loses its
    // purchase. Nothing of the look is left then, and PutOn still succeeds: it takes Tee off and
    // puts nothing on.
    Wear({});
    t->DestroyImmediate(cap->sceneObject());
    jeans->Chargeable()->isPurchasedByDefault = false;
    Wear({tee});
    EXPECT_TRUE(book->PutOn(0));
    EXPECT_THAT(Worn(), IsEmpty());
}

TEST_F(LookbookTest, ADamagedBookIsKeptAsideAndTheBookStartsEmpty) {
    const std::filesystem::path file = book->path() + ".json";
    std::filesystem::create_directories(file.parent_path());
    // The text is cut off in the middle and can't be parsed. The present book was made before it
    // was written, so the figure is destroyed and built again to have it read.
    std::ofstream(file) << "{ \"list_Looks\": [ {\"list_Clothes\": 7";
    t->DestroyImmediate(figure.character->sceneObject());
    // Cleared so that the one error counted below comes from the new book.
    t.log().Clear();
    Build();

    const auto& lines = t.log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& l) {
                                return l.level == platform::LogLevel::Error &&
                                       l.text.find("Mia.lookbook.json is damaged") != std::string::npos;
                            }),
              1);
    for (int slot = 0; slot < Lookbook::kSlots; ++slot)
        EXPECT_TRUE(book->IsFree(slot));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // The name of the kept copy is left open: another file with lookbook in its path counts,
        // whatever its ending.
        if (entry.path() != file && entry.path().string().find("lookbook") != std::string::npos) ++kept;
    }
    EXPECT_EQ(kept, 1);
    // The damaged file must not block the book: a new save writes a readable file in its place.
    Wear({tee});
    EXPECT_TRUE(book->SaveInto(0));
    EXPECT_THAT(Stored(0), ElementsAre("Tee"));
}

TEST_F(LookbookTest, ASlotButtonSavesWhenFreePutsOnWhenTakenAndShowsTheLooksIcons) {
    SceneObject& o = t.Create("Look (1)");
    // The button stays inactive until its images, icon children and two state sprites are set, as
    // it shows its slot on waking.
    o.SetActive(false);
    o.AddComponent<platform::UiButton>();
    auto& frame = o.AddComponent<platform::UiImage>();
    std::vector<SceneObject*> icons;
    for (const char* name : {"Icon (1)", "Icon (2)"}) {
        icons.push_back(&t.Create(name, {}, &o.transform()));
        icons.back()->AddComponent<platform::UiImage>();
    }
    auto& button = o.AddComponent<ButtonLook>();
    button.spriteFree = platform::Sprite::FromPixels("free", {1, 1, {0, 0, 0, 255}});
    button.spriteTaken = platform::Sprite::FromPixels("taken", {1, 1, {255, 255, 255, 255}});
    auto capIcon = platform::Sprite::FromPixels("cap", {1, 1, {9, 9, 9, 255}});
    // A look's icon is the sprite of the Icon child in the item's panel look, so a known sprite
    // put there can be recognised on the button.
    cap->transform()
        .Find(DecorItemLayer::kPanelLookName)
        ->Find("Icon")
        ->sceneObject()
        .GetComponent<platform::SpriteRenderer>()
        ->sprite = capIcon;
    o.SetActive(true);
    // No frame runs between activation and this check, so the free state has to be shown at once
    // and the icons hidden.
    EXPECT_EQ(frame.sprite, button.spriteFree);
    EXPECT_FALSE(icons[0]->activeSelf());

    Wear({cap});
    button.OnButton();
    EXPECT_THAT(Stored(0), ElementsAre("Cap"));
    EXPECT_EQ(frame.sprite, button.spriteTaken);
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_EQ(icons[0]->GetComponent<platform::UiImage>()->sprite, capIcon);
    // The look has one item, so the second icon stays hidden.
    EXPECT_FALSE(icons[1]->activeSelf());

    Wear({jeans});
    button.OnButton();
    // The same press now wears the look instead of saving: Jeans come off, and the slot still
    // holds Cap rather than the outfit worn at the press.
    EXPECT_THAT(Worn(), ElementsAre("Cap"));
    EXPECT_THAT(Stored(0), ElementsAre("Cap"));
}

}  // namespace
}  // namespace game
