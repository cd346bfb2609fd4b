#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"

namespace platform {

class Component;

// Which per-frame hooks a class overrides, so that the frame loop calls only those.
struct TickHooks {
    bool start = false;
    bool update = false;
    bool lateUpdate = false;
};

// What the engine knows of a component class: its name, its base, how to make one, and the fields
// set in the scene editor. Built once per class (see ComponentClass.h).
class ComponentType {
  public:
    struct Setup {
        std::string name;
        const ComponentType* base = nullptr;
        std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
        void* (*exact)(Component&) = nullptr;                // the object as its own class
        std::vector<FieldInfo> ownFields;
        TickHooks hooks;
    };

    explicit ComponentType(Setup setup) : s_(std::move(setup)) {}

    std::string_view name() const { return s_.name; }
    const ComponentType* base() const { return s_.base; }
    bool IsAbstract() const { return !s_.create; }
    bool IsA(const ComponentType& other) const;
    const TickHooks& hooks() const { return s_.hooks; }
    const std::vector<FieldInfo>& ownFields() const { return s_.ownFields; }

    // A new component of this class with its default field values; none for abstract classes.
    std::unique_ptr<Component> Create() const;

    // The declared field of this class or a base class with this name, and the object as the class
    // that declares it; none when no class in the chain declares it.
    struct FoundField {
        const FieldInfo* field = nullptr;
        void* object = nullptr;
    };
    FoundField FindField(Component& component, std::string_view fieldName) const;

    // Visits every declared field, base classes first, with the object as the declaring class.
    void ForEachField(Component& component, const std::function<void(const FieldInfo&, void*)>& visit) const;

    // Copies every declared field from one component of this class to another.
    void CopyFields(const Component& src, Component& dst, const RefMapper& mapper) const;

  private:
    Setup s_;
};

}  // namespace platform
