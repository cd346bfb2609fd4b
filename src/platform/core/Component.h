#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ComponentClass.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;
class Transform;
class World;

// A part of a scene object. Its object owns it; everything else refers to it through Ref.
class Component : public Object {
  public:
    using ComponentSelf = Component;

    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    // The name of the object it belongs to.
    const std::string& name() const;

    static const ComponentType& StaticType() { return TypeOf<Component>(); }
    virtual const ComponentType& type() const { return TypeOf<Component>(); }

    // Components on the same object, and below and above it; see SceneObject.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Whether this component takes part in the lifecycle now (behaviours can be switched off).
    virtual bool enabledSelf() const { return true; }

    // Lifecycle hooks. Awake runs once, when the object is first active in the hierarchy, before
    // any OnEnable of the tree it arrived with; OnEnable and OnDisable follow the object's active
    // state and the component's enabled flag; OnDestroy runs once for a component that woke up.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Adds a handler of this component to an event until the component is disabled or destroyed:
    // "subscribe when enabled" in OnEnable is all a component writes, the engine removes it.
    // Handlers run in the order they were subscribed.
    //
    //     void DecorItem::OnEnable() { Subscribe(drag->OnTouchDown, this, &DecorItem::MouseDrag_OnTouchDown);
    //     }
    template <class Self, class U, class... Args>
    requires std::is_base_of_v<U, Self> && std::is_base_of_v<Component, Self>
    void Subscribe(Event<Args...>& event, Self* self, void (U::*handler)(Args...)) {
        Keep(Subscriptions().whileEnabled, event.Subscribe(self, handler));
    }
    // The same for a hook made once, when the component is created: it stays while the component is
    // disabled and goes when it is destroyed.
    template <class Self, class U, class... Args>
    requires std::is_base_of_v<U, Self> && std::is_base_of_v<Component, Self>
    void SubscribeForLife(Event<Args...>& event, Self* self, void (U::*handler)(Args...)) {
        Keep(Subscriptions().forLife, event.Subscribe(self, handler));
    }

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    friend class Lifecycle;

    // Keeps a token, first dropping those whose handler or event is already gone, so that a
    // long-lived component listening to short-lived objects does not pile them up.
    static void Keep(std::vector<Subscription>& set, Subscription token);
    void EndEnabledSubscriptions();
    void EndAllSubscriptions();

    // Made on the first subscription: most components never subscribe, and small ones tick faster.
    struct SubscriptionSets {
        std::vector<Subscription> whileEnabled;
        std::vector<Subscription> forLife;
    };
    SubscriptionSets& Subscriptions();
    std::unique_ptr<SubscriptionSets> subscriptions_;

    SceneObject* owner_ = nullptr;
    bool awake_ = false;       // Awake has run
    bool enableSent_ = false;  // OnEnable has run and OnDisable not yet
    bool destroying_ = false;  // OnDestroy has run or is running
};

// "Name (Class)": how a component is written in log lines.
std::string ToString(const Component& component);

namespace detail {
// A class whose objects report it as their type(): every class declared through ComponentClass.
// A class that derives from one without its own ComponentClass reports its base, so lookups of it
// fall back to dynamic_cast.
template <class T>
concept RegisteredComponentClass = requires {
    typename T::ComponentSelf;
}
&&std::is_same_v<typename T::ComponentSelf, T>;
}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_const_t<T>;
    if (component == nullptr) return nullptr;
    if constexpr (detail::RegisteredComponentClass<Plain>) {
        return component->type().IsA(Plain::StaticType()) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace platform

#include "platform/core/SceneObject.h"

namespace platform {

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace platform
