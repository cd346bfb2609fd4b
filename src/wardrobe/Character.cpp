/*
 * Keeps the list of items a character wears and carries it to and from a JSON file. While
 * dressing, TryRemoveInterferingDecorItems clears the way, RecieveItem appends the new item and
 * Save writes the names in list order. Two paths lead back from the file: WearSavedOutfit puts on
 * items the scene already holds and lists them as worn, while Load hangs cloned templates on the
 * slots and raises OnClothLoaded without listing them. Awake must have set _path before the file
 * is touched, and OnStart must have filled list_ParentPlaces before GetParentPlaceFor can find a
 * slot.
 */
#include "wardrobe/Character.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentDataFolder.h"
#include "platform/storage/Resources.h"
#include "ui/LayerElement.h"
#include "util/Extensions.h"
#include "util/JsonData.h"
#include "util/SafeFileName.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/Outfit.h"

namespace game {

using platform::Ref;

// The file is keyed by the object's name alone, so renaming the object leaves its saved outfit
// behind.
void Character::Awake() {
    otherDGCRemover = GetComponent<OtherDGCRemover>();
    const auto folder = world().GetService<platform::PersistentDataFolder>().path() / kOutfitFolder;
    _path = (folder / SafeFileName::Of(name())).string();
}

void Character::OnStart() {
    list_ParentPlaces.clear();
    for (ParentPlace* place : GetComponentsInChildren<ParentPlace>(false))
        list_ParentPlaces.emplace_back(place);
}

void Character::RecieveItem(DecorItem& decorItem) {
    if (!IsHasDecorItem(decorItem)) list_decorItem.emplace_back(decorItem);
}

void Character::RemoveAllItems() {
    // The loop runs over a copy because SetFreeByCharacter raises events at once, and a handler
    // that takes items off would change list_decorItem under the iterator.
    const auto worn = list_decorItem;
    for (const auto& item : worn) {
        if (DecorItem* d = item.Get()) d->SetFreeByCharacter();
    }
    list_decorItem.clear();
}

void Character::RemoveItem(DecType decType) {
    auto it = std::find_if(list_decorItem.begin(), list_decorItem.end(),
                           [&](const Ref<DecorItem>& d) { return d && d->curDecType == decType; });
    if (it == list_decorItem.end()) return;
    RemoveItem(**it);
}

void Character::RemoveItem(DecorItem& decorItem) {
    if (!IsHasDecorItem(decorItem)) return;
    decorItem.SetFreeByCharacter();
    // The position is looked up only after SetFreeByCharacter, whose event handlers may have
    // altered the list and invalidated an earlier iterator. Handlers of OnStartSetFreeByCharacter
    // still find the item listed.
    auto it = std::find(list_decorItem.begin(), list_decorItem.end(), Ref<DecorItem>(decorItem));
    if (it != list_decorItem.end()) list_decorItem.erase(it);
}

// Not a plain getter: it first erases entries whose item is gone, so that the last element is a
// live one.
DecorItem* Character::GetLastItem() {
    std::erase_if(list_decorItem, [](const Ref<DecorItem>& d) { return !d; });
    if (list_decorItem.empty()) {
        world().log().Error("НЕТ НИКАКИХ ШМОТОК");
        return nullptr;
    }
    return Extensions::Last(list_decorItem).Get();
}

bool Character::IsHasDecorItem(const DecorItem& decorItem) const {
    return std::any_of(list_decorItem.begin(), list_decorItem.end(),
                       [&](const Ref<DecorItem>& d) { return d.Get() == &decorItem; });
}

// Call this before RecieveItem: an item that is already listed matches its own kind and would be
// taken off too. With Hair, Dress and Neck worn, a new Dress leaves Hair and Neck, less whatever
// the remover took off before.
void Character::TryRemoveInterferingDecorItems(DecorItem& currentdecorItem) {
    if (OtherDGCRemover* remover = otherDGCRemover.Get()) remover->TryRemoveInterfering(currentdecorItem);
    const auto worn = list_decorItem;
    for (const auto& item : worn) {
        if (DecorItem* d = item.Get(); d != nullptr && d->curDecType == currentdecorItem.curDecType)
            RemoveItem(*d);
    }
}

// The first slot of the kind in list order wins. Callers must handle null, which is returned after
// the error is logged.
ParentPlace* Character::GetParentPlaceFor(const DecorItem& decorItem) {
    for (const auto& place : list_ParentPlaces) {
        if (place && place->curDecType == decorItem.curDecType) return place.Get();
    }
    world().log().Error("Нет ParentPlace для " + std::string(platform::EnumName(decorItem.curDecType)));
    return nullptr;
}

void Character::Save() {
    CharacterSavedParams saved;
    for (const auto& item : list_decorItem) {
        if (item) saved.list_Clothes.push_back(ClothItemSavedParams{item->name()});
    }
    JsonData::Save(_path, saved);
}

void Character::Load() {
    const auto saved = JsonData::LoadFile<CharacterSavedParams>(_path);
    // The scene is listed once, before the loop, so clones made below do not count as already
    // present. An item of the same name blocks its entry whether it is worn or not.
    const std::vector<DecorItem*> inScene = world().FindObjectsOfType<DecorItem>();
    for (const ClothItemSavedParams& entry : saved.list_Clothes) {
        const bool alreadyHere = std::any_of(
            inScene.begin(), inScene.end(), [&](const DecorItem* d) { return d->name() == entry.clothName; });
        if (alreadyHere) {
            world().log().Info("<color=red>Шмотка найдена в сцене - отмена загрузки!</color>");
            continue;
        }
        std::shared_ptr<DecorItem> source = SourceFor(entry.clothName);
        if (!source) {
            world().log().Error(name() + ": the saved item \"" + entry.clothName + "\" has no template in " +
                                kTemplateFolder + name() + "; it is left out");
            continue;
        }
        // The clone does not enter list_decorItem, so a Save after Load would not write it by
        // itself.
        FakeWear(world().Instantiate(*source));
    }
}

void Character::WearSavedOutfit() {
    std::vector<std::string> missing;
    const Outfit::Items items =
        Outfit::InScene(world(), JsonData::LoadFile<CharacterSavedParams>(_path), &missing);
    for (const std::string& clothName : missing)
        world().log().Error(name() + ": the saved item \"" + clothName +
                            "\" is not in this scene; it is left out");
    for (const auto& ref : items) {
        DecorItem* item = ref.Get();
        if (IsHasDecorItem(*item)) continue;
        ParentPlace* slot = GetParentPlaceFor(*item);
        if (slot == nullptr) continue;
        item->WearAtOnce(*slot);
        RecieveItem(*item);
    }
}

std::shared_ptr<DecorItem> Character::SourceFor(const std::string& clothName) {
    const auto named = [&](const auto& t) { return t && t->name() == clothName; };
    // A filled list_SrcClothes is final: a name it lacks yields null and the folder is not
    // consulted.
    if (!list_SrcClothes.empty()) {
        auto it = std::find_if(list_SrcClothes.begin(), list_SrcClothes.end(), named);
        return it == list_SrcClothes.end() ? nullptr : *it;
    }
    // Only the templates of what is worn are loaded; the name is matched against the folder's
    // listing, so a saved name never becomes a path of its own.
    if (!templatePaths_) templatePaths_ = Templates().PathsOf<DecorItem>(kTemplateFolder + name());
    for (const std::string& path : *templatePaths_) {
        if (platform::Resources::NameOf(path) != clothName) continue;
        // The loaded template must bear the name itself; if loading gives null or another name,
        // the search goes on with the next path.
        if (auto item = Templates().LoadListed<DecorItem>(path); named(item)) return item;
    }
    return nullptr;
}

platform::Resources& Character::Templates() {
    return world().GetService<platform::Resources>();
}

// Searches the slots itself instead of using list_ParentPlaces, so it does not depend on OnStart
// having run. The clone becomes a child of the slot, and zero local position puts it on the slot's
// origin.
void Character::FakeWear(DecorItem& decorItem) {
    for (ParentPlace* place : GetComponentsInChildren<ParentPlace>(true)) {
        if (place->curDecType != decorItem.curDecType) continue;
        platform::Transform& item = decorItem.transform();
        item.SetParent(&place->transform());
        item.SetLocalScale(place->transform().localScale());
        item.SetLocalRotation(place->transform().localRotation());
        item.SetLocalPosition({0, 0, 0});
        ShowAsWorn(decorItem, *place);
        OnClothLoaded.Raise(*this, decorItem, *place);
        return;
    }
}

void Character::ShowAsWorn(DecorItem& decorItem, const ParentPlace& place) {
    LayerElement* element = decorItem.GetComponent<LayerElement>();
    if (element == nullptr) return;
    element->sortLayerName = DecorItemLayer::kDefaultLayerName;
    // The order has to be set while the element still exists. Once it is destroyed, DecorItemLayer
    // finds no element on the clone and leaves its order alone.
    element->SetTemp__OrderInLayer(place.orderInLayer);
    world().DestroyImmediate(*element);
}

}  // namespace game
