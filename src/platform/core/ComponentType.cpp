/*
 * Answers questions about a component class by walking its chain of base descriptions, each of
 * which holds only the fields its own class declares.
 */
#include "platform/core/ComponentType.h"

#include "platform/core/Component.h"

namespace platform {

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* t = this; t != nullptr; t = t->base()) {
        // Types are compared by address, not by name, which relies on one description per class.
        if (t == &other) return true;
    }
    return false;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return s_.create ? s_.create() : nullptr;
}

void ComponentType::ForEachField(Component& component,
                                 const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (s_.base != nullptr) s_.base->ForEachField(component, visit);
    if (s_.ownFields.empty()) return;
    // Field access works on an untyped pointer, so the object must first be cast to the class that
    // declares the fields.
    void* self = s_.exact(component);
    for (const FieldInfo& f : s_.ownFields)
        visit(f, self);
}

ComponentType::FoundField ComponentType::FindField(Component& component, std::string_view fieldName) const {
    // The search starts at the most derived class, so its field hides a base field of the same
    // name.
    for (const ComponentType* t = this; t != nullptr; t = t->base()) {
        for (const FieldInfo& f : t->s_.ownFields) {
            if (f.name == fieldName) return {&f, t->s_.exact(component)};
        }
    }
    return {};
}

void ComponentType::CopyFields(const Component& src, Component& dst, const RefMapper& mapper) const {
    // Base fields are copied first, each level using its own cast.
    if (s_.base != nullptr) s_.base->CopyFields(src, dst, mapper);
    if (s_.ownFields.empty()) return;
    // Copying reads the source only; the exact-class cast is shared with writing.
    void* from = s_.exact(const_cast<Component&>(src));
    void* to = s_.exact(dst);
    for (const FieldInfo& f : s_.ownFields)
        f.access->Copy(from, to, mapper);
}

}  // namespace platform
