#pragma once

#include "EffectLayer.h"
#include "Sound.h"

namespace soundgen {

// Renders an effect: every layer, added, freed of any DC offset, faded in and out over a few
// milliseconds so that the clip starts and ends on silence, and normalised to the common loudness.
class EffectSynth {
  public:
    static constexpr int kRate = 22050;
    static constexpr double kLoudnessDb = -16.0;  // loudness (LevelMeter) of every effect
    static constexpr double kFadeInSeconds = 0.002;
    static constexpr double kFadeOutSeconds = 0.03;

    static Sound Render(const EffectRecipe& recipe);
    // One layer alone, `frames` long, with a peak of `layer.gain`.
    static std::vector<double> RenderLayer(const EffectLayer& layer, std::size_t frames, std::uint64_t seed);
};

}  // namespace soundgen
