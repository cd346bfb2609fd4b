// The character and its wardrobe: the figure with its body slots, and the item panels with an
// item template for every item of the art's wardrobe, prepared as a scene designer prepares
// them: the loose sprites made into the two looks (Rebuild, FixScale), the items laid under their
// slots and then placed into the panel cells (PlaceIntoTable).
#include <algorithm>
#include <cctype>

#include "DressingStage.h"
#include "Parts.h"
#include "creative/DrawableItem.h"
#include "economy/ChargeableGO.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "input/Swipe.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneWriter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/LayerElement.h"
#include "ui/MainGOUI.h"
#include "ui/PanelAlign.h"
#include "ui/PanelAlignController.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/OtherDGCRemover.h"
#include "wardrobe/ParentPlace.h"

namespace scenes::part {

using platform::SceneObject;
using platform::Transform;
using platform::Vector2;

namespace {

// Every sprite, canvas and price text here shares this sorting layer, so only the order numbers
// decide what covers what.
constexpr const char* kItemLayer = "Default";

// Names become file names and preference keys: letters, digits and "_" only.
const std::string& PlainName(const std::string& name, const std::string& what) {
    // all_of is true for an empty name, hence the separate test. The cast matters because isalnum
    // is undefined for negative char values, which non-ASCII bytes can be.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
    if (!plain) throw DataError(what + " \"" + name + "\" must be letters, digits and \"_\" only");
    return name;
}

// Figure names the slots with this and ItemPanels finds them by it, so both must go on using it.
std::string SlotName(const std::string& kind) {
    return "Slot_" + kind;
}

std::string PanelName(const std::string& kind) {
    return "Panel_" + kind;
}

// The sprites of one look, each an object under the item or under the sprite it names.
void AddLook(Draft& d, SceneObject& item, const std::vector<SpriteRow>& sprites, bool shown) {
    // Holds only this look's top-level sprites, by object name. A sprite's parent must therefore
    // come earlier in the same list and have no parent itself; otherwise the lookup below throws
    // DataError.
    std::map<std::string, SceneObject*> made;
    for (const SpriteRow& s : sprites) {
        Transform* parent = &item.transform();
        if (!s.parent.empty()) {
            auto it = made.find(s.parent);
            if (it == made.end())
                throw DataError("wardrobe.json " + item.name() + ": no sprite \"" + s.parent + "\"");
            parent = &it->second->transform();
        }
        SceneObject& o = d.Object(s.object, parent, s.localPosition);
        d.AddSprite(o, s.sprite, kItemLayer, s.sortingOrder);
        if (s.parent.empty()) {
            made[s.object] = &o;
            o.SetActive(shown);
        }
    }
}

// The price badge: a coin plate with the price on it, shown until the item is bought.
void AddBadge(Draft& d, SceneObject& item, int price) {
    const Layout& l = d.layout();
    SceneObject& badge =
        d.Object(game::Chargeable::kCoinBadgeName, &item.transform(), l.Pair("item/badge/position"));
    const Vector2 scale = l.Pair("item/badge/scale");
    badge.transform().SetLocalScale({scale.x, scale.y, 1});
    d.AddSprite(badge, l.Text("item/badge/sprite"), kItemLayer, l.Whole("item/badge/order"));
    SceneObject& label =
        d.Object(game::Chargeable::kPriceTextName, &badge.transform(), l.Pair("item/badge/priceAt"));
    // Undoes the badge's scale so the price keeps its own size: a badge at 0.5 gives the label 2,
    // and together they make 1. Neither scale may be 0.
    label.transform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    auto& text = label.AddComponent<platform::TextMesh>();
    text.text = std::to_string(price);
    text.fontSize = l.Whole("item/badge/fontSize");
    text.characterSize = l.Number("item/badge/characterSize");
    text.color = l.Colour("item/badge/textColor");
    text.sortingLayerName = kItemLayer;
    // One above the plate, or the plate could cover the price.
    text.sortingOrder = l.Whole("item/badge/order") + 1;
}

// An item as it comes from a sprite tool, then prepared for its two looks; its template is
// written before it goes into a panel.
game::DecorItem& MakeItem(Draft& d, const ItemRow& row, int price, Transform& slot,
                          const std::string& folder) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object(PlainName(row.name, "the item"), &slot);
    o.AddComponent<platform::BoxCollider2D>().SetSize(l.Pair("item/colliderSize"));
    o.AddComponent<game::MouseDrag>().dragDelta = l.Pair("item/dragDelta");
    o.AddComponent<game::MouseClickableItem>();
    auto& tag = o.AddComponent<game::ChargeableGO>();
    tag.price = price;
    tag.isPurchasedByDefault = price == 0;
    o.AddComponent<game::LayerElement>();
    auto& item = o.AddComponent<game::DecorItem>();
    item.curDecType = row.decType;
    SceneObject& icon = d.Object(row.icon.object, &o.transform(), row.icon.localPosition);
    d.AddSprite(icon, row.icon.sprite, kItemLayer, row.icon.sortingOrder);
    AddLook(d, o, row.img, true);
    AddLook(d, o, row.imgEditable, false);
    AddBadge(d, o, price);
    // Coloured in this scene, and shown so wherever its template is worn.
    if (!row.imgEditable.empty()) o.AddComponent<game::DrawableItem>().sceneName = d.row().name;

    item.Rebuild();
    Transform& panelLook = *o.transform().Find(game::DecorItemLayer::kPanelLookName);
    icon.transform().SetParent(&panelLook, false);
    o.transform().Find(game::Chargeable::kCoinBadgeName)->SetParent(&panelLook, false);
    o.GetComponent<game::DecorItemLayer>()->useSwitcher = true;
    item.FixScale();

    d.files()["Resources/" + folder + "/" + row.name + ".json"] =
        platform::SceneWriter(d.world()).WriteTemplate(o);
    return item;
}

// A panel of cells along the screen edge, hidden until the game shows it.
game::PanelAlign& MakeItemPanel(Draft& d, Transform& holder, const SlotRow& kind) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object(PanelName(kind.kind), &holder);
    auto& panel = o.AddComponent<game::PanelAlign>();
    panel.curDecType = kind.decType;
    // The layout text must be the name of a PanelType value, as the result is dereferenced at
    // once.
    panel.currentPanelType = *platform::EnumFromName<game::PanelAlign::PanelType>(l.Text("itemPanel/edge"));
    panel.currentPanelState = game::PanelAlign::PanelState::hide;
    panel.deltaStepShow = l.Number("itemPanel/deltaStepShow");
    panel.deltaStepHide = l.Number("itemPanel/deltaStepHide");
    panel.deltaStepOtherAxis = l.Number("itemPanel/deltaStepOtherAxis");

    const Vector2 size = l.Pair("itemPanel/size");
    SceneObject& frame = d.Object("Frame", &o.transform());
    d.AddWorldCanvas(frame, size, kItemLayer, l.Whole("itemPanel/frameOrder"), false);
    d.Image(d.Filling("Back", frame.transform()), l.Text("itemPanel/frameSprite"), platform::Color::white());

    auto& mask = d.Object("CellsMask", &o.transform()).AddComponent<platform::SpriteMask>();
    mask.size = size;

    SceneObject& content = d.Object(game::ParentPlace::kCellContainerName, &o.transform());
    SceneObject& cell = d.Object(game::ParentPlace::kCellTemplateName, &content.transform());
    SceneObject& plate = d.Object("CellPlate", &cell.transform());
    // The scale sits on the plate and not on the cell, so nothing else in the cell takes it on.
    const float plateScale = l.Number("itemPanel/plateScale");
    plate.transform().SetLocalScale({plateScale, plateScale, 1});
    d.AddSprite(plate, l.Text("itemPanel/plateSprite"), kItemLayer, l.Whole("itemPanel/plateOrder"));
    return panel;
}

// The cells in rows of `columns`, centred in the panel, the first at the top left.
void LayOutCells(const Draft& d, game::PanelAlign& panel) {
    const Layout& l = d.layout();
    const int columns = l.Whole("itemPanel/columns");
    const float pitch = l.Number("itemPanel/cellPitch");
    Transform& content = *panel.transform().Find(game::ParentPlace::kCellContainerName);
    const int count = content.childCount();
    // Rounds up, so 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. The number of columns must be
    // above 0.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        // With 7 cells, 3 columns and a pitch of 2, cell 0 lands at (-2, 2), cell 4 at (0, 0) and
        // cell 6 at (-2, -2). A short last row fills from the left. The division i / columns below
        // must stay in whole numbers, as it gives the row.
        const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f) * pitch;
        const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(i / columns)) * pitch;
        content.GetChild(i)->SetLocalPosition({x, y, 0});
    }
}

}  // namespace

// Builds the body and one empty slot per wardrobe kind. Colliders are added only with dropAreas;
// without them the slots still carry their kind and sorting order. Clash rules are not set here:
// Character adds them to the figure it gets back.
SceneObject& Figure(Draft& d, const std::string& name, Vector2 position, float scale, bool dropAreas) {
    const WardrobeRow& wardrobe = d.tables().Wardrobe(name);
    SceneObject& figure = d.Object(PlainName(name, "the character"), nullptr, position);
    figure.transform().SetLocalScale({scale, scale, 1});
    SceneObject& body = d.Object(wardrobe.body.object, &figure.transform(), wardrobe.body.localPosition);
    d.AddSprite(body, wardrobe.body.sprite, kItemLayer, wardrobe.body.sortingOrder);
    for (const SlotRow& s : wardrobe.slots) {
        SceneObject& slot = d.Object(SlotName(s.kind), &figure.transform(), s.position);
        if (dropAreas) {
            auto& area = slot.AddComponent<platform::BoxCollider2D>();
            area.SetOffset(s.colliderOffset);
            area.SetSize(s.colliderSize);
        }
        auto& place = slot.AddComponent<game::ParentPlace>();
        place.curDecType = s.decType;
        place.orderInLayer = s.orderInLayer;
    }
    figure.AddComponent<game::Character>();
    return figure;
}

void Character(Draft& d) {
    const CharacterRow& who = d.tables().Character(d.row().character);
    const DressingStage::Standing stands = DressingStage(d).CharacterStanding(d.tables().Wardrobe(who.name));
    SceneObject& figure = Figure(d, who.name, stands.position, stands.scale, true);
    auto& remover = figure.AddComponent<game::OtherDGCRemover>();
    remover.list_ToExchange = who.clashRules;
    remover.list_removeAny = who.exclusiveKinds;
    d.Keep("character", figure);
}

void ItemPanels(Draft& d) {
    const CharacterRow& who = d.tables().Character(d.row().character);
    const WardrobeRow& wardrobe = d.tables().Wardrobe(who.name);
    SceneObject& figure = d.Kept("character");
    Transform& holder = d.Kept("panels").transform();
    std::vector<game::PanelAlign*> panels;
    for (const SlotRow& kind : wardrobe.slots)
        panels.push_back(&MakeItemPanel(d, holder, kind));
    for (const ItemRow& row : wardrobe.items) {
        auto price = who.itemPrices.find(row.name);
        Transform* slot = figure.transform().Find(SlotName(row.kind));
        if (slot == nullptr)
            throw DataError("wardrobe.json " + row.name + ": " + who.name + " has no slot " + row.kind);
        MakeItem(d, row, price != who.itemPrices.end() ? price->second : row.price, *slot,
                 wardrobe.templateFolder);
    }
    for (game::ParentPlace* slot : figure.GetComponentsInChildren<game::ParentPlace>(true)) {
        if (slot->transform().childCount() > 0) slot->PlaceIntoTable();
    }
    // The items are sized for their cells in one step, as with the layout buttons of a panel.
    const DressingStage stage(d);
    auto& swipe = *d.Kept("input").GetComponent<game::Swipe>();
    for (game::PanelAlign* panel : panels) {
        LayOutCells(d, *panel);
        auto& sizer = panel->sceneObject().AddComponent<game::MainGOUI>();
        sizer.moveDeltaValue = d.layout().Number("itemPanel/itemShrink");
        sizer.ScaleMinus();
        // Items start a drag only from a sideways swipe, so that an upright one could scroll their
        // panel; the sideways sector is made wide enough for a straight pull to the slot.
        const Transform& slot =
            *figure.transform().Find(SlotName(std::string(platform::EnumName(panel->curDecType))));
        const float sensitivity = stage.PullSensitivity(*panel, slot.position().xy());
        swipe.rightAngleSens = std::max(swipe.rightAngleSens, sensitivity);
        swipe.leftAngleSens = std::max(swipe.leftAngleSens, sensitivity);
    }
}

}  // namespace scenes::part
