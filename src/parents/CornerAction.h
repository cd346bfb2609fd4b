#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// What a button of the parents' corner does.
enum class CornerAction : int {
    CalmMode = 0,        // turns calm mode on or off
    AskBeforeVideo = 1,  // turns the gate before rewarded videos on or off
    SoundDown = 2,
    SoundUp = 3,
    MusicDown = 4,
    MusicUp = 5,
    Language = 6,  // chooses the button's language
    Reset = 7,     // asks whether to reset the progress
    ResetYes = 8,  // yes to the question asked: the first yes asks again, the second resets
    ResetNo = 9,
};

constexpr auto EnumMembers(CornerAction) {
    return std::to_array<platform::EnumMember<CornerAction>>(
        {{"CalmMode", CornerAction::CalmMode},
         {"AskBeforeVideo", CornerAction::AskBeforeVideo},
         {"SoundDown", CornerAction::SoundDown},
         {"SoundUp", CornerAction::SoundUp},
         {"MusicDown", CornerAction::MusicDown},
         {"MusicUp", CornerAction::MusicUp},
         {"Language", CornerAction::Language},
         {"Reset", CornerAction::Reset},
         {"ResetYes", CornerAction::ResetYes},
         {"ResetNo", CornerAction::ResetNo}});
}

}  // namespace game
