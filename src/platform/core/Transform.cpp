/*
 * Keeps the parent and child links of the hierarchy and turns local position, rotation and scale
 * into world values. The local values are what is stored; the world matrix is a cache, marked
 * dirty when they or the parent change and rebuilt on the next read. World setters convert into
 * the parent's space and then use the local setters. Roots sit in their scene's list, so sibling
 * operations treat them like children.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ != nullptr ? parent_->children_ : sceneObject().scene().roots_;
}

// The list must be fetched while parent_ is still set, since Siblings chooses by it. Afterwards
// the transform is in no list until AttachTo runs.
void Transform::Detach() {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent, std::size_t index) {
    parent_ = parent;
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    World& world = sceneObject().world();
    // IsChildOf counts a transform as its own child, so this also rejects parenting to itself.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        world.log().EngineError("cannot put " + sceneObject().Path() + " under " +
                                parent->sceneObject().Path() + ": an object cannot be its own descendant");
        return;
    }
    if (parent != nullptr && &parent->sceneObject().scene() != &sceneObject().scene()) {
        world.log().EngineError("cannot put " + sceneObject().Path() + " under " +
                                parent->sceneObject().Path() + ": they belong to different scenes");
        return;
    }
    // Read before the links change, because these values depend on the old parents.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    AttachTo(parent, std::size_t(-1));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a zero parent scale leaves
        // the world value undivided.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    world.lifecycle().RefreshActive(sceneObject());
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The range is taken after the removal: moving A to 1 in A, B, C leaves B, C and gives B, A,
    // C. SetAsLastSibling passes one more than the last place and relies on the clamp.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Follows one name per level; an empty path returns this transform. Of children with the same name
// only the first is followed, even if just a later one has the rest of the path.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& kids = at->children_;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [&](Transform* c) { return c->sceneObject().name() == name; });
        if (it == kids.end()) return nullptr;
        at = *it;
    }
    return const_cast<Transform*>(at);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Invalidate();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.m[3], m.m[7], m.m[11]};
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent is brought up to date first, so cleaning a transform leaves no dirty ancestor
        // above it. Invalidate relies on this.
        localToWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        ++version_;
    }
    return localToWorld_;
}

std::uint64_t Transform::worldVersion() const {
    // Rebuilds first so that a pending change is counted; several changes between two reads add
    // only one.
    localToWorldMatrix();
    return version_;
}

void Transform::Invalidate() {
    // A dirty transform's descendants are dirty too, so the walk can stop at the first dirty one.
    if (dirty_) return;
    dirty_ = true;
    ++sceneObject().world().transformChanges_;
    for (Transform* c : children_)
        c->Invalidate();
}

}  // namespace platform
