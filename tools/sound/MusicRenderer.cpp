/*
 * Turns a song into a finished stereo mix. The arranger supplies timed notes per part; each part
 * is played into its own mono buffer, measured, and added with one gain both to the stereo mix
 * and, scaled by its reverb amount, to a shared mono send. After the last part the room is added
 * from that send, and the mix passes through DC removal, loudness scaling, peak limiting and
 * fades. The order of these last steps matters, as each works on the levels left by the one
 * before.
 */
#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Arranger.h"
#include "InstrumentPlayer.h"
#include "LevelMeter.h"
#include "Noise.h"
#include "Reverb.h"

namespace soundgen {
namespace {

constexpr double kReverbWet = 3.0;
// Every part is first brought to this level (RMS where it plays) plus its own level in the song.
constexpr double kPartReferenceDb = -18.0;
constexpr double kFadeInSeconds = 0.01;
constexpr double kFadeOutSeconds = 1.2;

// Averages the energy of 50 ms windows (2205 samples), skipping those 40 dB or more below the
// loudest, so that rests do not make a sparse part look quiet and earn too much gain. In a silent
// part no window passes the strict comparison, and the result is -200.
double ActiveRmsDb(const std::vector<float>& mono) {
    const std::size_t window = MusicRenderer::kRate / 20;
    std::vector<double> energies;
    for (std::size_t at = 0; at + window <= mono.size(); at += window) {
        double e = 0;
        for (std::size_t i = at; i < at + window; ++i)
            e += static_cast<double>(mono[i]) * mono[i];
        energies.push_back(e / static_cast<double>(window));
    }
    const double loudest = energies.empty() ? 0 : *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    std::size_t count = 0;
    for (double e : energies) {
        if (e > loudest * 1e-4) {
            sum += e;
            ++count;
        }
    }
    return count ? LevelMeter::ToDb(std::sqrt(sum / static_cast<double>(count))) : -200.0;
}

// Equal-power placement of a mono part in the stereo field.
void AddPanned(const std::vector<float>& mono, double gain, double pan, std::vector<float>& stereo) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The factor sqrt2 makes the centre
    // neutral: pan 0 gives both sides exactly the part's gain, while pan -1 gives the left 1.414
    // times the gain and the right nothing.
    const double angle = (pan + 1) * 0.25 * std::numbers::pi;
    const double left = gain * std::cos(angle) * std::numbers::sqrt2;
    const double right = gain * std::sin(angle) * std::numbers::sqrt2;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] += static_cast<float>(mono[i] * left);
        stereo[2 * i + 1] += static_cast<float>(mono[i] * right);
    }
}

void RemoveDc(std::vector<float>& stereo) {
    // Pole of a one-pole high-pass at 20 Hz, about 0.997; nearer to 1 would cut lower but settle
    // more slowly.
    const double r = std::exp(-2.0 * std::numbers::pi * 20.0 / MusicRenderer::kRate);
    for (std::size_t c = 0; c < 2; ++c) {
        double lastIn = 0, lastOut = 0;
        for (std::size_t i = c; i < stereo.size(); i += 2) {
            const double out = stereo[i] - lastIn + r * lastOut;
            // The input must be saved before the sample is overwritten below, as the next step
            // needs the unfiltered value.
            lastIn = stereo[i];
            lastOut = out;
            stereo[i] = static_cast<float>(out);
        }
    }
}

// Rounds off the rare peaks above the ceiling instead of letting them clip.
void SoftLimit(std::vector<float>& stereo) {
    const double ceiling = std::pow(10.0, MusicRenderer::kPeakCeilingDb / 20.0);
    // Samples up to the knee pass untouched. Above it tanh starts with slope 1, so the curve joins
    // without a corner, and it levels off at the ceiling. With the ceiling at 0.841 and the knee
    // at 0.673, a sample of 1.0 comes out near 0.835.
    const double knee = ceiling * 0.8;
    for (float& s : stereo) {
        const double a = std::fabs(s);
        if (a <= knee) continue;
        const double over = (a - knee) / (ceiling - knee);
        const double limited = knee + (ceiling - knee) * std::tanh(over);
        s = static_cast<float>(std::copysign(limited, s));
    }
}

void FadeEnds(std::vector<float>& stereo) {
    const std::size_t frames = stereo.size() / 2;
    const auto in = static_cast<std::size_t>(kFadeInSeconds * MusicRenderer::kRate);
    const auto out = static_cast<std::size_t>(kFadeOutSeconds * MusicRenderer::kRate);
    for (std::size_t i = 0; i < frames; ++i) {
        double g = 1;
        if (i < in) g *= static_cast<double>(i) / in;
        // Counts down to 0 on the last frame, which therefore ends at exactly zero gain. In a mix
        // shorter than both fades together, the two gains multiply.
        const std::size_t fromEnd = frames - 1 - i;
        if (fromEnd < out) {
            const double x = std::sin(0.5 * std::numbers::pi * static_cast<double>(fromEnd) / out);
            g *= x * x;
        }
        stereo[2 * i] *= static_cast<float>(g);
        stereo[2 * i + 1] *= static_cast<float>(g);
    }
}

}  // namespace

std::optional<MusicMix> MusicRenderer::Render(const Song& song, std::string& error) {
    const auto arrangement = Arranger::Arrange(song, error);
    if (!arrangement) return std::nullopt;
    const auto frames = static_cast<std::size_t>(arrangement->seconds * kRate);
    MusicMix mix{{kRate, 2, std::vector<float>(frames * 2, 0.0f)}, {}};
    std::vector<float> send(frames, 0.0f);
    InstrumentPlayer player(kRate);
    // One generator runs through the parts in turn, so whatever one part draws from it shifts the
    // sequence for the parts after it.
    Noise noise(song.seed * 7919 + 13);
    for (const PartNotes& part : arrangement->parts) {
        std::vector<float> mono(frames, 0.0f);
        for (const NoteEvent& n : part.notes)
            player.Play(part.part->instrument, n, mono, noise);
        // A part measured at -12 dB with a level of -6 gets -18 - 6 + 12 = -12 dB, a gain of about
        // 0.25.
        const double gainDb = kPartReferenceDb + part.part->levelDb - ActiveRmsDb(mono);
        const double gain = std::pow(10.0, gainDb / 20.0);
        mix.parts.push_back({part.part->name, gainDb});
        AddPanned(mono, gain, part.part->pan, mix.sound.samples);
        const auto sendGain = static_cast<float>(gain * part.part->reverb * kReverbWet);
        for (std::size_t i = 0; i < frames; ++i)
            send[i] += mono[i] * sendGain;
    }
    Reverb room(kRate, {});
    room.Process(send, mix.sound.samples);
    RemoveDc(mix.sound.samples);
    LevelMeter::NormaliseMean(mix.sound, kLoudnessDb);
    // Limiting follows the loudness scaling because that gain can push peaks over the ceiling.
    SoftLimit(mix.sound.samples);
    FadeEnds(mix.sound.samples);
    return mix;
}

}  // namespace soundgen
