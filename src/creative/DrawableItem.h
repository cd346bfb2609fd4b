#pragma once

#include <string>

#include "creative/DrawableItemParams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class DecorItem;

// A decor item that can be tinted. It has two looks among its descendants: "Img", the normal one,
// and "ImgEditable", whose sprite colour the palette changes. Its colouring is kept in a file of
// its own per scene, slot kind and item (data folder / scene / kind / item ".json"), read back
// before its first frame; so a saved colouring shows again on the next visit. The scene is the
// one `sceneName` names, the dressing scene where the item is coloured, so that the same item
// shown elsewhere (on the map) shows that colouring too; empty, it is the active scene.
class DrawableItem : public platform::ComponentClass<DrawableItem, platform::Behaviour> {
  public:
    enum class SpriteType { Img = 0, ImgEditable = 1 };

    DrawableItemParams drawableItemParams;
    platform::Ref<DecorItem> decorItem;
    platform::Ref<platform::SpriteRenderer> ImgEditable;
    std::string path;
    std::string sceneName;

    static void DeclareFields(platform::Fields<DrawableItem>& f) {
        f.Add("sceneName", &DrawableItem::sceneName);
    }

    static constexpr const char* kImgName = "Img";
    static constexpr const char* kImgEditableName = "ImgEditable";
    // Speed of the fade to a new tint, as a fraction of the way per second.
    static constexpr float kTintSpeed = 1.0f;

    // Reads the saved colouring again: the editable look in its saved tint, or the normal look.
    void Init();
    void StartEdit();
    // Fades the editable look to the colour and shows it.
    void SetColor(platform::Color color);
    // Writes the colouring: the tint the editable look shows, or the one it is fading to.
    void Save();

    void Awake() override;
    void OnStart() override;

  private:
    void TryLoad();
    void EnableSprite(const std::string& spriteName);
    void BuildPath();
    // Stops a fade of the editable look and gives it back the colour it was made with.
    void RestoreOwnColor();
    bool IsTintFading() const;

    platform::Color ownColor_;
};

}  // namespace game
