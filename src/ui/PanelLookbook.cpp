/*
 * Runs the base panel's Awake, then publishes itself through instance.
 */
#include "ui/PanelLookbook.h"

namespace game {

void PanelLookbook::Awake() {
    PanelUIBase::Awake();
    instance = this;
}

}  // namespace game
