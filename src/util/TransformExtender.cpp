/*
 * Turns calls on a transform or scene object into work for the TransformItem component on that
 * object. Each call that takes an object first goes through ItemOf, which finds or adds the
 * component, and then hands its arguments to the matching item method. The routines, busy flags
 * and completion list live in the item, so nothing is remembered here between calls. The item
 * returned can be passed on to OnComplete, which has to follow MoveTo because MoveTo replaces the
 * completion list.
 */
#include "util/TransformExtender.h"

#include "platform/core/CallStack.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace game {

using platform::Transform;
using platform::Vector3;

// The first call for an object adds the component and later calls find that same one, which is why
// a new animation can replace the running one of its kind.
TransformItem* TransformExtender::ItemOf(Transform* _from) {
    if (_from == nullptr) {
        // The log belongs to the world, so with no current world a null transform gives null
        // without an error line.
        if (platform::World* world = platform::World::Current())
            world->log().Error(kMissingFromLine + platform::CallStack::Text(1));
        return nullptr;
    }
    platform::SceneObject& object = _from->sceneObject();
    if (auto* item = object.GetComponent<TransformItem>()) return item;
    return &object.AddComponent<TransformItem>();
}

TransformItem* TransformExtender::MoveTo(Transform* _from, Transform* _to, float _speed,
                                         MoveCompleted _onCompleted) {
    // The lambda may capture by reference because With runs it before returning. It runs only when
    // ItemOf gave an item, so _from is not null where it is dereferenced.
    return With(_from, [&](TransformItem& item) {
        item.MoveToCorrectPlace(*_from, _to, _speed, std::move(_onCompleted));
    });
}

TransformItem* TransformExtender::MoveTo(Transform* _from, Vector3 _to, float _speed,
                                         MoveCompleted _onCompleted) {
    return With(_from, [&](TransformItem& item) {
        item.MoveToCorrectPlace(*_from, _to, _speed, std::move(_onCompleted));
    });
}

TransformItem* TransformExtender::FallDown(Transform* _from, float _minDownValue, float _speed,
                                           MoveCompleted _onCompleted) {
    return With(_from, [&](TransformItem& item) {
        item.FallDown(*_from, _minDownValue, _speed, std::move(_onCompleted));
    });
}

// Takes no handler and leaves the completion list alone, so handlers kept from an earlier MoveTo
// run again when this move ends.
TransformItem* TransformExtender::GetOutOsScreenLeft(Transform* _from, float _speed) {
    return With(_from, [&](TransformItem& item) { item.GetOutOfScreenLeft(*_from, _speed); });
}

void TransformExtender::MoveTowardsTo(Transform* _from, Transform* _to, float _speed) {
    With(_from, [&](TransformItem& item) { item.MoveToCorrectPlaceTowards(*_from, _to, _speed); });
}

TransformItem* TransformExtender::RotateTo(Transform* _from, Transform* _to, float _speed) {
    return With(_from, [&](TransformItem& item) { item.Rotate(*_from, _to, _speed); });
}

TransformItem* TransformExtender::RotateTo(Transform* _from, Vector3 _to, float _speed) {
    return With(_from, [&](TransformItem& item) { item.Rotate(*_from, _to, _speed); });
}

TransformItem* TransformExtender::RotateTo(Transform* _from, float _toZ, float _speed) {
    TransformItem* item = ItemOf(_from);
    if (item == nullptr) return nullptr;
    // The x and y angles are read once, after the null check, and become part of a fixed goal. If
    // something else turns the object about x or y meanwhile, the rotation pulls it back to these
    // values.
    const Vector3 now = _from->eulerAngles();
    item->Rotate(*_from, Vector3{platform::Mathf::Repeat360(now.x), platform::Mathf::Repeat360(now.y), _toZ},
                 _speed);
    return item;
}

TransformItem* TransformExtender::Scale(Transform* _from, Vector3 _to, float _speed) {
    return With(_from, [&](TransformItem& item) { item.Scale(*_from, _to, _speed); });
}

TransformItem* TransformExtender::Scale(Transform* _from, Transform* _to, float _speed) {
    return With(_from, [&](TransformItem& item) { item.Scale(*_from, _to, _speed); });
}

TransformItem* TransformExtender::LerpColor(Transform* _from, float _colorTarget_a, float _speed) {
    return With(_from, [&](TransformItem& item) { item.LerpColor(*_from, _colorTarget_a, _speed); });
}

TransformItem* TransformExtender::LerpColor(Transform* _from, platform::Color _col, float _speed) {
    return With(_from, [&](TransformItem& item) { item.LerpColor(*_from, _col, _speed); });
}

TransformItem* TransformExtender::LerpColor(platform::SceneObject* _from, float _colorTarget_a,
                                            float _speed) {
    // A null object is passed on as a null transform, so the error line and the null result come
    // from ItemOf.
    return LerpColor(_from != nullptr ? &_from->transform() : nullptr, _colorTarget_a, _speed);
}

TransformItem* TransformExtender::LerpColorUI(platform::SceneObject* _from, float _colorTarget_a,
                                              float _speed) {
    Transform* from = _from != nullptr ? &_from->transform() : nullptr;
    TransformItem* item = ItemOf(from);
    // An item exists only if ItemOf was given a transform, so from is not null here.
    if (item != nullptr) item->LerpColorUI(*from, _colorTarget_a, _speed);
    return item;
}

void TransformExtender::SetColor(Transform* _from, float _colorTarget_a, float _speed) {
    With(_from, [&](TransformItem& item) { item.SetColor(*_from, _colorTarget_a, _speed); });
}

void TransformExtender::SetColorUI(Transform* _from, float _colorTarget_a, float _speed) {
    With(_from, [&](TransformItem& item) { item.SetColorUI(*_from, _colorTarget_a, _speed); });
}

// Asking has a side effect: an object without a TransformItem gets one, whose flag starts out
// false. A null transform logs the error line and answers false.
bool TransformExtender::IsInMoveNow(Transform* _from) {
    const TransformItem* item = ItemOf(_from);
    return item != nullptr && item->isInMoveNow;
}

bool TransformExtender::IsInRotateNow(Transform* _from) {
    const TransformItem* item = ItemOf(_from);
    return item != nullptr && item->isInRotateNow;
}

bool TransformExtender::IsInScaleNow(Transform* _from) {
    const TransformItem* item = ItemOf(_from);
    return item != nullptr && item->isInScaleNow;
}

TransformItem* TransformExtender::GetTI(Transform* _from, Vector3, float, MoveCompleted) {
    return ItemOf(_from);
}

TransformItem* TransformExtender::OnComplete(TransformItem* _ti, MoveCompleted _onCompleted) {
    // Null passes through, so a chain begun on a missing object ends here without a second error
    // line.
    if (_ti == nullptr) return nullptr;
    // Appends, so handlers run in the order added: MoveTo with f, then OnComplete with g, runs f
    // and then g. The wrapper tests the handler when it is called, because calling an empty
    // std::function throws. A fall can complete in its very first step, so a handler for it is in
    // time for certain only when passed to FallDown.
    _ti->OnMoveCompleted.push_back([_onCompleted = std::move(_onCompleted)](TransformItem& item) {
        if (_onCompleted) _onCompleted(item);
    });
    return _ti;
}

}  // namespace game
