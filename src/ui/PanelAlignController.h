#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/PanelAlign.h"
#include "wardrobe/DecType.h"

namespace game {

// One per scene: the sliding panels present when it was created, shown and hidden by the kind
// of items they hold or by name.
class PanelAlignController : public platform::ComponentClass<PanelAlignController, platform::Behaviour> {
  public:
    static inline platform::Ref<PanelAlignController> instance;
    std::vector<platform::Ref<PanelAlign>> list_Panels;

    static constexpr const char* kAppearSound = "panel_Appear";

    // The panel that holds items of the kind, with its appearing sound.
    void ShowPanel(DecType type);
    void HidePanel(DecType type);
    void ShowPanel(const std::string& _name);
    void HidePanel(const std::string& _name);
    // Every panel but those marked never-hide, and those named in `except`.
    void HideAllPanels();
    void HideAllPanels(const std::vector<std::string>& except);

    void Awake() override;

  private:
    // Only a panel that holds items answers for a kind: panels without items keep the default
    // kind and would otherwise shadow the real one.
    static bool HoldsItemsOf(const PanelAlign& panel, DecType type);
};

}  // namespace game
