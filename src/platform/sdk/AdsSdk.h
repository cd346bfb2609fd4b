#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/World.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"

namespace platform {

// The mobile advertising SDK as the game sees it: a request configuration for all later
// requests, a banner, and loads of interstitial and rewarded interstitial advertisements.
// Completions and the advertisements' events may arrive on any thread; MainThreadQueue brings
// them to the frame loop. The world's Advertising module holds the one in use; on the desktop the
// stand-in DesktopAds serves.
class AdsSdk {
  public:
    virtual ~AdsSdk() = default;

    template <class Ad>
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(const std::string& applicationId, std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    // The completion gets the advertisement, or none and the error.
    virtual void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                    Loaded<InterstitialAd> completion) = 0;
    virtual void LoadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request,
                                            Loaded<RewardedInterstitialAd> completion) = 0;
};

}  // namespace platform
