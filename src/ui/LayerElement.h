#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMaskInteraction.h"

namespace platform {
class Transform;
}

namespace game {

// Marks an object whose renderers (every renderer below it) are drawn in order as one unit. It
// remembers each renderer's own order as its base; the layer controller then moves the whole unit
// by a step while every renderer keeps its place inside it.
class LayerElement : public platform::ComponentClass<LayerElement, platform::Behaviour> {
  public:
    struct OrdersLayerParams {
        int defaultOrderInLayer = 0;
        platform::Ref<platform::Renderer> currentRenderer;
    };

    bool isInitOnAwake = false;
    bool isAllowedChangeLayer = true;
    int sortLayer = 0;
    std::string sortLayerName = "Default";
    bool ignoreChildren = false;
    bool ignore = false;
    bool lower = false;
    bool upper = false;
    int lowerUpperPosition = 0;
    std::vector<platform::Ref<LayerElement>> list_MyChilds;
    std::vector<platform::Ref<LayerElement>> list_MyParents;
    bool iAmChild = false;
    std::vector<OrdersLayerParams> list_defaultOrderParams;
    bool isNeedZeroResort = false;

    static void DeclareFields(platform::Fields<LayerElement>& f) {
        f.Add("isInitOnAwake", &LayerElement::isInitOnAwake);
        f.Add("isAllowedChangeLayer", &LayerElement::isAllowedChangeLayer);
        f.Add("sortLayer", &LayerElement::sortLayer);
        f.Add("sortLayerName", &LayerElement::sortLayerName);
        f.Add("ignoreChildren", &LayerElement::ignoreChildren);
        f.Add("ignore", &LayerElement::ignore);
        f.Add("lower", &LayerElement::lower);
        f.Add("upper", &LayerElement::upper);
        f.Add("lowerUpperPosition", &LayerElement::lowerUpperPosition);
        f.Add("isNeedZeroResort", &LayerElement::isNeedZeroResort);
    }

    static constexpr const char* kUiLayerName = "UI";

    // Records the renderers below the element (inactive ones too) that it does not know yet, with
    // their current order as base; then renumbers the bases densely when asked to.
    void CheckForNewItems();
    // Replaces the bases by their dense rank: 3, 3, 7, 12 become 0, 0, 1, 2.
    void RebuildDefaultOrder();
    // Puts every renderer on the element's sorting layer at the step plus its base; nothing when the
    // element may not be changed.
    void SetTemp__OrderInLayer(int _layerStep);
    // Puts every renderer back to its base order; the sorting layer stays as it is.
    void ReturnDefault__OrderInLayer();

    // The base order of the first recorded renderer on an object of that name (or that transform);
    // 0 and an error line when there is none.
    int GetDefaultOrderOf(const std::string& _itemName) const;
    int GetDefaultOrderOf(const platform::Transform* _itemTransform) const;

    void SetSortLayer(int _sortLayer) { sortLayer = _sortLayer; }
    void SetSortLayerName(const std::string& v) { sortLayerName = v; }
    void SetSortLayerNameUI();
    void SetSpriteMaskInteraction(platform::SpriteMaskInteraction _SpriteMaskInteraction);

    void Awake() override;
    void OnStart() override;
    // Joins the scene's layer controller, if there is one.
    void OnEnable() override;

  private:
    bool IsRecorded(const platform::Renderer& renderer) const;
    void JoinController();
};

}  // namespace game
