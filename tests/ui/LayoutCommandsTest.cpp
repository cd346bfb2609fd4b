// The scene builder's layout commands, run as a scene designer runs them: on a scene that is
// still being built and not live, so none of its components has woken up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/MouseDrag.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Expect.h"
#include "support/TestWorld.h"
#include "ui/DragGame_Child.h"
#include "ui/LayerElement.h"
#include "ui/MainGOUI.h"
#include "ui/PanelAlign.h"
#include "ui/PanelUISizeParams.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/ParentPlace.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using platform::testing::ExpectNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Returns the direct children in sibling order, so the comparisons below check the order of cells
// and items as well as their names.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.children())
        names.push_back(child->sceneObject().name());
    return names;
}

// A draft scene: a character with a head slot holding three hats, and a head panel with its
// first cell, a stale empty cell and a cell that still holds a hidden hat.
struct Draft {
    // Builds one slot and one panel of the same kind, Head, which is how the layout commands pair
    // them. The objects go into the draft scene and not into the live world.
    Draft() : scene(t->NewScene("Draft")) {
        SceneObject& mia = Make("Mia", nullptr);
        slot = &Make("Slot_Head", &mia.transform()).AddComponent<ParentPlace>();
        slot->curDecType = DecType::Head;
        slot->transform().SetLocalPosition({0, 5, 0});
        for (const char* name : {"Hat1", "Hat2", "Hat3"})
            hats.push_back(&Hat(name, slot->transform()));
        // Hat2 has a recorded panel size that differs from its actual scale, while Hat3 has an
        // actual scale and no record. Together they cover both ways a size is chosen when an item
        // goes into a cell.
        hats[1]->sceneObject().AddComponent<PanelUISizeParams>().localScale = {0.5f, 0.5f, 1};
        hats[2]->transform().SetLocalScale({0.8f, 0.8f, 1});
        hats[2]->sceneObject().SetActive(false);

        SceneObject& holder = Make("Panels", nullptr);
        panel = &Make("HeadPanel", &holder.transform()).AddComponent<PanelAlign>();
        panel->curDecType = DecType::Head;
        content = &Make("Content", &panel->transform()).transform();
        // The raised position marks the first cell, so a cell cloned from it can be recognised by
        // its place.
        Make("Item (1)", content).transform().SetLocalPosition({0, 2, 0});
        // This cell is empty and is expected to be removed. The next one has a child, though a
        // hidden one, and must survive.
        Make("Item (7)", content);
        SceneObject& kept = Make("Item (8)", content);
        Hat("OldHat", kept.transform()).sceneObject().SetActive(false);
    }

    SceneObject& Make(const std::string& name, Transform* parent) {
        return scene->CreateObject(name, parent);
    }
    // An item needs both MouseDrag and DecorItem to count as a draggable decor item for the slot.
    DecorItem& Hat(const std::string& name, Transform& parent) {
        SceneObject& o = Make(name, &parent);
        o.AddComponent<MouseDrag>();
        auto& item = o.AddComponent<DecorItem>();
        item.curDecType = DecType::Head;
        return item;
    }

    // The world is declared before the scene because the scene is created from it in the
    // initialiser list, and members are initialised in declaration order. Destruction runs the
    // other way, so the scene goes before the world it came from.
    platform::testing::TestWorld t;
    std::unique_ptr<platform::Scene> scene;
    ParentPlace* slot = nullptr;
    std::vector<DecorItem*> hats;
    PanelAlign* panel = nullptr;
    Transform* content = nullptr;
};

TEST(LayoutCommands, PlaceIntoTablePutsEachItemIntoItsOwnCell) {
    Draft d;
    d.slot->PlaceIntoTable();

    // Item (1) takes Hat1, the empty Item (7) is gone and Item (8) keeps its old hat. The cells
    // for Hat2 and Hat3 are appended after it and numbered on from the first cell, not from the
    // highest number present.
    EXPECT_THAT(ChildNames(*d.content), ElementsAre("Item (1)", "Item (8)", "Item (2)", "Item (3)"));
    for (std::size_t n = 0; n < d.hats.size(); ++n) {
        Transform& hat = d.hats[n]->transform();
        EXPECT_EQ(hat.parent()->sceneObject().name(), "Item (" + std::to_string(n + 1) + ")");
        ExpectNear(hat.localPosition(), {0, 0, 0});
        // Hat3 was hidden in the slot, so placing an item also switches it on.
        EXPECT_TRUE(hat.sceneObject().activeSelf());
    }
    ExpectNear(d.hats[1]->transform().localScale(), {0.5f, 0.5f, 1});  // the recorded panel size
    // Hat3 had no size component. The command added one and stored the scale the hat had at that
    // moment.
    ExpectNear(d.hats[2]->GetComponent<PanelUISizeParams>()->localScale, {0.8f, 0.8f, 1});
    ExpectNear(d.content->Find("Item (3)")->localPosition(), {0, 2, 0});  // cloned from the first cell
    EXPECT_THAT(d.t.gameLines(), IsEmpty());
}

// Each case breaks one precondition of an otherwise valid draft. The command has to check them all
// before it moves anything, since a refusal halfway would leave items split between slot and
// panel.
TEST(LayoutCommands, PlaceIntoTableRefusesAFilledFirstCellOrAMissingPartAndChangesNothing) {
    struct Case {
        std::function<void(Draft&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {[](Draft& d) { d.Hat("Leftover", *d.content->Find("Item (1)")); },
         "Сперва удалить старые dgc внутри"},
        {[](Draft& d) {
             // Walks the fixture's own list and not the slot's children, which change as the hats
             // are moved to the root.
             for (DecorItem* h : d.hats)
                 h->transform().SetParent(nullptr);
         },
         "PlaceIntoTable: no draggable decor item lies below the slot Mia/Slot_Head"},
        {[](Draft& d) { d.panel->curDecType = DecType::Hair; },
         "PlaceIntoTable: no sliding panel of the kind Head for the slot Mia/Slot_Head"},
        {[](Draft& d) { d.content->Find("Item (1)")->sceneObject().SetName("Cell"); },
         "PlaceIntoTable: the panel Panels/HeadPanel lacks its first cell \"Item (1)\""},
        {[](Draft& d) { d.content->sceneObject().SetName("Box"); },
         "PlaceIntoTable: the panel Panels/HeadPanel lacks its cell holder \"Content\""},
    };
    for (const Case& c : cases) {
        Draft d;
        c.spoil(d);
        // Taken after the draft was spoiled, because some cases rename or fill a cell themselves,
        // and that change must not be blamed on the command.
        const auto before = ChildNames(*d.content);
        const Transform* hatParent = d.hats[0]->transform().parent();
        d.slot->PlaceIntoTable();
        EXPECT_THAT(d.t.gameLines(), ElementsAre(c.error));
        EXPECT_EQ(ChildNames(*d.content), before) << c.error;
        EXPECT_EQ(d.hats[0]->transform().parent(), hatParent) << c.error;
    }
}

TEST(LayoutCommands, ToCharacterAllItemsEmptiesThePanelOntoTheSlot) {
    Draft d;
    d.slot->PlaceIntoTable();
    // A second slot of the same kind below the same character. Both match the panel, and this one
    // comes later among the siblings, so the items land here and not in the slot they came from.
    SceneObject& later = d.Make("Slot_Head", &d.slot->transform().parent()->sceneObject().transform());
    later.AddComponent<ParentPlace>().curDecType = DecType::Head;  // the last match is taken

    d.panel->ToCharacterAllItems();

    EXPECT_THAT(ChildNames(*d.content), ElementsAre("Item (1)"));
    // The items arrive in cell order. The cells stood as 1, 8, 2, 3, which puts the old hat
    // between Hat1 and Hat2.
    EXPECT_THAT(ChildNames(later.transform()), ElementsAre("Hat1", "OldHat", "Hat2", "Hat3"));
    // In the panel Hat2 was shrunk to 0.5; on the character it is back at full scale.
    ExpectNear(d.hats[1]->transform().localScale(), {1, 1, 1});

    // No slot has the kind Foot, so the command logs one line and ends. The successful run before
    // it logged nothing.
    d.panel->curDecType = DecType::Foot;
    d.panel->ToCharacterAllItems();
    EXPECT_THAT(d.t.gameLines(), ElementsAre("PARENT NOT FOUND!!!"));
}

// An item as a sprite tool leaves it: its sprites loose below it, the colourable one hidden.
struct LooseItem : Draft {
    // The scarf stands at (3, 1) and the image is offset by 0.5, so the image's world position is
    // (3.5, 1). Later checks compare against that point after the image gets a new parent.
    LooseItem() {
        SceneObject& o = Make("Scarf", nullptr);
        o.transform().SetLocalPosition({3, 1, 0});
        o.AddComponent<MouseDrag>();
        o.AddComponent<LayerElement>();
        o.AddComponent<DragGame_Child>();
        item = &o.AddComponent<DecorItem>();
        img = &Make("Img", &o.transform()).transform();
        img->SetLocalPosition({0.5f, 0, 0});
        editable = &Make("ImgEditable", &o.transform()).transform();
        editable->sceneObject().SetActive(false);
    }
    DecorItem* item = nullptr;
    Transform* img = nullptr;
    Transform* editable = nullptr;
};

TEST(LayoutCommands, RebuildPreparesBothLooksAndMovesHiddenSpritesToo) {
    LooseItem d;
    d.item->Rebuild();
    Transform& scarf = d.item->transform();
    // Both looks have become the scarf's direct children and the loose sprites have moved below
    // the worn one. Finding the hidden sprite there too shows that inactive children are not
    // skipped.
    EXPECT_THAT(ChildNames(scarf),
                ElementsAre(DecorItemLayer::kPanelLookName, DecorItemLayer::kWornLookName));
    EXPECT_THAT(ChildNames(*scarf.Find(DecorItemLayer::kWornLookName)), ElementsAre("Img", "ImgEditable"));
    ExpectNear(d.img->position(), {3.5f, 1, 0});
    EXPECT_NE(d.item->GetComponent<DecorItemLayer>(), nullptr);
    // Rebuild swaps components as well: the DecorItemLayer is added and the DragGame_Child is
    // taken off.
    EXPECT_EQ(d.item->GetComponent<DragGame_Child>(), nullptr);
    EXPECT_TRUE(d.item->GetComponent<MouseDrag>()->onlyHorizontalStart);
    EXPECT_TRUE(d.item->GetComponent<MouseDrag>()->isDragEnabled);
    EXPECT_TRUE(d.item->GetComponent<LayerElement>()->isInitOnAwake);
    EXPECT_THAT(d.t.gameLines(), ElementsAre("<color=green>DONE </color>Scarf"));

    d.item->Rebuild();  // a second pair, and the sprites go to the newest worn look
    // Rebuild is not idempotent: each run adds two looks, giving 2 + 2 = 4 children. The assertion
    // also guards the access to index 3, the last child.
    ASSERT_EQ(scarf.childCount(), 4);
    EXPECT_THAT(ChildNames(*scarf.GetChild(3)), ElementsAre("Img", "ImgEditable"));
}

TEST(LayoutCommands, FixScaleResetsTheLooksWhileTheSpritesKeepTheirPlace) {
    LooseItem d;
    d.item->Rebuild();
    Transform& worn = *d.item->transform().Find(DecorItemLayer::kWornLookName);
    worn.SetLocalScale({2, 2, 1});
    worn.SetLocalPosition({1, 1, 0});
    // Recorded after the worn look was scaled and shifted, since those distorted places are the
    // ones the sprites must keep.
    const Vector3 imgAt = d.img->position();
    const Vector3 editableAt = d.editable->position();

    d.item->FixScale();

    ExpectNear(worn.localScale(), {1, 1, 1});
    ExpectNear(worn.localPosition(), {0, 0, 0});
    EXPECT_EQ(d.img->parent(), &worn);
    EXPECT_EQ(d.editable->parent(), &worn);
    ExpectNear(d.img->position(), imgAt);
    ExpectNear(d.editable->position(), editableAt);
    // The scale moves from the look to the sprite: before, 2 on the look times 1 on the image;
    // after, 1 times 2. The visible size is unchanged.
    ExpectNear(d.img->lossyScale(), {2, 2, 1});
}

TEST(LayoutCommands, MainGOUIResizesTheActiveItemsBelowItAndRecordsTheSize) {
    Draft d;
    auto& sizer = d.Make("Sizer", nullptr).AddComponent<MainGOUI>();
    sizer.moveDeltaValue = 0.25f;
    // The command works on items below its own object, so the slot with its hats has to hang under
    // the sizer first.
    d.slot->transform().SetParent(&sizer.transform());

    sizer.ScalePlus();
    // The step is added to x and y while z stays as it is: 1 + 0.25 = 1.25.
    ExpectNear(d.hats[0]->transform().localScale(), {1.25f, 1.25f, 1});
    ExpectNear(d.hats[0]->GetComponent<PanelUISizeParams>()->localScale, {1.25f, 1.25f, 1});
    ExpectNear(d.hats[2]->transform().localScale(), {0.8f, 0.8f, 1});  // hidden: left alone

    sizer.ScaleMinus();
    ExpectNear(d.hats[1]->transform().localScale(), {1, 1, 1});
    // Hat2 started with a recorded size of 0.5, but the record follows its actual scale, 1 to 1.25
    // and back to 1, and the old value is overwritten.
    ExpectNear(d.hats[1]->GetComponent<PanelUISizeParams>()->localScale, {1, 1, 1});
}

}  // namespace
}  // namespace game
