#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/Advertising.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DesktopAds.h"
#include "services/ManagerGoogle.h"
#include "support/AnalyticsLines.h"
#include "support/TestWorld.h"

namespace game::testing {

// A world with the desktop advertisements and the ads manager made as at start-up.
class AdsFixture : public ::testing::Test {
  protected:
    platform::DesktopAds& ads() { return *t->GetService<platform::Advertising>().As<platform::DesktopAds>(); }

    ManagerGoogle& Start(platform::DesktopAdsMode mode = platform::DesktopAdsMode::Ok) {
        if (auto* desktop = t->GetService<platform::Advertising>().As<platform::DesktopAds>())
            desktop->SetMode(mode);
        ManagerGoogle::Preload();
        return *ManagerGoogle::Instance;
    }

    // A tap on the full-screen card's close button, and the frames until the game hears of it.
    void CloseAd() {
        const platform::Vector2 at = ads().closeButton().center();
        t.PointerDown(at);
        t.Step();
        t.PointerUp(at);
        t.Step(3);
    }

    std::vector<std::string> AnalyticsLines() { return platform::testing::AnalyticsLines(t); }

    platform::testing::TestWorld t{0.1f};
};

inline std::string PurchaseLine(const std::string& adSource) {
    return "{\"event\":\"purchase\",\"params\":{\"ad_source\":\"" + adSource + "\"}}";
}

}  // namespace game::testing
