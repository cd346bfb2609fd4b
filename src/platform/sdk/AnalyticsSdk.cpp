/*
 * Appends analytics events to a file as JSON, one object to a line. The two LogEvent overloads
 * differ in whether the value is written as a string or a number, and both hand their line to
 * Append, which opens the file afresh for each event.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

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
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // A failed write loses its event, but the next one tries to open the file again.
    if (!out && !reportedFailure_) {
        // Analytics never stops the game; say it once.
        reportedFailure_ = true;
        world_.log().EngineError("cannot write analytics events to " + file_.string() +
                                 "; they are dropped until it can be written");
    }
}

}  // namespace platform
