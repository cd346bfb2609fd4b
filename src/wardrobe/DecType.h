#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The kind of an item and of a body slot. Stored and compared as a plain number; NONE lies in the
// middle of the range. The member names are also written in file paths and analytics names.
enum class DecType : int {
    Hair = 0,
    Pants = 1,
    Body = 2,
    Foot = 3,
    Face = 4,
    NONE = 5,
    BodyDress = 6,
    Head = 7,
    Neck = 8,
    Dress = 9,
    Tshirt = 10,
};

constexpr auto EnumMembers(DecType) {
    return std::to_array<platform::EnumMember<DecType>>({{"Hair", DecType::Hair},
                                                         {"Pants", DecType::Pants},
                                                         {"Body", DecType::Body},
                                                         {"Foot", DecType::Foot},
                                                         {"Face", DecType::Face},
                                                         {"NONE", DecType::NONE},
                                                         {"BodyDress", DecType::BodyDress},
                                                         {"Head", DecType::Head},
                                                         {"Neck", DecType::Neck},
                                                         {"Dress", DecType::Dress},
                                                         {"Tshirt", DecType::Tshirt}});
}

}  // namespace game
