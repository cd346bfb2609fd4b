/*
 * Turns JSON fields into points and colours: Value checks that a field exists and has the right
 * type, then these methods check lengths and names and throw DataError on a mismatch.
 */
#include "Element.h"

namespace art {

Vec2 Element::At(const char* key) const {
    const auto v = Value<std::vector<double>>(key);
    if (v.size() != 2) throw DataError(fmt::format("\"{}\" needs two numbers", key));
    return {v[0], v[1]};
}

// An empty list is accepted and gives no points, whereas Paints rejects one.
std::vector<Vec2> Element::Points(const char* key) const {
    std::vector<Vec2> points;
    for (const auto& p : Value<std::vector<std::vector<double>>>(key)) {
        if (p.size() != 2) throw DataError(fmt::format("\"{}\" needs pairs of numbers", key));
        points.push_back({p[0], p[1]});
    }
    return points;
}

std::vector<Colour> Element::Paints(const char* key) const {
    std::vector<Colour> colours;
    for (const std::string& name : Value<std::vector<std::string>>(key))
        colours.push_back(ColourNamed(name));
    if (colours.empty()) throw DataError(fmt::format("\"{}\" has no colours", key));
    return colours;
}

Colour Element::ColourNamed(const std::string& name) const {
    // Hex is tried first, so a palette name that parses as hex is never looked up.
    if (const auto hex = Colour::FromHex(name)) return *hex;
    const auto it = palette_.find(name);
    if (it == palette_.end()) throw DataError(fmt::format("unknown colour \"{}\"", name));
    return it->second;
}

}  // namespace art
