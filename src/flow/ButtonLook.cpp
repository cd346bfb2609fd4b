/*
 * Draws one lookbook slot and handles its tap. OnButton changes the book but does not redraw;
 * Refresh runs when the book raises OnChanged, and once in OnEnable for the state already there.
 * The book is looked up anew on each call.
 */
#include "flow/ButtonLook.h"

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/Lookbook.h"

namespace game {

namespace {

// The sprite an item shows in its panel cell, for the item of that name in the scene.
std::shared_ptr<platform::Sprite> PanelIconOf(const platform::World& world, const std::string& itemName) {
    for (const DecorItem* item : world.FindObjectsOfType<DecorItem>()) {
        if (item->name() != itemName) continue;
        const platform::Transform* look = item->transform().Find(DecorItemLayer::kPanelLookName);
        // A missing panel look ends the search, while a look without a sprite lets it go on to the
        // next item of that name.
        if (look == nullptr) return nullptr;
        for (const auto* renderer :
             look->sceneObject().GetComponentsInChildren<platform::SpriteRenderer>(true))
            if (renderer->sprite) return renderer->sprite;
    }
    return nullptr;
}

}  // namespace

Lookbook* ButtonLook::Book() const {
    return world().FindObjectOfType<Lookbook>();
}

void ButtonLook::OnEnable() {
    if (Lookbook* book = Book()) Subscribe(book->OnChanged, this, &ButtonLook::Refresh);
    Refresh();
}

void ButtonLook::OnButton() {
    ButtonBase::OnButton();
    Lookbook* book = Book();
    if (book == nullptr) return;
    if (book->IsFree(slot)) {
        book->SaveInto(slot);
    } else {
        book->PutOn(slot);
    }
}

void ButtonLook::Refresh() {
    const Lookbook* book = Book();
    const bool free = book == nullptr || book->IsFree(slot);
    if (auto* frame = GetComponent<platform::UiImage>()) frame->sprite = free ? spriteFree : spriteTaken;
    // The conditional yields a temporary vector, which the const reference keeps alive until the
    // function ends.
    const auto& clothes =
        book != nullptr ? book->Look(slot).list_Clothes : std::vector<ClothItemSavedParams>{};
    // Images count from 1 and clothes from 0, so "Icon (1)" shows clothes[0]. The first missing
    // number ends the loop: with images 1, 2 and 4, the last is not touched.
    for (int n = 1;; ++n) {
        platform::Transform* place =
            transform().Find(std::string(kIconName) + " (" + std::to_string(n) + ")");
        if (place == nullptr) break;
        const auto index = static_cast<std::size_t>(n - 1);
        auto sprite = index < clothes.size() ? PanelIconOf(world(), clothes[index].clothName) : nullptr;
        // Images past the end of the look, or whose item has no icon, are hidden.
        place->sceneObject().SetActive(sprite != nullptr);
        if (auto* icon = place->sceneObject().GetComponent<platform::UiImage>())
            icon->sprite = std::move(sprite);
    }
}

}  // namespace game
