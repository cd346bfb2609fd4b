#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "wardrobe/LookbookSavedParams.h"

namespace game {

class Character;

// A character's book of saved outfits, on the character of a dressing scene: kSlots slots, each
// free or holding a look. The child saves the current outfit into a free slot, and puts a saved
// look on again (one undo step). The book lives beside the outfit file, named after the
// character through the safe file names ("<Character>.lookbook.json").
class Lookbook : public platform::ComponentClass<Lookbook, platform::Behaviour> {
  public:
    static constexpr int kSlots = 6;
    static constexpr const char* kFileSuffix = ".lookbook";

    platform::Event<> OnChanged;

    bool IsFree(int slot) const;
    const CharacterSavedParams& Look(int slot) const;
    // False, and nothing written, for a slot that is taken or does not exist, or when nothing is worn.
    bool SaveInto(int slot);
    // Dresses the character in the slot's look; false for a free or unknown slot. Items that are
    // not in the scene or not bought are left out.
    bool PutOn(int slot);
    const std::string& path() const { return path_; }

    void Awake() override;

  private:
    bool Valid(int slot) const { return slot >= 0 && slot < kSlots; }

    platform::Ref<Character> character_;
    std::string path_;
    LookbookSavedParams book_;
};

}  // namespace game
