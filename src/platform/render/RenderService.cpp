/*
 * Draws each frame of a world into a window or, without one, into a picture in memory. The
 * constructor opens the target and fills two frame steps: one handles window events, the other
 * draws. A frame first fits the target and starts a pending renderer, then collects the items of
 * the draw sources, sorts them with the registered renderers and sends them through one batch,
 * overlays last. One device holds the atlas, caches and batch for the current SDL renderer and is
 * replaced along with it. Captures use the same drawing path and read the pixels back.
 */
#include "platform/render/RenderService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "GeometryBatch.h"
#include "RenderTarget.h"
#include "SpriteRasterCache.h"
#include "WindowInput.h"
#include "platform/core/Camera.h"
#include "platform/core/Threads.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawSource.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SpriteImporter.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureAtlas.h"
#include "platform/storage/Resources.h"

namespace platform {
namespace {

// The textures and caches that belong to one SDL renderer, made and dropped together.
struct Device {
    Device(SDL_Renderer* renderer, bool pack, bool directGl)
        : atlas(renderer, TextureAtlas::Settings{2048, 4, pack, 64u << 20}),
          rasters(atlas),
          glyphs(atlas),
          batch(renderer, directGl) {}
    // Must stay the first member: both caches are built on it, so it has to be constructed before
    // them and destroyed after them.
    TextureAtlas atlas;
    SpriteRasterCache rasters;
    GlyphCache glyphs;
    GeometryBatch batch;
};

// The largest rectangle of the given shape centred in the output.
SDL_Rect Letterbox(SDL_Point output, float aspect) {
    // An aspect of 0 or less means no fixed shape, so the whole output is used. An output without
    // area also ends here, before the division by its height.
    if (aspect <= 0.0f || output.x <= 0 || output.y <= 0) return {0, 0, output.x, output.y};
    const float outAspect = static_cast<float>(output.x) / static_cast<float>(output.y);
    if (outAspect > aspect) {
        // The output is too wide, so bars go left and right: 1920 x 1080 at 4:3 gives a width of
        // 1440 starting at x 240.
        const int w = static_cast<int>(std::lround(static_cast<float>(output.y) * aspect));
        return {(output.x - w) / 2, 0, w, output.y};
    }
    // The output is too tall, so bars go above and below: 1000 x 1000 at 2:1 gives a height of 500
    // starting at y 250.
    const int h = static_cast<int>(std::lround(static_cast<float>(output.x) / aspect));
    return {0, (output.y - h) / 2, output.x, h};
}

// One thing to draw in the sorted pass. Exactly one of `renderer` and `item` is set, and
// DrawSorted chooses its call by that.
struct DrawEntry {
    SortKey key;
    float depth;
    std::uint64_t sequence;
    Renderer* renderer;
    const DrawSource::Item* item;

    // Sequence numbers differ within one list, so no two entries tie. The order is therefore the
    // same from frame to frame although std::sort is not stable.
    bool operator<(const DrawEntry& o) const {
        if (!(key == o.key)) return key < o.key;
        if (depth != o.depth) return depth > o.depth;  // farther from the camera first
        return sequence < o.sequence;
    }
};

// The GL driver makes and frees vertex buffers of megabytes every frame. Blocks that large would
// come from fresh memory each time (mmap) and fault in page by page; kept in the heap, they are
// reused. A setting of the whole process, made once a render service starts.
//
// The pictures of a frame are drawn on up to eight threads, a big one in bands on eight more; glibc
// would give each thread a heap of its own, and a heap keeps the memory it once held. A few heaps
// shared by all threads keep the peak of a scene's first frame some 10 MB lower.
void KeepLargeBlocksInTheHeap() {
#if defined(__GLIBC__)
    // Blocks of 32 MiB and more still get mappings of their own. Setting the threshold also stops
    // glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_ARENA_MAX, 4);
#endif
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

struct RenderService::Impl {
    Impl(World& w, RenderSettings s) : world(w), settings(std::move(s)) {}

    World& world;
    RenderSettings settings;
    // Declared before the device and so destroyed after it: the glyph cache closes its fonts while
    // the library still exists.
    sdl::TtfLibrary ttf;
    // Declared before the device for the same reason: textures have to go before the SDL renderer
    // they belong to.
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<Device> device;
    bool headless = true;
    bool quit = false;
    bool fullscreen = false;
    // The part of the output the scene fills, in output pixels. UpdateLayout sets it; views,
    // clearing and frame captures are all worked out from it.
    SDL_Rect picture{0, 0, 1, 1};
    WindowInput input;
    SortingLayers layers;
    std::vector<Renderer*> renderers;
    std::vector<SpriteMask*> masks;
    std::vector<DrawSource*> sources;
    // Given out to renderers as they are added. The items of a frame count on from here without
    // using the numbers up, so they come after renderers of equal key and depth.
    std::uint64_t nextSequence = 1;
    // The frame's draw lists, kept from frame to frame so that their memory is reused.
    std::vector<DrawEntry> entries;
    // The entries and overlays hold pointers into this vector, so it must not change between
    // filling those lists and drawing from them.
    std::vector<DrawSource::Item> items;
    std::vector<const DrawSource::Item*> overlays;
    FrameStats stats;
    std::int64_t frame = 0;
    std::shared_ptr<const Font> font;
    // Set at the first request for the default font, so a missing font is looked for and reported
    // once.
    bool fontTried = false;
    bool renderersAdded = false;  // since the last frame
    // A window whose renderer has not started yet: the first frame starts it.
    bool rendererPending = false;
    // The first frame's pictures, drawn while the window's renderer started.
    std::vector<SpriteRasterCache::Drawn> early;
    // The two steps are declared last, so they are destroyed before the state their callbacks use.
    HookBinding pollStep;
    HookBinding drawStep;

    void Open();
    void StartRenderer(RenderService& self);
    // A scratch device in memory and the thread that draws the pictures it noted; the thread
    // ends (is joined) first.
    struct Aside {
        std::unique_ptr<RenderTarget> target;
        std::unique_ptr<Device> device;
        std::jthread drawing;
    };
    Aside DrawPicturesAside(RenderService& self);
    void CollectItems();
    void DrawAll(RenderService& self, DrawContext& context, Camera* camera);
    void OpenSurface(int width, int height);
    void UpdateLayout();
    void PumpEvents(RenderService& self);
    void FitSurfaceToScreen();
    std::vector<MaskShape> Masks(const Affine2D& view);
    void ClearPicture(const Color& background);
    // The renderers that `drawn` lets through (all of them without one) and the frame's items.
    void DrawSorted(DrawContext& context, const std::function<bool(const Renderer&)>& drawn = {});
    static Affine2D ViewInto(const Camera& camera, const SDL_Rect& picture);
    void DrawOverlays(DrawContext& context, const Affine2D& view);
    Camera* PickCamera() const;
};

void RenderService::Impl::OpenSurface(int width, int height) {
    // The device goes first, as its textures belong to the renderer of the old target. If no new
    // target can be made, the device stays null, and DrawFrame and CaptureObjects then return
    // early.
    device.reset();
    target.reset();
    std::string error;
    target = RenderTarget::OpenSurface(std::max(1, width), std::max(1, height), error);
    if (!target) {
        world.log().EngineError("cannot make an offscreen picture to draw into: " + error);
        return;
    }
    device = std::make_unique<Device>(target->renderer(), settings.packAtlases, settings.directGl);
}

void RenderService::Impl::Open() {
    headless = settings.headless;
    if (!headless) {
        std::string error;
        target = RenderTarget::OpenWindow(settings, error);
        if (target) {
            // The device stays null until StartRenderer makes it, so code that runs before the
            // first frame cannot count on one.
            rendererPending = true;
        } else {
            world.log().EngineError(
                "cannot open a window (" + error +
                "); drawing offscreen instead. Run under a desktop or xvfb-run for a window");
            headless = true;
        }
    }
    // Reached both when offscreen drawing was asked for and when the window failed to open.
    if (headless) OpenSurface(world.screen().width, world.screen().height);
    UpdateLayout();
}

// The window's renderer starts at its first frame, once the scene is there: while the GL driver
// loads and links on this thread, the frame's pictures are drawn on others, noted by a pass over
// the frame that draws into a scratch picture in memory. Without a renderer the run goes on
// offscreen. A build without threads draws the pictures as the frame reaches them.
void RenderService::Impl::StartRenderer(RenderService& self) {
    // Cleared whichever way the start goes, so it is tried once.
    rendererPending = false;
    Aside aside = kCanStartThreads ? DrawPicturesAside(self) : Aside{};
    std::string error;
    if (target->StartRenderer(settings.vsync, error)) {
        // The new device starts with empty caches. The pictures drawn aside reach it later, when
        // DrawFrame hands over `early`.
        device = std::make_unique<Device>(target->renderer(), settings.packAtlases, settings.directGl);
        const char* video = SDL_GetCurrentVideoDriver();
        world.log().EngineInfo("drawing in a window with SDL's " + target->driverName() +
                               " renderer on the " + (video != nullptr ? video : "unknown") +
                               " video driver");
        UpdateLayout();
        // Returning destroys `aside`, whose thread is joined first. So `early` is complete by the
        // time the caller reads it.
        return;
    }
    world.log().EngineError("cannot start drawing in the window (" + error +
                            "); drawing offscreen instead. Run under a desktop or xvfb-run for a window");
    aside.drawing = std::jthread();  // joins: `early` is complete
    target.reset();
    headless = true;
    OpenSurface(world.screen().width, world.screen().height);
    UpdateLayout();
}

// A first pass over the frame on a scratch device in memory notes the pictures the frame needs;
// the thread started draws them into `early`, touching nothing else.
RenderService::Impl::Aside RenderService::Impl::DrawPicturesAside(RenderService& self) {
    Aside aside;
    std::string error;
    // One pixel is enough, because the pass notes pictures and submits nothing.
    aside.target = RenderTarget::OpenSurface(1, 1, error);
    // Without a scratch picture no thread is started and `early` stays empty; the frame then draws
    // its pictures itself.
    if (!aside.target) return aside;
    // Unpacked: glyphs drawn for the layout get small textures of their own, not a page.
    aside.device = std::make_unique<Device>(aside.target->renderer(), false, false);
    // The reference outlives the return of `aside`: the device is on the heap, so moving the
    // unique_ptr does not move it.
    Device& noting = *aside.device;
    noting.batch.SetSubmitting(false);
    // The bounds are those of the window's picture, not of the scratch pixel, so that the pass
    // sees the same area as the real frame.
    const Rect bounds(static_cast<float>(picture.x), static_cast<float>(picture.y),
                      static_cast<float>(picture.w), static_cast<float>(picture.h));
    // DrawFrame raises the counter after this pass, so the frame being prepared has the number
    // after the current one.
    DrawContext context(noting.batch, noting.rasters, noting.glyphs, frame + 1, bounds);
    context.SetGathering(true);
    CollectItems();
    DrawAll(self, context, PickCamera());
    // From here until the join, this thread must leave both `early` and the scratch caches alone.
    aside.drawing = std::jthread([this, &noting] { early = noting.rasters.DrawWanted(); });
    return aside;
}

// Size flows in opposite directions. Offscreen, the world's screen decides the size of the surface
// and the picture covers all of it; in a window, the letterboxed picture decides the size of the
// world's screen.
void RenderService::Impl::UpdateLayout() {
    if (!target) return;
    const SDL_Point output = target->outputSize();
    if (headless) {
        picture = {0, 0, output.x, output.y};
        return;
    }
    picture = Letterbox(output, settings.referenceAspect);
    world.screen().width = picture.w;
    world.screen().height = picture.h;
    // The window size is in points, the output in pixels, and they differ on high-density
    // displays. Input needs both to place the pointer.
    SDL_Point points{output.x, output.y};
    SDL_GetWindowSize(target->window(), &points.x, &points.y);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(target->window()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.0f) {
        // Converts dots per point to pixels: 96 dpi with 1000 points across 2000 pixels gives 192.
        // When SDL knows no value, the screen keeps the one it had.
        world.screen().dpi = dpi * static_cast<float>(output.x) / static_cast<float>(std::max(1, points.x));
    }
    input.SetLayout(points, output, picture);
}

void RenderService::Impl::FitSurfaceToScreen() {
    if (!headless) return;
    const Screen& s = world.screen();
    if (target && picture.w == s.width && picture.h == s.height) return;
    // A new surface means a new device, so everything cached is drawn again. The size check above
    // keeps this to real changes.
    OpenSurface(s.width, s.height);
    UpdateLayout();
}

void RenderService::Impl::PumpEvents(RenderService& self) {
    SDL_Event e;
    // Drains the whole queue, so the input state holds everything that has arrived before the
    // frame goes on.
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
            // SDL sends this event for resizes by the user and by the program alike.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLayout();
        }
        // Events handled above are passed on to the input as well.
        if (auto key = input.Handle(e, world.input()); key == Key::F11) self.ToggleFullscreen();
    }
}

// A null result is a normal case: the frame then has a black background and overlays only.
Camera* RenderService::Impl::PickCamera() const {
    Camera* main = world.mainCamera();
    return main != nullptr && main->isActiveAndEnabled() ? main : nullptr;
}

std::vector<MaskShape> RenderService::Impl::Masks(const Affine2D& view) {
    std::vector<MaskShape> out;
    for (SpriteMask* m : masks) {
        const Affine2D to = view * Affine2D::FromMatrix(m->transform().localToWorldMatrix());
        const Rect r = m->localRect();
        MaskShape shape;
        // The corners go round the rectangle in order. Each is transformed separately, so a turned
        // or skewed mask keeps its true outline.
        shape.outline = {to.Apply(r.min()), to.Apply({r.xMax(), r.yMin()}), to.Apply(r.max()),
                         to.Apply({r.xMin(), r.yMax()})};
        shape.customRange = m->isCustomRangeActive;
        // Layer names are resolved on each call, so a changed name takes effect with the next
        // drawing.
        shape.back = {layers.IndexOf(m->backSortingLayerName, &world.log()), m->backSortingOrder};
        shape.front = {layers.IndexOf(m->frontSortingLayerName, &world.log()), m->frontSortingOrder};
        out.push_back(shape);
    }
    return out;
}

// The output outside the picture is black; the picture gets the camera's background. A picture
// that fills the output is cleared once, with no second pass over its pixels.
void RenderService::Impl::ClearPicture(const Color& background) {
    SDL_Renderer* r = target->renderer();
    const SDL_Point output = target->outputSize();
    const bool letterboxed =
        picture.x != 0 || picture.y != 0 || picture.w != output.x || picture.h != output.y;
    // Resets the clip first, as the one set below is still in place when this method returns.
    SDL_RenderSetClipRect(r, nullptr);
    if (letterboxed) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    SDL_RenderSetClipRect(r, &picture);
    SDL_SetRenderDrawColor(r, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    if (letterboxed) {
        // SDL_RenderClear ignores the clip rectangle and would paint over the black bars, so here
        // just the rectangle is filled.
        SDL_RenderFillRect(r, &picture);
    } else {
        SDL_RenderClear(r);
    }
}

void RenderService::Impl::DrawSorted(DrawContext& context,
                                     const std::function<bool(const Renderer&)>& drawn) {
    // Rebuilds the list from scratch, so changes to layer, order or position need no notice to the
    // service.
    entries.clear();
    entries.reserve(renderers.size() + items.size());
    for (Renderer* r : renderers) {
        if (drawn && !drawn(*r)) continue;
        const SortKey key{layers.IndexOf(r->sortingLayerName, &world.log()), r->sortingOrder};
        entries.push_back({key, r->transform().position().z, r->sequence_, r, nullptr});
    }
    // A copy, so the counter itself does not move: after five renderers it is 6, and the items of
    // each frame get 6, 7 and so on.
    std::uint64_t itemSequence = nextSequence;
    for (const auto& item : items) {
        if (!item.overlay) entries.push_back({item.key, item.depth, itemSequence++, nullptr, &item});
    }
    // The check is one linear walk and spares the sort when the entries are already in order.
    if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
    for (const DrawEntry& e : entries) {
        if (e.renderer != nullptr) {
            e.renderer->Draw(context, e.key);
        } else {
            e.item->draw(context);
        }
    }
}

void RenderService::Impl::DrawOverlays(DrawContext& context, const Affine2D& view) {
    overlays.clear();
    for (const auto& item : items) {
        if (item.overlay) overlays.push_back(&item);
    }
    // A stable sort, so overlays of equal order keep the order in which their sources delivered
    // them.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const auto* a, const auto* b) { return a->overlayOrder < b->overlayOrder; });
    // Drops the masks of the sorted pass, which would otherwise apply to the overlays too.
    context.SetMasks({});
    for (const auto* item : overlays) {
        // Set again for each item, since the one before may have changed the view.
        context.SetView(view);
        item->draw(context);
    }
}

RenderService::RenderService(World& world, RenderSettings settings)
    : impl_(std::make_unique<Impl>(world, std::move(settings))) {
    // Comes before Open, so the limits hold when the first renderer allocates its buffers.
    KeepLargeBlocksInTheHeap();
    // A failure is logged and the service still starts.
    if (!impl_->ttf.ok()) world.log().EngineError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    if (!impl_->settings.sortingLayersFile.empty())
        impl_->layers.Load(impl_->settings.sortingLayersFile, world.log());
    impl_->Open();

    world.componentTypes().Register<SpriteRenderer>();
    world.componentTypes().Register<SpriteMask>();
    world.componentTypes().Register<TextMesh>();
    // The loaders are registered just here, so Resources has to be in the world before this
    // service is created.
    if (auto* resources = world.TryGetService<Resources>()) {
        Log& log = world.log();
        resources->RegisterLoader<Sprite>({".svg", ".png"},
                                          [&log](const std::filesystem::path& file, const std::string&) {
                                              return SpriteImporter(log).Import(file);
                                          });
        resources->RegisterLoader<Font>(
            {".ttf", ".otf"},
            [](const std::filesystem::path& file, const std::string&) { return Font::FromFile(file); });
    }
    // Filled in both modes and checked on each call, because a window whose renderer fails to
    // start turns the run headless later.
    impl_->pollStep = world.frameSteps().pollWindow.Fill([this] {
        if (!impl_->headless) impl_->PumpEvents(*this);
    });
    impl_->drawStep = world.frameSteps().draw.Fill([this] { DrawFrame(true); });
}

// Defined here because Impl is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
RenderService::~RenderService() = default;

bool RenderService::headless() const {
    return impl_->headless;
}
bool RenderService::quitRequested() const {
    return impl_->quit;
}
void RenderService::RequestQuit() {
    impl_->quit = true;
}
SortingLayers& RenderService::sortingLayers() {
    return impl_->layers;
}
const RenderService::FrameStats& RenderService::lastFrame() const {
    return impl_->stats;
}
std::string RenderService::driverName() const {
    return impl_->target ? impl_->target->driverName() : "none";
}

void RenderService::ToggleFullscreen() {
    if (impl_->headless || !impl_->target) return;
    impl_->fullscreen = !impl_->fullscreen;
    SDL_SetWindowFullscreen(impl_->target->window(),
                            impl_->fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    // Updates the layout at once, without waiting for the size event.
    impl_->UpdateLayout();
}

std::shared_ptr<const Font> RenderService::defaultFont() {
    if (!impl_->fontTried) {
        impl_->fontTried = true;
        if (auto* resources = impl_->world.TryGetService<Resources>())
            impl_->font = resources->Load<Font>(Font::kDefaultPath);
        if (!impl_->font) {
            impl_->world.log().EngineError(
                std::string("the default font ") + Font::kDefaultPath +
                " is missing; texts without a font are not drawn. Put DejaVuSans.ttf "
                "into Resources/Fonts");
        }
    }
    return impl_->font;
}

bool RenderService::DisplayAvailable(std::string& why) {
    return RenderTarget::DisplayAvailable(why);
}

int RenderService::QuantiseTextSize(float pixels) {
    // Written as a negation so that NaN also gives 1.
    if (!(pixels > 0.0f)) return 1;
    const float clamped = std::min(pixels, 512.0f);
    if (clamped <= 48.0f) return std::max(1, static_cast<int>(std::lround(clamped)));
    return static_cast<int>(std::lround(std::exp2(std::round(std::log2(clamped) * 16.0f) / 16.0f)));
}

// Maps world units to output pixels from the camera's position and extent; its rotation plays no
// part. With a picture 600 high and orthographicSize 5 a unit is 60 pixels, so with the camera at
// y 2 a point at y 5 lands at 300 + 120 - 300 = 120 from the top. The negative factor turns y
// downwards.
Affine2D RenderService::Impl::ViewInto(const Camera& camera, const SDL_Rect& p) {
    const Vector3 c = camera.transform().position();
    const float ky = static_cast<float>(p.h) / (2.0f * camera.orthographicSize);
    const float kx = static_cast<float>(p.w) / (2.0f * camera.halfWidth());
    return {kx,
            0,
            0,
            -ky,
            static_cast<float>(p.x) + static_cast<float>(p.w) * 0.5f - c.x * kx,
            static_cast<float>(p.y) + static_cast<float>(p.h) * 0.5f + c.y * ky};
}

Affine2D RenderService::ViewOf(const Camera& camera) const {
    return Impl::ViewInto(camera, impl_->picture);
}

// One unit is one pixel, counted up from the picture's bottom left corner: in a picture 600 high
// at the top of the output, y 10 lands on 590.
Affine2D RenderService::OverlayView() const {
    const SDL_Rect& p = impl_->picture;
    return {1, 0, 0, -1, static_cast<float>(p.x), static_cast<float>(p.y + p.h)};
}

void RenderService::Impl::CollectItems() {
    items.clear();
    // Walks a copy of the list, so a source may add or remove sources while it is collecting
    // without breaking the loop.
    for (DrawSource* s : std::vector<DrawSource*>(sources))
        s->CollectDrawItems(items);
}

void RenderService::Impl::DrawAll(RenderService& self, DrawContext& context, Camera* camera) {
    if (camera != nullptr) {
        // The view must be set first: the mask outlines are computed with it.
        context.SetView(self.ViewOf(*camera));
        context.SetMasks(Masks(context.view()));
        DrawSorted(context);
    }
    DrawOverlays(context, self.OverlayView());
}

void RenderService::DrawFrame(bool present) {
    Impl& m = *impl_;
    // Both this call and the next may replace the device, so the reference to it is taken after
    // them.
    m.FitSurfaceToScreen();
    if (m.rendererPending) m.StartRenderer(*this);
    if (!m.device) return;
    ++m.frame;
    Device& d = *m.device;
    d.atlas.BeginFrame();
    d.rasters.BeginFrame(m.frame);
    // Handed over before anything is drawn, so the first frame finds these pictures ready. The
    // exchange empties `early`, which makes this happen once.
    if (!m.early.empty()) d.rasters.Keep(std::exchange(m.early, {}));
    if (m.frame % 600 == 0) d.glyphs.Sweep(m.frame);
    d.batch.ResetCounters();
    // An offscreen frame that nobody reads back goes through the whole pass but submits nothing,
    // unless the settings ask for it. Captures come with `present` false and are always filled.
    const bool fill = !present || !m.headless || m.settings.fillUnseenFrames;
    d.batch.SetSubmitting(fill);

    Camera* camera = m.PickCamera();
    if (fill) m.ClearPicture(camera != nullptr ? camera->backgroundColor : Color::black());

    const Rect bounds(static_cast<float>(m.picture.x), static_cast<float>(m.picture.y),
                      static_cast<float>(m.picture.w), static_cast<float>(m.picture.h));
    DrawContext context(d.batch, d.rasters, d.glyphs, m.frame, bounds);
    m.CollectItems();
    const auto drawAll = [&] { m.DrawAll(*this, context, camera); };
    // New renderers may show pictures not drawn yet: a first pass notes them, to draw them all
    // at once on several threads instead of one by one as the frame reaches them.
    if (m.renderersAdded) {
        // Cleared before the pass, so a renderer added while it runs raises the flag again for the
        // next frame.
        m.renderersAdded = false;
        context.SetGathering(true);
        drawAll();
        d.rasters.MakeWanted();
        context.SetGathering(false);
    }
    drawAll();
    // Has to come before the statistics, as the last batch may still be waiting.
    d.batch.Flush();
    m.stats = {d.batch.drawCalls(),
               context.itemsDrawn(),
               d.batch.triangles(),
               d.rasters.rasterisedThisFrame(),
               d.atlas.textureCount(),
               d.atlas.textureBytes(),
               0.0};
    if (!present) return;
    // Times Present alone. With vsync it blocks until the display is ready, so this separates
    // waiting from work.
    const auto shown = std::chrono::steady_clock::now();
    m.target->Present();
    if (!m.headless && m.settings.vsync)
        m.stats.displayWaitMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count();
}

Image RenderService::CaptureFrame() {
    // Draws a complete frame without presenting it, since the contents of a window's back buffer
    // are undefined after a present.
    DrawFrame(false);
    Impl& m = *impl_;
    if (!m.target) return {};
    Image img{m.picture.w, m.picture.h,
              std::vector<std::uint8_t>(static_cast<std::size_t>(m.picture.w * m.picture.h) * 4)};
    // RGBA32 means bytes in the order R, G, B, A on any machine, as Image stores them. Reading
    // just the picture leaves out the black bars.
    if (SDL_RenderReadPixels(m.target->renderer(), &m.picture, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             img.width * 4) != 0) {
        m.world.log().EngineError(std::string("cannot read the picture back: ") + SDL_GetError());
        return {};
    }
    return img;
}

bool RenderService::SaveScreenshot(const std::filesystem::path& file) {
    // A failed capture gives an empty image, which SavePng refuses with a reason, so that case is
    // reported here too.
    const std::string why = ImageFile::SavePng(CaptureFrame(), file);
    if (why.empty()) return true;
    impl_->world.log().EngineError("cannot save the screenshot " + file.string() + ": " + why);
    return false;
}

Image RenderService::CaptureObjects(const Camera& camera, const std::vector<const Transform*>& roots,
                                    int width, int height) {
    Impl& m = *impl_;
    // A capture may be asked for before the first frame, when the window has no device yet.
    if (m.rendererPending) m.StartRenderer(*this);
    if (!m.device || width <= 0 || height <= 0) return {};
    SDL_Renderer* r = m.target->renderer();
    sdl::TexturePtr canvas(
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!canvas || SDL_SetRenderTarget(r, canvas.get()) != 0) {
        m.world.log().EngineError(std::string("cannot draw a picture off screen: ") + SDL_GetError());
        return {};
    }
    Device& d = *m.device;
    d.batch.SetSubmitting(true);
    SDL_RenderSetClipRect(r, nullptr);
    const Color bg = camera.backgroundColor;
    SDL_SetRenderDrawColor(r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(r);
    const SDL_Rect whole{0, 0, width, height};
    DrawContext context(d.batch, d.rasters, d.glyphs, m.frame,
                        Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    context.SetView(Impl::ViewInto(camera, whole));
    // All masks in the world apply, not just those below the given roots.
    context.SetMasks(m.Masks(context.view()));
    // Texts, particles and canvases are not part of such a picture; the next frame collects them anew.
    m.items.clear();
    // Null roots are skipped; with no roots at all the picture shows just the background.
    m.DrawSorted(context, [&](const Renderer& renderer) {
        return std::any_of(roots.begin(), roots.end(), [&](const Transform* root) {
            return root != nullptr && renderer.transform().IsChildOf(*root);
        });
    });
    // Must happen while the canvas is still the render target, or the last batch would land in the
    // window and be absent from the picture.
    d.batch.Flush();
    Image img{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    const bool read =
        SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), width * 4) == 0;
    // Restored before the result is checked, so a failed read does not leave later frames drawing
    // into the canvas.
    SDL_SetRenderTarget(r, nullptr);
    if (!read) {
        m.world.log().EngineError(std::string("cannot read the picture back: ") + SDL_GetError());
        return {};
    }
    return img;
}

void RenderService::Add(Renderer& renderer) {
    // A slot of 0 or more means already registered, so adding twice has no effect.
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(impl_->renderers.size());
    // A renderer that is removed and added again gets a new number, and so draws after others of
    // equal key and depth.
    renderer.sequence_ = impl_->nextSequence++;
    impl_->renderers.push_back(&renderer);
    impl_->renderersAdded = true;
}

void RenderService::Remove(Renderer& renderer) {
    auto& list = impl_->renderers;
    const int slot = renderer.slot_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= list.size() ||
        list[static_cast<std::size_t>(slot)] != &renderer)
        return;
    // The last renderer fills the gap, so removal takes constant time: taking slot 1 of 4 moves
    // slot 3 there. The list order may change freely because DrawSorted orders by sequence.
    list[static_cast<std::size_t>(slot)] = list.back();
    list[static_cast<std::size_t>(slot)]->slot_ = slot;
    list.pop_back();
    // Must come last: when the renderer is itself the last one, the lines above have just written
    // its old slot back.
    renderer.slot_ = -1;
}

void RenderService::Add(SpriteMask& mask) {
    if (std::find(impl_->masks.begin(), impl_->masks.end(), &mask) == impl_->masks.end())
        impl_->masks.push_back(&mask);
}

void RenderService::Remove(SpriteMask& mask) {
    std::erase(impl_->masks, &mask);
}

void RenderService::AddDrawSource(DrawSource& source) {
    // Only the address is kept, so the source must be removed before it is destroyed.
    impl_->sources.push_back(&source);
}

void RenderService::RemoveDrawSource(DrawSource& source) {
    std::erase(impl_->sources, &source);
}

}  // namespace platform
