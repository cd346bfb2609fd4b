#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/render/SdlHandles.h"
#include "platform/storage/DurableFile.h"

namespace platform {

namespace {

// Writes through a file of our own, so that a failure names its cause as the system gives it
// ("Permission denied", "No space left on device"), including one that shows only when the
// last bytes are flushed.
std::string Write(SDL_Surface& surface, const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return std::strerror(errno);
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    std::string why;
    if (stream == nullptr || IMG_SavePNG_RW(&surface, stream, 1) != 0) why = IMG_GetError();
    if ((std::fflush(out) != 0 || std::ferror(out) != 0) && why.empty()) why = std::strerror(errno);
    if (std::fclose(out) != 0 && why.empty()) why = std::strerror(errno);
    return why;
}

}  // namespace

std::string ImageFile::SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.empty()) return "there is no picture";
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return ec.message();
    }
    // SDL reads the pixels without changing them; the surface only borrows them.
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                         image.width, image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
    if (!s) return SDL_GetError();
    const std::filesystem::path temp = file.string() + ".tmp";
    std::string why = Write(*s, temp);
    if (!why.empty()) {
        std::filesystem::remove(temp, ec);
        return why;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot move it into place";
    }
    DurableFile::SyncToStorage();
    return {};
}

}  // namespace platform
