#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentClass.h"

namespace platform {

// The component classes that scene files may name, by class name.
class ComponentRegistry {
  public:
    ComponentRegistry();

    template <class T>
    void Register() {
        Add(TypeOf<T>());
    }
    void Add(const ComponentType& type);
    // The class of this name, or none.
    const ComponentType* Find(std::string_view name) const;
    std::vector<const ComponentType*> types() const;

  private:
    std::map<std::string, const ComponentType*, std::less<>> byName_;
};

}  // namespace platform
