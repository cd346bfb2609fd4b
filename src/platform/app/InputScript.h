#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/InputScriptStep.h"

namespace platform {

class Log;

// A parsed input script: timed pointer and key steps that drive a world as a player would. The
// format is documented in docs/input-scripts.md.
class InputScript {
  public:
    // Parses a script; on any bad line, logs one error line per fault ("file:line: what was
    // expected") and gives none, so that a broken script never runs half-way.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& fileName, Log& log);
    static std::optional<InputScript> Load(const std::filesystem::path& file, Log& log);

    const std::string& fileName() const { return fileName_; }
    const std::vector<InputScriptStep>& steps() const { return steps_; }

  private:
    std::string fileName_;
    std::vector<InputScriptStep> steps_;
};

}  // namespace platform
