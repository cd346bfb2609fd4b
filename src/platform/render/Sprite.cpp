#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "platform/render/SdlHandles.h"

namespace platform {
namespace {

// A length as SVG writes it ("64", "64px", "64.5"); other units are not sizes we can draw at.
float ParseLength(const char* text) {
    float value = 0.0f;
    const char* end = text + std::strlen(text);
    auto [rest, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || value <= 0.0f) return 0.0f;
    const std::string_view unit(rest, static_cast<std::size_t>(end - rest));
    return unit.empty() || unit == "px" ? value : 0.0f;
}

Vector2 SvgSize(const std::string& svg) {
    pugi::xml_document doc;
    if (!doc.load_buffer(svg.data(), svg.size())) return {};
    const pugi::xml_node root = doc.child("svg");
    if (!root) return {};
    const float w = ParseLength(root.attribute("width").as_string());
    const float h = ParseLength(root.attribute("height").as_string());
    if (w > 0.0f && h > 0.0f) return {w, h};
    float box[4] = {0, 0, 0, 0};
    const char* p = root.attribute("viewBox").as_string();
    for (float& v : box) {
        while (*p == ' ' || *p == ',')
            ++p;
        const char* end = p + std::strlen(p);
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) return {};
        p = next;
    }
    return box[2] > 0.0f && box[3] > 0.0f ? Vector2{box[2], box[3]} : Vector2{};
}

Image FromSurface(SDL_Surface* raw) {
    sdl::SurfacePtr s = sdl::ToRgba(raw);
    if (!s) return {};
    Image img{s->w, s->h,
              std::vector<std::uint8_t>(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4)};
    const auto* src = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(img.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4,
                    src + static_cast<std::ptrdiff_t>(y) * s->pitch, static_cast<std::size_t>(s->w) * 4);
    }
    return img;
}

}  // namespace

Sprite::Sprite(std::string name, SpriteSettings settings, Vector2 pixelSize)
    : name_(std::move(name)), settings_(settings), pixelSize_(pixelSize) {
    if (settings_.pixelsPerUnit <= 0.0f) settings_.pixelsPerUnit = SpriteSettings{}.pixelsPerUnit;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svgText, SpriteSettings settings) {
    const Vector2 size = SvgSize(svgText);
    if (size.x <= 0.0f || size.y <= 0.0f) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite(std::move(name), settings, size));
    s->svg_ = std::move(svgText);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, Image pixels, SpriteSettings settings) {
    if (pixels.empty() || pixels.rgba.size() != static_cast<std::size_t>(pixels.width * pixels.height) * 4) {
        return nullptr;
    }
    const Vector2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    std::shared_ptr<Sprite> s(new Sprite(std::move(name), settings, size));
    s->pixels_ = std::move(pixels);
    return s;
}

Rect Sprite::localRect() const {
    const Vector2 s = size();
    return {-settings_.pivot.x * s.x, -settings_.pivot.y * s.y, s.x, s.y};
}

Image Sprite::Rasterise(int width, int height) const {
    if (!isVector()) return pixels_;
    if (width <= 0 || height <= 0) return {};
    SDL_RWops* src = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
    if (src == nullptr) return {};
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(src, width, height);
    SDL_RWclose(src);
    return raw != nullptr ? FromSurface(raw) : Image{};
}

}  // namespace platform
