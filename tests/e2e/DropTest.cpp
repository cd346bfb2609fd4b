// Drops as a child makes them, played through the executable's own loop: every kind onto each
// character at several points of the body part it is worn on, the first as soon as its panel has
// slid in, each by a plain pull from the item's cell; all of them land, and the same drops beside
// the figure fly home. The points come from the figures' landmarks in the art's data, and the
// items from its wardrobe, so new art is tested as it is drawn.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "ArtData.h"
#include "Body.h"
#include "ExampleRun.h"
#include "input/MouseDrag.h"
#include "platform/core/Transform.h"
#include "support/TempFolder.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

using art::Vec2;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const art::ArtData& Art() {
    static const art::ArtData data = *art::LoadArtData(ART_DATA_DIR).data;
    return data;
}

// Points of each body part, in the character's own coordinates (the origin on the ground between
// the feet), as a child aims: the middle and the edges, not only the slot.
struct BodyPart {
    const char* anchor;
    std::vector<Vec2> (*points)(const art::Body& body);
};

const BodyPart kBodyParts[] = {
    {"head",
     [](const art::Body& b) {
         const art::BodyShape& s = b.shape();
         return std::vector<Vec2>{b.HeadCentre(),
                                  {0, b.HeadTop() - 0.2},
                                  {-0.6 * s.headRadiusX, s.headY - 0.3},
                                  {0.6 * s.headRadiusX, s.headY + 0.3}};
     }},
    {"neck",
     [](const art::Body& b) {
         const art::BodyShape& s = b.shape();
         return std::vector<Vec2>{{0, s.shoulderY},
                                  {0, b.ChinY()},
                                  {-0.6 * s.shoulderHalfWidth, s.shoulderY - 0.2},
                                  {0.6 * s.shoulderHalfWidth, s.shoulderY - 0.2}};
     }},
    {"chest",
     [](const art::Body& b) {
         const art::BodyShape& s = b.shape();
         const double side = 0.6 * b.TrunkHalfWidth(s.waistY);
         return std::vector<Vec2>{
             {0, b.ArmpitY()}, {-side, s.waistY}, {side, s.waistY}, {0, (s.waistY + s.hipY) / 2}};
     }},
    {"hips",
     [](const art::Body& b) {
         const art::BodyShape& s = b.shape();
         const double thigh = (s.crotchY + s.kneeY) / 2;
         const double shin = (s.kneeY + s.ankleY) / 2;
         return std::vector<Vec2>{{b.LegMiddleX(thigh), thigh},
                                  {-b.LegMiddleX(s.kneeY), s.kneeY},
                                  {b.LegMiddleX(shin), shin},
                                  {0, s.hipY}};
     }},
    {"feet",
     [](const art::Body& b) {
         const Vec2 foot = b.Foot();
         return std::vector<Vec2>{foot, {-foot.x, foot.y}, {0, 0.1}, {foot.x, 0}};
     }},
};

constexpr double kBeside = 0.6;  // how far beyond the figure's widest reach a drop beside it lands

struct DropCase {
    std::string character;
    std::string kind;
};

std::vector<DropCase> CasesOf(const std::string& character) {
    std::vector<DropCase> cases;
    for (const art::CharacterData& c : Art().characters) {
        if (c.name != character) continue;
        for (const std::string& kind : c.kinds)
            cases.push_back({c.name, kind});
    }
    return cases;
}

// One visit of the character's dressing scene: the kind's panel opened, then each drop of two
// items of the kind, taking turns, by a straight pull from the item's cell.
struct Drop {
    std::string item;
    Vec2 at;
};

std::string Script(const DropCase& c, const std::vector<Drop>& drops) {
    std::string s = "wait 1.6s\ntap object Button_" + c.kind + "\nwait 1.6s\n";
    for (const Drop& d : drops) {
        s += fmt::format("drag object {} to object {} at {:.3f} {:.3f} over 0.5s\nwait 1s\n", d.item,
                         c.character, d.at.x, d.at.y);
    }
    return s;
}

class DropTest : public ::testing::TestWithParam<DropCase> {
  protected:
    void PlayDrops() const;
};

void DropTest::PlayDrops() const {
    const DropCase& c = GetParam();
    const art::CharacterData& who =
        *std::find_if(Art().characters.begin(), Art().characters.end(),
                      [&](const art::CharacterData& d) { return d.name == c.character; });
    const art::Body body(who.shape);
    const std::string anchor = Art().FindKind(c.kind)->anchor;
    const auto part = std::find_if(std::begin(kBodyParts), std::end(kBodyParts),
                                   [&](const BodyPart& p) { return anchor == p.anchor; });
    ASSERT_NE(part, std::end(kBodyParts)) << anchor;
    std::vector<std::string> items;
    for (const art::ItemData& item : who.items) {
        if (item.kind == c.kind && items.size() < 2) items.push_back(item.name);
    }
    ASSERT_EQ(items.size(), 2u);

    // The first drop comes within a second of the panel's arrival, the rest later; then the
    // other item beside the figure, level with the first two points, on either side.
    const std::vector<Vec2> on = part->points(body);
    std::vector<Drop> drops{{items[0], on[0]}};
    for (std::size_t i = 0; i < on.size(); ++i)
        drops.push_back({items[(i + 1) % 2], on[i]});
    const std::string away = drops.back().item == items[0] ? items[1] : items[0];
    const double reach = std::max(-body.Bounds().left, body.Bounds().right) + kBeside;
    drops.push_back({away, {-reach, on[0].y}});
    drops.push_back({away, {reach, on[1].y}});
    std::vector<bool> expected(drops.size(), true);
    expected[drops.size() - 2] = expected[drops.size() - 1] = false;

    // Enough coins for every price on the way, so that a locked item is bought as it is picked up.
    platform::testing::TempFolder folder{"dressup-drops-"};
    std::ofstream(folder.path() / "prefs.json") << R"({"int": {"money": 100000}})";
    const auto script = folder.path() / "drops.txt";
    std::ofstream(script) << Script(c, drops);
    e2e::ExampleRun run(script.string(),
                        {.data = folder.path(), .scene = who.scene, .frameSeconds = 1.0f / 60.0f});
    // A release that puts its item on is answered by a second release inside the first, by then
    // with the item in use.
    std::vector<std::pair<std::string, bool>> releases;
    auto watch = MouseDrag::OnSTouchUp.Subscribe([&](MouseDrag& drag, const MouseDrag::Hits&) {
        const DecorItem* item = drag.GetComponent<DecorItem>();
        releases.emplace_back(drag.name(), item != nullptr && item->isInUseByCharacter);
    });

    ASSERT_EQ(run.Run(), 0);

    std::vector<bool> landed;
    for (const auto& [name, inUse] : releases) {
        if (!inUse)
            landed.push_back(false);
        else if (!landed.empty())
            landed.back() = true;
    }
    EXPECT_THAT(landed, ElementsAreArray(expected));
    EXPECT_THAT(run.errors(), IsEmpty());
    const auto* worn = run.world().FindObject(drops[drops.size() - 3].item);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->GetComponent<DecorItem>()->isInUseByCharacter);
    const auto* home = run.world().FindObject(away);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->GetComponent<DecorItem>()->isInUseByCharacter);
    const platform::Transform* marker = home->GetComponent<MouseDrag>()->GetDefaultPosition();
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(platform::Vector2::Distance(home->transform().position().xy(), marker->position().xy()), 0.01f);
}

// The sideways sector is wide, but a steep pull from a cell is still a scroll, not a drag: the item
// stays in its panel.
TEST(SteepPullTest, AStraightOrSteepPullUpFromACellLeavesTheItemInItsPanel) {
    platform::testing::TempFolder folder{"dressup-steep-"};
    const auto script = folder.path() / "steep.txt";
    std::ofstream(script) << "wait 1.6s\ntap object Button_Pants\nwait 1.6s\n"
                             "drag object Pants_Jeans_Denim to object Pants_Jeans_Denim at 0 3 over 0.5s\n"
                             "wait 1s\n"
                             "drag object Pants_Jeans_Denim to object Pants_Jeans_Denim at 0.9 3 over 0.5s\n"
                             "wait 1s\n";
    e2e::ExampleRun run(script.string(),
                        {.data = folder.path(), .scene = "Game_Character1", .frameSeconds = 1.0f / 60.0f});
    int picked = 0;
    auto watch = MouseDrag::OnSTouchDown.Subscribe([&](MouseDrag&) { ++picked; });

    ASSERT_EQ(run.Run(), 0);

    EXPECT_EQ(picked, 0);
    const platform::SceneObject* jeans = run.world().FindObject("Pants_Jeans_Denim");
    ASSERT_NE(jeans, nullptr);
    EXPECT_FALSE(jeans->GetComponent<DecorItem>()->isInUseByCharacter);
}

std::string CaseNameOf(const ::testing::TestParamInfo<DropCase>& param) {
    return param.param.character + "_" + param.param.kind;
}

// A fixture per character, so that the runs spread over the cores.
class Character1DropTest : public DropTest {};
class Character2DropTest : public DropTest {};
class Character3DropTest : public DropTest {};

TEST_P(Character1DropTest, DropsOnTheBodyPartLandFromTheFirstSecondAndDropsBesideItFlyHome) {
    PlayDrops();
}
TEST_P(Character2DropTest, DropsOnTheBodyPartLandFromTheFirstSecondAndDropsBesideItFlyHome) {
    PlayDrops();
}
TEST_P(Character3DropTest, DropsOnTheBodyPartLandFromTheFirstSecondAndDropsBesideItFlyHome) {
    PlayDrops();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Character1DropTest, ::testing::ValuesIn(CasesOf("Character1")),
                         CaseNameOf);
INSTANTIATE_TEST_SUITE_P(EveryKind, Character2DropTest, ::testing::ValuesIn(CasesOf("Character2")),
                         CaseNameOf);
INSTANTIATE_TEST_SUITE_P(EveryKind, Character3DropTest, ::testing::ValuesIn(CasesOf("Character3")),
                         CaseNameOf);

}  // namespace
}  // namespace game
