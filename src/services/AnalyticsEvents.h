#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The game's whole analytics vocabulary: every event carries exactly one parameter. The names are
// the analytics SDK's standard ones and reach it exactly as written here.
namespace analytics {

// A dressing scene starts: the scene's name.
inline constexpr const char* kJoinGroup = "join_group";
inline constexpr const char* kLevelStart = "level_start";
// The level number just stored, as a number.
inline constexpr const char* kLevelUp = "level_up";
inline constexpr const char* kScore = "score";
// An item bought with coins (its name, "__", its price), and the steps of a rewarded advertisement.
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kAdSource = "ad_source";
inline constexpr const char* kRewardVideoShow = "rewardVideo.Show";
inline constexpr const char* kRewardVideoOnReward = "rewardVideo.OnReward";

// Sends one event straight to the analytics SDK of the running game; nothing without one.
void Send(std::string_view event, std::string_view parameter, std::string_view value);
void Send(std::string_view event, std::string_view parameter, std::int64_t value);

}  // namespace analytics
}  // namespace game
