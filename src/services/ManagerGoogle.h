#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/sdk/AdsSdk.h"

namespace game {

// The one way the game uses the advertising SDK: a banner at the bottom, interstitials between
// levels and rewarded advertisements that pay coins. Made once at start-up and kept across every
// scene; reached through Instance. Every request is marked as directed at children under the age
// of consent. It holds at most one loaded advertisement per format and loads a fresh one when a
// full-screen advertisement has closed or failed to show; a failed interstitial load is tried
// again after 2 s, then 4, 8 and so on up to a minute. Every SDK callback is handled on the main
// thread, and every step is logged with a fixed text.
class ManagerGoogle : public platform::ComponentClass<ManagerGoogle, platform::Behaviour> {
  public:
    // Settings of the build. With DEBUGMODE the vendor's published test units are used.
    static constexpr bool DEBUGMODE = true;
    static constexpr const char* kApplicationId = "ca-app-pub-3940256099942544~3347511713";
    static constexpr const char* kProductionInterstitial = "ca-app-pub-0000000000000000/1000000001";
    static constexpr const char* kProductionBanner = "ca-app-pub-0000000000000000/1000000002";
    static constexpr const char* kProductionRewarded = "ca-app-pub-0000000000000000/1000000003";
    static constexpr const char* TESTidInterstital = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TESTidBanner = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TESTidRewarded = "ca-app-pub-3940256099942544/5354046379";
    static constexpr const char* kRewardedKeyword = "children";
    static constexpr const char* kObjectName = "ManagerGoogle";
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kLastRetrySeconds = 60.0f;

    static inline std::string idInterstital = kProductionInterstitial;
    static inline std::string idBanner = kProductionBanner;
    static inline std::string idRewarded = kProductionRewarded;
    static inline platform::Ref<ManagerGoogle> Instance;

    platform::Event<> OnUserEarnedReward;
    platform::Event<> OnAdClosed;
    std::shared_ptr<platform::RewardedInterstitialAd> _rewardedInterstitialAd;
    std::shared_ptr<platform::BannerView> _bannerView;
    std::shared_ptr<platform::InterstitialAd> _interstitialAd;

    // Start-up, before the first scene loads: picks the unit ids and makes the ads manager.
    static void Preload();

    void CreateBannerView();
    void DestroyBannerAd();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialAd();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    // A second ads manager finds Instance taken and does nothing at all.
    bool inert() const { return inert_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // What the two full-screen formats share, told apart by where each keeps its state and by the
    // texts it logs.
    struct FormatTexts {
        const char* loading;
        const char* loadFailed;
        const char* loaded;
        const char* closed;
        const char* openFailed;
    };
    template <class Ad>
    struct Format {
        std::shared_ptr<Ad> ManagerGoogle::*held;
        int ManagerGoogle::*latestRequest;
        std::shared_ptr<platform::FullScreenAd> ManagerGoogle::*onScreen;
        void (ManagerGoogle::*reload)();
        FormatTexts texts;
    };
    template <class Ad>
    using LoadCall = void (platform::AdsSdk::*)(const std::string&, const platform::AdRequest&,
                                                platform::AdsSdk::Loaded<Ad>);
    static const Format<platform::InterstitialAd>& Interstitial();
    static const Format<platform::RewardedInterstitialAd>& Rewarded();

    void Init();
    void RequestUserConsent();
    void RequestBanner();
    void LoadInterstitialAd();
    void RetryInterstitialLater();
    template <class Ad>
    void Load(const Format<Ad>& format, const std::string& unitId, const platform::AdRequest& request,
              LoadCall<Ad> call);
    template <class Ad>
    void Loaded(const Format<Ad>& format, int request, std::shared_ptr<Ad> ad,
                std::optional<platform::AdError> error);
    template <class Ad>
    void HookReload(const Format<Ad>& format, Ad& ad);
    void RegisterReloadInterstitalHandler(const std::shared_ptr<platform::InterstitialAd>& interstitialAd);
    void RegisterReloadRewardedHandler(const std::shared_ptr<platform::RewardedInterstitialAd>& ad);
    void UserEarnedReward(const platform::AdReward& reward);
    void Ad_OnAdFullScreenContentClosed();

    platform::AdsSdk* Sdk();
    // A callback for the SDK, which may call it on any thread: the step runs on the main thread,
    // and only while this manager lives.
    template <class... Args>
    std::function<void(Args...)> OnMainThread(
        std::type_identity_t<std::function<void(ManagerGoogle&, Args...)>> step);
    // Lets go of a replaced advertisement. It is destroyed in the next frame tick, not at once: the
    // replacement may happen inside the advertisement's own closed event, whose later handlers must
    // still run, and an advertisement on screen is kept until it has closed.
    void Retire(std::shared_ptr<platform::FullScreenAd> ad);
    // Keeps a subscription to an advertisement's event while the advertisement lives.
    void Keep(platform::Subscription token);

    bool inert_ = false;
    int interstitialRequest_ = 0;
    float interstitialRetrySeconds_ = kFirstRetrySeconds;
    int rewardedRequest_ = 0;
    std::shared_ptr<platform::FullScreenAd> interstitialOnScreen_;
    std::shared_ptr<platform::FullScreenAd> rewardedOnScreen_;
    std::vector<std::shared_ptr<platform::FullScreenAd>> retired_;
    std::vector<platform::Subscription> adHooks_;
};

}  // namespace game
