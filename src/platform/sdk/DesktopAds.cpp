#include "platform/sdk/DesktopAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/render/DrawContext.h"
#include "platform/render/RenderService.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, DesktopAdsMode>, 4> kModes{{
    {"ok", DesktopAdsMode::Ok},
    {"fail-load", DesktopAdsMode::FailLoad},
    {"fail-show", DesktopAdsMode::FailShow},
    {"slow", DesktopAdsMode::Slow},
}};

constexpr const char* kDomain = "com.dressuptown.desktopads";
const AdError kNoFill{3, kDomain, "No fill."};
const AdError kShowFailed{1, kDomain, "The ad could not be shown."};
const AdError kAlreadyShowing{3, kDomain, "An ad is already showing."};
const AdError kNotReady{4, kDomain, "The ad is not ready, or was used or destroyed."};

// Overlays draw above every canvas.
constexpr int kOverlayOrder = 1 << 30;

constexpr Color kBackdrop = Color::FromBytes(38, 50, 72);
constexpr Color kCard = Color::FromBytes(255, 250, 240);
constexpr Color kInk = Color::FromBytes(40, 40, 60);
constexpr Color kAccent = Color::FromBytes(255, 184, 0);
constexpr Color kBannerFill = Color::FromBytes(235, 244, 255);
constexpr Color kBannerEdge = Color::FromBytes(74, 144, 226);
constexpr Color kMuted = Color::FromBytes(160, 160, 175);
constexpr Color kGood = Color::FromBytes(60, 170, 90);

}  // namespace

std::string_view DesktopAdsModeName(DesktopAdsMode mode) {
    for (const auto& [name, m] : kModes) {
        if (m == mode) return name;
    }
    // Reached just for a value outside the enumeration, since kModes names all four modes.
    return "ok";
}

// The match is exact: "fail-load" gives FailLoad, while "Slow" with a capital gives nothing and
// leaves the choice of a default to the caller.
std::optional<DesktopAdsMode> DesktopAdsModeFromName(std::string_view name) {
    for (const auto& [n, m] : kModes) {
        if (n == name) return m;
    }
    return std::nullopt;
}

// What an advertisement of the stand-in shares with it.
struct DesktopAds::Banner final : BannerView, std::enable_shared_from_this<DesktopAds::Banner> {
    std::weak_ptr<Impl> owner;
    std::string unitId;
    // Loading and showing are independent, so Show may come before the load is done; the strip
    // then appears as soon as loaded turns true.
    bool loaded = false;
    bool shown = false;
    bool destroyed = false;

    void LoadAd(const AdRequest& request) override;
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Destroy() override {
        // Nothing sets this back, and the queued load checks it, so a load still waiting cannot
        // bring the banner back.
        destroyed = true;
        loaded = false;
    }
};

struct DesktopAds::FullScreen {
    std::weak_ptr<Impl> owner;
    std::string format;
    int serial = 0;
    bool used = false;
    bool destroyed = false;
};

namespace {

template <class Base>
class DesktopFullScreenAd : public Base, public std::enable_shared_from_this<DesktopFullScreenAd<Base>> {
  public:
    using Interface = Base;
    DesktopAds::FullScreen state;

    // Speaks for this advertisement alone; ShowFullScreen still refuses it while another card is
    // up.
    bool CanShowAd() const override { return !state.used && !state.destroyed; }
    void Destroy() override {
        state.destroyed = true;
        // With the listeners cleared, a failure already queued by ShowFullScreen reaches nobody.
        // The this-> is required because the events belong to a base that depends on the template
        // parameter.
        this->OnAdFullScreenContentClosed.Clear();
        this->OnAdFullScreenContentFailed.Clear();
    }
    std::string GetResponseInfo() const override {
        // Doubled braces are fmt's escape for single ones: the rewarded advertisement with serial
        // 2 gives "{ResponseId: desktop-rewarded-2, Adapter: DesktopAds}".
        return fmt::format("{{ResponseId: desktop-{}-{}, Adapter: DesktopAds}}", state.format, state.serial);
    }
};

}  // namespace

class DesktopInterstitial final : public DesktopFullScreenAd<InterstitialAd> {
  public:
    void Show() override;
};

class DesktopRewarded final : public DesktopFullScreenAd<RewardedInterstitialAd> {
  public:
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override;
};

struct DesktopAds::Impl {
    struct Pending {
        // A reading of clock, in seconds, not a delay.
        double due;
        std::function<void()> run;
    };
    struct Showing {
        // A strong reference: the advertisement lives while its card is up, even if the game lets
        // go of it.
        std::shared_ptr<FullScreenAd> ad;
        bool rewarded = false;
        float shownFor = 0.0f;
        bool granted = false;
        std::function<void(const AdReward&)> onReward;
    };

    Impl(World& w, DesktopAds& s) : world(w), self(s) {}

    World& world;
    DesktopAds& self;
    AdRequestConfiguration configuration;
    double clock = 0.0;
    std::vector<Pending> pending;
    std::vector<std::weak_ptr<Banner>> banners;
    std::optional<Showing> showing;
    std::vector<std::weak_ptr<FullScreen>> made;
    int serial = 0;
    // These three remember where the current press began, so that Filter can give its moves and
    // release to the same side as the press.
    bool pressOnCard = false;
    bool pressOnClose = false;
    bool pressOnBanner = false;
    // Set by Filter and used up by the next Advance, so the closed event is raised from the frame
    // step and not from input handling.
    bool closeRequested = false;
    HookBinding step;

    // Read when the request is made, so a later SetMode leaves loads already queued at their old
    // delay.
    float LoadDelay() const { return self.mode() == DesktopAdsMode::Slow ? kSlowLoadSeconds : kLoadSeconds; }
    // Runs nothing itself, even for a delay of 0. With clock at 10.0 and a delay of 0.5 the work
    // is due at 10.5 and runs in the first Advance whose clock reaches that.
    void Later(double delay, std::function<void()> run) {
        pending.push_back({clock + delay, std::move(run)});
    }
    // Copies the configuration as it is now; setting another one later does not alter earlier
    // records.
    void Record(std::string format, const std::string& unitId, const AdRequest& request) {
        self.requests_.push_back({std::move(format), unitId, configuration, request.keywords});
    }

    template <class Ad>
    void Load(const char* format, const std::string& unitId, const AdRequest& request,
              const std::shared_ptr<Impl>& me, AdsSdk::Loaded<typename Ad::Interface> completion);

    void ShowFullScreen(std::shared_ptr<FullScreenAd> ad, FullScreen& state, bool rewarded,
                        std::function<void(const AdReward&)> onReward);
    void Advance();
    void Close();
    bool Filter(PointerAction action, Vector2 pixels);

    // An interstitial can be closed from the start, a rewarded card once its reward is granted.
    bool closable() const { return showing && (!showing->rewarded || showing->granted); }
    Rect BannerRect() const;
    Rect CloseRect() const;
    // Scales lengths given for a screen 720 pixels high: at 1080 the unit is 1.5, so a margin of
    // 24 becomes 36 pixels.
    float Unit() const { return static_cast<float>(world.screen().height) / 720.0f; }

    void Draw(DrawContext& context);
    void DrawBanner(DrawContext& context);
    void DrawFullScreen(DrawContext& context);
    void Fill(DrawContext& context, const Rect& r, Color c) const;
    void Text(DrawContext& context, std::string_view text, Vector2 centre, float pixels, Color c) const;
};

void DesktopAds::Banner::LoadAd(const AdRequest& request) {
    auto impl = owner.lock();
    if (!impl || destroyed) return;
    // Recorded before the mode is looked at, so requests that are going to fail are listed too.
    impl->Record("banner", unitId, request);
    if (impl->self.mode() == DesktopAdsMode::FailLoad) return;  // a banner's load result is not reported
    // The weak pointer keeps the queue from prolonging the banner's life: if the game drops it
    // within the delay, the load has no effect.
    impl->Later(impl->LoadDelay(), [weak = weak_from_this()] {
        if (auto me = weak.lock(); me && !me->destroyed) me->loaded = true;
    });
}

// Queues one load of either full-screen format. Whether it fails is settled now, from the current
// mode, but the completion runs later from Advance, with either an advertisement or an error.
template <class Ad>
void DesktopAds::Impl::Load(const char* format, const std::string& unitId, const AdRequest& request,
                            const std::shared_ptr<Impl>& me,
                            AdsSdk::Loaded<typename Ad::Interface> completion) {
    Record(format, unitId, request);
    const bool fails = self.mode() == DesktopAdsMode::FailLoad;
    // Failing loads take a number as well, so the serials of the advertisements handed out can
    // have gaps.
    const int number = ++serial;
    // The queue belongs to Impl, so a strong pointer to Impl in here would make a cycle and keep
    // both alive while the load waits.
    Later(LoadDelay(), [weak = std::weak_ptr<Impl>(me), fails, number, format = std::string(format),
                        completion = std::move(completion)] {
        const auto owner = weak.lock();
        if (!owner) return;
        if (fails) {
            completion(nullptr, kNoFill);
            return;
        }
        auto ad = std::make_shared<Ad>();
        ad->state = {owner, format, number, false, false};
        // Entries of advertisements already freed are dropped here, which keeps the list from
        // growing with every load.
        std::erase_if(owner->made, [](const auto& m) { return m.expired(); });
        // The aliasing constructor points at the state but shares ownership with the whole
        // advertisement, so the weak entry expires exactly when the last owner lets the
        // advertisement go.
        owner->made.push_back(std::shared_ptr<FullScreen>(ad, &ad->state));
        completion(std::move(ad), std::nullopt);
    });
}

void DesktopInterstitial::Show() {
    auto impl = state.owner.lock();
    if (impl) impl->ShowFullScreen(shared_from_this(), state, false, nullptr);
}

void DesktopRewarded::Show(std::function<void(const AdReward&)> onUserEarnedReward) {
    auto impl = state.owner.lock();
    if (impl) impl->ShowFullScreen(shared_from_this(), state, true, std::move(onUserEarnedReward));
}

void DesktopAds::Impl::ShowFullScreen(std::shared_ptr<FullScreenAd> ad, FullScreen& state, bool rewarded,
                                      std::function<void(const AdReward&)> onReward) {
    // Failures are reported later, as the phone's SDK reports them, never inside the call.
    const auto fail = [this, ad](const AdError& error) {
        // The queued work holds the advertisement strongly, so it is still there when its event is
        // raised in a later Advance.
        Later(0.0, [ad, error] { ad->OnAdFullScreenContentFailed.Raise(error); });
    };
    // The order of these checks matters. A refusal because another card is up comes before used is
    // set, so that advertisement can be shown later; in FailShow mode used is set first, so the
    // failed attempt spends it.
    if (state.destroyed || state.used) return fail(kNotReady);
    if (showing) return fail(kAlreadyShowing);
    state.used = true;
    if (self.mode() == DesktopAdsMode::FailShow) return fail(kShowFailed);
    showing = Showing{std::move(ad), rewarded, 0.0f, false, std::move(onReward)};
    // Clears what an earlier card left behind, so this one needs its own press and release on the
    // close button.
    pressOnCard = pressOnClose = false;
    closeRequested = false;
}

// One frame's work, in a fixed order: move the clock, run what is due, count the card's time,
// grant the reward, then close. The reward therefore comes before the closed event, even when both
// fall in one frame.
void DesktopAds::Impl::Advance() {
    const float dt = world.time().unscaledDeltaTime();
    clock += dt;
    // Due work is taken out of the queue before any of it runs, because a callback may load or
    // show and so add to pending, which would invalidate the iterator. Work added that way waits
    // for a later frame.
    std::vector<Pending> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due <= clock) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due)
        p.run();
    if (!showing) return;
    // A card put up by a callback just above already counts this frame's time.
    showing->shownFor += dt;
    // With frames of 0.25 s the twentieth brings shownFor to 5.0 and grants. The granted flag
    // makes sure that the callback runs once for a card.
    if (showing->rewarded && !showing->granted && showing->shownFor >= kRewardSeconds) {
        showing->granted = true;
        if (showing->onReward) showing->onReward(AdReward{kRewardType, kRewardAmount});
    }
    // A close request made while the countdown still runs is dropped, not kept until the reward is
    // granted.
    if (closeRequested && closable()) Close();
    closeRequested = false;
}

void DesktopAds::Impl::Close() {
    // The card is taken down before the event is raised, so a listener may show the next
    // advertisement at once without being told that one is already showing. The local pointer
    // keeps this one alive through its own event. Needs a card to be up.
    const std::shared_ptr<FullScreenAd> ad = std::move(showing->ad);
    showing.reset();
    ad->OnAdFullScreenContentClosed.Raise();
}

// While a card is up it takes every press and what follows from it; the banner takes presses on
// itself. A release whose press the game had goes to the game.
bool DesktopAds::Impl::Filter(PointerAction action, Vector2 pixels) {
    const bool onClose = CloseRect().Contains(pixels);
    switch (action) {
        case PointerAction::Down:
            if (showing) {
                pressOnCard = true;
                pressOnClose = onClose;
                return true;
            }
            // Set anew on each press the card does not take, so a press elsewhere clears it.
            pressOnBanner = self.bannerVisible() && BannerRect().Contains(pixels);
            return pressOnBanner;
        case PointerAction::Move:
            return pressOnCard || pressOnBanner;
        case PointerAction::Up:
            if (pressOnCard) {
                // Closing needs both press and release on the button; sliding off before letting
                // go cancels it.
                if (pressOnClose && onClose && showing) closeRequested = true;
                pressOnCard = pressOnClose = false;
                return true;
            }
            if (pressOnBanner) {
                pressOnBanner = false;
                return true;
            }
            return false;
    }
    return false;
}

Rect DesktopAds::Impl::BannerRect() const {
    // The standard banner's 320 x 50, at one and a half pixels to a point on a 720-line screen.
    const float dp = 1.5f * Unit();
    // On a 1280 x 720 screen dp is 1.5, so the strip is 480 x 75 with its left edge at 400. A y of
    // 0 is the bottom of the screen.
    const float w = 320.0f * dp, h = 50.0f * dp;
    return Rect((static_cast<float>(world.screen().width) - w) / 2.0f, 0.0f, w, h);
}

Rect DesktopAds::Impl::CloseRect() const {
    // At 1280 x 720 this gives a square of 72 with its lower left corner at (1184, 624), 24 pixels
    // from the top and right edges.
    const float u = Unit(), side = 72.0f * u, margin = 24.0f * u;
    return Rect(static_cast<float>(world.screen().width) - margin - side,
                static_cast<float>(world.screen().height) - margin - side, side, side);
}

void DesktopAds::Impl::Fill(DrawContext& context, const Rect& r, Color c) const {
    // The corners run from the lower left through the lower right and upper right to the upper
    // left, each converted to output coordinates by itself.
    const Quad q{context.ToOutput({r.xMin(), r.yMin()}), context.ToOutput({r.xMax(), r.yMin()}),
                 context.ToOutput({r.xMax(), r.yMax()}), context.ToOutput({r.xMin(), r.yMax()})};
    context.DrawImage(nullptr, q, c);
}

void DesktopAds::Impl::Text(DrawContext& context, std::string_view text, Vector2 centre, float pixels,
                            Color c) const {
    auto* render = world.TryGetService<RenderService>();
    // Without a render service or a face the text is left out, and the rest of the card or strip
    // is still drawn.
    if (render == nullptr) return;
    GlyphFace* face = context.Face(render->defaultFont(), RenderService::QuantiseTextSize(pixels));
    if (face == nullptr) return;
    TextLayout::Options options;
    options.alignment = TextAlignment::Center;
    const TextBlock block = TextLayout::Lay(*face, text, options);
    // The block's pixels run downwards from its top left; the screen's upwards from the bottom.
    const Affine2D toScreen{1, 0, 0, -1, centre.x - block.width / 2.0f, centre.y + block.height / 2.0f};
    // For a block of 200 x 40 centred on (640, 360), toScreen puts its top left at (540, 380), and
    // its last row, 40 further down, at y 340.
    context.DrawText(block, context.view() * toScreen, c);
}

void DesktopAds::Impl::DrawBanner(DrawContext& context) {
    const Rect r = BannerRect();
    const float u = Unit(), edge = 3.0f * u;
    // The border is what remains visible of this fill after the smaller one is laid over it, so
    // the order of the two counts.
    Fill(context, r, kBannerEdge);
    Fill(context, Rect(r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge), kBannerFill);
    const Rect badge(r.x + 10 * u, r.y + r.height / 2 - 14 * u, 46 * u, 28 * u);
    Fill(context, badge, kAccent);
    Text(context, "Ad", badge.center(), 20 * u, kInk);
    Text(context, "Test ad: banner", {r.center().x + 24 * u, r.center().y}, 26 * u, kInk);
}

// Reads showing without a check, so it may be called just while a card is up, as Draw does.
void DesktopAds::Impl::DrawFullScreen(DrawContext& context) {
    const float u = Unit();
    const auto w = static_cast<float>(world.screen().width), h = static_cast<float>(world.screen().height);
    Fill(context, Rect(0, 0, w, h), kBackdrop);
    const Rect card(w * 0.15f, h * 0.15f, w * 0.7f, h * 0.7f);
    Fill(context, card, kCard);
    const Rect badge(card.x + 24 * u, card.yMax() - 64 * u, 70 * u, 40 * u);
    Fill(context, badge, kAccent);
    Text(context, "Ad", badge.center(), 28 * u, kInk);
    Text(context, "Test advertisement", {card.center().x, card.yMax() - 120 * u}, 56 * u, kInk);
    Text(context, showing->rewarded ? "Rewarded video" : "Interstitial",
         {card.center().x, card.yMax() - 190 * u}, 36 * u, kMuted);
    if (showing->rewarded) {
        const float left = std::max(0.0f, kRewardSeconds - showing->shownFor);
        // Rounded up, so the countdown does not read 0 while time remains: after 1.2 s there are
        // 3.8 left and it says 4.
        const std::string line = showing->granted
                                     ? "Reward earned! Close the ad."
                                     : fmt::format("Reward in {} s", static_cast<int>(std::ceil(left)));
        Text(context, line, {card.center().x, card.center().y - 40 * u}, 40 * u,
             showing->granted ? kGood : kInk);
        const Rect bar(card.x + 60 * u, card.y + 60 * u, card.width - 120 * u, 24 * u);
        Fill(context, bar, kMuted);
        // shownFor goes on rising until the card is closed, so the share is capped at 1; after 2.5
        // of the 5 seconds the bar is half full.
        Fill(context,
             Rect(bar.x, bar.y, bar.width * std::min(1.0f, showing->shownFor / kRewardSeconds), bar.height),
             kGood);
    } else {
        Text(context, "Close it to go on playing.", {card.center().x, card.center().y - 40 * u}, 40 * u,
             kInk);
    }
    const Rect close = CloseRect();
    Fill(context, close, closable() ? kInk : kMuted);
    if (closable()) {
        Text(context, "X", close.center(), 44 * u, kCard);
    } else {
        // Reached by rewarded cards alone, since an interstitial can be closed from the start; the
        // button counts down until the X takes its place.
        const float left = std::max(0.0f, kRewardSeconds - showing->shownFor);
        Text(context, std::to_string(static_cast<int>(std::ceil(left))), close.center(), 40 * u, kCard);
    }
}

void DesktopAds::Impl::Draw(DrawContext& context) {
    // A card hides the banner strip, which comes back when the card closes if it is still visible.
    if (showing) {
        DrawFullScreen(context);
    } else if (self.bannerVisible()) {
        DrawBanner(context);
    }
}

DesktopAds::DesktopAds(World& world, DesktopAdsMode mode)
    : impl_(std::make_shared<Impl>(world, *this)), mode_(mode) {
    // The frame step and the pointer filter get a raw pointer to Impl, and the renderer a
    // reference to this object, so the destructor has to detach all three.
    impl_->step = world.frameSteps().advanceAds.Fill([impl = impl_.get()] { impl->Advance(); });
    world.input().SetPointerFilter(
        [impl = impl_.get()](PointerAction action, Vector2 pixels) { return impl->Filter(action, pixels); });
    // Without a render service nothing is drawn, but loads and the countdown run all the same.
    if (auto* render = world.TryGetService<RenderService>()) render->AddDrawSource(*this);
}

DesktopAds::~DesktopAds() {
    // Loads still waiting hold the state they report to; dropping them lets it go with the SDK.
    impl_->pending.clear();
    World& world = impl_->world;
    // What never came to pass goes with the stand-in; advertisements still held elsewhere go dead.
    impl_->pending.clear();
    // The card goes without its closed event, and without its reward if that was still to come.
    impl_->showing.reset();
    // From here on the world must not reach this object: Impl is freed after this body, and the
    // hooks would be left pointing at it.
    impl_->step.Reset();
    world.input().SetPointerFilter(nullptr);
    if (auto* render = world.TryGetService<RenderService>()) render->RemoveDrawSource(*this);
}

void DesktopAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    impl_->configuration = configuration;
}

void DesktopAds::Initialize(const std::string& applicationId, std::function<void()> onInitialized) {
    applicationId_ = applicationId;
    // Arrives with the next Advance, whatever the mode; with no callback just the application id
    // is kept.
    if (onInitialized) impl_->Later(0.0, std::move(onInitialized));
}

std::shared_ptr<BannerView> DesktopAds::CreateBannerView(const std::string& unitId, AdSize /*size*/,
                                                         AdPosition /*position*/) {
    // The caller's pointer is the one strong reference, as the list below is weak: letting go of
    // the banner takes it off the screen. Size and position are ignored, since the strip has one
    // fixed place.
    auto banner = std::make_shared<Banner>();
    banner->owner = impl_;
    banner->unitId = unitId;
    std::erase_if(impl_->banners, [](const auto& b) { return b.expired(); });
    impl_->banners.push_back(banner);
    return banner;
}

void DesktopAds::LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    Loaded<InterstitialAd> completion) {
    // Impl is passed to its own method as a shared pointer so that the queued load can keep a weak
    // one.
    impl_->Load<DesktopInterstitial>("interstitial", unitId, request, impl_, std::move(completion));
}

void DesktopAds::LoadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                            Loaded<RewardedInterstitialAd> completion) {
    impl_->Load<DesktopRewarded>("rewarded", unitId, request, impl_, std::move(completion));
}

std::string DesktopAds::fullScreenFormat() const {
    if (!impl_->showing) return "";
    return impl_->showing->rewarded ? "rewarded" : "interstitial";
}

bool DesktopAds::bannerVisible() const {
    // Several banners share the single strip, so one that is loaded, shown and not destroyed is
    // enough.
    return std::any_of(impl_->banners.begin(), impl_->banners.end(), [](const auto& weak) {
        auto b = weak.lock();
        return b && b->loaded && b->shown && !b->destroyed;
    });
}

int DesktopAds::liveFullScreenAds(std::string_view format) const {
    int live = 0;
    for (const auto& weak : impl_->made) {
        auto state = weak.lock();
        // An advertisement already used still counts until it is destroyed or freed, and one on
        // screen is kept alive by its card.
        if (state && !state->destroyed && state->format == format) ++live;
    }
    return live;
}

float DesktopAds::rewardSecondsLeft() const {
    const auto& s = impl_->showing;
    // Also 0 with no card up or with an interstitial, so 0 alone does not mean that a reward was
    // granted.
    if (!s || !s->rewarded) return 0.0f;
    return std::max(0.0f, kRewardSeconds - s->shownFor);
}

Rect DesktopAds::closeButton() const {
    return impl_->CloseRect();
}

Rect DesktopAds::bannerStrip() const {
    return impl_->BannerRect();
}

void DesktopAds::CollectDrawItems(std::vector<Item>& out) {
    // With nothing to show no item is added. The item holds a raw pointer to Impl, so it must not
    // be drawn after this object is gone.
    if (!impl_->showing && !bannerVisible()) return;
    Item item;
    item.overlay = true;
    item.overlayOrder = kOverlayOrder;
    item.draw = [impl = impl_.get()](DrawContext& context) { impl->Draw(context); };
    out.push_back(std::move(item));
}

}  // namespace platform
