#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/DrawSource.h"

namespace platform {

class Canvas;
class Graphic;
class RectTransform;
class ScrollView;
class UiButton;

// One UI element under a screen point.
struct UiHit {
    Ref<Graphic> graphic;
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
};

// The UI's event system and layout. Every frame, before collider callbacks and frame ticks, it
// lays out the canvases and follows the primary pointer: a press goes to the topmost UI element
// under it; a drag of more than a few pixels goes to the scroll view around that element (and
// spoils the click); a release on the button that was pressed clicks it. The game asks it what
// lies under a screen point, and whether the current press was taken by the UI.
class UiSystem final : public WorldService, public DrawSource {
  public:
    static constexpr float kDragThreshold = 10.0f;  // pixels the pointer moves before a press becomes a drag

    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Every UI element that takes presses under the point (pixels, origin bottom left), topmost first;
    // none in a frame whose pointer release was canceled (Input::pointerCanceled).
    std::vector<UiHit> RaycastAll(Vector2 screen);
    bool IsPointerOverUi(Vector2 screen) { return !RaycastAll(screen).empty(); }
    bool IsPointerOverUi();
    // The current press (or the one released this frame) began on a UI element.
    bool pressTakenByUi() const { return pressTaken_; }
    SceneObject* pressedObject() const { return pressed_.Get(); }

    // A screen point on a canvas's plane, in world units.
    Vector3 ScreenToWorld(const Canvas& canvas, Vector2 screen) const;
    // Places every canvas and the rectangles below it; runs each frame, and on demand.
    void LayOut();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(UiButton& button);
    void Remove(UiButton& button);

    void CollectDrawItems(std::vector<Item>& out) override;

  private:
    struct Walker;

    std::vector<Canvas*> RootCanvases() const;
    void PlaceCanvas(Canvas& canvas);
    void LayOutBelow(Transform& parent, const Rect& parentRect);
    void Walk(SceneObject& object, Walker& walker) const;
    void DrawCanvas(Canvas& canvas, DrawContext& context);
    void FollowPointer();
    UiButton* ButtonAbove(SceneObject* object) const;
    template <class T>
    T* EnabledAbove(SceneObject* object) const;
    bool Under(Vector2 screen, const SceneObject* object);

    World& world_;
    std::vector<Canvas*> canvases_;
    std::vector<UiButton*> buttons_;
    std::uint64_t nextSequence_ = 1;
    HookBinding step_;
    // The press being followed.
    Ref<SceneObject> pressed_;
    Ref<UiButton> pressedButton_;
    Ref<ScrollView> dragTarget_;
    Vector2 pressAt_;
    bool pressTaken_ = false;
    bool dragging_ = false;
    bool clickAllowed_ = false;
};

}  // namespace platform
