#include "platform/core/Object.h"

namespace platform {

Object::Object() : anchor_(std::make_shared<ObjectAnchor>()), anchorView_(anchor_) {}

Object::~Object() {
    anchor_->alive = false;
}

}  // namespace platform
