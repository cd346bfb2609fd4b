#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/World.h"

namespace platform {

// The desktop stand-in of the mobile analytics SDK: every event, with its one parameter, is
// appended as a line of JSON to a file in the persistent data folder, so that a run's events can
// be read back and checked.
class AnalyticsSdk final : public WorldService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsSdk(World& world, std::filesystem::path file);

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value);

    const std::filesystem::path& file() const { return file_; }

  private:
    void Append(const std::string& line);

    World& world_;
    std::filesystem::path file_;
    bool reportedFailure_ = false;
};

}  // namespace platform
