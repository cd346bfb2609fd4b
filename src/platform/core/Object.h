#pragma once

#include <memory>

namespace platform {

// Shared between an engine object and every handle to it. The object clears `alive` when it is
// destroyed, so handles that outlive it read as none without ever touching freed memory.
struct ObjectAnchor {
    bool alive = true;
};

// Base of everything that can be destroyed and referred to by a weak handle: scene objects and
// components. Objects are never copied; cloning goes through declared fields.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return anchor_->alive; }
    const std::shared_ptr<const ObjectAnchor>& anchor() const { return anchorView_; }

  protected:
    Object();

  private:
    friend class Lifecycle;
    void MarkDestroyed() { anchor_->alive = false; }

    std::shared_ptr<ObjectAnchor> anchor_;
    std::shared_ptr<const ObjectAnchor> anchorView_;
};

}  // namespace platform
