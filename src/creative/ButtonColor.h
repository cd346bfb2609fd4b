#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "ui/ButtonBase.h"

namespace platform {
class Animator;
class UiImage;
}  // namespace platform

namespace game {

// A pencil of the palette. When created it tints its images whose object names hold "Drawable"
// with its colour; a click announces the colour. Its animator's "show" raises the chosen pencil.
class ButtonColor : public platform::ComponentClass<ButtonColor, ButtonBase> {
  public:
    using DelColorSelected = platform::Event<platform::Color, ButtonColor&>;

    static inline DelColorSelected OnColorSelected;
    platform::Color color = platform::Color::white();
    platform::Ref<platform::Animator> _anim;
    std::vector<platform::Ref<platform::UiImage>> list_imagePencil;

    static void DeclareFields(platform::Fields<ButtonColor>& f) { f.Add("color", &ButtonColor::color); }

    static constexpr const char* kTintedPartName = "Drawable";
    static constexpr const char* kShowParameter = "show";

    void SetEnabled(bool isEnabled);

    void Awake() override;
    void OnButton() override;
};

}  // namespace game
