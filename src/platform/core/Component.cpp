/*
 * Holds what components share: the root type description, shortcuts to the owning object, and the
 * event subscriptions, whose tokens are kept in one set that ends on disabling and one that ends
 * on destruction.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

// The general template needs a Super, which the root class lacks. With no base set, walks up the
// type chain end here, and with no create function the type counts as abstract.
template <>
const ComponentType& TypeOf<Component>() {
    static const ComponentType type([] {
        ComponentType::Setup s;
        s.name = "Component";
        s.exact = [](Component& c) -> void* { return &c; };
        return s;
    }());
    return type;
}

Component::~Component() = default;

void Component::Keep(std::vector<Subscription>& set, Subscription token) {
    // Sweeps ended tokens only when the size is 8, 16, 32 and so on, before the new one is added.
    if (set.size() >= 8 && (set.size() & (set.size() - 1)) == 0)
        std::erase_if(set, [](const Subscription& s) { return !s.active(); });
    set.push_back(std::move(token));
}

Component::SubscriptionSets& Component::Subscriptions() {
    if (!subscriptions_) subscriptions_ = std::make_unique<SubscriptionSets>();
    return *subscriptions_;
}

void Component::EndEnabledSubscriptions() {
    if (!subscriptions_) return;
    // A handler removed here may be running right now; the tokens go after the list is detached.
    auto ending = std::move(subscriptions_->whileEnabled);
    subscriptions_->whileEnabled.clear();
}

void Component::EndAllSubscriptions() {
    if (!subscriptions_) return;
    EndEnabledSubscriptions();
    auto ending = std::move(subscriptions_->forLife);
    subscriptions_->forLife.clear();
}

Transform& Component::transform() const {
    // Needs the owner to be set, as do world() and name().
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

const std::string& Component::name() const {
    return owner_->name();
}

std::string ToString(const Component& component) {
    return component.name() + " (" + std::string(component.type().name()) + ")";
}

}  // namespace platform
