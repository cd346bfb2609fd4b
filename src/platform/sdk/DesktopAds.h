#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/DrawSource.h"
#include "platform/sdk/AdsSdk.h"

namespace platform {

// How the desktop stand-in behaves, so that every path of the game's ads code can be run and
// seen: everything works (ok), every load fails, every show fails, or loads take long (slow).
enum class DesktopAdsMode { Ok, FailLoad, FailShow, Slow };

std::string_view DesktopAdsModeName(DesktopAdsMode mode);
std::optional<DesktopAdsMode> DesktopAdsModeFromName(std::string_view name);

// A request as the stand-in received it, with the configuration in force at the time.
struct AdRequestRecord {
    std::string format;  // "banner", "interstitial" or "rewarded"
    std::string unitId;
    AdRequestConfiguration configuration;
    std::vector<std::string> keywords;
};

// The advertising SDK on the desktop: no network, clearly labelled test advertisements drawn in
// the game window. Loads complete after a short delay of real play time (longer when slow); the
// banner is a strip at the bottom; an interstitial is a full-screen card with a close button; a
// rewarded advertisement is a full-screen card with a countdown, closable once it has run for
// 5 seconds, when it grants its reward. While a card is up it takes every press, as the phone's
// full-screen advertisement would. Its callbacks come from the frame's advertising step.
class DesktopAds final : public AdsSdk, public DrawSource {
  public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kSlowLoadSeconds = 4.0f;
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 10.0;

    DesktopAds(World& world, DesktopAdsMode mode);
    ~DesktopAds() override;
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(const std::string& applicationId, std::function<void()> onInitialized) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                            Loaded<InterstitialAd> completion) override;
    void LoadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    Loaded<RewardedInterstitialAd> completion) override;

    DesktopAdsMode mode() const { return mode_; }
    void SetMode(DesktopAdsMode mode) { mode_ = mode; }
    // Every request so far, in order.
    const std::vector<AdRequestRecord>& requests() const { return requests_; }
    const std::string& applicationId() const { return applicationId_; }

    // Loaded advertisements of a format ("interstitial", "rewarded") that are neither destroyed nor
    // let go of by everyone: what a game holds, leaks included.
    int liveFullScreenAds(std::string_view format) const;
    // What is on screen: "interstitial", "rewarded" or empty; whether the banner strip shows.
    std::string fullScreenFormat() const;
    bool bannerVisible() const;
    // Seconds until a rewarded card grants its reward and can be closed (0 once it can).
    float rewardSecondsLeft() const;
    // Where the full-screen card's close button and the banner are, in screen pixels.
    Rect closeButton() const;
    Rect bannerStrip() const;

    void CollectDrawItems(std::vector<Item>& out) override;

    struct Banner;
    struct FullScreen;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;  // shared with the advertisements it made, which hold it weakly
    DesktopAdsMode mode_;
    std::vector<AdRequestRecord> requests_;
    std::string applicationId_;
};

}  // namespace platform
