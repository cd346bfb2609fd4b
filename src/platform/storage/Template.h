#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

// A template from the resource folder: an object tree kept in the resource folder's holder scene,
// which never goes live, so that none of its components ever wakes up. Clone it into the scene
// with World::Instantiate(*tmpl->root()). The tree goes when the last holder of the template lets
// go of it.
class Template {
  public:
    Template(std::string path, SceneObject& root);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The path in the resource folder, without extension ("Effects/2D_ItemDrop_01").
    const std::string& path() const { return path_; }
    // The name of the root object, which is also the name clones take before "(Clone)".
    const std::string& name() const { return name_; }
    // The root of the tree; none once the resource folder has shut down.
    SceneObject* root() const { return root_.Get(); }

    // A component on the root object, or none.
    template <class T>
    T* GetComponent() const {
        SceneObject* r = root();
        return r != nullptr ? r->GetComponent<T>() : nullptr;
    }

  private:
    std::string path_;
    std::string name_;
    Ref<SceneObject> root_;
};

}  // namespace platform
