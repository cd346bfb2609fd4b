#pragma once

#include <vector>

#include "Song.h"

namespace soundgen {

// The game's three background tracks, named as the music player plays them.
std::vector<Song> AllSongs();

}  // namespace soundgen
