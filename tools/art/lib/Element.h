#pragma once

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArtData.h"
#include "Box.h"
#include "Colour.h"

namespace art {

// Reads the fields of one drawing element of the art data (a background's house, a button's
// plate, ...): numbers, points, colours by palette name or "#rrggbb", flags and names. A missing
// or mistyped field throws DataError naming it. `frame` is the picture the element is painted on.
class Element {
  public:
    Element(const nlohmann::json& j, const std::map<std::string, Colour>& palette, Box frame)
        : j_(j), palette_(palette), frame_(frame) {}

    const Box& frame() const { return frame_; }
    bool Has(const char* key) const { return j_.contains(key); }

    double Number(const char* key) const { return Value<double>(key); }
    double Number(const char* key, double fallback) const { return Has(key) ? Number(key) : fallback; }
    int Count(const char* key, int fallback) const { return Has(key) ? Value<int>(key) : fallback; }
    Vec2 At(const char* key = "at") const;
    Vec2 At(const char* key, Vec2 fallback) const { return Has(key) ? At(key) : fallback; }
    std::vector<Vec2> Points(const char* key) const;
    Colour Paint(const char* key) const { return ColourNamed(Value<std::string>(key)); }
    Colour Paint(const char* key, Colour fallback) const { return Has(key) ? Paint(key) : fallback; }
    std::vector<Colour> Paints(const char* key) const;
    bool Flag(const char* key) const { return Has(key) && Value<bool>(key); }
    std::string Text(const char* key) const { return Value<std::string>(key); }
    std::string Text(const char* key, const std::string& fallback) const {
        return Has(key) ? Text(key) : fallback;
    }
    std::vector<std::string> Texts(const char* key) const { return Value<std::vector<std::string>>(key); }
    Colour ColourNamed(const std::string& name) const;

  private:
    template <typename T>
    T Value(const char* key) const {
        if (!j_.contains(key)) throw DataError(fmt::format("missing \"{}\"", key));
        try {
            return j_.at(key).get<T>();
        } catch (const nlohmann::json::exception&) {
            throw DataError(fmt::format("\"{}\" has the wrong type", key));
        }
    }

    const nlohmann::json& j_;
    const std::map<std::string, Colour>& palette_;
    Box frame_;
};

}  // namespace art
