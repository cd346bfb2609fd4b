#include "platform/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "platform/storage/DurableFile.h"

namespace platform {

AnalyticsSdk::AnalyticsSdk(World& world, std::filesystem::path file)
    : world_(world), file_(std::move(file)) {}

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    nlohmann::ordered_json line{{"event", name}, {"params", {{parameter, value}}}};
    // An indent of -1 keeps the object on one line, and the replace handler puts U+FFFD for
    // invalid UTF-8, where the default handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    nlohmann::ordered_json line{{"event", name}, {"params", {{parameter, value}}}};
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsSdk::Append(const std::string& line) {
    // Only a regular file of bounded size is appended to: a FIFO in its place would hold the game.
    const std::string error = DurableFile::Append(file_, line + "\n");
    if (!error.empty() && !reportedFailure_) {
        // Analytics never stops the game; say it once.
        reportedFailure_ = true;
        world_.log().EngineError("cannot write analytics events to " + file_.string() + " (" + error +
                                 "); they are dropped until it can be written");
    }
}

}  // namespace platform
