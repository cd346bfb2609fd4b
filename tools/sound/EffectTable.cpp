#include "EffectTable.h"

#include <array>
#include <cmath>
#include <string>

#include "audio_text/SoundNames.h"

namespace soundgen {
namespace {

using W = Wave;

// One row per layer: the rows are easier to compare kept on one line each.
// clang-format off

// Thirteen coins climb a major pentatonic scale from C5 to E7: every hit sounds like a coin,
// and no two coins sound the same.
constexpr std::array<double, 13> kCoinPitches = {523.25,  587.33,  659.26,  783.99,  880.00,
                                                 1046.50, 1174.66, 1318.51, 1567.98, 1760.00,
                                                 2093.00, 2349.32, 2637.02};

// A coin: a short grace note a fifth below, then the bright ring, with an octave glint on top that
// fades first. Higher coins ring a little shorter, as small bells do.
EffectRecipe Coin(int number) {
    const double pitch = kCoinPitches[static_cast<std::size_t>(number - 1)];
    const double ring = 0.18 - 0.005 * (number - 1);
    return {game::sound_names::FamilyMember(game::sound_names::kCoin, number),
            0.75,
            {
                {.wave = W::Chime, .start = 0.0, .length = 0.09, .freq = pitch * 2.0 / 3.0, .attack = 0.002, .decay = 0.035, .gain = 0.55},
                {.wave = W::Chime, .start = 0.055, .length = 0.695, .freq = pitch, .attack = 0.002, .decay = ring, .gain = 1.0},
                {.wave = W::Sine, .start = 0.055, .length = 0.3, .freq = pitch * 2.0, .attack = 0.001, .decay = 0.06, .gain = 0.3},
            },
            static_cast<std::uint64_t>(100 + number)};
}

// A falling piece: a soft downward slide and a small landing plop. The three differ in pitch and
// speed so that a long fall does not repeat itself.
EffectRecipe Fall(int index, double from, double slide) {
    return {game::sound_names::FamilyMember(game::sound_names::kBoardFall, index),
            0.42,
            {
                {.wave = W::Sine, .start = 0.0, .length = 0.34, .freq = from, .freqEnd = from / 2.0, .glide = slide, .attack = 0.03, .decay = 0.1, .gain = 1.0},
                {.wave = W::Triangle, .start = 0.0, .length = 0.3, .freq = from * 2.0, .freqEnd = from, .glide = slide, .attack = 0.03, .decay = 0.07, .gain = 0.12},
                {.wave = W::Marimba, .start = slide, .length = 0.42 - slide, .freq = from / 2.0, .attack = 0.002, .decay = 0.035, .gain = 0.5},
            },
            static_cast<std::uint64_t>(200 + index)};
}

std::vector<EffectRecipe> SingleEffects() {
    return {
        // A soft, rounded click: a short wooden tock with a faint tick on top.
        {std::string(game::sound_names::kButtonClick),
         0.12,
         {
             {.wave = W::Sine, .length = 0.11, .freq = 1400, .freqEnd = 1050, .glide = 0.02, .attack = 0.001, .decay = 0.012, .gain = 1.0},
             {.wave = W::Sine, .length = 0.11, .freq = 520, .freqEnd = 470, .glide = 0.03, .attack = 0.001, .decay = 0.022, .gain = 0.6},
             {.wave = W::Noise, .length = 0.02, .freq = 3200, .attack = 0.0005, .decay = 0.003, .gain = 0.25, .q = 1.5},
         },
         1},
        // An airy whoosh that swells and rises, as a panel slides in.
        {std::string(game::sound_names::kPanelAppear),
         0.45,
         {
             {.wave = W::Noise, .length = 0.45, .freq = 500, .freqEnd = 2400, .glide = 0.3, .attack = 0.2, .decay = 0.06, .gain = 1.0, .q = 1.4},
             {.wave = W::Noise, .length = 0.45, .freq = 900, .freqEnd = 3000, .glide = 0.3, .attack = 0.2, .decay = 0.05, .gain = 0.3, .q = 3.0},
             {.wave = W::Sine, .length = 0.4, .freq = 330, .freqEnd = 660, .glide = 0.25, .attack = 0.15, .decay = 0.06, .gain = 0.12},
         },
         11},
        // A bouncy pop upward: something lifted off the panel.
        {std::string(game::sound_names::kDragStart),
         0.2,
         {
             {.wave = W::Sine, .length = 0.2, .freq = 280, .freqEnd = 880, .glide = 0.045, .attack = 0.002, .decay = 0.038, .gain = 1.0},
             {.wave = W::Triangle, .length = 0.12, .freq = 560, .freqEnd = 1760, .glide = 0.045, .attack = 0.002, .decay = 0.03, .gain = 0.15},
         },
         21},
        // A happy sparkle: a quick rising C major arpeggio of bells over a glittering shimmer.
        {std::string(game::sound_names::kWear),
         0.75,
         {
             {.wave = W::Chime, .start = 0.00, .length = 0.5, .freq = 1046.50, .decay = 0.12, .gain = 0.8},
             {.wave = W::Chime, .start = 0.06, .length = 0.5, .freq = 1318.51, .decay = 0.12, .gain = 0.8},
             {.wave = W::Chime, .start = 0.12, .length = 0.5, .freq = 1567.98, .decay = 0.13, .gain = 0.85},
             {.wave = W::Chime, .start = 0.18, .length = 0.57, .freq = 2093.00, .decay = 0.15, .gain = 0.9},
             {.wave = W::Noise, .start = 0.05, .length = 0.6, .freq = 6000, .attack = 0.1, .decay = 0.12, .gain = 0.12, .q = 4.0, .tremoloHz = 23, .tremoloDepth = 0.8},
         },
         31},
        // Coins poured into a purse: a handful of clinks, a soft cloth thump, then a bright "ding-ding".
        {std::string(game::sound_names::kPurchase),
         0.8,
         {
             {.wave = W::Chime, .start = 0.00, .length = 0.12, .freq = 2950, .decay = 0.03, .gain = 0.5},
             {.wave = W::Chime, .start = 0.045, .length = 0.12, .freq = 3400, .decay = 0.03, .gain = 0.45},
             {.wave = W::Chime, .start = 0.085, .length = 0.12, .freq = 2700, .decay = 0.03, .gain = 0.5},
             {.wave = W::Chime, .start = 0.13, .length = 0.12, .freq = 3150, .decay = 0.03, .gain = 0.4},
             {.wave = W::Chime, .start = 0.17, .length = 0.12, .freq = 3600, .decay = 0.03, .gain = 0.35},
             {.wave = W::Noise, .start = 0.22, .length = 0.1, .freq = 260, .attack = 0.004, .decay = 0.03, .gain = 0.5, .q = 0.8},
             {.wave = W::Sine, .start = 0.22, .length = 0.1, .freq = 150, .freqEnd = 90, .glide = 0.06, .attack = 0.003, .decay = 0.03, .gain = 0.5},
             {.wave = W::Chime, .start = 0.30, .length = 0.2, .freq = 1567.98, .decay = 0.07, .gain = 0.8},
             {.wave = W::Chime, .start = 0.40, .length = 0.4, .freq = 2093.00, .decay = 0.1, .gain = 0.9},
         },
         41},
        // A match-3 piece picked: a light marimba "plip".
        {std::string(game::sound_names::kBoardPick),
         0.2,
         {
             {.wave = W::Marimba, .length = 0.2, .freq = 880, .freqEnd = 990, .glide = 0.02, .attack = 0.001, .decay = 0.035, .gain = 1.0},
             {.wave = W::Sine, .length = 0.06, .freq = 1760, .attack = 0.001, .decay = 0.012, .gain = 0.2},
         },
         51},
        // Pieces bursting: a round "whop" that drops in pitch, with a puff of air.
        {std::string(game::sound_names::kBoardWhop),
         0.32,
         {
             {.wave = W::Sine, .length = 0.3, .freq = 320, .freqEnd = 95, .glide = 0.14, .attack = 0.004, .decay = 0.09, .gain = 1.0},
             {.wave = W::Triangle, .length = 0.2, .freq = 640, .freqEnd = 190, .glide = 0.12, .attack = 0.004, .decay = 0.05, .gain = 0.12},
             {.wave = W::Noise, .length = 0.22, .freq = 1400, .freqEnd = 300, .glide = 0.15, .attack = 0.003, .decay = 0.05, .gain = 0.35, .q = 1.0},
         },
         61},
        // A piece turning into a line piece: a dry wooden tick.
        {std::string(game::sound_names::kBoardTick),
         0.1,
         {
             {.wave = W::Wood, .length = 0.1, .freq = 1650, .attack = 0.0008, .decay = 0.014, .gain = 1.0},
             {.wave = W::Noise, .length = 0.015, .freq = 4500, .attack = 0.0005, .decay = 0.002, .gain = 0.25, .q = 2.0},
         },
         71},
        // Lightning: a buzzing electric zap that falls away, with crackles and a magic glint.
        {std::string(game::sound_names::kBoardElectricZap),
         0.6,
         {
             {.wave = W::Fm, .length = 0.55, .freq = 330, .freqEnd = 150, .glide = 0.45, .attack = 0.004, .decay = 0.16, .gain = 1.0, .fmRatio = 1.41, .fmIndex = 6.0, .tremoloHz = 38, .tremoloDepth = 0.6},
             {.wave = W::Crackle, .length = 0.5, .freq = 3200, .attack = 0.002, .decay = 0.14, .gain = 0.6, .q = 2.5, .density = 420},
             {.wave = W::Noise, .length = 0.4, .freq = 2200, .freqEnd = 900, .glide = 0.3, .attack = 0.002, .decay = 0.07, .gain = 0.3, .q = 1.5, .tremoloHz = 55, .tremoloDepth = 0.7},
             {.wave = W::Chime, .start = 0.02, .length = 0.45, .freq = 2637.02, .decay = 0.12, .gain = 0.25},
         },
         81},
        // A swap taken back: a gentle "uh-oh", two soft notes a minor third apart, the second sagging.
        {std::string(game::sound_names::kBoardWrongMove),
         0.6,
         {
             {.wave = W::Triangle, .length = 0.17, .freq = 392.00, .attack = 0.012, .decay = 0.12, .gain = 0.9},
             {.wave = W::Triangle, .start = 0.18, .length = 0.42, .freq = 329.63, .freqEnd = 300, .glide = 0.25, .attack = 0.012, .decay = 0.09, .gain = 1.0},
             {.wave = W::Sine, .length = 0.17, .freq = 196.00, .attack = 0.012, .decay = 0.1, .gain = 0.3},
             {.wave = W::Sine, .start = 0.18, .length = 0.42, .freq = 164.81, .freqEnd = 150, .glide = 0.25, .attack = 0.012, .decay = 0.08, .gain = 0.3},
         },
         91},
        // A camera shutter: a bright mechanical click as the blind opens, a softer clack as it
        // closes, and a faint wooden body under both.
        {std::string(game::sound_names::kShutter),
         0.25,
         {
             {.wave = W::Noise, .length = 0.03, .freq = 4200, .attack = 0.0005, .decay = 0.006, .gain = 1.0, .q = 2.5},
             {.wave = W::Wood, .length = 0.06, .freq = 900, .attack = 0.0005, .decay = 0.012, .gain = 0.5},
             {.wave = W::Noise, .start = 0.085, .length = 0.04, .freq = 2600, .attack = 0.0005, .decay = 0.01, .gain = 0.7, .q = 2.0},
             {.wave = W::Wood, .start = 0.085, .length = 0.1, .freq = 620, .attack = 0.0005, .decay = 0.02, .gain = 0.45},
         },
         95},
    };
}

// clang-format on

}  // namespace

std::vector<EffectRecipe> AllEffects() {
    std::vector<EffectRecipe> effects = SingleEffects();
    for (int n = 1; n <= game::sound_names::kCoin.count; ++n)
        effects.push_back(Coin(n));
    effects.push_back(Fall(0, 1100, 0.2));
    effects.push_back(Fall(1, 940, 0.24));
    effects.push_back(Fall(2, 1250, 0.17));
    return effects;
}

}  // namespace soundgen
