// The wardrobe table that the item templates are made from: what each character wears, how its
// items fit their slots, and the draw order between kinds.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ArtFixture.h"

namespace art::testing {
namespace {

using sheet::CharacterRef;
using sheet::ItemRef;
using sheet::SpriteRef;

constexpr int kLayerStep = 100;  // orders of one character must stay below the layer system's step

int CountOfKind(const CharacterRef& c, const std::string& kind) {
    return static_cast<int>(
        std::count_if(c.items.begin(), c.items.end(), [&](const ItemRef& i) { return i.kind == kind; }));
}

TEST(WardrobeTable, EachCharacterWearsEightKindsOrMoreWithFiveItemsOfEach) {
    const auto& table = CommittedTable();
    ASSERT_EQ(table.characters.size(), 3u);
    for (const CharacterRef& c : table.characters) {
        EXPECT_GE(c.kinds.size(), 8u) << c.name;
        for (const std::string& kind : c.kinds)
            EXPECT_GE(CountOfKind(c, kind), 5) << c.name << " " << kind;
        for (const ItemRef& item : c.items) {
            EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), item.kind), c.kinds.end()) << item.name;
        }
    }
}

TEST(WardrobeTable, ItemNamesArePlainAndUniqueAcrossCharacters) {
    std::set<std::string> seen;
    for (const CharacterRef& c : CommittedTable().characters) {
        for (const ItemRef& item : c.items) {
            EXPECT_TRUE(seen.insert(item.name).second) << "used twice: " << item.name;
            EXPECT_EQ(item.name.find_first_not_of(
                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"),
                      std::string::npos)
                << item.name;
        }
    }
}

// Every item of a kind is drawn on the same canvas with the same pivot, so each one lands on the
// slot the same way; and every sprite the table names exists.
TEST(WardrobeTable, ItemsOfAKindShareTheirSlotsCanvasAndEverySpriteExists) {
    for (const CharacterRef& c : CommittedTable().characters) {
        std::map<std::string, const SpriteRef*> canvasOfKind;
        for (const ItemRef& item : c.items) {
            for (const auto* look : {&item.img, &item.imgEditable}) {
                ASSERT_FALSE(look->empty()) << item.name;
                EXPECT_EQ(look->front().sortingOrder, 0) << item.name;
                for (const SpriteRef& s : *look) {
                    auto [it, first] = canvasOfKind.emplace(item.kind, &s);
                    EXPECT_EQ(s.width, it->second->width) << item.name;
                    EXPECT_EQ(s.height, it->second->height) << item.name;
                    EXPECT_EQ(s.pivot, it->second->pivot) << item.name;
                    EXPECT_TRUE(std::filesystem::exists(ResourceFolder() / (s.sprite + ".svg"))) << s.sprite;
                }
            }
            EXPECT_EQ(item.img.size(), item.imgEditable.size()) << item.name;
            EXPECT_TRUE(std::filesystem::exists(ResourceFolder() / (item.icon.sprite + ".svg")))
                << item.icon.sprite;
        }
        EXPECT_TRUE(std::filesystem::exists(ResourceFolder() / (c.body.sprite + ".svg"))) << c.body.sprite;
    }
}

// The draw order of a worn sprite is its slot's order plus its own sorting order.
struct Layer {
    std::string kind;
    bool back;
};

int WornOrder(const CharacterRef& c, const Layer& layer) {
    if (layer.kind == "Body figure") return c.body.sortingOrder;
    const int slot = c.slots.at(layer.kind).orderInLayer;
    for (const ItemRef& item : c.items) {
        if (item.kind != layer.kind) continue;
        for (const SpriteRef& s : item.img) {
            if ((s.object == "Back") == layer.back) return slot + s.sortingOrder;
        }
    }
    return layer.back ? -1000 : slot;
}

TEST(WardrobeTable, KindsAreDrawnInAnOrderThatLooksRight) {
    struct Rule {
        Layer upper;
        Layer lower;
    };
    const Rule rules[] = {
        {{"Hair", false}, {"Head", true}},  // hair over a hat's far brim
        {{"Hair", true}, {"Head", true}},   // long hair behind the body, the far brim further still
        {{"Body figure", false}, {"Hair", true}},
        {{"Head", false}, {"Hair", false}},  // a hat sits on the hair
        {{"Hair", false}, {"Face", false}},  // a fringe falls over glasses' arms
        {{"Face", false}, {"Body figure", false}},
        {{"Dress", false}, {"Pants", false}},       // a dress over trousers' top
        {{"Dress", false}, {"Tshirt", false}},      // a pinafore over a shirt
        {{"Foot", false}, {"Pants", false}},        // shoes over trousers' hems
        {{"Foot", false}, {"BodyDress", false}},    // and over a jumpsuit's legs
        {{"Dress", false}, {"Foot", false}},        // a long skirt over boot tops
        {{"Tshirt", false}, {"Pants", false}},      // a shirt over the waistband
        {{"BodyDress", false}, {"Tshirt", false}},  // dungarees over a shirt
        {{"Body", false}, {"Dress", false}},        // a jacket over everything below the neck
        {{"Neck", false}, {"Body", false}},         // a scarf over the jacket
        {{"Hair", false}, {"Neck", false}},         // long hair over the scarf
        {{"Neck", true}, {"Hair", true}},           // a cape lies on the back, inside long hair
        {{"BodyDress", true}, {"Neck", true}},      // a tail lies between the back and a cape
    };
    for (const CharacterRef& c : CommittedTable().characters) {
        const auto has = [&](const Layer& l) {
            return l.kind == "Body figure" ||
                   (c.slots.contains(l.kind) && (!l.back || WornOrder(c, l) != -1000));
        };
        for (const Rule& r : rules) {
            if (!has(r.upper) || !has(r.lower)) continue;
            EXPECT_GT(WornOrder(c, r.upper), WornOrder(c, r.lower))
                << c.name << ": " << r.upper.kind << (r.upper.back ? " back" : "") << " should be over "
                << r.lower.kind << (r.lower.back ? " back" : "");
        }
    }
}

TEST(WardrobeTable, WornOrdersFitInsideOneStepOfTheLayerSystem) {
    for (const CharacterRef& c : CommittedTable().characters) {
        EXPECT_GE(c.body.sortingOrder, 0);
        for (const ItemRef& item : c.items) {
            for (const SpriteRef& s : item.img) {
                const int order = c.slots.at(item.kind).orderInLayer + s.sortingOrder;
                EXPECT_GE(order, 0) << item.name;
                EXPECT_LT(order, kLayerStep) << item.name;
            }
        }
    }
}

}  // namespace
}  // namespace art::testing
