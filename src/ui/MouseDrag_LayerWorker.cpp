/*
 * Awake finds the two neighbours and saves the element's starting group and name; OnEnable then
 * subscribes three handlers to the drag. A press writes the lifted values into the element and
 * asks the LayerController to refresh, while a release or a return home writes the saved ones
 * back. The saved values are the sole source for restoring.
 */
#include "ui/MouseDrag_LayerWorker.h"

#include "platform/core/World.h"
#include "ui/LayerController.h"

namespace game {

void MouseDrag_LayerWorker::Awake() {
    curMouseDrag = GetComponent<MouseDrag>();
    layerElement = GetComponent<LayerElement>();
    if (!curMouseDrag) RequireOnObject("MouseDrag");
    // Without an element there is nothing to save, and the handlers leave early on the same null.
    // A missing MouseDrag doesn't stop the saving, but OnEnable then subscribes to nothing.
    if (!layerElement) {
        RequireOnObject("LayerElement");
        return;
    }
    _defaultLayer = layerElement->sortLayer;
    _defaultLayerName = layerElement->sortLayerName;
}

void MouseDrag_LayerWorker::RequireOnObject(const char* what) const {
    world().log().EngineError("MouseDrag_LayerWorker on " + sceneObject().Path() + " needs a " + what +
                              " on the same object; add one next to it");
}

void MouseDrag_LayerWorker::OnEnable() {
    MouseDrag* drag = curMouseDrag.Get();
    if (drag == nullptr) return;
    Subscribe(drag->OnTouchDown, this, &MouseDrag_LayerWorker::MouseDrag_OnTouchDown);
    Subscribe(drag->OnTouchUp, this, &MouseDrag_LayerWorker::MouseDrag_OnTouchUp);
    Subscribe(drag->OnReturnedBack, this, &MouseDrag_LayerWorker::MouseDrag_OnReturnedBack);
}

void MouseDrag_LayerWorker::MouseDrag_OnTouchDown(MouseDrag&) {
    LayerElement* element = layerElement.Get();
    if (element == nullptr) return;
    // Counted from the saved group, not the current one, so repeated presses don't climb: a
    // default of 3 gives 4 each time.
    element->sortLayer = _defaultLayer + 1;
    if (changeLayerNameToUIWhileDrag) element->sortLayerName = LayerElement::kUiLayerName;
    // The lift shows at once, not at the next periodic refresh.
    LayerController* controller = LayerController::instance.Get();
    if (controller == nullptr) {
        world().log().EngineError("MouseDrag_LayerWorker on " + sceneObject().Path() +
                                  " found no LayerController in the scene; add one so that lifts are drawn");
        return;
    }
    controller->RefreshAllLists_AddNewItems();
}

void MouseDrag_LayerWorker::MouseDrag_OnTouchUp(MouseDrag&, const MouseDrag::Hits&) {
    LayerElement* element = layerElement.Get();
    const MouseDrag* drag = curMouseDrag.Get();
    if (element == nullptr || drag == nullptr || !drag->IsDragNow()) return;
    // An item for which IsStay holds keeps its lifted group here, unless
    // returnDefLayerNameOnTouchUp is set, which restores the group in either case. With that flag
    // off, the layer name waits for ReturnLayer.
    if (!drag->IsStay()) element->sortLayer = _defaultLayer;
    if (returnDefLayerNameOnTouchUp) {
        element->sortLayer = _defaultLayer;
        if (changeLayerNameToUIWhileDrag) element->sortLayerName = _defaultLayerName;
    }
}

void MouseDrag_LayerWorker::MouseDrag_OnReturnedBack(MouseDrag&) {
    ReturnLayer();
}

void MouseDrag_LayerWorker::ReturnLayer() {
    LayerElement* element = layerElement.Get();
    if (element == nullptr) return;
    element->sortLayer = _defaultLayer;
    if (changeLayerNameToUIWhileDrag) element->sortLayerName = _defaultLayerName;
}

}  // namespace game
