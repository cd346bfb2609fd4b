/*
 * Keeps an item's tint in step between its sprites, an in-memory record and a JSON file. Awake
 * fixes the file path and notes the sprite's starting colour; OnStart then loads the record, which
 * decides the look, so it needs both. SetColor changes the record and starts a fade but writes
 * nothing. Only Save reaches the disk, so calling Init instead drops unsaved changes.
 */
#include "creative/DrawableItem.h"

#include <filesystem>

#include "platform/core/EnumNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PersistentDataFolder.h"
#include "util/JsonData.h"
#include "util/SafeFileName.h"
#include "util/TransformExtender.h"
#include "wardrobe/DecorItem.h"

namespace game {

namespace {

// A clone (a worn item shown on the map) keeps the colouring of the item it was made from.
std::string_view ItemName(std::string_view objectName) {
    if (objectName.ends_with(platform::World::kCloneSuffix))
        objectName.remove_suffix(platform::World::kCloneSuffix.size());
    return objectName;
}

}  // namespace

void DrawableItem::Awake() {
    decorItem = GetComponent<DecorItem>();
    BuildPath();
    sceneObject().VisitTree(true, [&](platform::SceneObject& o) {
        if (o.name() == kImgEditableName) {
            if (auto* sprite = o.GetComponent<platform::SpriteRenderer>()) ImgEditable = sprite;
        }
        return true;
    });
    // Taken before OnStart can apply a saved tint, because RestoreOwnColor needs the untinted
    // colour.
    if (ImgEditable) ownColor_ = ImgEditable->color;
}

void DrawableItem::OnStart() {
    TryLoad();
}

// Every part of the path is made safe, so any scene, kind or item name stays inside its folder.
void DrawableItem::BuildPath() {
    const std::string kind = decorItem ? std::string(platform::EnumName(decorItem->curDecType))
                                       : std::string(platform::EnumName(DecType::NONE));
    const std::filesystem::path folder = world().GetService<platform::PersistentDataFolder>().path();
    const std::string scene = sceneName.empty() ? world().activeScene().name() : sceneName;
    path = (folder / SafeFileName::Of(scene) / SafeFileName::Of(kind) /
            SafeFileName::Of(std::string(ItemName(name()))))
               .string();
}

void DrawableItem::Init() {
    TryLoad();
}

void DrawableItem::TryLoad() {
    drawableItemParams = JsonData::LoadFile<DrawableItemParams>(path);
    // Any recorded look name selects the editable look; its value is not compared.
    if (drawableItemParams.activeObjName) {
        EnableSprite(kImgEditableName);
        SetColor(drawableItemParams.color);
    } else {
        RestoreOwnColor();
        EnableSprite(kImgName);
    }
}

void DrawableItem::EnableSprite(const std::string& spriteName) {
    for (auto* sprite : GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        platform::SceneObject& o = sprite->sceneObject();
        // The exact match must be tested first, since "ImgEditable" also contains "Img". Asking
        // for "Img" therefore hides "ImgEditable" and the reverse, while sprites without "Img" in
        // their name stay as they are.
        if (o.name() == spriteName) {
            o.SetActive(true);
        } else if (o.name().find(kImgName) != std::string::npos) {
            o.SetActive(false);
        }
    }
    drawableItemParams.activeObjName = spriteName;
}

void DrawableItem::StartEdit() {
    EnableSprite(kImgEditableName);
}

// The record takes the target colour at once, ahead of the fade and even without an editable
// sprite.
void DrawableItem::SetColor(platform::Color color) {
    drawableItemParams.color = color;
    EnableSprite(kImgEditableName);
    if (ImgEditable) TransformExtender::LerpColor(&ImgEditable->transform(), color, kTintSpeed);
}

void DrawableItem::Save() {
    // While a fade runs, the sprite shows an in-between colour; its target is what was chosen.
    if (ImgEditable && !IsTintFading()) drawableItemParams.color = ImgEditable->color;
    JsonData::Save(path, drawableItemParams);
}

// Dereferences ImgEditable, so the caller must test it first, as Save does. A sprite without a
// TransformItem counts as not fading.
bool DrawableItem::IsTintFading() const {
    const auto* item = ImgEditable->GetComponent<TransformItem>();
    return item != nullptr && item->curColorLerper.IsValid();
}

void DrawableItem::RestoreOwnColor() {
    if (!ImgEditable) return;
    // A fade left running would go on changing the colour restored below.
    if (auto* item = ImgEditable->GetComponent<TransformItem>()) item->StopColorLerp();
    ImgEditable->color = ownColor_;
}

}  // namespace game
