#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// What a grown-up is asked to pass the parental gate for.
enum class GateRequest : int { ParentsCorner = 0, RewardedVideo = 1 };

constexpr auto EnumMembers(GateRequest) {
    return std::to_array<platform::EnumMember<GateRequest>>(
        {{"ParentsCorner", GateRequest::ParentsCorner}, {"RewardedVideo", GateRequest::RewardedVideo}});
}

}  // namespace game
