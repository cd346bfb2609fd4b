/*
 * Checks small helpers for lists, names, visibility, sprite order and finding objects by name. The
 * fixture gives each test a fresh world, which holds the scene objects, the log and the random
 * generator that the list helpers draw from. Most tests call one helper and compare its result;
 * where the helper also logs or uses up random numbers, this is checked too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "util/Extensions.h"
#include "util/Helpers.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

class ExtensionsTest : public ::testing::Test {
  protected:
    platform::testing::TestWorld t;
};

TEST_F(ExtensionsTest, RandomOneOfAnEmptyListDrawsNothing) {
    // Drawing from a copy shows the next number without using it up.
    const float before = platform::Random(t->random()).value();  // a copy: the next draw
    // An empty list gives a default-made item, here an empty text.
    EXPECT_EQ(Extensions::RandomOne(std::vector<std::string>{}), "");
    // The same number still comes next, so the call above drew nothing. Asking the generator for
    // it uses it up, so this check works once.
    EXPECT_EQ(t->random().value(), before);
    EXPECT_EQ(Extensions::RandomOne(std::vector<int>{7}), 7);
}

TEST_F(ExtensionsTest, ExceptKeepsOrderAndRepeats) {
    const std::vector<std::string> list{"a", "b", "a", "c"};
    // Both "a" entries go, not just the first; what stays keeps its order.
    EXPECT_THAT(Extensions::Except(list, std::vector<std::string>{"a"}), ElementsAre("b", "c"));
    EXPECT_EQ(Extensions::Except(list, std::vector<std::string>{}), list);
    // A single item may be given in place of a list.
    EXPECT_THAT(Extensions::Except(list, std::string("c")), ElementsAre("a", "b", "a"));
}

TEST_F(ExtensionsTest, ShuffleReturnsTheSameItemsAndLeavesTheInputAlone) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = Extensions::Shuffle(list);
    EXPECT_THAT(shuffled, UnorderedElementsAreArray(list));
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(ExtensionsTest, ShufflePutsEveryItemInEveryPlaceSometimes) {
    // Neither the identity nor a shuffle that always moves every item (a classic off-by-one) does.
    const std::vector<int> list{0, 1, 2, 3};
    // Four items in four places make 16 pairs. The identity would reach only 4 of them, and a
    // shuffle that moves each item at most 12.
    std::set<std::pair<int, int>> seen;  // (item, place)
    // A fair shuffle misses a given pair in all 200 rounds with a chance of 0.75 to the power of
    // 200, about 1e-25, so a failure here is not bad luck.
    for (int round = 0; round < 200; ++round) {
        const auto shuffled = Extensions::Shuffle(list);
        for (std::size_t place = 0; place < shuffled.size(); ++place)
            seen.emplace(shuffled[place], static_cast<int>(place));
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(ExtensionsTest, ClearNullsDropsGoneObjectsWithALineEach) {
    platform::SceneObject& x = t.Create("x");
    platform::SceneObject& y = t.Create("y");
    platform::SceneObject& gone = t.Create("gone");
    std::vector<platform::Ref<platform::SceneObject>> list{x, nullptr, y, gone};
    // Destroyed after the list was filled, so its entry turns empty by itself. Together with the
    // nullptr that makes two dropped entries and two log lines.
    t->DestroyImmediate(gone);
    const auto kept = Extensions::ClearNulls(list);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Get(), &x);
    EXPECT_EQ(kept[1].Get(), &y);
    EXPECT_THAT(t.gameLines(), ElementsAre("NULLL", "NULLL"));
}

struct NameCase {
    std::string name;
    int number;
};
class NumberFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NumberFromNameTest, ReadsTheBracketedNumber) {
    EXPECT_EQ(Extensions::GetNumberFromName(GetParam().name), GetParam().number);
}

// A name counts as a number if it is one itself or ends in one in brackets; spaces around it are
// allowed. Text after the bracket, as in "Background (3) copy", gives 0, and so do two signs in a
// row. As 0 also stands for no number, callers can't tell "Sky" from a name with (0).
INSTANTIATE_TEST_SUITE_P(Names, NumberFromNameTest,
                         ::testing::Values(NameCase{"Background (12)", 12}, NameCase{"Background (3)", 3},
                                           NameCase{"42", 42}, NameCase{" -7 ", -7}, NameCase{"Sky", 0},
                                           NameCase{"Background (3) copy", 0}, NameCase{"Item (x)", 0},
                                           NameCase{"()", 0}, NameCase{"Tree ( +5 )", 5},
                                           NameCase{"Bg (+-5)", 0}, NameCase{"Bg (-+5)", 0},
                                           NameCase{"Bg (--5)", 0}, NameCase{"Bg (++5)", 0}),
                         platform::testing::NamedBy(&NameCase::name));

TEST_F(ExtensionsTest, VisibleOnlyStrictlyInsideTheView) {
    // The test view spans x from -6.667 to 6.667 and y from -5 to 5.
    EXPECT_TRUE(Extensions::IsVisible(t.Create("in", {1, 1, 0}).transform()));
    // Asked from the camera because -6.667 is rounded: it would lie just outside the view instead
    // of exactly on its edge.
    const float leftEdge = t.camera().ViewportToWorldPoint({0, 0.5f, 10}).x;
    EXPECT_FALSE(Extensions::IsVisible(t.Create("leftEdge", {leftEdge, 0, 0}).transform()));
    EXPECT_FALSE(Extensions::IsVisible(t.Create("top", {0, 5, 0}).transform()));
    // x and y are in the middle of the view, so only the depth can rule this one out.
    EXPECT_FALSE(Extensions::IsVisible(t.Create("behind", {0, 0, -11}).transform()));
}

TEST_F(ExtensionsTest, OrderShiftReachesInactiveSpritesBelow) {
    platform::SceneObject& finger = t.Create("Finger");
    t.Create("Tip", {}, &finger.transform()).AddComponent<platform::SpriteRenderer>().sortingOrder = 3;
    platform::SceneObject& shadow = t.Create("Shadow", {}, &finger.transform());
    shadow.AddComponent<platform::SpriteRenderer>().sortingOrder = 7;
    shadow.SetActive(false);
    // The shift is added to the order each sprite has: 3 becomes 503 and 7 becomes 507, so the
    // sprites keep their order among themselves.
    Extensions::SetOrderInLayer(&finger.transform(), 500);
    // A null transform is accepted and does nothing.
    Extensions::SetOrderInLayer(nullptr, 500);
    std::vector<int> orders;
    // The argument true includes inactive objects; without it the shadow would be missing from the
    // list.
    for (auto* s : finger.GetComponentsInChildren<platform::SpriteRenderer>(true))
        orders.push_back(s->sortingOrder);
    EXPECT_THAT(orders, ElementsAre(503, 507));
}

TEST_F(ExtensionsTest, FindLooksAtInactiveObjectsAndByNamePart) {
    platform::SceneObject& a = t.Create("Background (1)");
    platform::SceneObject& b = t.Create("Background (2)");
    b.SetActive(false);
    EXPECT_EQ(Helpers::Find("Background (2)"), &b);
    // Find needs the whole name, whereas FindAll below is content with a part of it.
    EXPECT_EQ(Helpers::Find("Background"), nullptr);
    EXPECT_THAT(Helpers::FindAll("Background"), ElementsAre(&a, &b));
    EXPECT_TRUE(Helpers::FindAll("Sky").empty());
    std::vector<int> none;
    EXPECT_TRUE(Helpers::IsNullOrEmpty(&none));
    EXPECT_TRUE(Helpers::IsNullOrEmpty<std::vector<int>>(nullptr));
}

TEST(HelpersTest, FindAlsoSeesLoadedTemplates) {
    // Makes its own world instead of using the fixture, since it needs other options.
    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    std::filesystem::create_directories(t.assetsDir() / "Resources/Effects");
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // load reads it.
    std::ofstream(t.assetsDir() / "Resources/Effects/Pop.json") << R"({"object": {"name": "PopEffect"}})";
    // The template is loaded but no object is made from it, so the name can only be found in the
    // template.
    ASSERT_TRUE(t->GetService<platform::Resources>().Load<platform::Template>("Effects/Pop"));
    EXPECT_NE(Helpers::Find("PopEffect"), nullptr);
}

}  // namespace
}  // namespace game
