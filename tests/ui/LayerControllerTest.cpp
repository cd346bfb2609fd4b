#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "LayerFixture.h"

namespace game {
namespace {

using platform::Ref;
using ::testing::ElementsAre;

class LayerControllerTest : public ::testing::Test, public testing::LayerFixture {
  protected:
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const Ref<LayerElement>& e : LayerController::instance->list_LayerElements)
            names.push_back(e->name());
        return names;
    }
};

TEST_F(LayerControllerTest, ElementsAreNumberedFromTheTopOfTheScreenDownwards) {
    MakeController();
    auto& top = MakeElement("Top", 2);
    auto& bottom = MakeElement("Bottom", 0, 3);
    auto& middle = MakeElement("Middle", 1);
    middle.sortLayerName = "UI";
    // A sprite below an element is numbered with it, keeping its own order on top of the base.
    auto& hand = MakeSprite("Hand", 7, {}, &middle.transform());
    t.Step();  // the first re-sort runs at the end of the first frame

    EXPECT_EQ(OrderOf(top), 0);
    EXPECT_EQ(OrderOf(middle), 100);
    EXPECT_EQ(hand.sortingOrder, 107);
    EXPECT_EQ(OrderOf(bottom), 203);
    EXPECT_EQ(hand.sortingLayerName, "UI");
    EXPECT_EQ(SpriteOf(bottom).sortingLayerName, "Default");
    EXPECT_THAT(ListedNames(), ElementsAre("Top", "Middle", "Bottom"));
}

TEST_F(LayerControllerTest, HigherGroupsAreNumberedAfterLowerOnesWhateverTheirHeight) {
    auto& layers = MakeController();
    layers.layerStep = 10;
    auto& high = MakeElement("HighGroupOnTop", 5);
    high.sortLayer = 2;
    auto& low = MakeElement("Low", 0);
    auto& lower = MakeElement("LowerStill", -1);
    auto& group1 = MakeElement("Group1", -3);
    group1.sortLayer = 1;
    t.Step();

    EXPECT_EQ(OrderOf(low), 0);
    EXPECT_EQ(OrderOf(lower), 10);
    EXPECT_EQ(OrderOf(group1), 20);
    EXPECT_EQ(OrderOf(high), 30);
}

TEST_F(LayerControllerTest, LowerElementsGoBelowAndUpperOnesAboveEveryOrdinaryElement) {
    MakeController();
    auto& plain = MakeElement("Plain", 0);
    auto& lower5 = MakeElement("Lower5", 3);  // listed first, placed second: rank wins over height
    lower5.lower = true;
    lower5.lowerUpperPosition = 5;
    auto& lower0 = MakeElement("Lower0", 1);
    lower0.lower = true;
    auto& upper = MakeElement("Upper", -4);
    upper.upper = true;
    t.Step();

    EXPECT_EQ(OrderOf(lower0), -100);
    EXPECT_EQ(OrderOf(lower5), -99);
    EXPECT_EQ(OrderOf(plain), 0);    // lower and upper elements take no turn of their own
    EXPECT_EQ(OrderOf(upper), 500);  // (0 + 4 elements + 1) x 100
}

TEST_F(LayerControllerTest, ElementsOutsideTheNumberingKeepOrAreGivenBackTheirOwnOrders) {
    struct Case {
        const char* name;
        std::function<void(LayerElement&)> setUp;
        int orderAfterRefresh;  // someone else set 77 in between; its base is 3
    };
    const Case cases[] = {
        {"not allowed to change", [](LayerElement& e) { e.isAllowedChangeLayer = false; }, 77},
        {"negative group", [](LayerElement& e) { e.sortLayer = -1; }, 77},
        {"ignored", [](LayerElement& e) { e.ignore = true; }, 3},
        {"both lower and upper", [](LayerElement& e) { e.lower = e.upper = true; }, 3},
        {"ignored and lower", [](LayerElement& e) { e.ignore = e.lower = true; }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerFixture f;
        auto& layers = f.MakeController();
        auto& e = f.MakeElement("Odd", 1, 3);
        auto& after = f.MakeElement("After", 0);
        c.setUp(e);
        f.t.Step();
        SpriteOf(e).sortingOrder = 77;
        layers.ManualLayerRefresh();
        EXPECT_EQ(OrderOf(e), c.orderAfterRefresh);
        EXPECT_EQ(SpriteOf(e).sortingLayerName, "Default");
        // An element that may not change still takes its turn; the others take none.
        EXPECT_EQ(OrderOf(after), e.isAllowedChangeLayer ? 0 : 100);
    }
}

// Parent at y 0 with children at y 2 (which has a child of its own at y 3) and y -2, and a plain
// element at y 1 beside them.
class LayerAdoptionTest : public LayerControllerTest {
  protected:
    LayerAdoptionTest() {
        MakeController();
        parent = &MakeElement("Parent", 0);
        above = &MakeElement("Above", 2, 4, &parent->transform());
        deep = &MakeElement("Deep", 3, 0, &above->transform());
        below = &MakeElement("Below", -2, 5, &parent->transform());
        beside = &MakeElement("Beside", 1);
    }
    LayerElement* parent;
    LayerElement* above;
    LayerElement* deep;
    LayerElement* below;
    LayerElement* beside;
};

TEST_F(LayerAdoptionTest, ParentIsFollowedByEveryElementBelowItAtAnyDepth) {
    t.Step();
    EXPECT_EQ(OrderOf(*beside), 0);
    EXPECT_EQ(OrderOf(*parent), 100);
    EXPECT_EQ(OrderOf(*above), 204);
    EXPECT_EQ(OrderOf(*deep), 300);
    // The adopted child lower on the screen takes its own turn after its parent's and is put back
    // to its base there.
    EXPECT_EQ(OrderOf(*below), 5);

    EXPECT_THAT(parent->list_MyChilds, ElementsAre(Ref(above), Ref(deep), Ref(below)));
    EXPECT_THAT(deep->list_MyParents, ElementsAre(Ref(above), Ref(parent)));
    EXPECT_TRUE(deep->iAmChild);
    EXPECT_FALSE(parent->iAmChild);
}

TEST_F(LayerAdoptionTest, ParentThatIgnoresItsChildrenLeavesThemOrdinary) {
    parent->ignoreChildren = true;
    above->ignoreChildren = true;
    t.Step();
    EXPECT_EQ(OrderOf(*beside), 200);
    EXPECT_EQ(OrderOf(*below), 405);
    // The children take turns of their own, but the parent still moves every sprite below it, and
    // its turn comes after the two children above it.
    EXPECT_EQ(OrderOf(*parent), 300);
    EXPECT_EQ(OrderOf(*above), 304);
    EXPECT_EQ(OrderOf(*deep), 300);
    EXPECT_TRUE(parent->list_MyChilds.empty());
    EXPECT_FALSE(deep->iAmChild);
}

TEST_F(LayerAdoptionTest, InactiveChildrenAreNotAdoptedAndTheListsAreRefilledEachTime) {
    t.Step();
    deep->sceneObject().SetActive(false);
    LayerController::instance->ManualLayerRefresh();
    EXPECT_THAT(parent->list_MyChilds, ElementsAre(Ref(above), Ref(below)));
    EXPECT_THAT(above->list_MyParents, ElementsAre(Ref(parent)));
}

// The re-sort written as adjacent passes: as many passes as there are elements, each swapping a pair
// when the first is strictly lower on the screen than the second.
std::vector<LayerElement*> SortedByAdjacentPasses(std::vector<LayerElement*> list) {
    const auto y = [](const LayerElement* e) { return e->transform().position().y; };
    for (std::size_t pass = 0; pass < list.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            if (y(list[i]) < y(list[i + 1])) std::swap(list[i], list[i + 1]);
        }
    }
    return list;
}

// The numbering of plain elements: for each group from 0 to the highest, a walk of the list.
std::map<const LayerElement*, int> NumberedByGroupWalks(const std::vector<LayerElement*>& list, int step) {
    std::map<const LayerElement*, int> bases;
    int highest = 0;
    for (const LayerElement* e : list)
        highest = std::max(highest, e->sortLayer);
    int counter = 0;
    for (int g = 0; g <= highest; ++g) {
        for (const LayerElement* e : list) {
            if (e->sortLayer != g) continue;
            bases[e] = counter;
            counter += step;
        }
    }
    return bases;
}

TEST_F(LayerControllerTest, ReSortGivesTheSameOrderAsAdjacentPassesWithTiesAndGroups) {
    std::mt19937 random(20240611);
    for (int size : {1, 2, 3, 8, 40}) {
        SCOPED_TRACE("elements: " + std::to_string(size));
        LayerFixture f;
        auto& layers = f.MakeController();
        for (int i = 0; i < size; ++i)
            f.MakeElement("E" + std::to_string(i), 0);
        f.t.Step();
        for (int round = 0; round < 25; ++round) {
            // Few heights and few groups, so that most elements tie with some other; each round
            // starts from the order the last one left, as the periodic refresh does.
            std::vector<LayerElement*> before;
            std::map<const LayerElement*, int> previous;
            for (const Ref<LayerElement>& e : layers.list_LayerElements) {
                e->transform().SetPosition({0, static_cast<float>(random() % 4) * 0.5f, 0});
                e->sortLayer = static_cast<int>(random() % 5) - 1;
                before.push_back(e.Get());
                previous[e.Get()] = OrderOf(*e);
            }
            const std::vector<LayerElement*> expected = SortedByAdjacentPasses(before);
            const auto bases = NumberedByGroupWalks(expected, layers.layerStep);

            layers.ManualLayerRefresh();

            std::vector<LayerElement*> actual;
            for (const Ref<LayerElement>& e : layers.list_LayerElements)
                actual.push_back(e.Get());
            ASSERT_EQ(actual, expected) << "round " << round;
            for (const LayerElement* e : actual) {
                const auto it = bases.find(e);
                EXPECT_EQ(OrderOf(*e), it != bases.end() ? it->second : previous[e]) << e->name();
            }
        }
    }
}

TEST_F(LayerControllerTest, ReSortsAtTheEndOfTheFirstFrameThenEveryPeriod) {
    MakeController();
    auto& a = MakeElement("A", 1);
    auto& b = MakeElement("B", 0);
    t.Step();
    ASSERT_EQ(OrderOf(b), 100);
    b.transform().SetPosition({0, 2, 0});
    t.Step(4);  // 0.4 s: not yet
    EXPECT_EQ(OrderOf(b), 100);
    t.Step();
    EXPECT_EQ(OrderOf(b), 0);
    EXPECT_EQ(OrderOf(a), 100);
}

TEST_F(LayerControllerTest, DestroyedElementsAndRenderersAreDroppedAndSkipped) {
    auto& layers = MakeController();
    auto& gone = MakeElement("Gone", 2);
    auto& left = MakeElement("Left", 1);
    auto& withoutSprite = MakeElement("WithoutSprite", 0);
    t.Step();
    t->DestroyImmediate(gone.sceneObject());
    t->DestroyImmediate(SpriteOf(withoutSprite));
    layers.ManualLayerRefresh();
    EXPECT_THAT(ListedNames(), ElementsAre("Left", "WithoutSprite"));
    EXPECT_EQ(OrderOf(left), 0);
}

TEST_F(LayerControllerTest, RefreshWithNewItemsPicksUpRenderersAddedSinceTheLastRecord) {
    auto& layers = MakeController();
    auto& first = MakeElement("First", 1);
    auto& second = MakeElement("Second", 0);
    t.Step();
    auto& hat = MakeSprite("Hat", 2, {}, &second.transform());
    layers.ManualLayerRefresh();
    EXPECT_EQ(hat.sortingOrder, 2);  // not recorded yet
    layers.RefreshAllLists_AddNewItems();
    EXPECT_EQ(hat.sortingOrder, 102);
    EXPECT_EQ(OrderOf(first), 0);
}

TEST_F(LayerControllerTest, AddingAnObjectWithoutAnElementOnlyComplains) {
    auto& layers = MakeController();
    auto& a = MakeElement("A", 1);
    auto& b = MakeElement("B", 0);
    t.Step();
    b.transform().SetPosition({0, 2, 0});

    layers.AddNewJustInstWorker(t.Create("Bare"));
    EXPECT_THAT(t.gameLines(), ElementsAre("НЕТ ВОРКЕРА"));
    EXPECT_EQ(OrderOf(b), 100);
    EXPECT_EQ(layers.list_LayerElements.size(), 2u);

    // An object whose element is listed already is re-sorted all the same.
    layers.AddNewJustInstWorker(a.sceneObject());
    EXPECT_EQ(OrderOf(b), 0);
    EXPECT_EQ(layers.list_LayerElements.size(), 2u);
}

TEST_F(LayerControllerTest, ControllerListsTheElementsThatStartedBeforeIt) {
    auto& early = MakeElement("Early", 0);
    auto& inactive = MakeElement("Inactive", 1);
    inactive.sceneObject().SetActive(false);
    t.Step();  // Early records its sprite with no controller to join
    MakeController();
    auto& late = MakeElement("Late", 2);
    t.Step();
    EXPECT_THAT(ListedNames(), ElementsAre("Late", "Early"));
    EXPECT_EQ(OrderOf(early), 100);
    EXPECT_EQ(OrderOf(late), 0);

    // Enabled later, an element joins on its own and the list is re-sorted at once.
    inactive.sceneObject().SetActive(true);
    EXPECT_THAT(ListedNames(), ElementsAre("Late", "Inactive", "Early"));
}

}  // namespace
}  // namespace game
