#pragma once

namespace game {

// The tag of a played sound, for queries and stops; the sound volume setting scales FX and VOICE,
// the music volume setting MUSIC (AudioController::GroupVolume).
enum class StreamGroup : int { FX = 0, VOICE = 1, MUSIC = 2 };

}  // namespace game
