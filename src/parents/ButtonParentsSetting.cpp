/*
 * Forwards a press, with the button's configured action and language, to the parents' corner.
 */
#include "parents/ButtonParentsSetting.h"

#include "parents/ParentsCorner.h"

namespace game {

void ButtonParentsSetting::OnButton() {
    ButtonBase::OnButton();
    if (ParentsCorner* corner = ParentsCorner::instance.Get()) corner->Do(action, language);
}

}  // namespace game
