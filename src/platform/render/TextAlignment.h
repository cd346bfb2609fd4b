#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace platform {

// Where a text block sits against its position or its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto EnumMembers(TextAnchor) {
    return std::to_array<EnumMember<TextAnchor>>({{"UpperLeft", TextAnchor::UpperLeft},
                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                  {"UpperRight", TextAnchor::UpperRight},
                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                  {"LowerRight", TextAnchor::LowerRight}});
}

// How the lines of a text line up with each other.
enum class TextAlignment { Left, Center, Right };
constexpr auto EnumMembers(TextAlignment) {
    return std::to_array<EnumMember<TextAlignment>>(
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
}

// 0, 0.5 or 1: the part of the free width (or height, from the top) that goes before the text.
inline float HorizontalShare(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float VerticalShare(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}
inline TextAlignment AlignmentOf(TextAnchor a) {
    return static_cast<TextAlignment>(static_cast<int>(a) % 3);
}

}  // namespace platform
