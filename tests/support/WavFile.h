#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {

// Writes a PCM WAV file of silence with a known number of sample frames.
inline std::filesystem::path WriteSilentWav(const std::filesystem::path& file, int rate, int frames,
                                            int channels = 1, int bits = 16) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * blockAlign;
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * blockAlign);
    u16(blockAlign);
    u16(static_cast<std::uint16_t>(bits));
    out << "data";
    u32(dataBytes);
    // Silence is 0 for signed 16-bit samples and 128 for unsigned 8-bit ones.
    const char silence = bits == 8 ? static_cast<char>(128) : 0;
    for (std::uint32_t i = 0; i < dataBytes; ++i)
        out.put(silence);
    return file;
}

}  // namespace platform::testing
