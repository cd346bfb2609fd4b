/*
 * Fades, moves, turns, scales and recolours scene objects over many frames, and adds immediate
 * helpers for draw order, input, shuffled numbers and dates. Overloads that differ only in target
 * or speed hand over to one shared routine for that kind of change. Such a routine makes a step
 * scaled by the frame time, waits, and checks again that its object still exists, since it may be
 * destroyed during the wait; that is why Refs, not plain references, are used after a co_await.
 * Alpha fades end on exact equality, eased changes, if they end at all, within a tolerance.
 * Overlays are hidden by a guard object however their fade ends.
 */
#include "util/StaticParams.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <random>
#include <sstream>

#include "platform/anim/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "services/ManagerGoogle.h"
#include "util/Extensions.h"
#include "util/GraphicsBelow.h"
#include "util/Helpers.h"

namespace game {
namespace {

using platform::Color;
using platform::Quaternion;
using platform::Ref;
using platform::Routine;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using platform::WaitForEndOfFrame;

// The running overlay alpha counts from 0 to 255, while the image's own channels run from 0 to 1;
// this converts between the two.
constexpr float kFullAlpha = 255.0f;
// An eased move covers only a share of what is left in each step, so it ends within this distance
// instead of on the exact point.
constexpr float kArrivalDistance = 0.005f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this limit
// is reached at about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;

// A current world is a precondition for everything that goes through here: the pointer is
// dereferenced without a check.
platform::World& CurrentWorld() {
    return *platform::World::Current();
}

float DeltaTime() {
    return CurrentWorld().time().deltaTime();
}

// Depth is left out because the moves put their object at z = 0; a target at another depth would
// otherwise never count as reached.
float DistanceXY(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

template <class Graphic>
void SetWholeColor(const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const auto& g : graphics) {
        if (g) g->color = color;
    }
}

// The overlay's colour for a running alpha in 0..255: every channel cut to a whole number of
// 255ths, so a white image turns black within two steps.
Color OverlayColor(Color now, float alpha) {
    // A running alpha of 127.5 gives 127 / 255, about 0.498. Red, green and blue arrive as 0..1
    // values, so 1 becomes 1 / 255 in the first step and 0 in the second.
    auto cut = [](float v) { return std::floor(v) / kFullAlpha; };
    return {cut(now.r), cut(now.g), cut(now.b), cut(alpha)};
}

// Hides the overlay when its fade ends, however it ends: a fade that is stopped half-way must not
// leave a screen that takes every press.
struct HideWhenDone {
    explicit HideWhenDone(SceneObject& object) : fade(&object) {}
    Ref<SceneObject> fade;
    // A copy would hide the overlay as soon as the copy was destroyed, in the middle of the fade.
    HideWhenDone(const HideWhenDone&) = delete;
    HideWhenDone& operator=(const HideWhenDone&) = delete;
    ~HideWhenDone() {
        // The overlay may already be destroyed, or already hidden by the routine itself, as the
        // scene-changing fade does before it loads.
        if (fade && fade->activeSelf()) fade->SetActive(false);
    }
};

}  // namespace

// --- the fade overlay ------------------------------------------------------------------------

SceneObject& StaticParams::CreateFadeCanvas() {
    SceneObject& object = CurrentWorld().CreateObject(kCanvasName);
    object.AddComponent<platform::RectTransform>();
    auto& canvas = object.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingLayerName = "UI";
    canvas.sortingOrder = kFadeSortingOrder;
    object.AddComponent<platform::CanvasScaler>();
    // The raycaster lets the overlay catch presses while it is shown, so the interface beneath
    // does not react during a fade.
    object.AddComponent<platform::GraphicRaycaster>();
    return object;
}

SceneObject& StaticParams::CreateFade() {
    SceneObject& canvas = CreateFadeCanvas();
    // The image is a child of the canvas, and only this child is returned: hiding the overlay
    // switches off the image object and leaves its canvas as it is.
    SceneObject& fade = CurrentWorld().CreateObject(kFadeName, &canvas.transform());
    auto& rect = fade.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {kFadeSize, kFadeSize};
    rect.anchoredPosition = {};
    fade.AddComponent<platform::UiImage>();
    fade.SetActive(true);
    return fade;
}

// The running alpha is kept in the parameter and never read back from the image, whose colour is
// cut to whole 255ths. At 220 units per second a frame of 0.004 seconds adds 0.88, which the cut
// would swallow each time, and the fade would stand still.
Routine StaticParams::IeFadeTo(Ref<SceneObject> fade, float alpha, float target) {
    for (;;) {
        // Looked up anew in every step, because the overlay or its image can disappear during the
        // wait.
        auto* image = fade ? fade->GetComponent<platform::UiImage>() : nullptr;
        if (image == nullptr) co_return;
        alpha = platform::Mathf::MoveTowards(alpha, target, DeltaTime() * kFadeUnitsPerSecond);
        image->color = OverlayColor(image->color, alpha);
        // The wait comes before the end test, so the final colour stays up until the end of its
        // frame before the caller's guard hides the overlay.
        co_await WaitForEndOfFrame{};
        if (alpha == target) co_return;
    }
}

Routine StaticParams::AutoFadeOn() {
    SceneObject& fade = CreateFade();
    const HideWhenDone hide(fade);
    // The image's 0..1 alpha is taken as a start on the 0..255 scale: an alpha of 1 means 1 / 255,
    // almost clear, and the way to 255 takes 254 / 220, about 1.15 seconds.
    co_await IeFadeTo(hide.fade, fade.GetComponent<platform::UiImage>()->color.a, kFullAlpha);
}

Routine StaticParams::AutoFadeOff() {
    SceneObject& fade = CreateFade();
    const HideWhenDone hide(fade);
    fade.GetComponent<platform::UiImage>()->color.a = 1.0f;
    co_await IeFadeTo(hide.fade, kFullAlpha, 0.0f);
}

// The scene name is taken by value because it is used only after the fade; a reference could
// outlive the caller's string by then.
Routine StaticParams::AutoFade(std::string _scene, bool needAds) {
    SceneObject& fade = CreateFade();
    const HideWhenDone hide(fade);
    co_await IeFadeTo(hide.fade, fade.GetComponent<platform::UiImage>()->color.a, kFullAlpha);
    // The fade also returns when the overlay was destroyed half-way. In that case neither the
    // advertisement nor the scene change follows.
    if (!hide.fade) co_return;
    if (needAds) {
        if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->ShowInterstitialAd();
    }
    // Hidden before the load is requested, without waiting for the guard, which then finds it
    // inactive and does nothing.
    hide.fade->SetActive(false);
    CurrentWorld().GetService<platform::SceneManager>().LoadScene(_scene);
}

Routine StaticParams::AutoFade() {
    SceneObject* found = Helpers::Find(kFadeName);
    if (found == nullptr) co_return;
    // An earlier fade leaves its overlay inactive, so it has to be switched on before it can be
    // seen fading out.
    found->SetActive(true);
    const HideWhenDone hide(*found);
    if (auto* image = found->GetComponent<platform::UiImage>()) image->color.a = 1.0f;
    co_await IeFadeTo(hide.fade, kFullAlpha, 0.0f);
}

// --- moves, turns and scaling ----------------------------------------------------------------

Routine StaticParams::MoveToCorrectPlace(Transform& _from, Transform& _to) {
    // At speed 5 a frame of 0.02 seconds covers a tenth of the remaining distance, so the move
    // starts fast and slows down toward the goal.
    return IeEaseTo(&_from, &_to, {}, 5.0f);
}

Routine StaticParams::MoveToCorrectPlace(Transform& _from, Transform& _to, float _speed) {
    return IeEaseTo(&_from, &_to, {}, _speed);
}

Routine StaticParams::MoveToCorrectPlace(Transform& _from, Vector3 _to, float _speed) {
    return IeEaseTo(&_from, {}, _to, _speed);
}

// With a target object the goal is read anew every step; without one it is the point.
Routine StaticParams::IeEaseTo(Ref<Transform> from, Ref<Transform> to, Vector3 point, float speed) {
    // Remembered at the start, because an empty `to` later on is ambiguous: it means either that a
    // point was given or that the target object has been destroyed. Only the second ends the move.
    const bool follows = static_cast<bool>(to);
    for (;;) {
        if (!from || (follows && !to)) co_return;
        const Vector3 goal = follows ? to->position() : point;
        const Vector3 here = from->position();
        // Clamped so that a long frame cannot overshoot: speed 5 and 0.3 seconds would give 1.5,
        // and the object lands on the goal instead.
        const float t = platform::Mathf::Clamp01(DeltaTime() * speed);
        from->SetPosition({here.x + (goal.x - here.x) * t, here.y + (goal.y - here.y) * t, 0});
        co_await WaitForEndOfFrame{};
        if (!from || (follows && !to)) co_return;
        // A followed target is read again here, so the move goes on if the target went away from
        // the goal during the wait.
        if (DistanceXY(from->position(), follows ? to->position() : point) <= kArrivalDistance) co_return;
    }
}

// Unlike the eased move, this one covers the same distance per second all the way: at speed 3 a
// frame of 0.02 seconds moves at most 0.06 units. Both points are flattened to z = 0 so that depth
// takes no part of that step.
Routine StaticParams::MoveToCorrectPlaceTowards(Transform& _from, Transform& _to, float _speed) {
    Ref<Transform> from(&_from);
    Ref<Transform> to(&_to);
    for (;;) {
        if (!from || !to) co_return;
        const Vector3 here = from->position();
        const Vector3 goal = to->position();
        from->SetPosition(
            Vector3::MoveTowards({here.x, here.y, 0}, {goal.x, goal.y, 0}, DeltaTime() * _speed));
        co_await WaitForEndOfFrame{};
        if (!from || !to || DistanceXY(from->position(), to->position()) <= kArrivalDistance) co_return;
    }
}

Routine StaticParams::Rotate(Transform& _from, Transform& _to) {
    return IeRotate(&_from, &_to, {}, 1.0f);
}

Routine StaticParams::Rotate(Transform& _from, Transform& _to, float _speed) {
    return IeRotate(&_from, &_to, {}, _speed);
}

Routine StaticParams::Rotate(Transform& _from, Quaternion _to, float _speed) {
    return IeRotate(&_from, {}, _to, _speed);
}

Routine StaticParams::Rotate(Transform& _from, Vector3 _to, float _speed) {
    // The Euler angles are turned into a quaternion once, so the shared routine has a single kind
    // of goal to handle.
    return IeRotate(&_from, {}, Quaternion::Euler(_to), _speed);
}

// Follows the same pattern as the eased move: a given target object is read in each step and its
// loss ends the turn, otherwise the fixed rotation is the goal.
Routine StaticParams::IeRotate(Ref<Transform> from, Ref<Transform> to, Quaternion rotation, float speed) {
    const bool follows = static_cast<bool>(to);
    for (;;) {
        if (!from || (follows && !to)) co_return;
        const Quaternion goal = follows ? to->rotation() : rotation;
        from->SetRotation(Quaternion::Lerp(from->rotation(), goal, DeltaTime() * speed));
        co_await WaitForEndOfFrame{};
        if (!from || (follows && !to)) co_return;
        // q and -q are the same rotation.
        if (std::fabs(Quaternion::Dot(from->rotation(), follows ? to->rotation() : rotation)) > kSameRotation)
            co_return;
    }
}

Routine StaticParams::Scale(Transform& _from, Transform& _to) {
    // With the end test switched off, the routine keeps following the target's scale until one of
    // the two objects is gone.
    return IeScale(&_from, &_to, {}, 1.0f, false);
}

Routine StaticParams::Scale(Transform& _from, Vector3 _to) {
    return IeScale(&_from, {}, _to, 4.0f, true);
}

Routine StaticParams::Scale(Transform& _from, Vector3 _to, float _speed) {
    return IeScale(&_from, {}, _to, _speed, true);
}

Routine StaticParams::IeScale(Ref<Transform> from, Ref<Transform> to, Vector3 scale, float speed,
                              bool endsNearTarget) {
    const bool follows = static_cast<bool>(to);
    for (;;) {
        if (!from || (follows && !to)) co_return;
        const Vector3 goal = follows ? to->localScale() : scale;
        from->SetLocalScale(Vector3::Lerp(from->localScale(), goal, DeltaTime() * speed));
        co_await WaitForEndOfFrame{};
        // Only the scaled object is checked here, since the test below uses the goal copied before
        // the wait; a lost target is noticed at the top of the next round.
        if (!from) co_return;
        // The x axis alone decides when the scale is reached.
        if (endsNearTarget && platform::Mathf::Approximately(from->localScale().x, goal.x)) co_return;
    }
}

Routine StaticParams::AnimScale(Transform& _tr) {
    constexpr float kPulse = 1.2f;
    Ref<Transform> tr(&_tr);
    // The x scale stands for all three axes, and each step writes it to all of them, so the pulse
    // is meant for uniformly scaled objects.
    const float start = _tr.localScale().x;
    float x = start;
    // From a scale of 1 the value climbs to 1.2 and returns to 1 at one unit per second, 0.2
    // seconds each way; a scale of 2 takes 0.4. A scale of 0 has both goals at 0, so no step is
    // made.
    for (const float goal : {start * kPulse, start}) {
        while (x != goal) {
            if (!tr) co_return;
            x = platform::Mathf::MoveTowards(x, goal, DeltaTime());
            tr->SetLocalScale({x, x, x});
            co_await platform::WaitForFrame{};
        }
    }
}

// --- colour ----------------------------------------------------------------------------------

Routine StaticParams::LerpColor(SceneObject& _go, float _colorTarget_a) {
    return IeLerpSpritesAlpha(&_go, _colorTarget_a, 1.0f, WhenEmpty::Silent);
}

// The type of the target picks the overload: a whole number such as 1 comes here and stays silent
// when there are no sprites, while 1.0f takes the overload that logs a line.
Routine StaticParams::LerpColor(SceneObject& _go, int _colorTarget_a, float _speed) {
    return IeLerpSpritesAlpha(&_go, static_cast<float>(_colorTarget_a), _speed, WhenEmpty::Silent);
}

Routine StaticParams::LerpColor(SceneObject& _go, float _colorTarget_a, float _speed) {
    return IeLerpSpritesAlpha(&_go, _colorTarget_a, _speed, WhenEmpty::Report);
}

Routine StaticParams::IeLerpSpritesAlpha(Ref<SceneObject> go, float target, float speed,
                                         WhenEmpty whenEmpty) {
    if (!go) co_return;
    // The sprites are collected once, so children added while the fade runs are not part of it.
    const auto sprites = GraphicsBelow<platform::SpriteRenderer>(*go);
    if (sprites.empty()) {
        if (whenEmpty == WhenEmpty::Report) CurrentWorld().log().Info(kNoColorsLine);
        co_return;
    }
    // The first sprite sets the starting alpha for all of them: if it has 0.2 and another 0.9,
    // both continue from 0.2. With speed 2, a fade from 1 to 0 takes half a second.
    float alpha = sprites.front()->color.a;
    while (go) {
        alpha = platform::Mathf::MoveTowards(alpha, target, DeltaTime() * speed);
        SetAlphaOf(sprites, alpha);
        co_await WaitForEndOfFrame{};
        if (alpha == target) co_return;
    }
}

Routine StaticParams::LerpColorUI(SceneObject& _go, float _colorTarget_a, float _speed) {
    return LerpColorUI(_go, _colorTarget_a, _speed, {});
}

// The exclusion map is taken by value because it is looked up in every step, long after the
// caller's own map may be gone.
Routine StaticParams::LerpColorUI(SceneObject& _go, float _colorTarget_a, float _speed,
                                  std::map<std::string, float> _list_Exclude) {
    Ref<SceneObject> go(&_go);
    const auto images = GraphicsBelow<platform::UiImage>(_go);
    // The images decide whether there is anything to fade, and the first of them gives the
    // starting alpha; the texts take over that running value.
    if (images.empty()) {
        CurrentWorld().log().Info(kNoColorsLine);
        co_return;
    }
    const auto texts = GraphicsBelow<platform::UiText>(_go);
    float alpha = images.front()->color.a;
    while (go) {
        alpha = platform::Mathf::MoveTowards(alpha, _colorTarget_a, DeltaTime() * _speed);
        for (const auto& image : images) {
            if (!image) continue;
            const auto limit = _list_Exclude.find(image->name());
            // With a limit of 0.5, a fade from 0 to 1 carries the image along to just below 0.5
            // and leaves it there. A fade from 1 to 0 does not touch it until the running alpha
            // has dropped below 0.5.
            if (limit == _list_Exclude.end() || alpha < limit->second) image->color.a = alpha;
        }
        SetAlphaOf(texts, alpha);
        co_await WaitForEndOfFrame{};
        if (alpha == _colorTarget_a) co_return;
    }
}

Routine StaticParams::LerpColor(SceneObject& _go, Color _col, float _speed) {
    Ref<SceneObject> go(&_go);
    const auto sprites = GraphicsBelow<platform::SpriteRenderer>(_go);
    if (sprites.empty()) {
        CurrentWorld().log().Info(kNoColorsLine);
        co_return;
    }
    // The first sprite is the measure for the end of the fade, so the routine also stops when that
    // sprite is destroyed, even if others remain.
    while (go && sprites.front()) {
        const float t = platform::Mathf::Clamp01(DeltaTime() * _speed);
        for (const auto& sprite : sprites) {
            // Each sprite blends from its own present colour, so different starting colours draw
            // together gradually instead of jumping to a common one.
            if (sprite) sprite->color = Color::Lerp(sprite->color, _col, t);
        }
        co_await WaitForEndOfFrame{};
        if (!sprites.front() || Color::Approximately(sprites.front()->color, _col)) co_return;
    }
}

void StaticParams::SetColor(SceneObject& _go, float _colorTarget_a) {
    SetAlphaOf(GraphicsBelow<platform::UiImage>(_go), _colorTarget_a);
    SetAlphaOf(GraphicsBelow<platform::SpriteRenderer>(_go), _colorTarget_a);
    SetAlphaOf(GraphicsBelow<platform::UiText>(_go), _colorTarget_a);
}

void StaticParams::SetColor(SceneObject& _go, Color _targetCol) {
    SetWholeColor(GraphicsBelow<platform::UiImage>(_go), _targetCol);
    SetWholeColor(GraphicsBelow<platform::SpriteRenderer>(_go), _targetCol);
    SetWholeColor(GraphicsBelow<platform::UiText>(_go), _targetCol);
}

// --- draw order ------------------------------------------------------------------------------

namespace {
// By name: an active object first, then anything loaded.
Transform* FindByName(const std::string& name) {
    SceneObject* found = CurrentWorld().FindObject(name);
    if (found == nullptr) found = Helpers::Find(name);
    return found != nullptr ? &found->transform() : nullptr;
}
}  // namespace

void StaticParams::SetLayer(const std::string& _ObjName, const std::string& _LayerName) {
    // A name that finds nothing arrives as null in the overload below, which then leaves
    // everything unchanged.
    SetLayer(FindByName(_ObjName), _LayerName);
}

void StaticParams::SetLayer(Transform* _Obj, const std::string& _LayerName) {
    if (_Obj == nullptr) return;
    for (auto* sprite : _Obj->sceneObject().GetComponentsInChildren<platform::SpriteRenderer>(true))
        sprite->sortingLayerName = _LayerName;
}

void StaticParams::SetOrderInLayer(const std::string& _ObjName, int _sortingorder) {
    SetOrderInLayer(FindByName(_ObjName), _sortingorder);
}

void StaticParams::SetOrderInLayer(Transform* _Obj, int _sortingorder) {
    Extensions::SetOrderInLayer(_Obj, _sortingorder);
}

// --- small utilities -------------------------------------------------------------------------

std::vector<int> StaticParams::GenerateRandomMas(int _max) {
    std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Every number gets a random key, and sorting by key shuffles the numbers: keys 90, 10 and 50
    // for 0, 1 and 2 give the order 1, 2, 0.
    std::vector<std::pair<std::uint32_t, int>> keyed;
    // A negative `_max` would turn into a huge unsigned size and make reserve throw; cut to 0, it
    // yields an empty list.
    keyed.reserve(static_cast<std::size_t>(std::max(_max, 0)));
    for (int i = 0; i < _max; ++i)
        keyed.emplace_back(generator(), i);
    // Only the keys are compared; should two be equal, the stable sort keeps their numbers in
    // ascending order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(keyed.size());
    for (const auto& [key, number] : keyed)
        out.push_back(number);
    return out;
}

void StaticParams::PushEffectFireworks() {
    platform::World& world = CurrentWorld();
    auto fireworks = world.GetService<platform::Resources>().Load<SceneObject>(kFireworksPath);
    platform::Camera* camera = world.mainCamera();
    // Without the template or a main camera there is nothing to place, and the call ends without a
    // log line.
    if (!fireworks || camera == nullptr) return;
    const platform::Screen& screen = world.screen();
    // The halves are computed as floats, so an odd width of 1081 gives 540.5. The third value is
    // the depth at which the screen point is turned into a world point.
    const Vector3 place = camera->ScreenToWorldPoint(
        {static_cast<float>(screen.width) / 2.0f, static_cast<float>(screen.height) / 2.0f, 10.0f});
    world.Instantiate(*fireworks, place, Quaternion::identity());
}

int StaticParams::GetNumberFromName(const std::string& itemName) {
    return Extensions::GetNumberFromName(itemName);
}

std::string StaticParams::GetDateFormatted() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local struct, whereas std::localtime would use a buffer shared with other callers.
    localtime_r(&now, &local);
    std::ostringstream text;
    // The classic locale fixes the layout to MM/DD/YY HH:MM:SS whatever the global locale is. The
    // loop below turns that into MM_DD_YY__HH_MM_SS, with a double underscore between date and
    // time.
    text.imbue(std::locale::classic());
    text << std::put_time(&local, "%x %X");
    std::string out;
    for (const char c : text.str()) {
        if (c == ':' || c == '/' || c == '\\') {
            out += '_';
        } else if (c == ' ') {
            out += "__";
        } else {
            out += c;
        }
    }
    return out;
}

bool StaticParams::InputMethod(const std::string& _nameForCompare) {
    // In a frame without a new press the other overload returns null, so the answer is false even
    // while the button is held over the object.
    const Transform* hit = InputMethod();
    return hit != nullptr && hit->name() == _nameForCompare;
}

Transform* StaticParams::InputMethod() {
    platform::World& world = CurrentWorld();
    platform::Camera* camera = world.mainCamera();
    // Only the frame in which the button goes down counts, so one press is reported in one frame,
    // however long it lasts.
    if (!world.input().GetMouseButtonDown(platform::Input::kPrimaryButton) || camera == nullptr)
        return nullptr;
    const Vector3 point = camera->ScreenToWorldPoint(world.input().mousePosition());
    // The physics query is two-dimensional, so the depth of the converted pointer position is
    // dropped.
    platform::Collider2D* collider = world.GetService<platform::Physics2D>().OverlapPoint(point.xy());
    return collider != nullptr ? &collider->transform() : nullptr;
}

bool StaticParams::CkeckIsThisAnimPlaying(const platform::Animator& _animator,
                                          const std::string& _animationName) {
    return _animator.IsInState(_animationName);
}

}  // namespace game
