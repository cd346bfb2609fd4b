#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "wardrobe/DecType.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/OtherDGCRemover.h"
#include "wardrobe/ParentPlace.h"

namespace platform {
class Resources;
}

namespace game {

// The figure the child dresses. In a dressing scene it takes off what clashes with a new item,
// keeps the items it wears in the order they were put on, and writes that outfit to its file; on
// the map the character of the same name reads the file and shows the outfit by cloning the item
// templates onto its slots, loading only the templates of what it wears.
class Character : public platform::ComponentClass<Character, platform::Behaviour> {
  public:
    using DelClothLoaded = platform::Event<Character&, DecorItem&, ParentPlace&>;

    static inline DelClothLoaded OnClothLoaded;
    std::vector<std::shared_ptr<DecorItem>> list_SrcClothes;
    std::vector<platform::Ref<DecorItem>> list_decorItem;
    std::vector<platform::Ref<ParentPlace>> list_ParentPlaces;
    std::string _path;
    platform::Ref<OtherDGCRemover> otherDGCRemover;

    static void DeclareFields(platform::Fields<Character>& f) {
        f.Add("list_SrcClothes", &Character::list_SrcClothes);
    }

    static constexpr const char* kOutfitFolder = "Characters";
    static constexpr const char* kTemplateFolder = "Clothes/";

    void RecieveItem(DecorItem& decorItem);
    void RemoveAllItems();
    void RemoveItem(DecType decType);
    DecorItem* GetLastItem();
    bool IsHasDecorItem(const DecorItem& decorItem) const;
    void TryRemoveInterferingDecorItems(DecorItem& currentdecorItem);
    ParentPlace* GetParentPlaceFor(const DecorItem& decorItem);
    void Save();
    void Load();
    // In a dressing scene, as it starts: puts on the outfit of the file again, each item in its
    // slot at once (no flights, sounds or undo steps), so that the next change saves it whole.
    // Names that no item of the scene bears are reported and left out, and so are items that are
    // not bought.
    void WearSavedOutfit();

    void Awake() override;
    void OnStart() override;

  private:
    void RemoveItem(DecorItem& decorItem);
    void FakeWear(DecorItem& decorItem);
    // An item shown on the map is part of the picture of its character: its sprites take the
    // slot's draw order before anyone hears of the item, and from then on the character's layer
    // element orders them with the figure's, so the item's own element goes. (Left to itself, it
    // would be numbered a whole step after the character and draw its back parts over the figure.)
    void ShowAsWorn(DecorItem& decorItem, const ParentPlace& place);
    // The template of a saved item: from list_SrcClothes when the scene gives one, otherwise the
    // template of that name in the character's folder, loaded on first use.
    std::shared_ptr<DecorItem> SourceFor(const std::string& clothName);
    platform::Resources& Templates();

    std::optional<std::vector<std::string>> templatePaths_;  // listed once, on first need
};

}  // namespace game
