#pragma once

#include <vector>

#include "Noise.h"
#include "Song.h"

namespace soundgen {

// A note to be played: when, how long it is held, its pitch and how hard it is played (0 to 1).
struct NoteEvent {
    double start = 0;   // seconds
    double length = 0;  // seconds the note is held; plucked and struck notes ring on after it
    double freq = 440;  // Hz; ignored by the unpitched drums
    double velocity = 1;
};

// Plays notes on the synthesised instruments, adding them into a mono buffer. A note at full
// velocity peaks near 1, so that parts can be balanced by their levels alone.
class InstrumentPlayer {
  public:
    explicit InstrumentPlayer(int rate) : rate_(rate) {}

    void Play(Instrument instrument, const NoteEvent& note, std::vector<float>& out, Noise& noise) const;

  private:
    int rate_;
};

}  // namespace soundgen
