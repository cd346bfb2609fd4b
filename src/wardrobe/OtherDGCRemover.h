#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "wardrobe/DecType.h"
#include "wardrobe/OtherParams.h"

namespace game {

class Character;
class DecorItem;

// The clash rules of a character: directed rules (a kind takes off other kinds) and one group of
// kinds that exclude each other. A directed rule for a kind hides the group for that kind.
class OtherDGCRemover : public platform::ComponentClass<OtherDGCRemover, platform::Behaviour> {
  public:
    std::vector<OtherParams> list_ToExchange;
    std::vector<DecType> list_removeAny;
    platform::Ref<Character> character;

    static void DeclareFields(platform::Fields<OtherDGCRemover>& f) {
        f.Add("list_ToExchange", &OtherDGCRemover::list_ToExchange);
        f.Add("list_removeAny", &OtherDGCRemover::list_removeAny);
    }

    void Awake() override;
    // Takes off what clashes with an item about to be put on.
    void TryRemoveInterfering(const DecorItem& decorItem);
};

}  // namespace game
