/*
 * Converts between JSON values and the numbers, texts, vectors, colours and rotations that fields
 * hold, and gives the field traits in Fields.h their list and record operations. A reader checks
 * kind and range first and stores only on success, so a refused value leaves the caller's variable
 * as it was. FitsFloat is the shared range test: lists and colour channels pass through it, and
 * BeyondFloat uses it afterwards to tell a number too large from a wrong kind. Nothing is kept
 * between calls; the lookup and append helpers hand out references into the caller's document.
 */
#include "platform/core/FieldJson.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform::fieldjson {
namespace {

// The smallest magnitude that rounds to an infinite float: the largest float plus half a step.
constexpr double kFloatOverflow = 0x1.ffffffp127;

bool IsFloatNumber(const Json& e) {
    return e.is_number() && FitsFloat(e.get<double>());
}

// Reads a list of `count` numbers (or, with `optional` trailing ones, at least count - optional).
bool ReadNumbers(const Json& j, float* out, std::size_t count, std::size_t optional) {
    // Adding `optional` to the size, rather than subtracting it from `count`, keeps the unsigned
    // arithmetic from wrapping. With count 3 and optional 1, sizes 2 and 3 pass.
    if (!j.is_array() || j.size() > count || j.size() + optional < count) return false;
    for (const Json& e : j) {
        if (!IsFloatNumber(e)) return false;
    }
    // Runs only after every element has passed, so a bad last element leaves `out` unwritten.
    // Omitted trailing values keep what the caller put there.
    for (std::size_t i = 0; i < j.size(); ++i)
        out[i] = j[i].get<float>();
    return true;
}

void WriteNumbers(Json& j, const float* values, std::size_t count) {
    j = Json::array();
    for (std::size_t i = 0; i < count; ++i)
        WriteFloat(j.emplace_back(), values[i]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHexColor(std::string_view s, Color& out) {
    if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each pass takes two digits after the '#'. "#FF8000" gives 255, 128, 0 at i = 0, 2, 4 and
    // stops, leaving alpha at its preset 255.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]);
        const int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// The byte a channel was made from with Color::FromBytes, or -1 when it is not a whole byte.
int WholeByte(float channel) {
    // Rounds to the nearest byte, then accepts it only if dividing by 255 gives exactly the same
    // float. 0.5 rounds to 128, but 128/255 is about 0.502, so the result is -1.
    const long b = std::lround(channel * 255.0f);
    if (b < 0 || b > 255) return -1;
    return static_cast<float>(b) / 255.0f == channel ? static_cast<int>(b) : -1;
}

// Euler angles are written to a ten-thousandth of a degree, so that writing a rotation read from
// a file gives the same text again.
float TidyDegrees(float degrees) {
    double d = std::round(static_cast<double>(degrees) * 1e4) / 1e4;
    // Rounding can reach a full turn: 359.99997 becomes 360 and is written as 0. The test against
    // 0.0 also matches negative zero, which loses its sign here.
    if (d >= 360.0 || d == 0.0) d = 0.0;
    return static_cast<float>(d);
}

}  // namespace

bool IsNull(const Json& j) {
    return j.is_null();
}
void SetNull(Json& j) {
    j = nullptr;
}

bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool FitsFloat(double d) {
    // Strictly less, because a value exactly at the limit already rounds to infinity. NaN fails
    // the comparison too.
    return std::fabs(d) < kFloatOverflow;
}

bool IsWholeNumber(const Json& j) {
    return j.is_number_integer() || (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>());
}

std::string BeyondFloat(const Json& j) {
    const auto beyond = [](const Json& e) { return e.is_number() && !FitsFloat(e.get<double>()); };
    const Json* found = beyond(j) ? &j : nullptr;
    if (j.is_structured()) {
        // Looks one level deep only and reports the first offender; numbers inside nested lists
        // are not examined.
        for (const Json& e : j) {
            if (found == nullptr && beyond(e)) found = &e;
        }
    }
    return found != nullptr ? "the number " + found->dump() + " is beyond the range of a float" : "";
}

bool Read(const Json& j, long long& out) {
    // Must come before the integer branch, which also matches unsigned values and would turn one
    // above LLONG_MAX into a negative number.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)) {
        return false;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The limit sits just under 2^63, about 9.22e18, so the cast below cannot overflow.
        if (std::trunc(d) != d || std::fabs(d) > 9.0e18) return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

bool Read(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool Read(const Json& j, Vector2& out) {
    float v[2] = {};
    if (!ReadNumbers(j, v, 2, 0)) return false;
    out = {v[0], v[1]};
    return true;
}

bool Read(const Json& j, Vector3& out) {
    float v[3] = {};
    if (!ReadNumbers(j, v, 3, 1)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool Read(const Json& j, Color& out) {
    if (j.is_string()) return ReadHexColor(j.get_ref<const std::string&>(), out);
    // Alpha starts at 1, so a list of three channels gives an opaque colour.
    float v[4] = {0, 0, 0, 1};
    if (!ReadNumbers(j, v, 4, 1)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Read(const Json& j, Quaternion& out) {
    Vector3 degrees;
    // Goes through the Vector3 reader, so two angles are accepted as well, with z at 0.
    if (!Read(j, degrees)) return false;
    out = Quaternion::Euler(degrees);
    return true;
}

void Write(Json& j, bool v) {
    j = v;
}
void Write(Json& j, long long v) {
    j = v;
}
void Write(Json& j, double v) {
    j = v;
}

void WriteFloat(Json& j, float v) {
    // JSON has no infinity or NaN, so these become null.
    if (!std::isfinite(v)) {
        j = nullptr;
        return;
    }
    // Whole values are stored as integers, so 3.0f appears as 3. The bound keeps the cast well
    // within a long long.
    if (v == std::trunc(v) && std::fabs(v) < 1e9f) {
        j = static_cast<long long>(v);
        return;
    }
    char buf[32];
    // Widening 0.1f directly would show as 0.10000000149011612. Taking the shortest float text and
    // parsing that as a double stores 0.1 instead.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    j = std::strtod(buf, nullptr);
}

// Pass a string_view, not a bare literal: a char pointer converts to bool by a standard
// conversion, so the bool overload would be chosen.
void Write(Json& j, std::string_view v) {
    j = std::string(v);
}

void Write(Json& j, Vector2 v) {
    const float values[] = {v.x, v.y};
    WriteNumbers(j, values, 2);
}

void Write(Json& j, Vector3 v) {
    const float values[] = {v.x, v.y, v.z};
    WriteNumbers(j, values, 3);
}

void Write(Json& j, Color v) {
    const int bytes[] = {WholeByte(v.r), WholeByte(v.g), WholeByte(v.b), WholeByte(v.a)};
    // One channel that is not a whole byte sends the entire colour to the list form, so no
    // precision is lost.
    if (bytes[0] >= 0 && bytes[1] >= 0 && bytes[2] >= 0 && bytes[3] >= 0) {
        char buf[10];
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
        j = std::string(buf);
        return;
    }
    const float values[] = {v.r, v.g, v.b, v.a};
    WriteNumbers(j, values, 4);
}

bool ReadChannels(const Json& j, Color& out) {
    if (!j.is_object()) return false;
    // Works on a copy, so a bad "b" after a good "r" changes nothing in `out`. Channels not given
    // keep the caller's values.
    Color c = out;
    const std::pair<const char*, float*> channels[] = {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}};
    for (auto [name, channel] : channels) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        if (!IsFloatNumber(*it)) return false;
        *channel = it->get<float>();
    }
    out = c;
    return true;
}

void WriteChannels(Json& j, Color v) {
    j = Json::object();
    WriteFloat(j["r"], v.r);
    WriteFloat(j["g"], v.g);
    WriteFloat(j["b"], v.b);
    WriteFloat(j["a"], v.a);
}

void Write(Json& j, Quaternion v) {
    const Vector3 e = v.eulerAngles();
    Write(j, Vector3{TidyDegrees(e.x), TidyDegrees(e.y), TidyDegrees(e.z)});
}

bool IsList(const Json& j) {
    return j.is_array();
}
std::size_t Size(const Json& j) {
    return j.size();
}
const Json& At(const Json& j, std::size_t index) {
    // The index is not checked; it must be below Size, on a value that IsList accepts.
    return j[index];
}
void MakeList(Json& j) {
    j = Json::array();
}
Json& Append(Json& list) {
    // The new element is null until written. Fill it before appending again, since growth can move
    // the elements and invalidate the reference.
    return list.emplace_back();
}

bool IsRecord(const Json& j) {
    return j.is_object();
}

const Json* Find(const Json& record, std::string_view name) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(name);
    return it != record.end() ? &*it : nullptr;
}

void ForEachMember(const Json& record, const std::function<void(const std::string&, const Json&)>& visit) {
    if (!record.is_object()) return;
    for (auto it = record.begin(); it != record.end(); ++it)
        visit(it.key(), it.value());
}

void MakeRecord(Json& j) {
    j = Json::object();
}
Json& Member(Json& record, std::string_view name) {
    // Adds a null member when the name is absent. As with Append, adding another member can
    // invalidate the reference.
    return record[std::string(name)];
}

std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "a record";
        case Json::value_t::string: {
            const auto& s = j.get_ref<const std::string&>();
            // Longer texts keep 37 bytes plus three dots, 40 in all inside the quotes.
            return s.size() <= 40 ? "\"" + s + "\"" : "\"" + s.substr(0, 37) + "...\"";
        }
        default:
            return j.dump();
    }
}

std::string LibraryMessage(const std::exception& e) {
    const std::string_view what = e.what();
    // The tag is cut only when the text opens with '[' and a "] " follows; otherwise the whole
    // message is returned.
    const auto tag = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
    return std::string(tag == std::string_view::npos ? what : what.substr(tag + 2));
}

}  // namespace platform::fieldjson
