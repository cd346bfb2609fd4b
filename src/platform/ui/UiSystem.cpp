/*
 * Lays out the canvases, turns the primary pointer into presses, drags and clicks, and hands the
 * renderer one draw item per root canvas. The frame step runs the layout first and the pointer
 * second, because hit tests read the rectangles the layout has just written. Drawing and hit
 * testing share one depth-first walk, so an element drawn later is also hit earlier and both clip
 * by the same viewports. A press is remembered in Refs from the frame it starts to the frame it
 * ends, and these are read afresh each frame because the objects may be gone by then.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace platform {
namespace {

using Corners = std::array<Vector3, 4>;

// Takes the sign of the cross product of each edge with the point: inside, the signs never
// disagree. Counting both signs makes it work for either winding, and a point on an edge (cross 0)
// counts as inside. For the square (0,0) (0,10) (10,10) (10,0), the point (5,5) gives -50 four
// times, so it is inside; (15,5) gives -150 on the first edge and +50 on the third, so it is
// outside.
bool InsideConvex(const std::array<Vector2, 4>& q, Vector2 p) {
    int positive = 0, negative = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive += cross > 0.0f ? 1 : 0;
        negative += cross < 0.0f ? 1 : 0;
    }
    return positive == 0 || negative == 0;
}

// The object is the viewport of a scroll view: the view itself without a viewport, or its child.
bool IsViewport(const SceneObject& o) {
    // Neither lookup below asks whether the scroll view is enabled; that keeps the content of a
    // disabled view clipped.
    const auto* rt = o.GetComponent<RectTransform>();
    if (rt == nullptr) return false;
    const auto* own = o.GetComponent<ScrollView>();
    if (own != nullptr && own->viewRect() == rt) return true;
    const SceneObject* parent = o.ParentObject();
    const auto* view = parent != nullptr ? parent->GetComponent<ScrollView>() : nullptr;
    return view != nullptr && view->viewRect() == rt;
}

}  // namespace

// What a walk over a canvas does at each graphic and at each viewport it enters and leaves.
struct UiSystem::Walker {
    // Walk calls all three without testing them, so each must be set: calling an empty
    // std::function throws.
    std::function<void(Graphic&)> graphic;
    std::function<void(const RectTransform&)> enterClip;
    std::function<void()> leaveClip;
};

UiSystem::UiSystem(World& world) : world_(world) {
    auto& types = world.componentTypes();
    types.Register<RectTransform>();
    types.Register<Canvas>();
    types.Register<CanvasScaler>();
    types.Register<GraphicRaycaster>();
    types.Register<UiImage>();
    types.Register<UiText>();
    types.Register<UiButton>();
    types.Register<ScrollView>();
    // The render service is looked up once, here, so it must already be in the world for the UI to
    // be registered with it.
    if (auto* render = world.TryGetService<RenderService>()) render->AddDrawSource(*this);
    step_ = world.frameSteps().uiEvents.Fill([this] {
        LayOut();
        FollowPointer();
    });
}

UiSystem::~UiSystem() {
    if (auto* render = world_.TryGetService<RenderService>()) render->RemoveDrawSource(*this);
}

void UiSystem::Add(Canvas& canvas) {
    // Adding a canvas twice keeps its first sequence number. That number breaks ties between
    // canvases of equal order, so one that is removed and added again comes out above its equals.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvas.sequence_ = nextSequence_++;
    canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::Add(UiButton& button) {
    if (std::find(buttons_.begin(), buttons_.end(), &button) == buttons_.end()) buttons_.push_back(&button);
}

void UiSystem::Remove(UiButton& button) {
    std::erase(buttons_, &button);
}

// A canvas below another canvas is left out: it is laid out, drawn and hit as part of the walk
// over its root. The search starts at the parent so that a canvas does not find itself.
std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        const SceneObject* parent = c->sceneObject().ParentObject();
        if (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr) roots.push_back(c);
    }
    return roots;
}

Vector3 UiSystem::ScreenToWorld(const Canvas& canvas, Vector2 screen) const {
    if (const Camera* cam = canvas.viewingCamera()) {
        // The depth is the canvas's distance from the camera along z: a camera at z -10 and a
        // canvas at z 90 give 100. Without a camera, world units are pixels and the point passes
        // through unchanged.
        const float depth = canvas.transform().position().z - cam->transform().position().z;
        return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    }
    return {screen.x, screen.y, canvas.transform().position().z};
}

void UiSystem::PlaceCanvas(Canvas& canvas) {
    Transform& t = canvas.transform();
    auto* rt = canvas.GetComponent<RectTransform>();
    // A world-space canvas keeps its own transform and size. Without a viewing camera it falls
    // through and is fitted to the screen like an overlay.
    if (canvas.renderMode == CanvasRenderMode::WorldSpace && canvas.viewingCamera() != nullptr) {
        if (rt != nullptr) rt->SetRootSize(rt->sizeDelta, rt->pivot);
        canvas.scaleFactor_ = 1.0f;
        return;
    }
    const Screen& screen = world_.screen();
    const Vector2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const auto* scaler = canvas.GetComponent<CanvasScaler>();
    const float s = scaler != nullptr && scaler->enabled() ? scaler->FactorFor(pixels) : 1.0f;
    canvas.scaleFactor_ = s;
    Vector3 position{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    float unit = s;  // world units per canvas unit
    if (const Camera* cam = canvas.viewingCamera()) {
        const Vector3 c = cam->transform().position();
        position = {c.x, c.y, c.z + canvas.planeDistance};
        // The orthographic size is half the view's height, so twice that over the pixel height is
        // one pixel in world units. With size 5, a height of 1000 and a scale factor of 2, a
        // canvas unit is 2 * 2 * 5 / 1000 = 0.02. The max keeps a screen of height 0 from dividing
        // by zero.
        unit = s * 2.0f * cam->orthographicSize / std::max(1.0f, pixels.y);
    }
    if (t.position() != position) t.SetPosition(position);
    if (t.rotation() != Quaternion::identity()) t.SetRotation(Quaternion::identity());
    if (t.localScale() != Vector3{unit, unit, unit}) t.SetLocalScale({unit, unit, unit});
    // The size is in canvas units: 1920x1080 pixels at factor 2 become 960x540, which the
    // transform's scale stretches back over the whole screen.
    if (rt != nullptr) rt->SetRootSize(pixels / s, {0.5f, 0.5f});
}

// Parents come before children, since a child's rectangle is worked out from its parent's finished
// one. An inactive child is skipped with everything below it, and a child without a RectTransform
// hands an empty rectangle to its own children.
void UiSystem::LayOutBelow(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.children()) {
        if (!child->sceneObject().activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt != nullptr) rt->LayOut(parentRect);
        LayOutBelow(*child, rt != nullptr ? rt->rect() : Rect{});
    }
}

void UiSystem::LayOut() {
    for (Canvas* c : RootCanvases()) {
        PlaceCanvas(*c);
        const auto* rt = c->GetComponent<RectTransform>();
        LayOutBelow(c->transform(), rt != nullptr ? rt->rect() : Rect{});
    }
}

void UiSystem::Walk(SceneObject& object, Walker& walker) const {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled()) walker.graphic(*g);
    }
    const bool clips = IsViewport(object);
    // The object's own graphics were visited before this, so a viewport clips its children but not
    // its own background.
    if (clips) walker.enterClip(*object.GetComponent<RectTransform>());
    for (Transform* child : object.transform().children())
        Walk(child->sceneObject(), walker);
    if (clips) walker.leaveClip();
}

std::vector<UiHit> UiSystem::RaycastAll(Vector2 screen) {
    // A canceled release lands outside every target (Input::pointerCanceled).
    if (world_.input().pointerCanceled()) return {};
    std::vector<Canvas*> order;
    for (Canvas* c : RootCanvases()) {
        const auto* raycaster = c->GetComponent<GraphicRaycaster>();
        if (raycaster != nullptr && raycaster->enabled()) order.push_back(c);
    }
    // Topmost first: overlays over camera canvases; within each, the one drawn last first.
    auto* render = world_.TryGetService<RenderService>();
    // Compared from left to right, so any overlay beats any camera canvas: an overlay of order 0
    // lies above a camera canvas of order 100. Overlays ignore the sorting layer. The sequence
    // number differs for each canvas, which leaves no ties for the sort to settle arbitrarily.
    const auto key = [&](const Canvas* c) {
        const int layer = render != nullptr ? render->sortingLayers().IndexOf(c->sortingLayerName) : 0;
        return std::make_tuple(c->isOverlay() ? 1 : 0, c->isOverlay() ? 0 : layer, c->sortingOrder,
                               c->sequence_);
    };
    std::sort(order.begin(), order.end(), [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    std::vector<UiHit> hits;
    for (Canvas* canvas : order) {
        const Camera* cam = canvas->viewingCamera();
        const auto toScreen = [&](const Corners& w) {
            std::array<Vector2, 4> q;
            for (std::size_t i = 0; i < 4; ++i)
                q[i] = cam != nullptr ? static_cast<Vector2>(cam->WorldToScreenPoint(w[i]))
                                      : static_cast<Vector2>(w[i]);
            return q;
        };
        std::vector<std::array<Vector2, 4>> clips;
        std::vector<UiHit> inCanvas;
        Walker walker;
        walker.enterClip = [&](const RectTransform& v) { clips.push_back(toScreen(v.worldCorners())); };
        walker.leaveClip = [&] { clips.pop_back(); };
        walker.graphic = [&](Graphic& g) {
            const RectTransform* rt = g.rectTransform();
            if (!g.raycastTarget || rt == nullptr || !InsideConvex(toScreen(rt->worldCorners()), screen))
                return;
            // Viewports nest, so the point must lie inside each one open at this moment, not just
            // the innermost.
            for (const auto& clip : clips) {
                if (!InsideConvex(clip, screen)) return;
            }
            inCanvas.push_back({&g, &g.sceneObject(), canvas});
        };
        Walk(canvas->sceneObject(), walker);
        // The walk meets graphics in drawing order, so A, B, C are added as C, B, A, topmost
        // first.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool UiSystem::IsPointerOverUi() {
    return IsPointerOverUi(static_cast<Vector2>(world_.input().mousePosition()));
}

template <class T>
T* UiSystem::EnabledAbove(SceneObject* object) const {
    for (SceneObject* o = object; o != nullptr; o = o->ParentObject()) {
        // A disabled component does not end the search; the next one further up may still answer.
        if (T* found = o->GetComponent<T>(); found != nullptr && found->isActiveAndEnabled()) return found;
        if (o->GetComponent<Canvas>() != nullptr && o->ParentObject() == nullptr) break;
    }
    return nullptr;
}

UiButton* UiSystem::ButtonAbove(SceneObject* object) const {
    UiButton* b = EnabledAbove<UiButton>(object);
    // A button that is not interactable yields null instead of passing the press on to a button
    // further up.
    return b != nullptr && b->interactable ? b : nullptr;
}

// Only the topmost hit counts, followed up through its parents. A button is thus under the pointer
// when its label is hit, but not when another element covers it.
bool UiSystem::Under(Vector2 screen, const SceneObject* object) {
    const auto hits = RaycastAll(screen);
    if (hits.empty() || object == nullptr) return false;
    for (const SceneObject* o = hits.front().object.Get(); o != nullptr; o = o->ParentObject()) {
        if (o == object) return true;
    }
    return false;
}

void UiSystem::FollowPointer() {
    const Input& input = world_.input();
    const Vector2 at = static_cast<Vector2>(input.mousePosition());
    const bool down = input.GetMouseButtonDown(Input::kPrimaryButton);
    const bool held = input.GetMouseButton(Input::kPrimaryButton);
    const bool up = input.GetMouseButtonUp(Input::kPrimaryButton);
    if (!down && !held && !up) {
        // Cleared only in a frame without any button activity, so pressTakenByUi still answers for
        // the press in the frame of its release.
        pressTaken_ = false;
        return;
    }
    if (down) {
        const auto hits = RaycastAll(at);
        pressTaken_ = !hits.empty();
        pressed_ = hits.empty() ? nullptr : hits.front().object.Get();
        pressedButton_ = ButtonAbove(pressed_.Get());
        dragTarget_ = EnabledAbove<ScrollView>(pressed_.Get());
        pressAt_ = at;
        dragging_ = false;
        clickAllowed_ = true;
    }
    ScrollView* scroll = dragTarget_.Get();
    // The release frame is tested too, so a quick flick that ends before a held frame passes the
    // threshold is still a drag and not a click. With no scroll view above the element no drag
    // starts, and the pointer may wander off and come back to click.
    if (!dragging_ && scroll != nullptr && (held || up) &&
        Vector2::Distance(at, pressAt_) >= kDragThreshold) {
        dragging_ = true;
        clickAllowed_ = false;
        // Starts from where the press began, so no distance is lost: a press at (100,100) now at
        // (100,112) has moved 12 pixels, and the Drag below delivers all 12.
        scroll->BeginDrag(pressAt_);
    }
    if (dragging_ && scroll != nullptr) scroll->Drag(at);
    UiButton* button = pressedButton_.Get();
    const bool over = button != nullptr && Under(at, &button->sceneObject());
    // The pressed look goes when the pointer leaves the button and returns when it comes back, but
    // a drag ends it for the rest of the press.
    if (button != nullptr) button->pressed_ = held && over && !dragging_;
    if (!up) return;
    if (dragging_ && scroll != nullptr) scroll->EndDrag();
    dragging_ = false;
    pressed_ = nullptr;
    pressedButton_ = nullptr;
    dragTarget_ = nullptr;
    // Raised last, with the press already cleared, so a handler finds no press in progress.
    // Interactable is checked again because it may have changed since the press, and a canceled
    // release hits nothing, so it never clicks.
    if (button != nullptr && clickAllowed_ && over && button->interactable) button->onClick.Raise();
}

void UiSystem::DrawCanvas(Canvas& canvas, DrawContext& context) {
    // Tints are looked up by graphic, since a button's target need not be on its own object. If
    // two buttons share a target, the one added later decides; a graphic that is no button's
    // target is drawn with white.
    std::unordered_map<const Graphic*, Color> tints;
    for (const UiButton* b : buttons_) {
        if (const Graphic* g = b->target()) tints[g] = b->currentTint();
    }
    Walker walker;
    walker.enterClip = [&](const RectTransform& v) {
        const auto w = v.worldCorners();
        context.PushClip(
            {context.ToOutput(static_cast<Vector2>(w[0])), context.ToOutput(static_cast<Vector2>(w[1])),
             context.ToOutput(static_cast<Vector2>(w[2])), context.ToOutput(static_cast<Vector2>(w[3]))});
    };
    walker.leaveClip = [&] { context.PopClip(); };
    walker.graphic = [&](Graphic& g) {
        auto it = tints.find(&g);
        g.Populate(context, it != tints.end() ? it->second : Color::white());
    };
    Walk(canvas.sceneObject(), walker);
}

void UiSystem::CollectDrawItems(std::vector<Item>& out) {
    // Laid out again because components may have moved or resized elements since the frame step.
    LayOut();
    auto* render = world_.TryGetService<RenderService>();
    for (Canvas* c : RootCanvases()) {
        Item item;
        // The item is drawn later than it is collected, so it holds a Ref and draws nothing if the
        // canvas has gone meanwhile.
        Ref<Canvas> handle(c);
        Camera* cam = c->viewingCamera();
        item.overlay = cam == nullptr;
        item.overlayOrder = c->sortingOrder;
        item.key = {
            render != nullptr ? render->sortingLayers().IndexOf(c->sortingLayerName, &world_.log()) : 0,
            c->sortingOrder};
        item.depth = c->transform().position().z;
        item.draw = [this, handle, render](DrawContext& context) {
            Canvas* canvas = handle.Get();
            if (canvas == nullptr) return;
            const Camera* camera = canvas->viewingCamera();
            const Affine2D saved = context.view();
            if (camera != nullptr && render != nullptr) context.SetView(render->ViewOf(*camera));
            DrawCanvas(*canvas, context);
            // The context is handed in from outside, so the view is put back for whatever is drawn
            // next.
            context.SetView(saved);
        };
        out.push_back(std::move(item));
    }
}

}  // namespace platform
