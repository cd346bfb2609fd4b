/*
 * Gives a slot its draw order at start-up and, as an authoring command, moves the draggable items
 * below the slot into the cells of a sliding panel. PlaceIntoTable collects the items, finds the
 * panel by kind, has CellsOf gather the panel's parts, then clears spare cells, clones new ones
 * and fills them.
 */
#include "wardrobe/ParentPlace.h"

#include <string>
#include <vector>

#include "input/MouseDrag.h"
#include "platform/core/Cloner.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/PanelAlign.h"
#include "ui/PanelUISizeParams.h"
#include "util/EditorTree.h"
#include "wardrobe/DecorItem.h"

namespace game {

using platform::SceneObject;

void ParentPlace::Awake() {
    // A sprite's order replaces the authored orderInLayer; when no sprite is found, the authored
    // value stays.
    if (!takeOrderFromCurrenSprite) return;
    if (auto* sprite = GetComponentInChildren<platform::SpriteRenderer>(false))
        orderInLayer = sprite->sortingOrder;
}

namespace {

// The parts of a panel that PlaceIntoTable fills: its first cell, the cells it may clear, and
// the object that holds the cells.
struct PanelCells {
    SceneObject* cellTemplate = nullptr;
    SceneObject* container = nullptr;
    std::vector<SceneObject*> spareCells;
};

bool HoldsItem(SceneObject& cell) {
    return !EditorTree::ComponentsBelow<DecorItem>(cell, true).empty();
}

PanelCells CellsOf(PanelAlign& panel) {
    PanelCells cells;
    // One walk finds all three parts. The first object with the template name is kept, while a
    // later container replaces an earlier one. A cell that still holds an item is not listed as
    // spare, so clearing leaves it alone.
    EditorTree::Visit(panel.sceneObject(), true, [&](SceneObject& o) {
        if (o.name() == ParentPlace::kCellTemplateName) {
            if (cells.cellTemplate == nullptr) cells.cellTemplate = &o;
        } else if (o.name().find("Item") != std::string::npos && !HoldsItem(o)) {
            cells.spareCells.push_back(&o);
        }
        if (o.name() == ParentPlace::kCellContainerName) cells.container = &o;
    });
    return cells;
}

PanelAlign* PanelOfKind(const platform::Scene& scene, DecType kind) {
    for (PanelAlign* panel : EditorTree::ComponentsInScene<PanelAlign>(scene, false)) {
        if (panel->curDecType == kind) return panel;
    }
    return nullptr;
}

void PutIntoCell(DecorItem& item, SceneObject& cell) {
    platform::Transform& t = item.transform();
    t.SetParent(&cell.transform(), true);
    t.SetLocalPosition({0, 0, 0});
    // An item with a stored size gets that scale back. Otherwise the local scale it has after the
    // change of parent is kept and stored for the next time.
    if (auto* size = item.GetComponent<PanelUISizeParams>()) {
        t.SetLocalScale(size->localScale);
    } else {
        item.sceneObject().AddComponent<PanelUISizeParams>().localScale = t.localScale();
    }
    item.sceneObject().SetActive(true);
}

}  // namespace

void ParentPlace::PlaceIntoTable() {
    std::vector<DecorItem*> items;
    for (DecorItem* item : EditorTree::ComponentsBelow<DecorItem>(sceneObject(), true)) {
        if (item->GetComponent<MouseDrag>() != nullptr) items.push_back(item);
    }
    auto& log = world().log();
    if (items.empty()) {
        log.Error("PlaceIntoTable: no draggable decor item lies below the slot " + sceneObject().Path());
        return;
    }
    // The first item's kind chooses the panel for the whole row; the kinds of the others are not
    // compared with it.
    const DecType kind = items.front()->curDecType;
    PanelAlign* panel = PanelOfKind(sceneObject().scene(), kind);
    if (panel == nullptr) {
        log.Error("PlaceIntoTable: no sliding panel of the kind " + std::string(platform::EnumName(kind)) +
                  " for the slot " + sceneObject().Path());
        return;
    }
    PanelCells cells = CellsOf(*panel);
    if (cells.cellTemplate == nullptr || cells.container == nullptr) {
        log.Error("PlaceIntoTable: the panel " + panel->sceneObject().Path() + " lacks its " +
                  (cells.cellTemplate == nullptr ? "first cell \"Item (1)\"" : "cell holder \"Content\""));
        return;
    }
    // Checked before anything changes, so that a refused command leaves the panel as it was.
    if (HoldsItem(*cells.cellTemplate)) {
        log.Error("Сперва удалить старые dgc внутри");
        return;
    }
    for (SceneObject* spare : cells.spareCells)
        world().DestroyImmediate(*spare);
    // The template itself is the first cell, so three items need two clones, "Item (2)" and "Item
    // (3)". Cloning ends before the first item is placed, because a clone of a filled template
    // would carry a copy of its item.
    std::vector<SceneObject*> row{cells.cellTemplate};
    for (std::size_t n = 2; n <= items.size(); ++n) {
        SceneObject& cell = platform::Cloner::Clone(cells.container->scene(), *cells.cellTemplate,
                                                    &cells.container->transform());
        cell.transform().SetLocalScale({1, 1, 1});
        cell.SetName("Item (" + std::to_string(n) + ")");
        row.push_back(&cell);
    }
    for (std::size_t n = 0; n < items.size(); ++n)
        PutIntoCell(*items[n], *row[n]);
}

}  // namespace game
