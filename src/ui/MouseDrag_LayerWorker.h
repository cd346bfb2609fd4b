#pragma once

#include <string>

#include "input/MouseDrag.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/LayerElement.h"

namespace game {

// Lifts a draggable object's layer element one group while it is held, so that it draws above its
// peers, and puts it back when it is released or arrives home. It sits next to a MouseDrag and a
// LayerElement; the scene needs a LayerController.
class MouseDrag_LayerWorker : public platform::ComponentClass<MouseDrag_LayerWorker, platform::Behaviour> {
  public:
    bool changeLayerNameToUIWhileDrag = false;
    platform::Ref<MouseDrag> curMouseDrag;
    platform::Ref<LayerElement> layerElement;
    bool returnDefLayerNameOnTouchUp = false;

    static void DeclareFields(platform::Fields<MouseDrag_LayerWorker>& f) {
        f.Add("changeLayerNameToUIWhileDrag", &MouseDrag_LayerWorker::changeLayerNameToUIWhileDrag);
        f.Add("returnDefLayerNameOnTouchUp", &MouseDrag_LayerWorker::returnDefLayerNameOnTouchUp);
    }

    // Back to the starting group and, when the name changes during a drag, the starting layer name.
    void ReturnLayer();

    void Awake() override;
    void OnEnable() override;

  private:
    void MouseDrag_OnTouchDown(MouseDrag& _mouseDrag);
    void MouseDrag_OnTouchUp(MouseDrag& _mouseDrag, const MouseDrag::Hits& _hits);
    void MouseDrag_OnReturnedBack(MouseDrag& _mouseDrag);
    void RequireOnObject(const char* what) const;

    int _defaultLayer = 0;
    std::string _defaultLayerName;
};

}  // namespace game
