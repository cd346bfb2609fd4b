#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumNames.h"

namespace game {

// The game's own analytics component, made once at start-up and kept across scenes. Its three
// logging operations are called at the end of a level and after a purchase; they write a fixed
// line to the log and send nothing (the events themselves go straight to the SDK, see
// AnalyticsEvents.h).
class ManagerAnalytics : public platform::ComponentClass<ManagerAnalytics, platform::Behaviour> {
  public:
    enum class ParamType { Price = 0, TotalMoneyPerLevel = 1 };

    static inline platform::Ref<ManagerAnalytics> instance;

    static constexpr const char* kObjectName = "ManagerAnalytics";

    // Start-up, before the first scene loads.
    static void Preload();

    static void Log_level_up(const std::string& character, const std::string& level);
    static void Log_earn_virtual_currency(const std::string& value, const std::string& virtualCurrencyName);
    static void Log_spend_virtual_currency(const std::string& itemName, const std::string& value,
                                           const std::string& virtualCurrencyName);

    void Awake() override { instance = this; }
};

constexpr auto EnumMembers(ManagerAnalytics::ParamType) {
    using P = ManagerAnalytics::ParamType;
    return std::to_array<platform::EnumMember<P>>(
        {{"Price", P::Price}, {"TotalMoneyPerLevel", P::TotalMoneyPerLevel}});
}

}  // namespace game
