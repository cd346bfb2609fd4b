#pragma once

#include "ui/PanelUIBase.h"

namespace game {

// The modal window of the lookbook: a button per slot ("Look (n)", see ButtonLook) and a close
// button ("ButtonCancel").
class PanelLookbook : public platform::ComponentClass<PanelLookbook, PanelUIBase> {
  public:
    static inline platform::Ref<PanelLookbook> instance;

    void Awake() override;
};

}  // namespace game
