#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldJson.h"

namespace platform {

// A scene file ({"objects": [...]}) or a template file ({"object": {...}}) read and parsed, but
// not built: the part of loading that needs no world, so it may run on any thread. A document
// that failed to read holds the one error line that says where and why.
class SceneDocument {
  public:
    enum class Kind { Scene, Template };

    // The deepest nesting of objects a file may hold: every step over a hierarchy walks it, so a
    // file nested deeper is refused as a whole.
    static constexpr std::size_t kMaxDepth = 256;

    SceneDocument();
    ~SceneDocument();
    SceneDocument(SceneDocument&&) noexcept;
    SceneDocument& operator=(SceneDocument&&) noexcept;

    static SceneDocument Read(const std::filesystem::path& file, Kind kind);
    // `label` names the text in messages (usually its file).
    static SceneDocument Parse(std::string_view text, std::string label, Kind kind);
    // A document that could not be read, with the line that says why.
    static SceneDocument Failure(std::string label, Kind kind, std::string error);

    bool ok() const { return error_.empty(); }
    // "<file>:<line>:<column>: <what is wrong>; <what to do>", or empty.
    const std::string& error() const { return error_; }
    const std::string& label() const { return label_; }
    Kind kind() const { return kind_; }
    // The whole document; only for a document that is ok.
    const Json& root() const { return *root_; }
    // The object nodes at the top: the scene's roots, or the template's one root.
    std::vector<const Json*> topNodes() const;

    // Roughly how many steps building takes (objects, components, overrides), for progress.
    std::size_t workUnits() const { return workUnits_; }
    // The paths of the templates that instances in the file name, each once, in file order.
    std::vector<std::string> TemplatePaths() const;

  private:
    std::string label_;
    Kind kind_ = Kind::Scene;
    std::string error_;
    std::unique_ptr<Json> root_;
    std::size_t workUnits_ = 0;
};

}  // namespace platform
