/*
 * Passes the click on to the current OutfitPhoto, if there is one.
 */
#include "flow/ButtonPhoto.h"

#include "creative/OutfitPhoto.h"

namespace game {

void ButtonPhoto::OnButton() {
    ButtonBase::OnButton();
    if (OutfitPhoto* camera = OutfitPhoto::instance.Get()) camera->Take();
}

}  // namespace game
