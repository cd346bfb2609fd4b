#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "SideBySide.h"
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

// A viewBox's minimum x, minimum y, width and height; none unless all four are there.
std::optional<std::array<float, 4>> ParseViewBox(const char* p) {
    std::array<float, 4> box{};
    for (float& v : box) {
        while (*p == ' ' || *p == ',')
            ++p;
        const char* end = p + std::strlen(p);
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    return box;
}

Vector2 SvgSize(const std::string& svg) {
    pugi::xml_document doc;
    if (!doc.load_buffer(svg.data(), svg.size())) return {};
    const pugi::xml_node root = doc.child("svg");
    if (!root) return {};
    const float w = ParseLength(root.attribute("width").as_string());
    const float h = ParseLength(root.attribute("height").as_string());
    if (w > 0.0f && h > 0.0f) return {w, h};
    const auto box = ParseViewBox(root.attribute("viewBox").as_string());
    return box && (*box)[2] > 0.0f && (*box)[3] > 0.0f ? Vector2{(*box)[2], (*box)[3]} : Vector2{};
}

std::string Number(double v) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : "0";
}

// The SVG drawn at this size as RGBA bytes; none when it cannot be drawn. The loader's own
// surface already has that layout, and is then kept rather than copied.
sdl::SurfacePtr RasteriseSvgSurface(const std::string& svg, int width, int height) {
    SDL_RWops* src = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (src == nullptr) return nullptr;
    sdl::SurfacePtr drawn(IMG_LoadSizedSVG_RW(src, width, height));
    SDL_RWclose(src);
    if (!drawn || drawn->format->format == SDL_PIXELFORMAT_RGBA32) return drawn;
    return sdl::ToRgba(drawn.release());
}

// Rows `from` .. `from + rows` of an RGBA surface, into `out` from its row `to` on; both are
// `bytes` wide.
void CopyRows(const SDL_Surface& s, int from, int rows, std::uint8_t* out, std::size_t bytes) {
    const auto* src = static_cast<const std::uint8_t*>(s.pixels);
    for (int y = 0; y < rows; ++y) {
        std::memcpy(out + static_cast<std::size_t>(y) * bytes,
                    src + static_cast<std::ptrdiff_t>(from + y) * s.pitch, bytes);
    }
}

Image RasteriseSvg(const std::string& svg, int width, int height) {
    const sdl::SurfacePtr s = RasteriseSvgSurface(svg, width, height);
    if (!s) return {};
    const std::size_t bytes = static_cast<std::size_t>(s->w) * 4;
    Image img{s->w, s->h, std::vector<std::uint8_t>(bytes * static_cast<std::size_t>(s->h))};
    CopyRows(*s, 0, s->h, img.rgba.data(), bytes);
    return img;
}

// A big picture drawn in horizontal bands side by side, each band its own SVG: the same drawing
// with a viewBox that shows only the band's rows, at the scale of the whole. This holds for a
// drawing whose width and height are in pixels and whose viewBox, if any, has their proportions;
// for any other the answer is empty and the picture is drawn in one piece.
Image RasteriseInBands(const std::string& svg, int width, int height) {
    pugi::xml_document doc;
    if (!doc.load_buffer(svg.data(), svg.size())) return {};
    pugi::xml_node root = doc.child("svg");
    const float w = ParseLength(root.attribute("width").as_string());
    const float h = ParseLength(root.attribute("height").as_string());
    if (!root || w <= 0.0f || h <= 0.0f || root.attribute("preserveAspectRatio")) return {};
    std::array<float, 4> box{0, 0, w, h};
    if (root.attribute("viewBox")) {
        const auto given = ParseViewBox(root.attribute("viewBox").as_string());
        if (!given || (*given)[2] <= 0.0f || (*given)[3] <= 0.0f) return {};
        box = *given;
    } else {
        root.append_attribute("viewBox");
    }
    if (std::abs(box[2] / box[3] - w / h) > 1e-4f * w / h) return {};
    // The scale and the size of the whole picture, as the SVG loader works them out.
    const float scale = std::min(static_cast<float>(width) / w, static_cast<float>(height) / h);
    const int outWidth = static_cast<int>(std::ceil(w * scale));
    const int outHeight = static_cast<int>(std::ceil(h * scale));
    // At most two bands per processor: each band parses and flattens the whole drawing again
    // (eight bands take some 40 % more processor time than one piece), and two bands a thread
    // keep both threads of two cores busy to the end.
    const int most = static_cast<int>(std::min<std::size_t>(8, 2 * UsableProcessors()));
    const int bandRows = (outHeight + 7) / std::clamp(outHeight / 128, 1, most);
    const double unitsPerRow = static_cast<double>(box[3]) / (static_cast<double>(h) * scale);
    struct Band {
        int top = 0, rows = 0, lead = 0;
        std::string svg;
        bool drawn = false;
    };
    // A band after the first starts a few rows early, and drops them: the loader antialiases the
    // first row of a picture unlike the rows below it.
    std::vector<Band> bands;
    for (int top = 0; top < outHeight; top += bandRows) {
        Band band{top, std::min(bandRows, outHeight - top), std::min(top, 2), {}, {}};
        const int drawn = band.rows + band.lead;
        root.attribute("height").set_value(Number(drawn / static_cast<double>(scale)).c_str());
        root.attribute("viewBox").set_value((Number(box[0]) + " " +
                                             Number(box[1] + (top - band.lead) * unitsPerRow) + " " +
                                             Number(box[2]) + " " + Number(drawn * unitsPerRow))
                                                .c_str());
        std::ostringstream text;
        doc.save(text, "", pugi::format_raw);
        band.svg = text.str();
        bands.push_back(std::move(band));
    }
    // Each band goes straight into its rows of the whole picture, so that no band is held twice.
    const std::size_t rowBytes = static_cast<std::size_t>(outWidth) * 4;
    Image whole{outWidth, outHeight,
                std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(outHeight))};
    SideBySide(bands.size(), [&](std::size_t i) {
        Band& band = bands[i];
        const sdl::SurfacePtr part = RasteriseSvgSurface(band.svg, outWidth, band.rows + band.lead);
        // A band may come out a row or column bigger from rounding; never smaller.
        if (!part || part->w < outWidth || part->h < band.rows + band.lead) return;
        CopyRows(*part, band.lead, band.rows,
                 whole.rgba.data() + static_cast<std::size_t>(band.top) * rowBytes, rowBytes);
        band.drawn = true;
    });
    const bool complete = std::ranges::all_of(bands, [](const Band& b) { return b.drawn; });
    return complete ? whole : Image{};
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
    if (static_cast<long>(width) * height >= kBandedArea && UsableProcessors() > 1) {
        if (Image banded = RasteriseInBands(svg_, width, height); !banded.empty()) return banded;
    }
    return RasteriseSvg(svg_, width, height);
}

}  // namespace platform
