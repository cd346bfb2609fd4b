#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/SceneDocument.h"

namespace platform {

class Resources;
class Scene;
class SceneObject;
class World;

// Builds what a scene or template document describes into a scene that is not live: first every
// object (with its components, template instances and their overrides), then, once every object
// of the file exists, the component fields, so that references may point anywhere in the file.
// The work can be spread over frames. Faults in the content (unknown component types or fields,
// values that do not fit, references to nothing) give one error line each, naming the file, the
// object path and the name at fault, and the rest is built.
class SceneBuilder {
  public:
    SceneBuilder(World& world, Resources& resources, Scene& into,
                 std::shared_ptr<const SceneDocument> document);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Does up to `budget` steps of work; true once everything is built.
    bool Advance(std::size_t budget);
    void BuildAll();
    bool done() const;
    // The share of the work done so far, from 0 to 1.
    float fraction() const;

    // The objects made at the top of the file, in file order.
    std::vector<SceneObject*> roots() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
