/*
 * Turns a press into a request to the parental gate and never opens the parents' corner itself;
 * without a gate it only logs an error.
 */
#include "parents/ButtonParents.h"

#include "parents/ParentalGate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void ButtonParents::OnButton() {
    ButtonBase::OnButton();
    if (ParentalGate* gate = ParentalGate::instance.Get()) {
        gate->Ask(GateRequest::ParentsCorner);
        return;
    }
    world().log().EngineError("the parents' button " + sceneObject().Path() +
                              " finds no parental gate in the scene; the parents' corner stays closed");
}

}  // namespace game
