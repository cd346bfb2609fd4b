#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One member of an enumeration as it is written in scene files and texts.
template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// An enumeration gets member names by declaring its table once, next to the enum, as a function
// found by argument-dependent lookup (a friend function inside the class for a nested enum):
//
//     enum class DecType { Hair = 0, Face = 1, /* ... */ };
//     constexpr auto EnumMembers(DecType) {
//         return std::to_array<platform::EnumMember<DecType>>({{"Hair", DecType::Hair}, {"Face",
//         DecType::Face}});
//     }
//
// Scene files may then give a field of the enum by member name or by number; files are written
// with names.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    {EnumMembers(e)};
};

// The name of the member with this value, or the empty text when no member has it.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& m : EnumMembers(E{})) {
        if (m.value == value) return m.name;
    }
    return {};
}

// The member of this exact name, or none.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& m : EnumMembers(E{})) {
        if (m.name == name) return m.value;
    }
    return std::nullopt;
}

// "Hair, Face, Head": the names in declaration order, for messages that list what is allowed.
template <NamedEnum E>
std::string EnumNameList() {
    std::string out;
    for (const auto& m : EnumMembers(E{})) {
        if (!out.empty()) out += ", ";
        out += m.name;
    }
    return out;
}

}  // namespace platform
