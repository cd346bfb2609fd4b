#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "platform/render/SdlHandles.h"

namespace platform {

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
    if (IMG_SavePNG(s.get(), temp.string().c_str()) != 0) {
        std::string why = IMG_GetError();
        std::filesystem::remove(temp, ec);
        return why;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot move it into place";
    }
    return {};
}

}  // namespace platform
