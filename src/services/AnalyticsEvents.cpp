/*
 * Forwards an event with its one parameter, text or integer, to the current world's analytics
 * service, which is looked up afresh on each call.
 */
#include "services/AnalyticsEvents.h"

#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace game::analytics {
namespace {

// Null also when there is no current world.
platform::AnalyticsSdk* Sdk() {
    platform::World* world = platform::World::Current();
    return world != nullptr ? world->TryGetService<platform::AnalyticsSdk>() : nullptr;
}

}  // namespace

void Send(std::string_view event, std::string_view parameter, std::string_view value) {
    if (auto* sdk = Sdk()) sdk->LogEvent(event, parameter, value);
}

void Send(std::string_view event, std::string_view parameter, std::int64_t value) {
    if (auto* sdk = Sdk()) sdk->LogEvent(event, parameter, value);
}

}  // namespace game::analytics
