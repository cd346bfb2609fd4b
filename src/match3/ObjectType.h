#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The kind of a board piece: a plain piece, a line piece that clears its row or its column, or
// the universal piece.
enum class ObjectType { None = 0, Horizontal = 1, Vertical = 2, Universal = 3 };

constexpr auto EnumMembers(ObjectType) {
    return std::to_array<platform::EnumMember<ObjectType>>({{"None", ObjectType::None},
                                                            {"Horizontal", ObjectType::Horizontal},
                                                            {"Vertical", ObjectType::Vertical},
                                                            {"Universal", ObjectType::Universal}});
}

constexpr bool IsLinePiece(ObjectType type) {
    return type == ObjectType::Horizontal || type == ObjectType::Vertical;
}

}  // namespace game
