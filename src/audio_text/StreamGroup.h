#pragma once

namespace game {

// The tag of a played sound, for queries and stops; it sets no volume of its own.
enum class StreamGroup : int { FX = 0, VOICE = 1, MUSIC = 2 };

}  // namespace game
