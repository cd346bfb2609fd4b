/*
 * Collects and tints the pencil's images once, in Awake, and afterwards only reports clicks and
 * switches the animator flag.
 */
#include "creative/ButtonColor.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"

namespace game {

void ButtonColor::Awake() {
    ButtonBase::Awake();
    _anim = GetComponent<platform::Animator>();
    sceneObject().VisitTree(true, [&](platform::SceneObject& o) {
        // Matches any part of the name, so "Drawable (2)" is tinted too.
        if (o.name().find(kTintedPartName) == std::string::npos) return true;
        if (auto* image = o.GetComponent<platform::UiImage>()) {
            list_imagePencil.emplace_back(image);
            image->color = color;
        }
        return true;
    });
}

void ButtonColor::OnButton() {
    ButtonBase::OnButton();
    // Passes itself along so that the listener can raise this very pencil.
    OnColorSelected.Raise(color, *this);
}

void ButtonColor::SetEnabled(bool isEnabled) {
    if (_anim) _anim->SetBool(kShowParameter, isEnabled);
}

}  // namespace game
