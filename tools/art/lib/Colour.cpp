/*
 * Converts colours to and from hex text and blends them. Malformed text yields nullopt rather than
 * a default colour, so callers can tell a bad value from black.
 */
#include "Colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        // Each digit shifts the earlier one up by 16, so "3a" becomes 3 * 16 + 10 = 58.
        value *= 16;
        if (c >= '0' && c <= '9') {
            value += c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value += c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value += c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<Colour> Colour::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    const auto r = HexByte(text.substr(1, 2));
    const auto g = HexByte(text.substr(3, 2));
    const auto b = HexByte(text.substr(5, 2));
    // Six-digit text counts as fully opaque: 255 / 255.0 gives an alpha of 1.
    const auto a = text.size() == 9 ? HexByte(text.substr(7, 2)) : std::optional<int>(255);
    if (!r || !g || !b || !a) return std::nullopt;
    return Colour{*r, *g, *b, *a / 255.0};
}

std::string Colour::Hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
}

Colour Colour::Mix(const Colour& other, double t) const {
    const auto channel = [t](int from, int to) {
        // The clamp matters when t lies outside 0..1: from 200 to 250 with t = 1.5 gives 275, held
        // at 255.
        return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
    };
    return {channel(r, other.r), channel(g, other.g), channel(b, other.b), a};
}

}  // namespace art
