#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/ComponentType.h"
#include "platform/core/TypeName.h"

namespace platform {

class Component;

namespace detail {

// Filled in for behaviours by Behaviour.h; other components have no per-frame hooks.
template <class T>
struct TickHooksOf {
    static TickHooks Get() { return {}; }
};

template <class T>
ComponentType::Setup MakeTypeSetup();

}  // namespace detail

template <class T>
const ComponentType& TypeOf();

template <>
const ComponentType& TypeOf<Component>();

// Every component class derives through this template, which gives it its type description:
//
//     class MouseDrag : public ComponentClass<MouseDrag, Behaviour> {
//     public:
//         bool isDragEnabled = false;
//         static void DeclareFields(Fields<MouseDrag>& f) { f.Add("isDragEnabled",
//         &MouseDrag::isDragEnabled); }
//     };
template <class Self, class Base>
class ComponentClass : public Base {
  public:
    using Super = Base;
    using ComponentSelf = Self;  // lets lookups trust the registered class (see ComponentCast)
    using Base::Base;

    static const ComponentType& StaticType() { return TypeOf<Self>(); }
    const ComponentType& type() const override { return TypeOf<Self>(); }
};

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type(detail::MakeTypeSetup<T>());
    return type;
}

namespace detail {

template <class T>
ComponentType::Setup MakeTypeSetup() {
    ComponentType::Setup s;
    s.name = ShortTypeName(typeid(T));
    s.base = &TypeOf<typename T::Super>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        s.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    s.exact = [](Component& c) -> void* { return static_cast<T*>(&c); };
    if constexpr (requires(Fields<T> & f) { T::DeclareFields(f); }) {
        Fields<T> fields;
        T::DeclareFields(fields);
        s.ownFields = fields.list();
    }
    s.hooks = TickHooksOf<T>::Get();
    return s;
}

}  // namespace detail
}  // namespace platform
