#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Log;
class Scene;
class SceneObject;
class World;

// Writes object trees in the scene-file format that SceneBuilder reads: a whole scene, or one
// object tree as a template. Template instances are written expanded, as the objects they made.
// References to objects and components of the written tree become ids; references to parts of
// loaded templates name the template; resource fields are written as their resource paths. A
// value that cannot be written (a reference out of the tree, a resource not from the resource
// folder) is written as null with an error line.
class SceneWriter {
  public:
    explicit SceneWriter(World& world) : world_(world) {}

    std::string WriteScene(const Scene& scene) const;
    std::string WriteTemplate(const SceneObject& root) const;

    // Writes a file atomically: a temporary file beside it, flushed, then renamed over it. On
    // failure the old file stays as it was and an error line says why.
    static bool SaveText(const std::filesystem::path& file, std::string_view text, Log& log);

  private:
    World& world_;
};

}  // namespace platform
