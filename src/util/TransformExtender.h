#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "util/TransformItem.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

// The class-wide entry to object motion: each call finds the TransformItem on the object (adding
// one when there is none), starts the animation on it and gives the item back. A missing object
// gives the error line "_from == null" with the call stack, and nothing starts.
class TransformExtender {
  public:
    using MoveCompleted = TransformItem::MoveCompleted;

    static constexpr const char* kMissingFromLine = "_from == null\n";

    static TransformItem* MoveTo(platform::Transform* _from, platform::Transform* _to, float _speed,
                                 MoveCompleted _onCompleted = {});
    static TransformItem* MoveTo(platform::Transform* _from, platform::Vector3 _to, float _speed,
                                 MoveCompleted _onCompleted = {});
    static TransformItem* FallDown(platform::Transform* _from, float _minDownValue, float _speed,
                                   MoveCompleted _onCompleted = {});
    static TransformItem* GetOutOsScreenLeft(platform::Transform* _from, float _speed);
    static void MoveTowardsTo(platform::Transform* _from, platform::Transform* _to, float _speed);

    static TransformItem* RotateTo(platform::Transform* _from, platform::Transform* _to, float _speed);
    // Toward angles in degrees about x, y and z.
    static TransformItem* RotateTo(platform::Transform* _from, platform::Vector3 _to, float _speed);
    // Toward an angle about z, keeping the angles about x and y.
    static TransformItem* RotateTo(platform::Transform* _from, float _toZ, float _speed);
    static TransformItem* Scale(platform::Transform* _from, platform::Vector3 _to, float _speed);
    static TransformItem* Scale(platform::Transform* _from, platform::Transform* _to, float _speed);

    static TransformItem* LerpColor(platform::Transform* _from, float _colorTarget_a, float _speed);
    static TransformItem* LerpColor(platform::Transform* _from, platform::Color _col, float _speed);
    static TransformItem* LerpColor(platform::SceneObject* _from, float _colorTarget_a, float _speed);
    static TransformItem* LerpColorUI(platform::SceneObject* _from, float _colorTarget_a, float _speed);
    static void SetColor(platform::Transform* _from, float _colorTarget_a, float _speed);
    static void SetColorUI(platform::Transform* _from, float _colorTarget_a, float _speed);

    static bool IsInMoveNow(platform::Transform* _from);
    static bool IsInRotateNow(platform::Transform* _from);
    static bool IsInScaleNow(platform::Transform* _from);

    // The item alone; the other arguments are not used.
    static TransformItem* GetTI(platform::Transform* _from, platform::Vector3 _to = {}, float _speed = 0,
                                MoveCompleted _onCompleted = {});
    // Adds a handler to the item's completion list (moves only raise it).
    static TransformItem* OnComplete(TransformItem* _ti, MoveCompleted _onCompleted);

  private:
    // The item on the object, added when missing; none, with the error line, without an object.
    static TransformItem* ItemOf(platform::Transform* _from);
    // Starts something on the item of the object, when there is one; gives the item back.
    template <class Start>
    static TransformItem* With(platform::Transform* _from, Start start) {
        TransformItem* item = ItemOf(_from);
        if (item != nullptr) start(*item);
        return item;
    }
};

}  // namespace game
