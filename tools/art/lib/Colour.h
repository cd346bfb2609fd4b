#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace art {

// An sRGB colour with opacity; channels 0..255, alpha 0..1.
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    double a = 1;

    // "#rrggbb" or "#rrggbbaa"; none for anything else.
    static std::optional<Colour> FromHex(std::string_view text);

    std::string Hex() const;  // "#rrggbb", opacity left out
    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // The colour moved the fraction t of the way towards `other` (opacity kept).
    Colour Mix(const Colour& other, double t) const;
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace art
