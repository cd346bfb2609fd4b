/*
 * Turns a Sound into the bytes of a WAV file and back. Encode writes a fixed 44-byte header and
 * then the samples, while Decode walks the chunks in whatever order they come, skips unknown ones
 * and stops at the first sample data. Numbers are put together byte by byte, low byte first, so
 * the result doesn't depend on the machine's byte order or on alignment.
 */
#include "WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace soundgen {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag)
        out.push_back(static_cast<std::uint8_t>(c));
}

// The caller makes sure four bytes can be read. Each byte is widened before the shift, as a top
// byte of 0x80 or more would otherwise reach the sign bit of an int.
std::uint32_t GetU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t GetU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
// Compares exactly four bytes, so `tag` must have four characters; that's why "fmt " keeps its
// space.
bool TagIs(const std::uint8_t* p, std::string_view tag) {
    return std::memcmp(p, tag.data(), 4) == 0;
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

std::optional<Format> ReadFormat(const std::uint8_t* p, std::uint32_t size, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
    }
    if (GetU16(p) != 1) {
        error = "the samples are not plain PCM";
        return std::nullopt;
    }
    // A rate too large for an int turns negative here and is refused by the check below.
    Format f{GetU16(p + 2), static_cast<int>(GetU32(p + 4)), GetU16(p + 14)};
    if (f.bits != 16 || f.channels < 1 || f.channels > 2 || f.rate <= 0) {
        error = "only 16-bit mono or stereo PCM is read";
        return std::nullopt;
    }
    return f;
}

}  // namespace

// Scaling by 32767 keeps both sides equal: 1 gives 32767 and -1 gives -32767. Halves round away
// from zero, so 0.5 (16383.5) becomes 16384.
std::int16_t WavCodec::ToPcm(float sample) {
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

std::vector<std::uint8_t> WavCodec::Encode(const Sound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: one second of mono at 22050 Hz has 44100 data bytes, so
    // 44136 is written and the file is 44144 bytes long.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : sound.samples)
        PutU16(out, static_cast<std::uint16_t>(ToPcm(s)));
    return out;
}

std::optional<Sound> WavCodec::Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = GetU32(chunk + 4);
        // The loop condition keeps this subtraction from going below zero. The check must come
        // before the chunk's contents are read.
        if (size > bytes.size() - at - 8) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (TagIs(chunk, "fmt ")) {
            format = ReadFormat(chunk + 8, size, error);
            if (!format) return std::nullopt;
        } else if (TagIs(chunk, "data")) {
            if (!format) {
                error = "the sample data comes before the format";
                return std::nullopt;
            }
            Sound sound{format->rate, format->channels, {}};
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                const auto pcm = static_cast<std::int16_t>(GetU16(chunk + 8 + 2 * i));
                sound.samples[i] = static_cast<float>(pcm / 32767.0);
            }
            return sound;
        }
        // Chunks are padded to an even length, and the padding isn't part of the size: a 5-byte
        // chunk moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    error = "no sample data";
    return std::nullopt;
}

}  // namespace soundgen
