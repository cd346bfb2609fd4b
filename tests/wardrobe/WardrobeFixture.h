#pragma once

#include <string>

#include "economy/ChargeableGO.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "support/TestWorld.h"
#include "ui/LayerElement.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/OtherDGCRemover.h"
#include "wardrobe/ParentPlace.h"

namespace game::testing {

struct ItemParts {
    DecorItem* item = nullptr;
    DecorItemLayer* layer = nullptr;
    ChargeableGO* tag = nullptr;
    platform::SpriteRenderer* icon = nullptr;  // the panel look
    platform::SpriteRenderer* img = nullptr;   // the worn look
    platform::SpriteRenderer* back = nullptr;  // the worn look's part behind the figure
};

// A decor item as the scene builder makes one, resting at the origin of `cell`: a 2 x 2
// collider, drag and tap components, a price tag (free when the price is 0), a layer element and
// the two looks with their layer switcher.
inline ItemParts MakeItem(platform::testing::TestWorld& t, const std::string& name, DecType kind, int price,
                          platform::Transform& cell) {
    ItemParts parts;
    platform::SceneObject& o = t.Create(name, cell.position(), &cell);
    o.SetActive(false);
    o.AddComponent<platform::BoxCollider2D>().SetSize({2, 2});
    o.AddComponent<MouseDrag>().isDragEnabled = true;
    o.AddComponent<MouseClickableItem>();
    const platform::Vector3 at = cell.position();
    platform::SceneObject& badge =
        t.Create("ImageCoin", at + platform::Vector3{0.6f, -0.6f, 0}, &o.transform());
    badge.AddComponent<platform::SpriteRenderer>().sortingOrder = 5;
    t.Create("TextPrice", badge.transform().position(), &badge.transform())
        .AddComponent<platform::TextMesh>()
        .sortingOrder = 6;
    parts.tag = &o.AddComponent<ChargeableGO>();
    parts.tag->price = price;
    parts.tag->isPurchasedByDefault = price == 0;
    o.AddComponent<LayerElement>().isInitOnAwake = true;
    parts.item = &o.AddComponent<DecorItem>();
    parts.item->curDecType = kind;
    platform::SceneObject& panelLook = t.Create(DecorItemLayer::kPanelLookName, at, &o.transform());
    parts.icon = &t.Make<platform::SpriteRenderer>("Icon", at, &panelLook.transform());
    platform::SceneObject& wornLook = t.Create(DecorItemLayer::kWornLookName, at, &o.transform());
    parts.img = &t.Make<platform::SpriteRenderer>("Img", at, &wornLook.transform());
    parts.back = &t.Make<platform::SpriteRenderer>("Back", at, &parts.img->transform());
    parts.back->sortingOrder = -48;
    parts.layer = &o.AddComponent<DecorItemLayer>();
    parts.layer->useSwitcher = true;
    o.SetActive(true);
    return parts;
}

struct FigureParts {
    Character* character = nullptr;
    OtherDGCRemover* remover = nullptr;
};

// A character at `position` with one slot per kind, each a 2 x 2 drop area, the first at
// `slotOffset` and each further one `slotStep` on, in the draw order of the kind's number times ten.
inline FigureParts MakeFigure(platform::testing::TestWorld& t, const std::string& name,
                              platform::Vector3 position, std::initializer_list<DecType> kinds,
                              platform::Vector3 slotOffset = {}, platform::Vector3 slotStep = {}) {
    FigureParts parts;
    platform::SceneObject& figure = t.Create(name, position);
    figure.SetActive(false);
    platform::Vector3 at = position + slotOffset;
    for (DecType kind : kinds) {
        platform::SceneObject& slot =
            t.Create("Slot_" + std::string(platform::EnumName(kind)), at, &figure.transform());
        at = at + slotStep;
        slot.AddComponent<platform::BoxCollider2D>().SetSize({2, 2});
        auto& place = slot.AddComponent<ParentPlace>();
        place.curDecType = kind;
        place.orderInLayer = 10 * static_cast<int>(kind);
    }
    parts.character = &figure.AddComponent<Character>();
    parts.remover = &figure.AddComponent<OtherDGCRemover>();
    figure.SetActive(true);
    return parts;
}

}  // namespace game::testing
