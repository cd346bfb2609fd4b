/*
 * Builds a small scene in a TestWorld and checks what a Character wears, saves and shows.
 * CharacterTest makes a figure with four slots and puts items on through PutOn, which applies the
 * clash rules before handing the item over; the tests then compare the worn names in order.
 * CharacterOnTheMapTest writes item templates and an outfit file first, then builds a second
 * figure of the same name in a new scene, whose Load must find that file and clone the items onto
 * its slots. UnsafeNameTest repeats the saving with a figure name that contains path steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Game.h"
#include "input/MouseDrag.h"
#include "platform/storage/PersistentDataFolder.h"
#include "support/TestWorld.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty reference becomes "(gone)" instead of being skipped or followed, so a lost item shows
// up in the comparison at its own place in the list.
std::vector<std::string> Names(const std::vector<platform::Ref<DecorItem>>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i ? i->name() : "(gone)");
    return out;
}

// A character with four slots, its clash rules, and items lying in a panel.
class CharacterTest : public ::testing::Test {
  protected:
    // The members declared below, the test world among them, are initialised before this body
    // runs, so it can use t. The figure stays inactive until its slots have their kinds and both
    // components are attached. The name is a parameter because the path of the outfit file depends
    // on it.
    explicit CharacterTest(const std::string& characterName = "Mia") {
        RegisterGameComponents(t->componentTypes());
        SceneObject& figure = t.Create(characterName, {-3, -4, 0});
        figure.SetActive(false);
        for (DecType kind : {DecType::Head, DecType::Dress, DecType::Pants, DecType::Tshirt}) {
            SceneObject& slot =
                t.Create(std::string(platform::EnumName(kind)) + "Slot", {-3, 0, 0}, &figure.transform());
            slot.AddComponent<ParentPlace>().curDecType = kind;
        }
        character = &figure.AddComponent<Character>();
        remover = &figure.AddComponent<OtherDGCRemover>();
        figure.SetActive(true);
    }

    // The object is inactive while its kind is set, so the item already has its final kind when it
    // becomes active. It lies at x = 5, well away from the figure at x = -3.
    DecorItem& Item(const std::string& name, DecType kind) {
        SceneObject& o = t.Create(name, {5, 0, 0});
        o.SetActive(false);
        o.AddComponent<MouseDrag>();
        auto& item = o.AddComponent<DecorItem>();
        item.curDecType = kind;
        o.SetActive(true);
        return item;
    }
    // What the game does when it puts an item on.
    void PutOn(DecorItem& item) {
        // The clash rules must run before the item is received: RecieveItem alone leaves clashing
        // items on, which some tests use on purpose to wear two of a kind.
        character->TryRemoveInterferingDecorItems(item);
        character->RecieveItem(item);
    }
    std::vector<std::string> Worn() const { return Names(character->list_decorItem); }

    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    Character* character = nullptr;
    OtherDGCRemover* remover = nullptr;
};

TEST_F(CharacterTest, SecondItemOfAKindTakesTheFirstOff) {
    auto& cap = Item("Cap", DecType::Head);
    auto& crown = Item("Crown", DecType::Head);
    t.Step();
    PutOn(cap);
    PutOn(crown);
    // Putting on an item that is already worn must leave one entry, neither a duplicate nor an
    // empty list.
    PutOn(crown);
    EXPECT_THAT(Worn(), ElementsAre("Crown"));
}

TEST_F(CharacterTest, DirectedRuleHidesTheGroupAndOnlyTheFirstMatchingRuleApplies) {
    // Dress has two directed rules and is also in the mutual group. The last step starts from Tee
    // and Jeans: the first rule takes off Jeans, while the second rule and the group, either of
    // which would also take off Tee, are not applied.
    remover->list_ToExchange = {{DecType::Dress, {DecType::Pants}}, {DecType::Dress, {DecType::Tshirt}}};
    remover->list_removeAny = {DecType::Dress, DecType::Tshirt, DecType::Pants};
    auto& jeans = Item("Jeans", DecType::Pants);
    auto& tee = Item("Tee", DecType::Tshirt);
    auto& dress = Item("Dress1", DecType::Dress);
    t.Step();
    PutOn(jeans);
    EXPECT_THAT(Worn(), ElementsAre("Jeans"));
    PutOn(tee);  // the group: a shirt takes trousers off
    EXPECT_THAT(Worn(), ElementsAre("Tee"));
    character->RecieveItem(jeans);  // bypassing the group, to wear both
    PutOn(dress);                   // the first rule for dresses: trousers only; the shirt stays
    EXPECT_THAT(Worn(), ElementsAre("Tee", "Dress1"));
}

TEST_F(CharacterTest, RemovingAKindTakesOffOnlyTheFirstItemOfIt) {
    auto& a = Item("BowA", DecType::Head);
    auto& b = Item("BowB", DecType::Head);
    t.Step();
    character->RecieveItem(a);
    character->RecieveItem(b);  // bypassing the clash rules
    // BowA was received first, so it goes and BowB stays, although both are of the kind Head.
    character->RemoveItem(DecType::Head);
    EXPECT_THAT(Worn(), ElementsAre("BowB"));
}

TEST_F(CharacterTest, LookupsOfMissingThingsSayWhatIsMissing) {
    t.Step();
    EXPECT_EQ(character->GetLastItem(), nullptr);
    auto& shoe = Item("Shoe", DecType::Foot);
    EXPECT_EQ(character->GetParentPlaceFor(shoe), nullptr);
    EXPECT_EQ(character->GetParentPlaceFor(Item("Hat", DecType::Head))->name(), "HeadSlot");
    // ElementsAre matches the whole log, so the two failed lookups give one line each, in call
    // order, and the successful lookup of the head slot between them adds none.
    EXPECT_THAT(t.gameLines(), ElementsAre("НЕТ НИКАКИХ ШМОТОК", "Нет ParentPlace для Foot"));
}

TEST_F(CharacterTest, SavedOutfitListsTheWornItemsInOrder) {
    auto& hat = Item("Hat3", DecType::Head);
    auto& dress = Item("Dress1", DecType::Dress);
    t.Step();
    PutOn(hat);
    PutOn(dress);
    character->Save();
    std::ifstream in(character->_path + ".json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Compares the exact text, which fixes the four-space indent, the closing newline and the
    // order in which the items were put on. A change to the JSON writer's layout breaks this test
    // even if the data still loads.
    EXPECT_EQ(
        text,
        "{\n    \"list_Clothes\": [\n        {\n            \"clothName\": \"Hat3\"\n        },\n        {\n"
        "            \"clothName\": \"Dress1\"\n        }\n    ]\n}\n");
    EXPECT_EQ(std::filesystem::path(character->_path).parent_path(),
              t->GetService<platform::PersistentDataFolder>().path() / "Characters");
}

TEST_F(CharacterTest, EmptyingTheCharacterDoesNotSave) {
    auto& hat = Item("Hat3", DecType::Head);
    t.Step();
    PutOn(hat);
    character->Save();
    character->RemoveAllItems();
    EXPECT_THAT(Worn(), IsEmpty());
    // The file is read back after the list was emptied and still holds the one hat, so clearing
    // the figure leaves the saved outfit as it was.
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(character->_path).list_Clothes.size(), 1u);
}

// The map: the same character shows the saved outfit by cloning the item templates onto its slots.
class CharacterOnTheMapTest : public CharacterTest {
  protected:
    // Writes the smallest template these tests need: an object with a DecorItem and its kind,
    // given by the enum's name. The text goes in without escaping, so pass only plain names. The
    // temporary stream closes at the end of its statement, so the file is complete on return.
    void WriteTemplate(const std::string& name, const std::string& kind) {
        const auto folder = t.assetsDir() / "Resources/Clothes/Mia";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json"))
            << R"({"object": {"name": ")" << name
            << R"(", "components": [{"type": "DecorItem", "fields": {"curDecType": ")" << kind << R"("}}]}})";
    }
    // A character made after the templates exist, in a scene of its own.
    Character& MapCharacter() {
        // The new scene replaces the fixture's, so anything a test wants on the map must be
        // created after this call. The figure is again called "Mia", which makes it read the
        // outfit file written through the fixture's path.
        t->ReplaceActiveScene(t->NewScene("Map"));
        SceneObject& figure = t.Create("Mia");
        figure.SetActive(false);
        SceneObject& slot = t.Create("HeadSlot", {0, 2, 0}, &figure.transform());
        slot.transform().SetLocalScale({0.5f, 0.5f, 1});
        slot.AddComponent<ParentPlace>().curDecType = DecType::Head;
        SceneObject& hidden = t.Create("DressSlot", {0, 1, 0}, &figure.transform());
        hidden.AddComponent<ParentPlace>().curDecType = DecType::Dress;
        // This slot is switched off on purpose: loading must still find it and place the dress
        // there.
        hidden.SetActive(false);
        auto& mia = figure.AddComponent<Character>();
        figure.SetActive(true);
        return mia;
    }
};

TEST_F(CharacterOnTheMapTest, LoadClonesTheSavedItemsOntoTheirSlots) {
    WriteTemplate("Hat3", "Head");
    WriteTemplate("Dress1", "Dress");
    // Not worn, and damaged: it is never read, so it gives no error line.
    std::ofstream(t.assetsDir() / "Resources/Clothes/Mia/Scarf2.json") << "{\"object\": ";
    // A name that is not one of the folder's files is left out, even where it would lead to one.
    JsonData::Save(character->_path, CharacterSavedParams{{{"Hat3"}, {"Dress1"}, {"Gone"}, {"../Mia/Hat3"}}});
    std::vector<std::string> placed;
    // Subscribed before Load because the event fires while the items are being placed; the
    // collected lines then also prove that they follow the saved order.
    auto loaded = Character::OnClothLoaded.Subscribe([&](Character&, DecorItem& item, ParentPlace& slot) {
        placed.push_back(item.name() + " on " + slot.name());
    });

    Character& mia = MapCharacter();
    mia.Load();

    EXPECT_THAT(placed, ElementsAre("Hat3(Clone) on HeadSlot", "Dress1(Clone) on DressSlot"));
    EXPECT_THAT(t.engineLines(), ::testing::IsEmpty());
    EXPECT_THAT(t.gameLines(),
                ::testing::IsSupersetOf(
                    {"Mia: the saved item \"Gone\" has no template in Clothes/Mia; it is left out",
                     "Mia: the saved item \"../Mia/Hat3\" has no template in Clothes/Mia; it is left out"}));
    auto* hat = t->FindObject("Hat3(Clone)");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->transform().parent()->sceneObject().name(), "HeadSlot");
    EXPECT_EQ(hat->transform().localPosition(), (platform::Vector3{0, 0, 0}));
    // The clone sits at the slot's origin and its local scale equals the slot's own 0.5, 0.5, 1,
    // not a plain 1, 1, 1.
    EXPECT_EQ(hat->transform().localScale(), (platform::Vector3{0.5f, 0.5f, 1}));
    EXPECT_TRUE(mia.list_decorItem.empty());  // on the map the outfit is only shown
}

TEST_F(CharacterOnTheMapTest, ItemAlreadyInTheSceneIsNotLoadedAgain) {
    WriteTemplate("Hat3", "Head");
    JsonData::Save(character->_path, CharacterSavedParams{{{"Hat3"}}});
    Character& mia = MapCharacter();
    // Created after MapCharacter, since that call swaps the active scene and an earlier item would
    // not be in the one being searched. Its name equals the saved one, which is what cancels the
    // loading.
    Item("Hat3", DecType::Head);
    mia.Load();
    EXPECT_EQ(t->FindObject("Hat3(Clone)"), nullptr);
    EXPECT_EQ(t.gameLines().back(), "<color=red>Шмотка найдена в сцене - отмена загрузки!</color>");
}

TEST_F(CharacterOnTheMapTest, DamagedOutfitFileShowsNothingAndIsKeptAside) {
    WriteTemplate("Hat3", "Head");
    // Nothing has been saved in this test, and an output stream does not create folders, so the
    // folder is made by hand before the cut-off JSON is written.
    std::filesystem::create_directories(std::filesystem::path(character->_path).parent_path());
    std::ofstream(character->_path + ".json") << "{\"list_Clothes\": [{\"clothName\": ";
    Character& mia = MapCharacter();
    mia.Load();
    EXPECT_EQ(t->FindObject("Hat3(Clone)"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(character->_path + ".json.damaged"));
}

class UnsafeNameTest : public CharacterTest {
  protected:
    UnsafeNameTest() : CharacterTest("../../Mia") {}
};

TEST_F(UnsafeNameTest, OutfitFileOfAnUnsafeNameStaysInTheCharactersFolder) {
    auto& hat = Item("Hat3", DecType::Head);
    t.Step();
    PutOn(hat);
    character->Save();
    const auto folder = t->GetService<platform::PersistentDataFolder>().path() / "Characters";
    const auto file = std::filesystem::path(character->_path + ".json");
    // parent_path works on the text of the path, so a "../" left in the file name would give
    // another parent and fail here. The load below shows that the altered name still leads back to
    // the same outfit.
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(character->_path).list_Clothes.size(), 1u);
}

}  // namespace
}  // namespace game
