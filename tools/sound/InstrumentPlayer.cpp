/*
 * Turns one note into samples and adds them to the caller's buffer, so notes can overlap. Play
 * picks the voice: bars and bells are sums of dying sines, plucked strings run a tuned delay line,
 * and the rest shape sines, sawtooths or filtered noise. Each voice converts the start time to a
 * first sample, works out how long it sounds, and stops at the end of the buffer, which it never
 * enlarges. Phases, delay lines and filters live for one call; only the noise source passed in
 * carries on from note to note.
 */
#include "InstrumentPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "Filter.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSilent = 1e-4;  // -80 dB: a ringing note stops here

struct Partial {
    double ratio;
    double amplitude;
    double decay;  // fraction of the instrument's decay time
};

// Struck bars and bells: a set of partials that each die away exponentially.
struct BarSpec {
    std::span<const Partial> partials;
    double decay;    // seconds (time constant) at A4; lower notes ring longer
    double attack;   // seconds
    double damping;  // time constant after the note is let go; 0: rings freely
    double maxRing;  // seconds at most
};

constexpr Partial kCelestaPartials[] = {
    {1, 1.0, 1.0}, {2, 0.28, 0.45}, {3, 0.08, 0.3}, {4.02, 0.05, 0.18}, {7.1, 0.03, 0.05}};
constexpr Partial kGlockPartials[] = {{1, 1.0, 1.0}, {2.76, 0.22, 0.4}, {5.4, 0.08, 0.2}, {8.93, 0.03, 0.1}};
constexpr Partial kMarimbaPartials[] = {
    {1, 1.0, 1.0}, {3.93, 0.18, 0.25}, {9.1, 0.04, 0.1}, {2.0, 0.05, 0.5}};
constexpr Partial kTrianglePartials[] = {{1, 1.0, 1.0}, {2.1, 0.4, 0.8}, {3.3, 0.25, 0.6}, {4.6, 0.15, 0.4}};
constexpr Partial kWoodPartials[] = {{1, 1.0, 1.0}, {2.57, 0.35, 0.5}, {4.3, 0.12, 0.3}};

constexpr BarSpec kCelesta{kCelestaPartials, 0.55, 0.003, 0.35, 3.0};
constexpr BarSpec kGlockenspiel{kGlockPartials, 0.9, 0.002, 0, 3.0};
constexpr BarSpec kMarimba{kMarimbaPartials, 0.32, 0.004, 0.25, 2.0};
constexpr BarSpec kTriangleBell{kTrianglePartials, 0.7, 0.002, 0, 2.5};
constexpr BarSpec kWoodBlock{kWoodPartials, 0.045, 0.001, 0, 0.3};

// Plucked strings (Karplus-Strong): how long they ring and how bright the pluck is.
struct StringSpec {
    double ringSeconds;  // time to die away by 60 dB at A3
    double brightness;   // 0 (soft thumb) to 1 (bright pick)
    double damping;      // seconds after the note is let go before it is damped; < 0: rings freely
};

constexpr double kPluckPoint = 0.3;  // where along the string it is plucked, as a fraction
constexpr StringSpec kHarp{3.2, 0.18, 0.6};
constexpr StringSpec kGuitar{2.4, 0.3, 0.25};
constexpr StringSpec kUkulele{1.3, 0.4, 0.05};

// Times before zero count as zero, so the result can't wrap round to a huge index.
std::size_t IndexOf(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
}

// A squared sine has no slope at either end, so the rise starts and finishes without a corner. An
// attack of 0 returns 1 at once and never divides.
double SmoothRise(double t, double attack) {
    if (t >= attack) return 1;
    const double x = std::sin(0.5 * std::numbers::pi * t / attack);
    return x * x;
}

void PlayBar(const BarSpec& voice, const NoteEvent& n, int rate, std::vector<float>& out) {
    // An octave down rings 2^0.4, about 1.32 times, as long: the celesta's 0.55 s becomes about
    // 0.73 s at 220 Hz. The frequency must be above zero.
    const double decay = voice.decay * std::pow(440.0 / n.freq, 0.4);
    // Dividing by the sum of the amplitudes keeps the partials together within the note's
    // velocity. Partials skipped below for being too high still count, so very high notes come out
    // slightly quieter.
    double total = 0;
    for (const Partial& p : voice.partials)
        total += p.amplitude;
    const std::size_t first = IndexOf(n.start, rate);
    // Six time constants bring the fundamental down to about 0.25%. A longer note extends this and
    // maxRing caps it: a short celesta note at 440 Hz would take 3.3 s and is cut to 3 s.
    const std::size_t frames = IndexOf(std::min(voice.maxRing, std::max(n.length, 6.0 * decay)), rate);
    for (const Partial& p : voice.partials) {
        const double f = n.freq * p.ratio;
        if (f >= 0.45 * rate) continue;
        const double amp = n.velocity * p.amplitude / total;
        const double tau = decay * p.decay;
        for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            double env = SmoothRise(t, voice.attack) * std::exp(-t / tau);
            // The extra fall starts from a factor of 1 at the moment of release, so letting go
            // makes no step in the level.
            if (voice.damping > 0 && t > n.length) env *= std::exp(-(t - n.length) / voice.damping);
            // The envelope starts at zero, so without the attack check each partial would stop on
            // its first sample. Leaving early only ends this partial; the slower ones carry on.
            if (env < kSilent * 0.1 && t > voice.attack) break;
            // Fade the last 5 ms so that a note cut at maxRing does not click.
            const double untilEnd = static_cast<double>(frames - i) / rate;
            if (untilEnd < 0.005) env *= untilEnd / 0.005;
            out[first + i] += static_cast<float>(amp * env * std::sin(kTwoPi * f * t));
        }
    }
}

// A burst one period long goes round a delay line. Each new sample is the average of two
// neighbours from one period earlier, slightly reduced, so the tone repeats at the note's pitch
// while its high harmonics die first.
void PlayString(const StringSpec& voice, const NoteEvent& n, int rate, std::vector<float>& out,
                Noise& noise) {
    // Averaging two neighbouring samples adds half a sample of delay, taken off here to keep the
    // pitch true. At a rate of 44100, a 440 Hz note has a period of 100.23 samples and a delay of
    // 99.73.
    const double delay = rate / n.freq - 0.5;
    // The farthest read is delay + 1 back, rounded up to a whole slot. For a delay of 99.73 that
    // is 101 slots back, which just fits in a line of 102 without wrapping onto the slot about to
    // be written.
    const auto size = static_cast<std::size_t>(delay) + 3;
    std::vector<double> line(size, 0.0);
    const double ring = voice.ringSeconds * std::sqrt(220.0 / n.freq);
    // The loss applies once per period: a 220 Hz harp note passes 704 periods in 3.2 s, so each
    // keeps about 0.990 to total 60 dB. Dividing by the cosine gives back what the two-sample
    // average takes from the fundamental, which would otherwise shorten high notes.
    const double loss = std::pow(10.0, -3.0 / (ring * n.freq)) / std::cos(std::numbers::pi * n.freq / rate);
    // Once damped, the string falls by 60 dB in 0.08 s; at 220 Hz each period keeps about 0.675.
    const double dampedLoss = std::pow(10.0, -3.0 / (0.08 * n.freq));

    // The pluck: the string's shape when the finger lets go (a triangle peaking near one end),
    // roughened by a little softened noise, one period long and freed of DC.
    const auto period = static_cast<std::size_t>(delay + 0.5);
    std::vector<double> pluck(period);
    double smooth1 = 0, smooth2 = 0, mean = 0;
    for (std::size_t i = 0; i < period; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(period);
        const double shape = x < kPluckPoint ? x / kPluckPoint : (1.0 - x) / (1.0 - kPluckPoint);
        // Brightness sets both how much treble passes the two smoothing steps and how much noise
        // is added, so a soft pluck is duller and also less rough.
        smooth1 += voice.brightness * (noise.Bipolar() - smooth1);
        smooth2 += voice.brightness * (smooth1 - smooth2);
        pluck[i] = shape + voice.brightness * 2.0 * smooth2;
        mean += pluck[i];
    }
    // The averaging loop does not weaken a constant offset, so one left in the burst would go
    // round with the note and die only through the loss factor.
    mean /= static_cast<double>(period);
    for (double& v : pluck)
        v = (v - mean) * 1.2;

    const std::size_t first = IndexOf(n.start, rate);
    // A free string lasts 1.2 times its 60 dB time. A damped one ends at most 0.5 s after damping
    // begins: a 0.4 s ukulele note at 440 Hz is damped from 0.45 s and ends at 0.95 s.
    const double maxSeconds =
        voice.damping < 0 ? ring * 1.2 : std::min(ring * 1.2, n.length + voice.damping + 0.5);
    const std::size_t frames = IndexOf(maxSeconds, rate);
    const std::size_t dampFrom = voice.damping < 0 ? frames : IndexOf(n.length + voice.damping, rate);
    std::size_t write = 0;
    // Reads d samples back, blending two slots because the delay is rarely whole. It sees the
    // current write position, so both reads must come before that position moves on.
    auto read = [&](double d) {
        double pos = static_cast<double>(write) - d;
        while (pos < 0)
            pos += static_cast<double>(size);
        const auto i0 = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(i0);
        return line[i0 % size] * (1 - frac) + line[(i0 + 1) % size] * frac;
    };
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        // The burst is fed in for the first period only; after that the line lives on its own
        // output.
        const double input = i < period ? pluck[i] : 0.0;
        const double g = i < dampFrom ? loss : dampedLoss;
        const double y = input + g * 0.5 * (read(delay) + read(delay + 1));
        line[write] = y;
        write = (write + 1) % size;
        const double untilEnd = static_cast<double>(frames - i) / rate;
        const double fade = untilEnd < 0.01 ? untilEnd / 0.01 : 1.0;
        out[first + i] += static_cast<float>(n.velocity * 0.55 * y * fade *
                                             SmoothRise(static_cast<double>(i) / rate, 0.004));
    }
}

// A sine modulates another of the same frequency. The modulation index falls from 1.9 towards 0.3,
// so the tone starts bright and mellows, while a short partial at seven times the pitch adds the
// strike.
void PlayElectricPiano(const NoteEvent& n, int rate, std::vector<float>& out) {
    const double decay = 1.6 * std::pow(440.0 / n.freq, 0.3);
    const std::size_t first = IndexOf(n.start, rate);
    // The extra half second leaves room for the release, whose 0.08 s time constant brings the
    // level to about 0.2% by then.
    const std::size_t frames = IndexOf(n.length + 0.5, rate);
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = SmoothRise(t, 0.002) * std::exp(-t / decay);
        if (t > n.length) env *= std::exp(-(t - n.length) / 0.08);
        env *= std::min(1.0, static_cast<double>(frames - i) / (0.01 * rate));
        const double index = 0.3 + 1.6 * std::exp(-t / 0.3);
        const double body = std::sin(kTwoPi * n.freq * t + index * std::sin(kTwoPi * n.freq * t));
        const double tine = 0.15 * std::exp(-t / 0.025) * std::sin(kTwoPi * n.freq * 7.0 * t);
        out[first + i] += static_cast<float>(n.velocity * 0.8 * env * (body + tine));
    }
}

// Wind: a few harmonics, a slow breath in, vibrato that grows on long notes, a little air noise.
struct WindSpec {
    double second;  // amplitude of the second harmonic
    double third;
    double attack;
    double vibratoHz;
    double vibratoDepth;  // fraction of the pitch
    double breath;        // amplitude of the air noise
};

constexpr WindSpec kFlute{0.22, 0.07, 0.06, 5.0, 0.004, 0.05};
constexpr WindSpec kWhistle{0.06, 0.02, 0.03, 5.6, 0.006, 0.03};

void PlayWind(const WindSpec& voice, const NoteEvent& n, int rate, std::vector<float>& out, Noise& noise) {
    const std::size_t first = IndexOf(n.start, rate);
    const double release = 0.09;
    const std::size_t frames = IndexOf(n.length + release, rate);
    Filter air(rate, 2.0);
    double phase = 0;
    const double norm = 1.0 / (1.0 + voice.second + voice.third);
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The level settles from full towards 85% as the note is held.
        double env = SmoothRise(t, voice.attack) * (0.85 + 0.15 * std::exp(-t / 0.4));
        // The release is a straight line to zero over the same 0.09 s that was added to the
        // length, so change both together.
        if (t > n.length) env *= std::max(0.0, 1.0 - (t - n.length) / release);
        // Vibrato is absent for the first 0.2 s and reaches full depth at 0.6 s, so short notes
        // stay plain. At 440 Hz the flute then sways by up to 1.76 Hz each way.
        const double vibrato = voice.vibratoDepth * std::min(1.0, std::max(0.0, (t - 0.2) / 0.4)) *
                               std::sin(kTwoPi * voice.vibratoHz * t);
        // The pitch changes during the note, so the phase is summed sample by sample; frequency
        // times time would make the vibrato wider and wider.
        phase += n.freq * (1.0 + vibrato) / rate;
        const double tone = std::sin(kTwoPi * phase) + voice.second * std::sin(2 * kTwoPi * phase) +
                            voice.third * std::sin(3 * kTwoPi * phase);
        const double breath = voice.breath * air.BandPass(noise.Bipolar(), n.freq * 2.0);
        out[first + i] += static_cast<float>(n.velocity * env * (norm * tone + breath));
    }
}

// Band-limited sawtooth (polyBLEP).
double Saw(double phase, double increment) {
    double v = 2.0 * phase - 1.0;
    if (phase < increment) {
        const double x = phase / increment;
        v -= x + x - x * x - 1.0;
    } else if (phase > 1.0 - increment) {
        const double x = (phase - 1.0) / increment;
        v -= x * x + x + x + 1.0;
    }
    return v;
}

void PlayStrings(const NoteEvent& n, int rate, std::vector<float>& out) {
    const std::size_t first = IndexOf(n.start, rate);
    const double attack = 0.35, release = 0.7;
    const std::size_t frames = IndexOf(n.length + release, rate);
    // At 440 Hz the three saws run at about 437.4, 440 and 442.3 Hz, and their slow beating sounds
    // like several players. The different starting phases keep their jumps from lining up at the
    // start.
    constexpr double kDetune[] = {-0.006, 0.0, 0.0052};
    double phases[] = {0.0, 0.33, 0.71};
    Filter tone(rate, 0.8);
    // The cutoff follows the pitch within limits: 110 Hz gives 700, 440 Hz gives 1760 and 880 Hz
    // gives 2800.
    const double cutoff = std::clamp(n.freq * 4.0, 700.0, 2800.0);
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A note shorter than the attack is still rising when its release begins. The two factors
        // multiply, so it swells less but has no step.
        double env = SmoothRise(t, attack);
        if (t > n.length) env *= std::max(0.0, 1.0 - (t - n.length) / release);
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double inc = n.freq * (1.0 + kDetune[k]) / rate;
            v += Saw(phases[k], inc);
            phases[k] += inc;
            // Saw needs the phase back below 1, and taking off whole cycles leaves the waveform
            // unchanged.
            phases[k] -= std::floor(phases[k]);
        }
        out[first + i] += static_cast<float>(n.velocity * 0.5 * env * tone.LowPass(v / 3.0, cutoff));
    }
}

void PlayBass(const NoteEvent& n, int rate, std::vector<float>& out) {
    const std::size_t first = IndexOf(n.start, rate);
    const double release = 0.07;
    const std::size_t frames = IndexOf(n.length + release, rate);
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The level drops towards 45% while the note is held, and the second harmonic fades faster
        // below, which gives a firm start and a rounder tail.
        double env = SmoothRise(t, 0.006) * (0.45 + 0.55 * std::exp(-t / 0.35));
        if (t > n.length) env *= std::max(0.0, 1.0 - (t - n.length) / release);
        const double w = kTwoPi * n.freq * t;
        const double v = std::sin(w) + 0.28 * std::sin(2 * w) * std::exp(-t / 0.2) + 0.08 * std::sin(3 * w);
        out[first + i] += static_cast<float>(n.velocity * 0.74 * env * v);
    }
}

// The pitch falls from 118 Hz towards 48 Hz, passing about 74 Hz after 30 ms. The note's own pitch
// and length are not used.
void PlayKick(const NoteEvent& n, int rate, std::vector<float>& out) {
    const std::size_t first = IndexOf(n.start, rate);
    const std::size_t frames = IndexOf(0.35, rate);
    double phase = 0;
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 48.0 + 70.0 * std::exp(-t / 0.03);
        phase += f / rate;
        const double env = SmoothRise(t, 0.002) * std::exp(-t / 0.11) * std::min(1.0, (0.35 - t) / 0.02);
        out[first + i] += static_cast<float>(n.velocity * env * std::sin(kTwoPi * phase));
    }
}

// Uses only the start and velocity of the note: its length is eight time constants, for example
// 0.24 s for a decay of 0.03 s, and its colour comes from the filter settings.
void PlayNoiseHit(const NoteEvent& n, int rate, std::vector<float>& out, Noise& noise, double centre,
                  double q, double decay, bool highPass) {
    const std::size_t first = IndexOf(n.start, rate);
    const std::size_t frames = IndexOf(decay * 8.0, rate);
    Filter filter(rate, q);
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env =
            SmoothRise(t, 0.004) * std::exp(-t / decay) * std::min(1.0, (frames - i) / (0.005 * rate));
        const auto o = filter.Step(noise.Bipolar(), centre);
        out[first + i] += static_cast<float>(n.velocity * env * (highPass ? o.high : o.band * 1.5));
    }
}

// Both halves start together at 60% of the velocity. The noise ignores length and pitch, so zeros
// will do there, but PlayBar divides by the frequency and needs a real one.
void PlayRim(const NoteEvent& n, int rate, std::vector<float>& out, Noise& noise) {
    PlayNoiseHit({n.start, 0, 0, n.velocity * 0.6}, rate, out, noise, 1900, 3.0, 0.012, false);
    PlayBar(kWoodBlock, {n.start, 0.05, 520, n.velocity * 0.6}, rate, out);
}

// A raindrop: a tiny bubble whose pitch jumps up as it lands.
void PlayRainDrop(const NoteEvent& n, int rate, std::vector<float>& out) {
    const std::size_t first = IndexOf(n.start, rate);
    const std::size_t frames = IndexOf(0.35, rate);
    double phase = 0;
    for (std::size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch climbs towards one and a half times the note's: a 1000 Hz drop reaches about
        // 1316 Hz after 12 ms.
        const double f = n.freq * (1.0 + 0.5 * (1.0 - std::exp(-t / 0.012)));
        phase += f / rate;
        const double env = SmoothRise(t, 0.002) * std::exp(-t / 0.07) * std::min(1.0, (0.35 - t) / 0.02);
        out[first + i] += static_cast<float>(n.velocity * env * std::sin(kTwoPi * phase));
    }
}

}  // namespace

// Unpitched instruments swap in a fixed length and frequency or ignore the note's own, so for them
// only start and velocity matter. An instrument without a case adds no sound.
void InstrumentPlayer::Play(Instrument instrument, const NoteEvent& note, std::vector<float>& out,
                            Noise& noise) const {
    switch (instrument) {
        case Instrument::Celesta:
            return PlayBar(kCelesta, note, rate_, out);
        case Instrument::Glockenspiel:
            return PlayBar(kGlockenspiel, note, rate_, out);
        case Instrument::Marimba:
            return PlayBar(kMarimba, note, rate_, out);
        case Instrument::TriangleBell:
            // A length of 0 does not cut the bell short, since its damping of 0 lets it ring: at
            // 3520 Hz it lasts about 1.8 s.
            return PlayBar(kTriangleBell, {note.start, 0, 3520, note.velocity}, rate_, out);
        case Instrument::WoodBlock:
            return PlayBar(kWoodBlock, {note.start, 0.05, 1150, note.velocity}, rate_, out);
        case Instrument::Harp:
            return PlayString(kHarp, note, rate_, out, noise);
        case Instrument::Guitar:
            return PlayString(kGuitar, note, rate_, out, noise);
        case Instrument::Ukulele:
            return PlayString(kUkulele, note, rate_, out, noise);
        case Instrument::ElectricPiano:
            return PlayElectricPiano(note, rate_, out);
        case Instrument::Flute:
            return PlayWind(kFlute, note, rate_, out, noise);
        case Instrument::Whistle:
            return PlayWind(kWhistle, note, rate_, out, noise);
        case Instrument::Strings:
            return PlayStrings(note, rate_, out);
        case Instrument::Bass:
            return PlayBass(note, rate_, out);
        case Instrument::Kick:
            return PlayKick(note, rate_, out);
        case Instrument::Shaker:
            return PlayNoiseHit(note, rate_, out, noise, 6500, 0.7, 0.03, true);
        case Instrument::Rim:
            return PlayRim(note, rate_, out, noise);
        case Instrument::RainDrop:
            return PlayRainDrop(note, rate_, out);
    }
}

}  // namespace soundgen
