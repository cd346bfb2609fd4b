/*
 * Creates the lasting analytics component and writes one fixed log line for each of its
 * operations, ignoring their arguments.
 */
#include "services/ManagerAnalytics.h"

#include "platform/core/World.h"

namespace game {
namespace {

// Without a current world the line is dropped, so the operations may be called at any time;
// Preload does need a world.
void Line(const char* text) {
    if (platform::World* world = platform::World::Current()) world->log().Info(text);
}

}  // namespace

// Call it once: another call makes another object, and the instance becomes whichever woke last.
void ManagerAnalytics::Preload() {
    platform::SceneObject& o = platform::World::Current()->CreateObject(kObjectName);
    o.AddComponent<ManagerAnalytics>();
    o.SetSurvivesSceneChanges(true);
}

void ManagerAnalytics::Log_level_up(const std::string& /*character*/, const std::string& /*level*/) {
    Line("<color=black>Log_level_up</color>");
}

void ManagerAnalytics::Log_earn_virtual_currency(const std::string& /*value*/,
                                                 const std::string& /*virtualCurrencyName*/) {
    Line("<color=black>Log_earn_virtual_currency</color>");
}

void ManagerAnalytics::Log_spend_virtual_currency(const std::string& /*itemName*/,
                                                  const std::string& /*value*/,
                                                  const std::string& /*virtualCurrencyName*/) {
    Line("<color=black>Log_spend_virtual_currency</color>");
}

}  // namespace game
