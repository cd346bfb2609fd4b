#pragma once

#include <memory>

#include "platform/core/World.h"
#include "platform/sdk/AdsSdk.h"

namespace platform {

// The world's advertising SDK: the desktop stand-in unless another is put in its place (a test's
// own fake, or a phone's SDK bridge).
class Advertising final : public WorldService {
  public:
    explicit Advertising(std::unique_ptr<AdsSdk> sdk) : sdk_(std::move(sdk)) {}

    AdsSdk& sdk() const { return *sdk_; }
    // The SDK as a class of its own, or none when it is another.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(sdk_.get());
    }
    void Replace(std::unique_ptr<AdsSdk> sdk) { sdk_ = std::move(sdk); }

  private:
    std::unique_ptr<AdsSdk> sdk_;
};

}  // namespace platform
