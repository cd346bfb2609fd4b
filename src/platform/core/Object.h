#pragma once

#include "platform/core/Handle.h"

namespace platform {

// Base of everything that can be destroyed and referred to by a weak handle: scene objects and
// components. Its world's handle pool gives it a handle when it joins the world; destroying it
// ends the handle, so every Ref to it reads as none while its memory is still there until the end
// of the frame. Objects are never copied; cloning goes through declared fields.
class Object : public Handled {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return alive_; }

  protected:
    Object() = default;

  private:
    friend class Lifecycle;
    void MarkDestroyed();

    bool alive_ = true;
};

}  // namespace platform
