/*
 * Keeps a banner, an interstitial and a rewarded interstitial loaded and shows them on request.
 * The two full-screen formats share one cycle of templates: load, accept the result, hook its
 * close and failure, then load again. A Format record tells these templates which members belong
 * to which format. SDK callbacks go through the main-thread queue when the world has one, and a
 * replaced advertisement is set aside for Update to destroy once it is off the screen.
 */
#include "services/ManagerGoogle.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/MainThreadQueue.h"
#include "services/AnalyticsEvents.h"

namespace game {
namespace {

// For the static Preload, which has no component to reach a world through; it needs a current
// world.
platform::Log& Log() {
    return platform::World::Current()->log();
}

}  // namespace

void ManagerGoogle::Preload() {
    // The ids are switched before the component is added, because Awake leads to Init, which
    // requests advertisements with them.
    if (DEBUGMODE) {
        idInterstital = TESTidInterstital;
        idBanner = TESTidBanner;
        idRewarded = TESTidRewarded;
        Log().Info("<color=red>-------- ADS IN DEBUG MODE -------</color>");
    }
    platform::SceneObject& o = platform::World::Current()->CreateObject(kObjectName);
    o.AddComponent<ManagerGoogle>();
    o.SetSurvivesSceneChanges(true);
}

void ManagerGoogle::Awake() {
    if (Instance && Instance.Get() != this) {
        // A second manager turns itself inert: it leaves Instance alone, requests nothing, and
        // destroys nothing when it goes.
        inert_ = true;
        return;
    }
    Instance = this;
    sceneObject().SetSurvivesSceneChanges(true);
    Init();
}

platform::AdsSdk* ManagerGoogle::Sdk() {
    auto* ads = world().TryGetService<platform::Advertising>();
    return ads != nullptr ? &ads->sdk() : nullptr;
}

// Wraps a step so that it runs on the main thread, or at once when there is no queue. The manager
// is held by Ref, so a callback arriving after its end does nothing. Arguments are captured by
// value, even those passed by reference, because the SDK's object may not outlive the call that
// posts the step. The type_identity_t keeps Args from being deduced, so callers name them and can
// pass a plain lambda.
template <class... Args>
std::function<void(Args...)> ManagerGoogle::OnMainThread(
    std::type_identity_t<std::function<void(ManagerGoogle&, Args...)>> step) {
    platform::Ref<ManagerGoogle> self(this);
    auto* queue = world().TryGetService<platform::MainThreadQueue>();
    return [self, queue, step = std::move(step)](Args... args) {
        auto run = [self, step, args...] {
            if (ManagerGoogle* m = self.Get()) step(*m, args...);
        };
        if (queue != nullptr) {
            queue->Post(std::move(run));
        } else {
            run();
        }
    };
}

void ManagerGoogle::Keep(platform::Subscription token) {
    // Ended subscriptions are cleared out as new ones come in, since every loaded advertisement
    // adds more.
    std::erase_if(adHooks_, [](const platform::Subscription& s) { return !s.active(); });
    adHooks_.push_back(std::move(token));
}

void ManagerGoogle::Init() {
    platform::AdsSdk* sdk = Sdk();
    if (sdk == nullptr) {
        world().log().EngineError(
            "the ads manager finds no advertising SDK in this world; it shows no advertisements");
        return;
    }
    // Must come before the loads below, so that the flags are in place for the first requests.
    RequestUserConsent();
    sdk->Initialize(kApplicationId, [] {});
    LoadRewardedInterstitialAd();
    RequestBanner();
    LoadInterstitialAd();
    ShowBanner();
}

// Asks the player nothing; it only marks the requests as child-directed and under the age of
// consent. It uses the SDK unchecked, so the caller must have made sure there is one, as Init
// does.
void ManagerGoogle::RequestUserConsent() {
    platform::AdRequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = true;
    configuration.tagForUnderAgeOfConsent = true;
    Sdk()->SetRequestConfiguration(configuration);
    world().log().Info("Флаги конфигурации для запросов рекламы установлены.");
}

// The banner.

void ManagerGoogle::RequestBanner() {
    if (!_bannerView) CreateBannerView();
    // Creation leaves the view empty when there is no SDK.
    if (!_bannerView) return;
    world().log().Info("Loading banner ad.");
    _bannerView->LoadAd(platform::AdRequest{});
}

void ManagerGoogle::CreateBannerView() {
    platform::AdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    world().log().Info("Creating banner view");
    // The old view is destroyed first, so there are never two banners held at once.
    if (_bannerView) DestroyBannerAd();
    _bannerView = sdk->CreateBannerView(idBanner, platform::AdSize::Banner(), platform::AdPosition::Bottom);
}

void ManagerGoogle::DestroyBannerAd() {
    if (!_bannerView) return;
    world().log().Info("Destroying banner view.");
    _bannerView->Destroy();
    // With the pointer empty, showing and hiding do nothing until RequestBanner makes a new view.
    _bannerView.reset();
}

void ManagerGoogle::ShowBanner() {
    if (_bannerView) _bannerView->Show();
}

void ManagerGoogle::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

// The full-screen formats.

const ManagerGoogle::Format<platform::InterstitialAd>& ManagerGoogle::Interstitial() {
    // Static because the load and close callbacks keep a reference to it and run long after the
    // call that made them.
    static const Format<platform::InterstitialAd> format{
        &ManagerGoogle::_interstitialAd,
        &ManagerGoogle::interstitialRequest_,
        &ManagerGoogle::interstitialOnScreen_,
        &ManagerGoogle::LoadInterstitialAd,
        {"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
         "Interstitial ad loaded with response : ", "Interstitial Ad full screen content closed.",
         "Interstitial ad failed to open full screen content with error : "}};
    return format;
}

const ManagerGoogle::Format<platform::RewardedInterstitialAd>& ManagerGoogle::Rewarded() {
    static const Format<platform::RewardedInterstitialAd> format{
        &ManagerGoogle::_rewardedInterstitialAd,
        &ManagerGoogle::rewardedRequest_,
        &ManagerGoogle::rewardedOnScreen_,
        &ManagerGoogle::LoadRewardedInterstitialAd,
        {"Loading the rewarded interstitial ad.",
         "rewarded interstitial ad failed to load an ad with error : ",
         "Rewarded interstitial ad loaded with response : ",
         "Rewarded interstitial ad full screen content closed.",
         "Rewarded interstitial ad failed to open full screen content with error : "}};
    return format;
}

template <class Ad>
void ManagerGoogle::Load(const Format<Ad>& format, const std::string& unitId,
                         const platform::AdRequest& request, LoadCall<Ad> call) {
    platform::AdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    std::shared_ptr<Ad>& held = this->*format.held;
    // Set aside rather than destroyed, since it may still be on screen; Update decides when it can
    // go.
    if (held) Retire(std::move(held));
    held.reset();
    world().log().Info(format.texts.loading);
    // Only the latest request may fill the slot: an older one that completes late is dropped.
    const int number = ++(this->*format.latestRequest);
    (sdk->*call)(unitId, request,
                 OnMainThread<std::shared_ptr<Ad>, std::optional<platform::AdError>>(
                     [&format, number](ManagerGoogle& m, std::shared_ptr<Ad> ad,
                                       std::optional<platform::AdError> error) {
                         m.Loaded(format, number, std::move(ad), std::move(error));
                     }));
}

template <class Ad>
void ManagerGoogle::Loaded(const Format<Ad>& format, int request, std::shared_ptr<Ad> ad,
                           std::optional<platform::AdError> error) {
    // Say request 1 is still running when a second load starts: the latest number is now 2. Result
    // 1 then arrives, fails this test and is destroyed, since nothing else will take it; result 2
    // fills the slot.
    if (request != this->*format.latestRequest) {
        if (ad) ad->Destroy();
        return;
    }
    if (!ad || error) {
        world().log().Error(format.texts.loadFailed + (error ? error->ToString() : ""));
        // Only interstitials are retried on a timer. A failed rewarded load waits until
        // ShowRewardedInterstitialAd is next called, which loads again when nothing is ready.
        if constexpr (std::is_same_v<Ad, platform::InterstitialAd>) RetryInterstitialLater();
        return;
    }
    world().log().Info(format.texts.loaded + ad->GetResponseInfo());
    this->*format.held = ad;
    if constexpr (std::is_same_v<Ad, platform::InterstitialAd>) {
        // A success ends the run of failures, so the next one starts again from the shortest wait.
        interstitialRetrySeconds_ = kFirstRetrySeconds;
        RegisterReloadInterstitalHandler(ad);
    } else {
        RegisterReloadRewardedHandler(ad);
    }
}

// When the advertisement closes or fails to show, a fresh one is loaded.
template <class Ad>
void ManagerGoogle::HookReload(const Format<Ad>& format, Ad& ad) {
    // The on-screen slot must be emptied here: the reload retires the closed advertisement, and
    // Update keeps a retired one for as long as it sits in that slot. For the rewarded format a
    // slot left full would also block every later show.
    Keep(ad.OnAdFullScreenContentClosed.Subscribe(OnMainThread<>([&format](ManagerGoogle& m) {
        m.world().log().Info(format.texts.closed);
        (m.*format.onScreen).reset();
        (m.*format.reload)();
    })));
    // A failure to open takes the same path, but it does not raise OnAdClosed, which hangs on the
    // close event alone.
    Keep(ad.OnAdFullScreenContentFailed.Subscribe(
        OnMainThread<const platform::AdError&>([&format](ManagerGoogle& m, const platform::AdError& error) {
            m.world().log().Error(format.texts.openFailed + error.ToString());
            (m.*format.onScreen).reset();
            (m.*format.reload)();
        })));
}

// Interstitials.

void ManagerGoogle::LoadInterstitialAd() {
    Load(Interstitial(), idInterstital, platform::AdRequest{}, &platform::AdsSdk::LoadInterstitialAd);
}

// A failed interstitial load is tried again, later each time, so that the next level's
// interstitial can show once the network is back.
void ManagerGoogle::RetryInterstitialLater() {
    // Drops a retry that is still pending, so at most one is scheduled at a time.
    CancelInvoke(&ManagerGoogle::LoadInterstitialAd);
    Invoke(&ManagerGoogle::LoadInterstitialAd, interstitialRetrySeconds_);
    // The wait doubles with each failure in a row (once, twice, four times the first wait) until
    // it reaches the upper limit.
    interstitialRetrySeconds_ = std::min(interstitialRetrySeconds_ * 2.0f, kLastRetrySeconds);
}

void ManagerGoogle::RegisterReloadInterstitalHandler(
    const std::shared_ptr<platform::InterstitialAd>& interstitialAd) {
    HookReload(Interstitial(), *interstitialAd);
}

void ManagerGoogle::ShowInterstitialAd() {
    // Starts no load of its own; a fresh interstitial comes from the retry timer or from the
    // reload after the last one closed.
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        world().log().Error("Interstitial ad is not ready yet.");
        return;
    }
    world().log().Info("Showing interstitial ad.");
    // Set before Show, because without a queue a close or failure reported during Show is handled
    // at once and must find the slot filled in order to empty it.
    interstitialOnScreen_ = _interstitialAd;
    _interstitialAd->Show();
}

// Rewarded advertisements.

void ManagerGoogle::LoadRewardedInterstitialAd() {
    platform::AdRequest request;
    request.keywords.push_back(kRewardedKeyword);
    Load(Rewarded(), idRewarded, request, &platform::AdsSdk::LoadRewardedInterstitialAd);
}

void ManagerGoogle::RegisterReloadRewardedHandler(
    const std::shared_ptr<platform::RewardedInterstitialAd>& ad) {
    HookReload(Rewarded(), *ad);
    // After the reload: the game hears of the close once a fresh advertisement is on its way.
    Keep(ad->OnAdFullScreenContentClosed.Subscribe(
        OnMainThread<>([](ManagerGoogle& m) { m.Ad_OnAdFullScreenContentClosed(); })));
}

void ManagerGoogle::ShowRewardedInterstitialAd() {
    // One on screen already: a second tap is not another request.
    if (rewardedOnScreen_) return;
    if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
        rewardedOnScreen_ = _rewardedInterstitialAd;
        _rewardedInterstitialAd->Show(OnMainThread<const platform::AdReward&>(
            [](ManagerGoogle& m, const platform::AdReward& reward) { m.UserEarnedReward(reward); }));
    } else {
        // Nothing is shown this time; the player has to ask again once the load is done. A
        // rewarded load already running is superseded, and its result will be dropped as outdated.
        LoadRewardedInterstitialAd();
    }
    // Sent for a request that only started a load as well as for one that showed something, but
    // not for a tap ignored above.
    analytics::Send(analytics::kPurchase, analytics::kAdSource, analytics::kRewardVideoShow);
}

void ManagerGoogle::UserEarnedReward(const platform::AdReward& reward) {
    world().log().Info(fmt::format("Rewarded interstitial ad rewarded the user. Type: {}, amount: {}.",
                                   reward.type, reward.amount));
    // Listeners get only the signal; the reward's type and amount go no further than the log.
    if (OnUserEarnedReward.HasSubscribers()) OnUserEarnedReward.Raise();
}

void ManagerGoogle::Ad_OnAdFullScreenContentClosed() {
    if (OnAdClosed.HasSubscribers()) OnAdClosed.Raise();
}

void ManagerGoogle::Retire(std::shared_ptr<platform::FullScreenAd> ad) {
    if (ad) retired_.push_back(std::move(ad));
}

void ManagerGoogle::Update() {
    // An advertisement still on screen stays in the list and is looked at again next frame; the
    // others are destroyed and dropped. Comparing with the on-screen slots works because they
    // share ownership of the same object.
    std::erase_if(retired_, [this](const std::shared_ptr<platform::FullScreenAd>& ad) {
        if (ad == rewardedOnScreen_ || ad == interstitialOnScreen_) return false;
        ad->Destroy();
        return true;
    });
}

void ManagerGoogle::OnDestroy() {
    // An inert duplicate never loaded anything, so it has nothing to destroy.
    if (inert_) return;
    if (_interstitialAd) _interstitialAd->Destroy();
}

}  // namespace game
