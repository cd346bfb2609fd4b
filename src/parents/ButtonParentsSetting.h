#pragma once

#include <string>

#include "parents/CornerAction.h"
#include "ui/ButtonBase.h"

namespace game {

// A button of the parents' corner: tells the corner its action (and, for a language button, its
// language).
class ButtonParentsSetting : public platform::ComponentClass<ButtonParentsSetting, ButtonBase> {
  public:
    CornerAction action = CornerAction::CalmMode;
    std::string language;

    static void DeclareFields(platform::Fields<ButtonParentsSetting>& f) {
        f.Add("action", &ButtonParentsSetting::action);
        f.Add("language", &ButtonParentsSetting::language);
    }

    void OnButton() override;
};

}  // namespace game
