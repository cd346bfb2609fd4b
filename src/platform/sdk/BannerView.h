#pragma once

#include "platform/sdk/AdTypes.h"

namespace platform {

// A banner advertisement in a strip at the edge of the screen, made by the advertising SDK.
class BannerView {
  public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Frees it; a destroyed banner shows nothing and loads nothing.
    virtual void Destroy() = 0;
};

}  // namespace platform
