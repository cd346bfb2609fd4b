/*
 * Releases an object's handle on MarkDestroyed, and again in the destructor.
 */
#include "platform/core/Object.h"

namespace platform {

Object::~Object() {
    HandlePool::Release(*this);
}

void Object::MarkDestroyed() {
    alive_ = false;
    HandlePool::Release(*this);
}

}  // namespace platform
