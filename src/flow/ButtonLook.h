#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "ui/ButtonBase.h"

namespace game {

class Lookbook;

// One slot of the lookbook window. A tap on a free slot saves the outfit worn now into it; a tap
// on a taken one puts that look on. The slot shows its state with its frame (`spriteFree` with a
// plus, `spriteTaken`) and the panel icons of the look's items on its images "Icon (1)" and on.
class ButtonLook : public platform::ComponentClass<ButtonLook, ButtonBase> {
  public:
    int slot = 0;
    std::shared_ptr<platform::Sprite> spriteFree;
    std::shared_ptr<platform::Sprite> spriteTaken;

    static void DeclareFields(platform::Fields<ButtonLook>& f) {
        f.Add("slot", &ButtonLook::slot);
        f.Add("spriteFree", &ButtonLook::spriteFree);
        f.Add("spriteTaken", &ButtonLook::spriteTaken);
    }

    static constexpr const char* kIconName = "Icon";

    void OnButton() override;
    void OnEnable() override;
    void Refresh();

  private:
    Lookbook* Book() const;
};

}  // namespace game
