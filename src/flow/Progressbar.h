#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UiImage.h"

namespace game {

// The level timer's bar: its fill image "ImageProgressbar" is stretched from the left by the
// share of the level time that has passed.
class Progressbar : public platform::ComponentClass<Progressbar, platform::Behaviour> {
  public:
    static inline platform::Ref<Progressbar> instance;
    platform::Ref<platform::UiImage> imageProgressbar;

    static constexpr const char* kFillName = "ImageProgressbar";

    // The fill's horizontal scale, clamped to [0, 1].
    void SetProgress(float val);

    void Awake() override;
};

}  // namespace game
