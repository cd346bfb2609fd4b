#pragma once

#include "platform/core/Event.h"
#include "ui/ButtonBase.h"
#include "wardrobe/DecType.h"

namespace game {

// A button of the item-kind menu: once its price tag is bought, a click asks for the panel of
// its kind.
class ButtonDecTypeSelect : public platform::ComponentClass<ButtonDecTypeSelect, ButtonBase> {
  public:
    using DelButtonDecType = platform::Event<DecType, ButtonBase&>;

    static inline DelButtonDecType OnButtonDecTypeSelect;
    DecType curDecType = DecType::NONE;

    static void DeclareFields(platform::Fields<ButtonDecTypeSelect>& f) {
        f.Add("curDecType", &ButtonDecTypeSelect::curDecType);
    }

    void OnButton() override;
};

}  // namespace game
