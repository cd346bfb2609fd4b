#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "util/GameHard.h"

namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

// A class-wide toolbox. Its centre is a full-screen black overlay that fades in (before an
// interstitial or a scene change, say) and out again; beside it, step routines that move, turn,
// scale and fade any object without a component of its own, draw-order helpers and a few small
// utilities. The routines are handed to the caller, which runs them (StartCoroutine) and may
// wait for them; each takes its first step at once and one more at the end of every frame, and
// ends by itself once the object it works on is gone.
class StaticParams {
  public:
    static inline GameHard currentGameHard = GameHard::hard;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    static inline float lastInterstitalShowTime = 0.0f;

    static constexpr const char* kCanvasName = "CanvasFade";
    static constexpr const char* kFadeName = "AutoFade";
    static constexpr const char* kFireworksPath = "Effects/EffectsFireworks";
    static constexpr const char* kNoColorsLine = "!!!!!!!!!!!!!!!! No Colors To Lerp";
    // Overlay alpha, in 0..255 units, gained or lost per second.
    static constexpr float kFadeUnitsPerSecond = 220.0f;
    static constexpr int kFadeSortingOrder = 10000;
    static constexpr float kFadeSize = 10000.0f;

    // The overlay: a new one fading in from almost clear to black, then hidden.
    static platform::Routine AutoFadeOn();
    // A new one, black at once, fading out, then hidden.
    static platform::Routine AutoFadeOff();
    // Fades in, then shows an interstitial when asked, hides the overlay and loads the scene.
    static platform::Routine AutoFade(std::string _scene, bool needAds);
    // Fades out the overlay that is already loaded ("AutoFade"); nothing when there is none.
    static platform::Routine AutoFade();

    static platform::Routine MoveToCorrectPlace(platform::Transform& _from, platform::Transform& _to);
    static platform::Routine MoveToCorrectPlace(platform::Transform& _from, platform::Transform& _to,
                                                float _speed);
    static platform::Routine MoveToCorrectPlace(platform::Transform& _from, platform::Vector3 _to,
                                                float _speed);
    static platform::Routine MoveToCorrectPlaceTowards(platform::Transform& _from, platform::Transform& _to,
                                                       float _speed);
    static platform::Routine Rotate(platform::Transform& _from, platform::Transform& _to);
    static platform::Routine Rotate(platform::Transform& _from, platform::Transform& _to, float _speed);
    static platform::Routine Rotate(platform::Transform& _from, platform::Quaternion _to, float _speed);
    static platform::Routine Rotate(platform::Transform& _from, platform::Vector3 _to, float _speed);
    // Toward another object's scale; it never ends by itself.
    static platform::Routine Scale(platform::Transform& _from, platform::Transform& _to);
    static platform::Routine Scale(platform::Transform& _from, platform::Vector3 _to);
    static platform::Routine Scale(platform::Transform& _from, platform::Vector3 _to, float _speed);
    // A pulse out to 1.2 times the scale and back.
    static platform::Routine AnimScale(platform::Transform& _tr);

    // Alpha fades of the sprites below an object (inactive ones too). The first two end silently
    // when there is nothing to fade; the others say so.
    static platform::Routine LerpColor(platform::SceneObject& _go, float _colorTarget_a);
    static platform::Routine LerpColor(platform::SceneObject& _go, int _colorTarget_a, float _speed);
    static platform::Routine LerpColor(platform::SceneObject& _go, float _colorTarget_a, float _speed);
    // The UI images and then the texts below an object; an image named in `_list_Exclude` follows
    // only while the running alpha is below its value.
    static platform::Routine LerpColorUI(platform::SceneObject& _go, float _colorTarget_a, float _speed);
    static platform::Routine LerpColorUI(platform::SceneObject& _go, float _colorTarget_a, float _speed,
                                         std::map<std::string, float> _list_Exclude);
    // The whole colour of every sprite, until the first one has it.
    static platform::Routine LerpColor(platform::SceneObject& _go, platform::Color _col, float _speed);

    // Every UI image, sprite and UI text below the object (inactive ones too) at once.
    static void SetColor(platform::SceneObject& _go, float _colorTarget_a);
    static void SetColor(platform::SceneObject& _go, platform::Color _targetCol);
    static void SetLayer(const std::string& _ObjName, const std::string& _LayerName);
    static void SetLayer(platform::Transform* _Obj, const std::string& _LayerName);
    static void SetOrderInLayer(const std::string& _ObjName, int _sortingorder);
    static void SetOrderInLayer(platform::Transform* _Obj, int _sortingorder);

    // 0 to _max - 1 in random order, from a generator of its own seeded by the clock.
    static std::vector<int> GenerateRandomMas(int _max);
    // A copy of the fireworks template in front of the main camera, at the middle of the screen.
    static void PushEffectFireworks();
    static int GetNumberFromName(const std::string& itemName);
    // The local date and time as text fit for a file name.
    static std::string GetDateFormatted();
    // In the frame the primary pointer button goes down: whether the collider under it belongs
    // to an object of that name; and that collider's transform.
    static bool InputMethod(const std::string& _nameForCompare);
    static platform::Transform* InputMethod();
    static bool CkeckIsThisAnimPlaying(const platform::Animator& _animator,
                                       const std::string& _animationName);

  private:
    static platform::SceneObject& CreateFadeCanvas();
    // A new overlay under a new canvas: the fade image, shown.
    static platform::SceneObject& CreateFade();
    static platform::Routine IeFadeTo(platform::Ref<platform::SceneObject> fade, float alpha, float target);
    static platform::Routine IeEaseTo(platform::Ref<platform::Transform> from,
                                      platform::Ref<platform::Transform> to, platform::Vector3 point,
                                      float speed);
    static platform::Routine IeRotate(platform::Ref<platform::Transform> from,
                                      platform::Ref<platform::Transform> to, platform::Quaternion rotation,
                                      float speed);
    static platform::Routine IeScale(platform::Ref<platform::Transform> from,
                                     platform::Ref<platform::Transform> to, platform::Vector3 scale,
                                     float speed, bool endsNearTarget);
    enum class WhenEmpty { Silent, Report };
    static platform::Routine IeLerpSpritesAlpha(platform::Ref<platform::SceneObject> go, float target,
                                                float speed, WhenEmpty whenEmpty);
};

}  // namespace game
