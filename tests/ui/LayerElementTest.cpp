/*
 * Covers how a layer element records the base orders of the renderers below it and derives their
 * current orders from that record. The record is filled on creation or by the first frame, and
 * CheckForNewItems extends it. A temporary order is an offset added to each recorded base and also
 * carries the stored layer name to the sprites, while returning to the default writes the bases
 * back and leaves the name. Tests therefore step the world once before they use the record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "ui/LayerSetter.h"

namespace game {
namespace {

using platform::SpriteMaskInteraction;
using platform::SpriteRenderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "Body" (order 5) with the element, "Arm" (2, inactive) under it and "Hand" (9) under the arm.
LayerElement& MakeFigure(testing::LayerFixture& f, bool initOnAwake = false) {
    // The body is inactive while it is assembled, so isInitOnAwake is set before the element
    // wakes. The arm is switched off, which also makes the hand inactive in the hierarchy, so the
    // recording has to reach renderers that are not active.
    platform::SceneObject& body = f.t.Create("Body");
    body.SetActive(false);
    body.AddComponent<SpriteRenderer>().sortingOrder = 5;
    SpriteRenderer& arm = f.MakeSprite("Arm", 2, {}, &body.transform());
    f.MakeSprite("Hand", 9, {}, &arm.transform());
    arm.sceneObject().SetActive(false);
    auto& element = body.AddComponent<LayerElement>();
    element.isInitOnAwake = initOnAwake;
    body.SetActive(true);
    return element;
}

// Lists the record in its stored order as "name=order". It dereferences each renderer, so it must
// not be called once a recorded one has been destroyed.
std::vector<std::string> Recorded(const LayerElement& e) {
    std::vector<std::string> out;
    for (const auto& p : e.list_defaultOrderParams)
        out.push_back(p.currentRenderer->name() + "=" + std::to_string(p.defaultOrderInLayer));
    return out;
}

class LayerElementTest : public ::testing::Test, public testing::LayerFixture {};

TEST_F(LayerElementTest, RecordsEveryRendererBelowItOnceWhenCreatedOrBeforeItsFirstFrame) {
    for (bool initOnAwake : {true, false}) {
        SCOPED_TRACE(initOnAwake ? "on creation" : "before the first frame");
        // Each pass gets its own world, hiding the inherited one, so the two figures never share a
        // scene or a controller slot.
        testing::LayerFixture f;
        LayerElement& figure = MakeFigure(f, initOnAwake);
        if (initOnAwake) {
            EXPECT_THAT(Recorded(figure), ElementsAre("Body=5", "Arm=2", "Hand=9"));
        } else {
            EXPECT_THAT(Recorded(figure), IsEmpty());
        }
        f.t.Step();
        // For the figure recorded on creation this also shows that the first frame adds no
        // duplicates.
        EXPECT_THAT(Recorded(figure), ElementsAre("Body=5", "Arm=2", "Hand=9"));
    }
}

TEST_F(LayerElementTest, LaterChecksAppendOnlyNewRenderersWithTheirOrderAtThatTime) {
    LayerElement& figure = MakeFigure(*this);
    t.Step();
    // The sprites now stand at 105, 102 and 109. If the check recorded known renderers again,
    // these raised values would replace the bases 5, 2 and 9.
    figure.SetTemp__OrderInLayer(100);
    MakeSprite("Hat", 4, {}, &figure.transform());
    figure.CheckForNewItems();
    EXPECT_THAT(Recorded(figure), ElementsAre("Body=5", "Arm=2", "Hand=9", "Hat=4"));
}

// Equal orders share a rank and gaps close up: 3, 3, 7, 12 become 0, 0, 1, 2. Collar stays ahead
// of Cuff, as they were created. With an offset of 30 the skirt then gets 30 + 2 = 32.
TEST_F(LayerElementTest, DenseRenumberingRanksTheBaseOrdersFromZero) {
    platform::SceneObject& o = t.Create("Dress");
    o.SetActive(false);
    for (auto [name, order] : {std::pair{"Skirt", 12}, {"Collar", 3}, {"Belt", 7}, {"Cuff", 3}})
        MakeSprite(name, order, {}, &o.transform());
    auto& dress = o.AddComponent<LayerElement>();
    dress.isNeedZeroResort = true;
    o.SetActive(true);
    t.Step();

    EXPECT_THAT(Recorded(dress), ElementsAre("Collar=0", "Cuff=0", "Belt=1", "Skirt=2"));
    dress.SetTemp__OrderInLayer(30);
    EXPECT_EQ(o.transform().Find("Skirt")->GetComponent<SpriteRenderer>()->sortingOrder, 32);
    EXPECT_EQ(o.transform().Find("Cuff")->GetComponent<SpriteRenderer>()->sortingOrder, 30);
}

TEST_F(LayerElementTest, TemporaryOrderAppliesTheLayerNameAndTheDefaultPutsOnlyTheOrdersBack) {
    LayerElement& figure = MakeFigure(*this);
    t.Step();
    SpriteRenderer& body = SpriteOf(figure);
    figure.SetSortLayerName("UI");
    figure.SetTemp__OrderInLayer(300);
    EXPECT_EQ(body.sortingOrder, 305);
    EXPECT_EQ(body.sortingLayerName, "UI");

    figure.ReturnDefault__OrderInLayer();
    EXPECT_EQ(body.sortingOrder, 5);
    EXPECT_EQ(body.sortingLayerName, "UI");

    // A locked element ignores temporary orders but still goes back to its own.
    figure.isAllowedChangeLayer = false;
    figure.SetSortLayerName("Default");
    figure.SetTemp__OrderInLayer(700);
    EXPECT_EQ(body.sortingOrder, 5);
    EXPECT_EQ(body.sortingLayerName, "UI");
    // The order is moved off its base by hand, because it was already 5 and a return that did
    // nothing would go unnoticed.
    body.sortingOrder = 40;
    figure.ReturnDefault__OrderInLayer();
    EXPECT_EQ(body.sortingOrder, 5);

    // Renderers that are gone are skipped.
    t->DestroyImmediate(body);
    figure.isAllowedChangeLayer = true;
    figure.SetTemp__OrderInLayer(100);
    figure.ReturnDefault__OrderInLayer();
    // A destroyed renderer keeps its entry, so the size of the record is not a count of live
    // sprites.
    EXPECT_EQ(figure.list_defaultOrderParams.size(), 3u);
}

TEST_F(LayerElementTest, BaseOrdersAreFoundByObjectNameOrTransform) {
    LayerElement& figure = MakeFigure(*this);
    t.Step();
    const platform::Transform* hand = figure.transform().Find("Arm/Hand");
    EXPECT_EQ(figure.GetDefaultOrderOf("Arm"), 2);
    EXPECT_EQ(figure.GetDefaultOrderOf(hand), 9);
    EXPECT_THAT(t.gameLines(), IsEmpty());

    // A failed lookup yields 0, which is also a valid base order, so the log line is what tells
    // the two apart. The second transform exists but is not in the record, and it gets the same
    // message as an unknown name.
    EXPECT_EQ(figure.GetDefaultOrderOf("Tail"), 0);
    EXPECT_EQ(figure.GetDefaultOrderOf(&t.Create("Elsewhere").transform()), 0);
    EXPECT_THAT(t.gameLines(), ElementsAre("LayerWorker-->> Элемент по имени не найден",
                                           "LayerWorker-->> Элемент по имени не найден"));
}

TEST_F(LayerElementTest, UiLayerNameIsLoggedAndTakesEffectWithTheNextTemporaryOrder) {
    LayerElement& figure = MakeFigure(*this);
    t.Step();
    figure.SetSortLayerNameUI();
    EXPECT_EQ(figure.sortLayerName, "UI");
    EXPECT_EQ(SpriteOf(figure).sortingLayerName, "Default");
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=red>SetSortLayerNameUI</color>"));
    // An offset of 0 leaves the orders at their bases yet still pushes the stored layer name to
    // the sprites.
    figure.SetTemp__OrderInLayer(0);
    EXPECT_EQ(SpriteOf(figure).sortingLayerName, "UI");
}

TEST_F(LayerElementTest, MaskInteractionReachesTheRecordedSpritesOnly) {
    LayerElement& figure = MakeFigure(*this);
    t.Step();
    // Created after the recording and with no CheckForNewItems, so this sprite lies below the
    // figure but is missing from its record.
    SpriteRenderer& later = MakeSprite("Later", 0, {}, &figure.transform());
    figure.SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(SpriteOf(figure).maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(figure.transform().Find("Arm/Hand")->GetComponent<SpriteRenderer>()->maskInteraction,
              SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(later.maskInteraction, SpriteMaskInteraction::None);
}

TEST_F(LayerElementTest, LayerSetterGivesItsRendererTheFixedOrderWhenCreated) {
    SpriteRenderer& sprite = MakeSprite("Badge", 3);
    sprite.sceneObject().AddComponent<LayerSetter>();
    // The fixed value replaces the sprite's order of 3 instead of being added to it, and no frame
    // is needed for it.
    EXPECT_EQ(sprite.sortingOrder, 151);
}

}  // namespace
}  // namespace game
