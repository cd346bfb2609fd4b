#include "platform/storage/Template.h"

#include "platform/core/World.h"

namespace platform {

Template::Template(std::string path, SceneObject& root)
    : path_(std::move(path)), name_(root.name()), root_(root) {}

Template::~Template() {
    // Deferred: the last holder may let go while the frame is destroying other objects.
    if (SceneObject* r = root_.Get()) r->world().Destroy(*r);
}

}  // namespace platform
