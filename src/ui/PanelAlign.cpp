/*
 * Places a panel against one screen edge and moves it between a hidden and a shown place.
 * ShowPanel and HidePanel only set the state, the step and the draw order; LateUpdate does the
 * moving and turns show into shownNow and hide into hiddenNow on arrival. Each place is worked out
 * as a screen point first and then turned into a world point through the main camera, so it
 * follows zoom and screen size. Awake must record the sprites' base orders before anything lifts
 * them, and OnStart creates the marker and notes the camera's size and position that LateUpdate
 * compares with.
 */
#include "ui/PanelAlign.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/ScrollView.h"
#include "ui/LayerElement.h"
#include "util/EditorTree.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/ParentPlace.h"

namespace game {

using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// Screen points are taken this far in front of the camera, which puts them on the plane z = 0.
constexpr float kScreenDepth = 10.0f;

// Beyond the edge, in steps of the hide factor: side panels go three steps out, the top one one.
constexpr float kSideHiddenDirection = -3.0f;
constexpr float kTopHiddenDirection = -1.0f;

}  // namespace

// Without a main camera this gives back the panel's current position, so an approach to it leaves
// x and y as they are.
Vector3 PanelAlign::PlaceFor(float factor, float direction) const {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) return transform().position();
    const Vector2 screen =
        ScreenPointFor(factor, direction,
                       {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())});
    return camera->ScreenToWorldPoint({screen.x, screen.y, kScreenDepth});
}

// The factor is a fraction of the screen and the direction's sign picks the side of the edge. On a
// 1000 by 600 screen with factor 0.1, a left panel stands at x = 100 for direction 1 and x = -300
// for direction -3; a right panel at 900 and 1300. A deltaStepOtherAxis of 1 centres the panel
// along its edge, 0.5 puts it at a quarter.
Vector2 PanelAlign::ScreenPointFor(float factor, float direction, Vector2 screenSize) const {
    const float w = screenSize.x;
    const float h = screenSize.y;
    switch (currentPanelType) {
        case PanelType::left:
            return {factor * w * direction, h * 0.5f * deltaStepOtherAxis};
        case PanelType::right:
            return {w - factor * w * direction, h * 0.5f * deltaStepOtherAxis};
        case PanelType::top:
            return {w * 0.5f * deltaStepOtherAxis, h - factor * h * direction};
    }
    return {};
}

Vector3 PanelAlign::HiddenPlace() const {
    const float direction = currentPanelType == PanelType::top ? kTopHiddenDirection : kSideHiddenDirection;
    return PlaceFor(deltaStepHide, direction);
}

void PanelAlign::Awake() {
    deltaStep = deltaStepShow;
    // The list is built once, so sprites added below the panel later are neither lifted nor put
    // back.
    list_orderParams.clear();
    for (platform::SpriteRenderer* sprite : GetComponentsInChildren<platform::SpriteRenderer>(true))
        list_orderParams.push_back({sprite->sortingOrder, sprite});
    if (auto* scroll = GetComponent<platform::ScrollView>()) scroll->SetNormalizedPosition({0.0f, 1.0f});
}

// Here deltaStep is added after the conversion to world space, so it counts as world units beyond
// the edge, not as a fraction of the screen as in PlaceFor.
void PanelAlign::PutOnEdge() {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) return;
    const float w = static_cast<float>(camera->pixelWidth());
    const float h = static_cast<float>(camera->pixelHeight());
    switch (currentPanelType) {
        case PanelType::left:
            transform().SetPosition(camera->ScreenToWorldPoint({0.0f, h * 0.5f, kScreenDepth}) +
                                    Vector3{-deltaStep, 0.0f, 0.0f});
            break;
        case PanelType::right:
            transform().SetPosition(camera->ScreenToWorldPoint({w, h * 0.5f, kScreenDepth}) +
                                    Vector3{deltaStep, 0.0f, 0.0f});
            break;
        case PanelType::top:
            transform().SetPosition(camera->ScreenToWorldPoint({w * 0.5f, h, kScreenDepth}) +
                                    Vector3{0.0f, deltaStep, 0.0f});
            break;
    }
}

void PanelAlign::OnStart() {
    PutOnEdge();
    platform::SceneObject& marker =
        sceneObject().scene().CreateObject(name() + kTargetSuffix, transform().parent());
    marker.transform().SetPosition(transform().position());
    targetPos = marker.transform();
    if (const platform::Camera* camera = world().mainCamera()) {
        defaultCameraOrtoSize = camera->orthographicSize;
        cameraSeenAt_ = camera->transform().position();
    }
    // A panel that begins hidden jumps to its place instead of sliding there; the state stays hide
    // until LateUpdate finds it arrived.
    if (currentPanelState == PanelState::hide) transform().SetPosition(HiddenPlace());
}

void PanelAlign::ShowPanel() {
    deltaStep = deltaStepShow;
    transform().SetAsLastSibling();
    currentPanelState = PanelState::show;
    if (needChangeLayers) SetManual__OrderInLayer(kShownOrderLift);
    // Raised last, so handlers already see the new state and the lifted sprites. The panel has not
    // begun to slide yet.
    OnStartShowPanel.Raise(*this);
}

void PanelAlign::HidePanel() {
    currentPanelState = PanelState::hide;
    deltaStep = deltaStepHide;
    if (needChangeLayers) ReturnDefault__OrderInLayer();
}

// Adds to the recorded base, not to the current order, so repeated calls do not pile up: a base of
// 5 lifted by 100 is 105 each time.
void PanelAlign::SetManual__OrderInLayer(int _orderInLayer) {
    for (const OrdersLayerParams& p : list_orderParams) {
        if (platform::SpriteRenderer* sprite = p.currentSprite.Get())
            sprite->sortingOrder = _orderInLayer + p.defaultOrderInLayer;
    }
}

void PanelAlign::ReturnDefault__OrderInLayer() {
    // With a layer element on the panel or above it, the layer system owns the order.
    if (GetComponent<LayerElement>() != nullptr) return;
    // Only the direct parent is looked at; an element further up does not stop the reset.
    if (platform::SceneObject* parent = sceneObject().ParentObject();
        parent != nullptr && parent->GetComponent<LayerElement>() != nullptr) {
        return;
    }
    for (const OrdersLayerParams& p : list_orderParams) {
        if (platform::SpriteRenderer* sprite = p.currentSprite.Get())
            sprite->sortingOrder = p.defaultOrderInLayer;
    }
}

// A panel keeps its place relative to the camera: whatever the camera moved since the last frame
// carries the panel along before it approaches its place, so a drifting camera never outruns it.
void PanelAlign::CarryWithCamera() {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) return;
    const Vector3 now = camera->transform().position();
    // With no earlier position there is nothing to compare, so the first look only stores one.
    if (cameraSeenAt_) {
        const Vector3 moved = now - *cameraSeenAt_;
        if (moved.x != 0.0f || moved.y != 0.0f) transform().Translate({moved.x, moved.y, 0.0f});
    }
    cameraSeenAt_ = now;
}

void PanelAlign::PlaceMarker(Vector3 place) {
    if (Transform* marker = targetPos.Get()) marker->SetPosition(place);
}

// Covers a share of the remaining distance each frame, so the panel slows as it nears. At rate 4 a
// frame of 0.02 s covers 8 percent; a frame of 0.5 s would give 2, which the clamp cuts to 1 so
// the panel lands on the target instead of passing it.
void PanelAlign::Approach(Vector3 target, float rate) {
    const float t = platform::Mathf::Clamp01(world().time().deltaTime() * rate);
    const Vector3 p = transform().position();
    transform().SetPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0.0f});
}

void PanelAlign::LateUpdate() {
    if (transform().parent() == nullptr) return;
    // The scale keeps the panel's size on screen steady under zoom: a start size of 5 and a
    // current size of 10 give 2. The start size stays 0 when OnStart found no camera, and the test
    // then avoids dividing by it.
    if (isNeedScale && defaultCameraOrtoSize > 0.0f) {
        if (const platform::Camera* camera = world().mainCamera()) {
            const float s = camera->orthographicSize / defaultCameraOrtoSize;
            transform().SetLocalScale({s, s, s});
        }
    }
    CarryWithCamera();
    // Depth is left out, since Approach always sets z to 0 whatever z the place has.
    const auto planarDistance = [this](Vector3 a) {
        const Vector3 p = transform().position();
        return platform::Vector2::Distance({p.x, p.y}, {a.x, a.y});
    };
    switch (currentPanelState) {
        case PanelState::hide: {
            deltaStep = deltaStepHide;
            const Vector3 place = HiddenPlace();
            PlaceMarker(place);
            Approach(place, 4.0f);
            if (planarDistance(place) < kArrivedDistance) currentPanelState = PanelState::hiddenNow;
            break;
        }
        case PanelState::show: {
            deltaStep = deltaStepShow;
            const Vector3 place = ShownPlace();
            PlaceMarker(place);
            if (planarDistance(place) < kArrivedDistance) {
                // The state changes before the event, so a handler that calls HidePanel is not
                // overruled.
                currentPanelState = PanelState::shownNow;
                OnShownPanel.Raise(*this);
            }
            Approach(place, 3.0f);
            break;
        }
        // Keeps approaching after arrival, because zoom or a new screen size can shift the place.
        case PanelState::shownNow: {
            const Vector3 place = ShownPlace();
            PlaceMarker(place);
            Approach(place, 5.0f);
            break;
        }
        case PanelState::hiddenNow:
            // Set outright each frame, without easing, so an unseen panel cannot lag behind its
            // place.
            transform().SetPosition(HiddenPlace());
            break;
    }
}

namespace {

std::vector<PanelAlign*> PanelsOfActiveScene() {
    platform::World* world = platform::World::Current();
    return world != nullptr ? world->FindObjectsOfType<PanelAlign>() : std::vector<PanelAlign*>{};
}

}  // namespace

void PanelAlign::HideAllPanels() {
    for (PanelAlign* panel : PanelsOfActiveScene()) {
        // isNeverHide counts only here; hiding a panel directly or by name ignores it.
        if (!panel->isNeverHide) panel->HidePanel();
    }
}

void PanelAlign::ShowAllPanels() {
    for (PanelAlign* panel : PanelsOfActiveScene())
        panel->ShowPanel();
}

PanelAlign* PanelAlign::ShowPanel(std::string_view _name) {
    for (PanelAlign* panel : PanelsOfActiveScene()) {
        if (panel->name() != _name) continue;
        panel->ShowPanel();
        return panel;
    }
    if (platform::World* world = platform::World::Current())
        world->log().Error("Панель с таким именем не найдена: " + std::string(_name));
    return nullptr;
}

// Hides the first panel of that name and, unlike ShowPanel, stays silent when there is none.
void PanelAlign::HidePanel(std::string_view _name) {
    for (PanelAlign* panel : PanelsOfActiveScene()) {
        if (panel->name() != _name) continue;
        panel->HidePanel();
        return;
    }
}

// Finds the slot before touching anything, so a failed search leaves the panel unchanged. The
// items must move out before the cells are destroyed, or those still inside a cell would go with
// it.
void PanelAlign::ToCharacterAllItems() {
    ParentPlace* slot = nullptr;
    for (ParentPlace* place : EditorTree::ComponentsInScene<ParentPlace>(sceneObject().scene(), false)) {
        if (place->curDecType == curDecType) slot = place;  // the last match
    }
    if (slot == nullptr) {
        world().log().Error("PARENT NOT FOUND!!!");
        return;
    }
    for (DecorItem* item : EditorTree::ComponentsBelow<DecorItem>(sceneObject(), true)) {
        Transform& t = item->transform();
        t.SetParent(&slot->transform(), false);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    }
    std::vector<platform::SceneObject*> spareCells;
    EditorTree::Visit(sceneObject(), true, [&](platform::SceneObject& o) {
        // Takes "Item (2)" and the like but keeps "Item (1)" and a plain "Item". The cells are
        // gathered first and destroyed afterwards, so the tree does not change while it is being
        // walked.
        if (o.name().find("Item (") != std::string::npos && o.name() != "Item (1)") spareCells.push_back(&o);
    });
    for (platform::SceneObject* cell : spareCells)
        world().DestroyImmediate(*cell);
}

}  // namespace game
