#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// A value of a scene file (the JSON document model of nlohmann-json, keeping members in file order).
using Json = nlohmann::ordered_json;

// The small set of operations on file values that field traits are written with. They live in
// one .cpp file so that headers declaring fields need only the forward declaration of Json.
namespace fieldjson {

bool IsNull(const Json& j);
void SetNull(Json& j);

// Plain values. Each Read leaves `out` alone and returns false when the value is of another kind.
bool Read(const Json& j, bool& out);
bool Read(const Json& j, long long& out);  // a whole number (3 or 3.0) that a long long holds
bool Read(const Json& j, double& out);
bool Read(const Json& j, std::string& out);
// Values made of floats refuse numbers that no float holds.
bool Read(const Json& j, Vector2& out);  // [x, y]
bool Read(const Json& j, Vector3& out);  // [x, y, z] or [x, y]
bool Read(const Json& j, Color& out);    // [r, g, b, a] or [r, g, b] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA"
bool Read(const Json& j, Quaternion& out);  // Euler degrees [x, y, z]

// Whether a number read as a double rounds to a finite float.
bool FitsFloat(double d);
// Whether the value is a whole number, however large.
bool IsWholeNumber(const Json& j);
// "the number 1e+39 is beyond the range of a float" when the value is a number, or a list or a
// record of numbers, that holds one no float can hold; empty otherwise.
std::string BeyondFloat(const Json& j);

void Write(Json& j, bool v);
void Write(Json& j, long long v);
void Write(Json& j, double v);
// The shortest decimal that reads back as the same float: 0.1f is written 0.1.
void WriteFloat(Json& j, float v);
void Write(Json& j, std::string_view v);
void Write(Json& j, Vector2 v);
void Write(Json& j, Vector3 v);
void Write(Json& j, Color v);  // "#RRGGBBAA" when every channel is a whole byte, else a list
// A colour as a record of its channels, {"r": 1, "g": 0.5, "b": 0, "a": 1}. Reading sets the
// channels the record gives and leaves the others; false, with `out` untouched, for anything but
// a record or for a channel that is not a number.
bool ReadChannels(const Json& j, Color& out);
void WriteChannels(Json& j, Color v);
void Write(Json& j, Quaternion v);

// Lists.
bool IsList(const Json& j);
std::size_t Size(const Json& j);
const Json& At(const Json& j, std::size_t index);
void MakeList(Json& j);
Json& Append(Json& list);

// Records (JSON objects): members by name, in file order.
bool IsRecord(const Json& j);
const Json* Find(const Json& record, std::string_view name);
void ForEachMember(const Json& record, const std::function<void(const std::string&, const Json&)>& visit);
void MakeRecord(Json& j);
Json& Member(Json& record, std::string_view name);

// A short description of a value for messages: "\"ten\"", "12", "a list", "a record".
std::string Describe(const Json& j);

// The message of an error of the JSON library without its "[json.exception.kind.N] " tag.
std::string LibraryMessage(const std::exception& e);

}  // namespace fieldjson
}  // namespace platform
