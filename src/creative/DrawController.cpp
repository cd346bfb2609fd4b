/*
 * Turns the button events of the drawing mode into calls on the last worn item and switches panels
 * around them. Starting shows the editable look, each pencil changes the tint in memory, and only
 * OK writes it to the item's file. Cancel and undo both work by having the item read its file
 * again, so the file is the reference for what counts as saved.
 */
#include "creative/DrawController.h"

#include "creative/ButtonColor.h"
#include "creative/ButtonDraw.h"
#include "creative/ButtonDrawCancel.h"
#include "creative/ButtonDrawOK.h"
#include "creative/DrawableItem.h"
#include "flow/GameController.h"
#include "platform/core/EnumNames.h"
#include "platform/core/World.h"
#include "ui/PanelAlignController.h"
#include "ui/PanelType.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/OutfitHistory.h"

namespace game {
namespace {

PanelAlignController* Panels() {
    return PanelAlignController::instance.Get();
}

const std::string kItemPanel(platform::EnumName(PanelType::MenuItems));

// An undo step for a colouring about to be saved: the colouring saved before it comes back.
void RecordColouring(Character& character, DrawableItem& item) {
    // Without a history on the character the colouring is still saved, just with no undo step.
    OutfitHistory* history = character.GetComponent<OutfitHistory>();
    if (history == nullptr) return;
    // The earlier colouring is read from the file now, so this must run before the item is saved.
    // The item is held by reference object and looked up again at undo time, as it may be gone by
    // then.
    history->Record([drawable = platform::Ref<DrawableItem>(item),
                     before = JsonData::LoadFile<DrawableItemParams>(item.path)] {
        DrawableItem* coloured = drawable.Get();
        // False reports that the step changed nothing: the item is gone, or its file already holds
        // the earlier colouring, as after pressing OK with an unchanged tint.
        if (coloured == nullptr || JsonData::LoadFile<DrawableItemParams>(coloured->path) == before)
            return false;
        // The file is written before Init, which takes the look and tint from it.
        JsonData::Save(coloured->path, before);
        coloured->Init();
        return true;
    });
}
const std::string kPalettePanel(platform::EnumName(PanelType::Colors));

}  // namespace

void DrawController::Awake() {
    for (ButtonColor* pencil : world().FindObjectsOfType<ButtonColor>(true))
        list_ButtonColor.emplace_back(pencil);
}

void DrawController::OnEnable() {
    Subscribe(ButtonDraw::OnDrawBegin, this, &DrawController::ButtonDraw_OnDrawBegin);
    Subscribe(ButtonColor::OnColorSelected, this, &DrawController::ButtonColor_OnColorSelected);
    Subscribe(ButtonDrawOK::OnDrawOK, this, &DrawController::ButtonDrawOK_OnDrawOK);
    Subscribe(ButtonDrawCancel::OnDrawCancel, this, &DrawController::ButtonDrawCancel_OnDrawCancel);
}

void DrawController::ButtonDraw_OnDrawBegin(ButtonBase&) {
    if (PanelAlignController* panels = Panels()) {
        panels->HideAllPanels();
        panels->ShowPanel(kPalettePanel);
    }
    if (DrawableItem* item = LastDrawableItem()) {
        item->StartEdit();
        // Editing starts with no pencil raised, since no colour has been picked yet in this
        // session.
        DeactivateAllPencils();
    } else {
        // Nothing to colour: back to the items.
        BackToItems();
    }
}

void DrawController::ButtonColor_OnColorSelected(platform::Color color, ButtonColor& buttonColor) {
    // Lowering all pencils first keeps at most one raised, without remembering the previous
    // choice.
    DeactivateAllPencils();
    buttonColor.SetEnabled(true);
    if (DrawableItem* item = LastDrawableItem()) item->SetColor(color);
}

void DrawController::ButtonDrawOK_OnDrawOK(ButtonBase&) {
    if (DrawableItem* item = LastDrawableItem()) {
        // Recorded before Save overwrites the file that holds the earlier colouring. A found item
        // implies that the game controller and character exist, so they are not checked again.
        RecordColouring(*GameController::instance->character, *item);
        item->Save();
    }
    BackToItems();
}

void DrawController::ButtonDrawCancel_OnDrawCancel(ButtonBase&) {
    BackToItems();
    // Reading the file again discards the tint held in memory; an item with no saved colouring
    // goes back to its normal look.
    if (DrawableItem* item = LastDrawableItem()) item->Init();
}

void DrawController::BackToItems() {
    if (PanelAlignController* panels = Panels()) {
        panels->ShowPanel(kItemPanel);
        panels->HidePanel(kPalettePanel);
    }
}

// Null means that some link is absent: no game controller, no character, nothing worn, or a last
// item that cannot be tinted. Callers treat all four alike.
DrawableItem* DrawController::LastDrawableItem() const {
    const GameController* game = GameController::instance.Get();
    Character* character = game != nullptr ? game->character.Get() : nullptr;
    if (character == nullptr) return nullptr;
    DecorItem* last = character->GetLastItem();
    return last != nullptr ? last->GetComponent<DrawableItem>() : nullptr;
}

void DrawController::DeactivateAllPencils() {
    for (const auto& pencil : list_ButtonColor) {
        if (pencil) pencil->SetEnabled(false);
    }
}

}  // namespace game
