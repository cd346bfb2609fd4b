#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Takes every worn item off the dressing scene's character; the outfit file keeps the previous
// outfit until the next put-on saves again.
class ButtonTrash : public platform::ComponentClass<ButtonTrash, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
