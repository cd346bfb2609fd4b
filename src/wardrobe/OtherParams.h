#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "wardrobe/DecType.h"

namespace game {

// A directed clash rule: putting on an item of one kind takes off items of the listed kinds.
struct OtherParams {
    DecType decOfCorrectDropped = DecType::NONE;
    std::vector<DecType> list_ToRemove;

    static void DeclareFields(platform::Fields<OtherParams>& f) {
        f.Add("decOfCorrectDropped", &OtherParams::decOfCorrectDropped);
        f.Add("list_ToRemove", &OtherParams::list_ToRemove);
    }
};

}  // namespace game
