#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "input/MouseDrag.h"
#include "platform/physics/BoxCollider2D.h"
#include "ui/MouseDrag_LayerWorker.h"

namespace game {
namespace {

using platform::SpriteRenderer;

// A dressing scene set up so that worn clothes keep the orders of their slots: the character's
// element and the clothes' elements sit in group -1, out of the controller's numbering, and the
// character does not adopt the clothes. The clothes get their orders from outside, as their layer
// switcher does (slot order plus each sprite's own order), while a draggable toy and a wandering
// bonus are re-sorted around them.
class LayerOutfitTest : public ::testing::Test, public testing::LayerFixture {
  protected:
    LayerOutfitTest() {
        MouseDrag::curSelected = nullptr;
        MakeController();
        girl = &MakeElement("Girl", 0, 0);
        girl->sortLayer = -1;
        girl->ignoreChildren = true;
        head = &MakeSprite("Head", 20, {0, 1, 0}, &girl->transform());
        dress = &MakeCloth("Dress", {4, 0});
        hair = &MakeCloth("Hair", {2});
        toy = &MakeToy();
        bonus = &MakeElement("Bonus", 3);
        t.Step();
        for (LayerElement* cloth : {dress, hair})
            cloth->SetTemp__OrderInLayer(kPanelOrder);
    }

    // A cloth lying in its panel, with sprites of these own orders, renumbered from 0.
    LayerElement& MakeCloth(const std::string& name, std::vector<int> orders) {
        platform::SceneObject& o = t.Create(name, {-4, -3, 0});
        o.SetActive(false);
        for (std::size_t i = 0; i < orders.size(); ++i)
            MakeSprite(name + std::to_string(i), orders[i], {}, &o.transform());
        auto& e = o.AddComponent<LayerElement>();
        e.sortLayer = -1;
        e.isNeedZeroResort = true;
        o.SetActive(true);
        return e;
    }
    LayerElement& MakeToy() {
        platform::SceneObject& o = t.Create("Toy", {3, -2, 0});
        o.AddComponent<SpriteRenderer>();
        o.AddComponent<platform::BoxCollider2D>();
        o.SetActive(false);
        o.AddComponent<MouseDrag>().isDragEnabled = true;
        auto& e = o.AddComponent<LayerElement>();
        o.AddComponent<MouseDrag_LayerWorker>();
        o.SetActive(true);
        return e;
    }
    // A flight to a slot: the cloth goes under the character at once, with its panel order, and
    // gets the slot's order on arrival.
    void StartFlight(LayerElement& cloth) { cloth.transform().SetParent(&girl->transform()); }
    void Arrive(LayerElement& cloth, platform::Vector3 at, int slotOrder) {
        cloth.transform().SetPosition(at);
        cloth.SetSortLayerName("Default");
        cloth.SetTemp__OrderInLayer(slotOrder);
    }
    // Picking the toy up makes every element record what lies below it.
    void PlayWithToy() { t.DragAt({3, -2}, {-2, 4}, 4); }

    static int Order(const LayerElement& cloth, int sprite) {
        return cloth.transform().GetChild(sprite)->GetComponent<SpriteRenderer>()->sortingOrder;
    }

    static constexpr int kPanelOrder = 1000;
    LayerElement* girl;
    SpriteRenderer* head;
    LayerElement* dress;
    LayerElement* hair;
    LayerElement* toy;
    LayerElement* bonus;
};

TEST_F(LayerOutfitTest, WornClothesKeepTheirSlotOrdersThroughRefreshesAndLifts) {
    StartFlight(*dress);
    PlayWithToy();  // the character sees the dress in flight, at its panel order
    Arrive(*dress, {0, -0.5f, 0}, 10);
    StartFlight(*hair);
    Arrive(*hair, {0, 1.5f, 0}, 50);
    t.StepSeconds(1.0f);  // the toy is home again
    PlayWithToy();
    for (int i = 0; i < 6; ++i) {
        bonus->transform().SetPosition({0, i % 2 == 0 ? -5.0f : 5.0f, 0});
        t.StepSeconds(0.5f);
    }

    EXPECT_EQ(OrderOf(*girl), 0);
    EXPECT_EQ(Order(*dress, 0), 11);
    EXPECT_EQ(Order(*dress, 1), 10);
    EXPECT_EQ(head->sortingOrder, 20);
    EXPECT_EQ(Order(*hair, 0), 50);
    // The others are still re-sorted by height: the bonus went last to the top.
    EXPECT_EQ(OrderOf(*bonus), 0);
    EXPECT_EQ(OrderOf(*toy), 100);
}

}  // namespace
}  // namespace game
