#pragma once

#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace game {

// Finds scene objects by name among everything loaded: the active scene (active and inactive
// objects) and the loaded templates. Meant for set-up steps, not frame ticks: every call walks
// all of them.
class Helpers {
  public:
    // The first object whose name is exactly `name`, or none.
    static platform::SceneObject* Find(std::string_view name);
    // The first component of the class on an object whose name is exactly `name`, or none.
    template <class T>
    static T* Find(std::string_view name) {
        T* found = nullptr;
        ForEachLoaded([&](platform::SceneObject& o) {
            if (o.name() == name) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every object whose name contains `name`, in the order they are walked.
    static std::vector<platform::SceneObject*> FindAll(std::string_view name);

    template <class List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }

  private:
    static void ForEachLoaded(const std::function<bool(platform::SceneObject&)>& visit);
};

}  // namespace game
