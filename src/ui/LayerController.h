#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/LayerElement.h"

namespace platform {
class SceneObject;
}

namespace game {

// Keeps the scene's draw order right while things move, one per scene: it numbers every layer
// element from the top of the screen downwards, group by group, each followed by the elements
// below it in the hierarchy, with the lower and upper elements below and above them all. It does
// so at the end of the first frame, every updateIntencity seconds after, and when asked.
class LayerController : public platform::ComponentClass<LayerController, platform::Behaviour> {
  public:
    using ElementList = std::vector<platform::Ref<LayerElement>>;

    static inline platform::Ref<LayerController> instance;
    float updateIntencity = 0.5f;
    ElementList list_LayerElements;
    int layerStep = 100;
    int curDeltaCounter = 0;

    static void DeclareFields(platform::Fields<LayerController>& f) {
        f.Add("updateIntencity", &LayerController::updateIntencity);
        f.Add("layerStep", &LayerController::layerStep);
    }

    // Picks up new renderers of every element, then re-sorts.
    void RefreshAllLists_AddNewItems();
    // Lists the element (re-sorting only when it was not listed yet).
    void AddNewJustInstWorker(LayerElement& _lw);
    // Lists the object's element and re-sorts; "НЕТ ВОРКЕРА" when it has none.
    void AddNewJustInstWorker(platform::SceneObject& _go);
    void ManualLayerRefresh();

    // Orders the elements by world height, highest first; elements of equal height keep their
    // order. Destroyed elements must have been dropped before.
    static void SortByHeight(ElementList& elements);

    void Awake() override { instance = this; }
    void OnStart() override;

  private:
    platform::Routine IeRefresh();
    void DropDestroyed();
    bool IsListed(const LayerElement& element) const;
    void Adopt();
    void NumberByGroups(ElementList& lowerList, ElementList& upperList);
    void NumberOrdinary(LayerElement& element);
    void NumberLowerAndUpper(ElementList& lowerList, ElementList& upperList) const;
};

}  // namespace game
