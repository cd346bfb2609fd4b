#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// Place, rotation and scale of a scene object, relative to its parent, and its place among its
// siblings. Every scene object has exactly one.
class Transform final : public ComponentClass<Transform, Component> {
  public:
    Transform() = default;

    // Hierarchy. Children are kept in sibling order; a root's siblings are the scene's roots.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Re-parents; with worldPositionStays the object keeps its place, rotation and scale in the
    // world, otherwise it keeps its local values. A parent of none makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // The direct child with this name; a path "A/B" walks down one name at a time.
    Transform* Find(std::string_view path) const;

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The scale in the world, as the product of the scales up the chain.
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    // Changes whenever the world matrix may have changed; lets caches (physics bodies, draw lists)
    // skip objects that did not move.
    std::uint64_t worldVersion() const;

  private:
    friend class SceneObject;
    friend class Scene;
    friend class World;
    friend class Lifecycle;

    std::vector<Transform*>& Siblings();
    void Detach();
    void AttachTo(Transform* parent, std::size_t index);
    void Invalidate();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable Matrix4x4 localToWorld_;
    mutable bool dirty_ = true;
    mutable std::uint64_t version_ = 0;
};

}  // namespace platform
