#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/render/SdlHandles.h"
#include "platform/storage/DurableFile.h"

namespace platform {
namespace {

// A PNG begins with its signature and then its header chunk, which gives the picture's size: the
// chunk's length (13), its type, the width and the height, big-endian.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 4 + 4;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// Why the first bytes of a file are not those of a PNG that may be decoded; empty when they are.
std::string CheckHeader(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return "it is not a PNG file";
    if (bytes.size() < kPngHeaderBytes || BigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return "it is a damaged PNG file (no header)";
    const std::uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
    if (width == 0 || height == 0) return "it is a damaged PNG file (a picture of no size)";
    if (width > ImageFile::kLargestSide || height > ImageFile::kLargestSide) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than " + std::to_string(ImageFile::kLargestSide) + " a side";
    }
    return {};
}

// Why the chunks of a PNG do not lie whole within its bytes, up to the last one ("IEND"); empty
// when they do. The decoder reads past the end of a file cut short as if more were there, which
// can take it minutes: such a file is refused before it gets there.
std::string CheckChunks(std::string_view bytes) {
    constexpr std::size_t kFrame = 4 + 4 + 4;  // length, type, CRC
    std::size_t at = kPngSignature.size();
    while (at + kFrame <= bytes.size()) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - kFrame) break;
        if (bytes.substr(at + 4, 4) == "IEND") return {};
        at += kFrame + length;
    }
    return "it is a damaged PNG file (cut short)";
}

}  // namespace

std::string ImageFile::SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.empty()) return "there is no picture";
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return ec.message();
    }
    const sdl::SurfacePtr s = sdl::BorrowImage(image);
    if (!s) return SDL_GetError();
    // Written as the data folder's other files are: a temporary file beside it that the next start
    // removes when the game is cut short, so a failure names its cause as the system gives it
    // ("Permission denied", "No space left on device").
    return DurableFile::Replace(file, [&](std::FILE* out) {
        // The stream is freed by the save (its last argument); the file stays open for the sync.
        SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
        if (stream == nullptr || IMG_SavePNG_RW(s.get(), stream, 1) != 0) return std::string(IMG_GetError());
        return std::string();
    });
}

std::string ImageFile::CheckPng(const std::filesystem::path& file) {
    std::string start;
    const std::string error = DurableFile::ReadFirst(file, kPngHeaderBytes, start, kLargestFileBytes);
    return error.empty() ? CheckHeader(start) : error;
}

Image ImageFile::ReadPng(const std::filesystem::path& file, std::string& why) {
    std::string bytes;
    why = DurableFile::Read(file, bytes, kLargestFileBytes);
    return why.empty() ? DecodePng(bytes, why) : Image{};
}

Image ImageFile::DecodePng(std::string_view bytes, std::string& why) {
    why = CheckHeader(bytes);
    if (why.empty()) why = CheckChunks(bytes);
    if (!why.empty()) return {};
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    sdl::SurfacePtr s = sdl::ToRgba(in != nullptr ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr);
    if (!s) {
        why = std::string("it is a damaged PNG file (") + IMG_GetError() + ")";
        return {};
    }
    return sdl::ToImage(*s);
}

}  // namespace platform
