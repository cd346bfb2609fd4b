#include "platform/render/TextureAtlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kPad = 1;  // a copy of the edge pixels round each packed image, against bleeding

// Whether every pixel's alpha is full. The padding round a packed image repeats its edge, and a
// texture of its own clamps to its edge, so samples at the border stay opaque too.
bool Opaque(const Image& img) {
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) {
        if (img.rgba[i] != 255) return false;
    }
    return true;
}

// The image with its edge pixels repeated once all round.
Image Extrude(const Image& src) {
    Image out{src.width + 2 * kPad, src.height + 2 * kPad, {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        // Clamping sends the border to the nearest source pixel: for a height of 3, rows 0 to 4
        // read 0, 0, 1, 2, 2. The image must not be empty, or the upper bound falls below the
        // lower; Add turns empty images away.
        const int sy = std::clamp(y - kPad, 0, src.height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x - kPad, 0, src.width - 1);
            const auto s = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(src.width) +
                            static_cast<std::size_t>(sx)) *
                           4;
            const auto d = (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                            static_cast<std::size_t>(x)) *
                           4;
            std::copy_n(src.rgba.begin() + static_cast<std::ptrdiff_t>(s), 4,
                        out.rgba.begin() + static_cast<std::ptrdiff_t>(d));
        }
    }
    return out;
}

}  // namespace

struct TextureAtlas::Page {
    int size = 0;
    sdl::TexturePtr texture;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, Settings settings)
    : renderer_(renderer), settings_(settings), format_(SDL_PIXELFORMAT_ARGB8888) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.num_texture_formats > 0) format_ = info.texture_formats[0];
        // A GPU renderer that takes the images' own byte order gets them without a converted copy
        // (8 MB for a full-screen picture). The software renderer keeps its first format, the one
        // its target surface has, so that it draws without converting pixels.
        const bool takesRgba =
            std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                      static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)) !=
            info.texture_formats + info.num_texture_formats;
        const bool gpu = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        if (gpu && takesRgba) format_ = SDL_PIXELFORMAT_RGBA32;
        // The software renderer's triangle filler rounds texel positions by the texture's size:
        // on a smaller page an edge can land a pixel away. Its pictures (headless runs, tests)
        // keep full-size pages; the small first page saves memory where a GL driver holds it.
        if (!gpu) settings_.firstPageSize = settings_.pageSize;
        if (info.max_texture_width > 0)
            settings_.pageSize = std::min(settings_.pageSize, info.max_texture_width);
        if (info.max_texture_height > 0)
            settings_.pageSize = std::min(settings_.pageSize, info.max_texture_height);
    }
}

TextureAtlas::~TextureAtlas() = default;

void TextureAtlas::BeginFrame() {
    if (refill_) Clear();
}

void TextureAtlas::Clear() {
    pages_.clear();
    own_.clear();
    ownBytes_ = 0;
    refill_ = false;
    ++generation_;
}

// Returns an empty pointer when SDL refuses the texture. Linear scaling blends neighbouring
// texels, which is why packed images need their extruded border.
sdl::TexturePtr TextureAtlas::MakeTexture(int w, int h) const {
    sdl::TexturePtr t(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

// The rect must have the image's own size, as the pitch is taken from the image. Pixels arrive as
// RGBA bytes and are converted first when the textures use another format.
bool TextureAtlas::Upload(SDL_Texture* texture, const SDL_Rect& rect, const Image& img) const {
    const int pitch = img.width * 4;
    if (format_ == SDL_PIXELFORMAT_RGBA32)
        return SDL_UpdateTexture(texture, &rect, img.rgba.data(), pitch) == 0;
    std::vector<std::uint8_t> converted(img.rgba.size());
    if (SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), pitch, format_,
                          converted.data(), pitch) != 0) {
        return false;
    }
    return SDL_UpdateTexture(texture, &rect, converted.data(), pitch) == 0;
}

std::optional<AtlasRegion> TextureAtlas::Add(const Image& image) {
    if (image.empty()) return std::nullopt;
    // An image that would take more than a quarter of the own textures' budget is kept smaller
    // (texture coordinates do not change with the size): at full size it would empty the atlas
    // again and again, and be uploaded anew every frame.
    const std::size_t largest = settings_.ownTextureBudget / 4;
    if (image.rgba.size() > largest) {
        const double scale = std::sqrt(static_cast<double>(largest) / static_cast<double>(image.rgba.size()));
        const int side = static_cast<int>(std::max(image.width, image.height) * scale);
        const Image smaller = image.FittedInto(std::max(side, 1));
        if (smaller.empty()) return std::nullopt;
        auto region = Place(smaller);
        if (region) {
            region->opaque = Opaque(smaller);
            region->width = image.width;
            region->height = image.height;
        }
        return region;
    }
    auto region = Place(image);
    if (region) region->opaque = Opaque(image);
    return region;
}

std::optional<AtlasRegion> TextureAtlas::Place(const Image& image) {
    const bool fits =
        image.width + 2 * kPad <= settings_.pageSize / 2 && image.height + 2 * kPad <= settings_.pageSize / 2;
    if (settings_.pack && fits) {
        if (auto r = AddToPage(image)) return r;
        refill_ = true;  // this frame still draws, from a texture of its own
    }
    return AddOwnTexture(image);
}

// The side of the next page: twice the last one's (the first is `firstPageSize`) up to the full
// page size, at least what the image needs, and within what is left of the pages' area. 0 when
// nothing that big is left.
int TextureAtlas::NextPageSide(int need) const {
    const long long budget =
        static_cast<long long>(settings_.maxPages) * settings_.pageSize * settings_.pageSize;
    int side = pages_.empty() ? std::min(settings_.firstPageSize, settings_.pageSize)
                              : std::min(pages_.back()->size * 2, settings_.pageSize);
    while (side < need && side < settings_.pageSize)
        side *= 2;
    side = std::min(side, settings_.pageSize);
    const long long used = PageArea();
    while (side >= need && used + static_cast<long long>(side) * side > budget)
        side /= 2;
    return side >= need ? side : 0;
}

long long TextureAtlas::PageArea() const {
    long long area = 0;
    for (const auto& page : pages_)
        area += static_cast<long long>(page->size) * page->size;
    return area;
}

std::optional<AtlasRegion> TextureAtlas::AddToPage(const Image& image) {
    stbrp_rect want{};
    want.w = image.width + 2 * kPad + 1;  // one more for a gap between neighbours
    want.h = image.height + 2 * kPad + 1;
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            const int side = NextPageSide(std::max(want.w, want.h));
            if (side == 0) return std::nullopt;
            auto page = std::make_unique<Page>();
            page->size = side;
            page->texture = MakeTexture(side, side);
            if (!page->texture) return std::nullopt;
            page->nodes.resize(static_cast<std::size_t>(side));
            stbrp_init_target(&page->packer, side, side, page->nodes.data(), side);
            pages_.push_back(std::move(page));
        }
        Page& page = *pages_[i];
        stbrp_rect r = want;
        if (stbrp_pack_rects(&page.packer, &r, 1) == 0 || !r.was_packed) continue;
        const Image padded = Extrude(image);
        const SDL_Rect dst{r.x, r.y, padded.width, padded.height};
        if (!Upload(page.texture.get(), dst, padded)) return std::nullopt;
        const auto size = static_cast<float>(page.size);
        return AtlasRegion{page.texture.get(),
                           static_cast<float>(r.x + kPad) / size,
                           static_cast<float>(r.y + kPad) / size,
                           static_cast<float>(r.x + kPad + image.width) / size,
                           static_cast<float>(r.y + kPad + image.height) / size,
                           image.width,
                           image.height};
    }
}

// No border is needed here, as the image fills its texture and has no neighbours.
std::optional<AtlasRegion> TextureAtlas::AddOwnTexture(const Image& image) {
    sdl::TexturePtr t = MakeTexture(image.width, image.height);
    if (!t) return std::nullopt;
    const SDL_Rect all{0, 0, image.width, image.height};
    if (!Upload(t.get(), all, image)) return std::nullopt;
    ownBytes_ += image.rgba.size();
    // Going over the budget refuses nothing; it only schedules the emptying. One 4096 x 4096 image
    // is exactly 64 MiB, so under the default budget the next one sets the flag.
    if (ownBytes_ > settings_.ownTextureBudget) refill_ = true;
    own_.push_back(std::move(t));
    return AtlasRegion{own_.back().get(), 0, 0, 1, 1, image.width, image.height};
}

}  // namespace platform
