/*
 * Takes one list of the scene's panels at Awake and answers show and hide requests from it,
 * passing each on to the matching PanelAlign, which does the moving. Showing stops at the first
 * match and logs an error when there is none; hiding covers every match and is silent.
 */
#include "ui/PanelAlignController.h"

#include <algorithm>

#include "audio_text/AudioController.h"
#include "platform/core/World.h"
#include "wardrobe/DecorItem.h"

namespace game {

void PanelAlignController::Awake() {
    instance = this;
    list_Panels.clear();
    // The search runs once, so a panel created later isn't in the list.
    for (PanelAlign* panel : world().FindObjectsOfType<PanelAlign>())
        list_Panels.emplace_back(panel);
}

bool PanelAlignController::HoldsItemsOf(const PanelAlign& panel, DecType type) {
    // Inactive items count as well, so a panel whose items are switched off still answers for its
    // kind.
    return panel.curDecType == type && panel.GetComponentInChildren<DecorItem>(true) != nullptr;
}

void PanelAlignController::ShowPanel(DecType type) {
    for (const auto& panel : list_Panels) {
        // A reference can outlive its panel, so each loop tests it before use.
        if (!panel || !HoldsItemsOf(*panel, type)) continue;
        AudioController::Play(kAppearSound).Group(StreamGroup::FX).Start();
        panel->ShowPanel();
        return;
    }
    world().log().Error("Панель с типом " + std::string(platform::EnumName(type)) + " не найдена!");
}

void PanelAlignController::HidePanel(DecType type) {
    for (const auto& panel : list_Panels) {
        if (panel && HoldsItemsOf(*panel, type)) panel->HidePanel();
    }
}

void PanelAlignController::ShowPanel(const std::string& _name) {
    for (const auto& panel : list_Panels) {
        if (!panel || panel->name() != _name) continue;
        panel->ShowPanel();
        return;
    }
    world().log().Error("Панель с именем " + _name + " не найдена!");
}

void PanelAlignController::HidePanel(const std::string& _name) {
    for (const auto& panel : list_Panels) {
        if (panel && panel->name() == _name) panel->HidePanel();
    }
}

void PanelAlignController::HideAllPanels() {
    HideAllPanels({});
}

void PanelAlignController::HideAllPanels(const std::vector<std::string>& except) {
    for (const auto& panel : list_Panels) {
        if (!panel || panel->isNeverHide) continue;
        // Exceptions are compared by exact object name.
        if (std::find(except.begin(), except.end(), panel->name()) != except.end()) continue;
        panel->HidePanel();
    }
}

}  // namespace game
