#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/sdk/AdTypes.h"

namespace platform {

// A loaded full-screen advertisement. Like its load completion, its events may be raised on a
// thread of the SDK's own: a game hands them to its main thread before touching the scene.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;

    // Loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Frees it: a destroyed advertisement shows nothing and raises no more events.
    virtual void Destroy() = 0;
    // Where the advertisement came from, as text for the log.
    virtual std::string GetResponseInfo() const = 0;

    // The full-screen content was closed by the player.
    Event<> OnAdFullScreenContentClosed;
    // The full-screen content could not be shown.
    Event<const AdError&> OnAdFullScreenContentFailed;
};

// An advertisement shown between levels.
class InterstitialAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

// An advertisement after which the player earns a reward; the callback is called with it.
class RewardedInterstitialAd : public FullScreenAd {
  public:
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

}  // namespace platform
