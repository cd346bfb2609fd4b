/*
 * Keeps one record per renderer, holding its base order, and writes sorting orders as a step plus
 * that base. Records are made on waking or on starting, as isInitOnAwake chooses, and the element
 * then hands itself to the layer controller, which later calls back with steps. Since the bases
 * are stored apart from the renderers, steps can be applied again and again without adding up.
 */
#include "ui/LayerElement.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/LayerController.h"

namespace game {

namespace {
constexpr const char* kNotFound = "LayerWorker-->> Элемент по имени не найден";
}

void LayerElement::Awake() {
    if (isInitOnAwake) CheckForNewItems();
}

void LayerElement::OnStart() {
    // Recording comes before joining, because joining can number the element at once and only
    // recorded renderers take the number.
    if (!isInitOnAwake) CheckForNewItems();
    JoinController();
}

void LayerElement::OnEnable() {
    JoinController();
}

void LayerElement::JoinController() {
    // Without a controller nothing happens here; one that starts later searches for the elements
    // itself.
    if (LayerController* controller = LayerController::instance.Get())
        controller->AddNewJustInstWorker(*this);
}

bool LayerElement::IsRecorded(const platform::Renderer& renderer) const {
    return std::any_of(list_defaultOrderParams.begin(), list_defaultOrderParams.end(),
                       [&](const OrdersLayerParams& p) { return p.currentRenderer == &renderer; });
}

void LayerElement::CheckForNewItems() {
    for (platform::Renderer* renderer : GetComponentsInChildren<platform::Renderer>(true)) {
        // The check keeps a stepped order from becoming a base: a renderer with base 3 shown at
        // step 200 has order 203, and recording it again would store 203.
        if (!IsRecorded(*renderer)) list_defaultOrderParams.push_back({renderer->sortingOrder, renderer});
    }
    if (isNeedZeroResort) RebuildDefaultOrder();
}

void LayerElement::RebuildDefaultOrder() {
    auto& records = list_defaultOrderParams;
    std::stable_sort(records.begin(), records.end(),
                     [](const OrdersLayerParams& a, const OrdersLayerParams& b) {
                         return a.defaultOrderInLayer < b.defaultOrderInLayer;
                     });
    // front() below needs at least one record.
    if (records.empty()) return;
    int rank = 0;
    int previousBefore = records.front().defaultOrderInLayer;
    for (OrdersLayerParams& record : records) {
        // The old base is kept before it is overwritten, since the next record must be compared
        // with it and not with the new rank. Bases -2, 4, 4 become 0, 1, 1.
        const int before = record.defaultOrderInLayer;
        if (before != previousBefore) ++rank;
        record.defaultOrderInLayer = rank;
        previousBefore = before;
    }
}

void LayerElement::SetTemp__OrderInLayer(int _layerStep) {
    if (!isAllowedChangeLayer) return;
    for (const OrdersLayerParams& p : list_defaultOrderParams) {
        platform::Renderer* renderer = p.currentRenderer.Get();
        // A destroyed renderer keeps its record, so every pass over the records has to skip it.
        if (renderer == nullptr) continue;
        renderer->sortingLayerName = sortLayerName;
        // The sum starts from the base, not from the present order: step 300 and base 2 give 302
        // however often it is called.
        renderer->sortingOrder = _layerStep + p.defaultOrderInLayer;
    }
}

void LayerElement::ReturnDefault__OrderInLayer() {
    for (const OrdersLayerParams& p : list_defaultOrderParams) {
        if (platform::Renderer* renderer = p.currentRenderer.Get())
            renderer->sortingOrder = p.defaultOrderInLayer;
    }
}

// 0 is also a valid base, so the result alone does not tell a miss from a find. After a dense
// renumbering this is the rank, not the order the renderer came with.
int LayerElement::GetDefaultOrderOf(const std::string& _itemName) const {
    for (const OrdersLayerParams& p : list_defaultOrderParams) {
        const platform::Renderer* renderer = p.currentRenderer.Get();
        if (renderer != nullptr && renderer->name() == _itemName) return p.defaultOrderInLayer;
    }
    world().log().Error(kNotFound);
    return 0;
}

int LayerElement::GetDefaultOrderOf(const platform::Transform* _itemTransform) const {
    for (const OrdersLayerParams& p : list_defaultOrderParams) {
        const platform::Renderer* renderer = p.currentRenderer.Get();
        if (renderer != nullptr && &renderer->transform() == _itemTransform) return p.defaultOrderInLayer;
    }
    world().log().Error(kNotFound);
    return 0;
}

void LayerElement::SetSortLayerNameUI() {
    // Only the name changes here; the renderers move to that layer the next time a step is
    // applied.
    sortLayerName = kUiLayerName;
    world().log().Info("<color=red>SetSortLayerNameUI</color>");
}

void LayerElement::SetSpriteMaskInteraction(platform::SpriteMaskInteraction _SpriteMaskInteraction) {
    for (const OrdersLayerParams& p : list_defaultOrderParams) {
        auto sprite = p.currentRenderer.As<platform::SpriteRenderer>();
        // Records of other renderer kinds give no sprite and are passed over. Renderers recorded
        // later keep their own setting until this is called again.
        if (sprite) sprite->maskInteraction = _SpriteMaskInteraction;
    }
}

}  // namespace game
