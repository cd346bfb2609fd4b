/*
 * Turns the JSON effect table into effect and emitter specs, collecting readable error lines
 * instead of stopping at the first fault. Load reads the file and passes its text to Parse, which
 * goes through the list with ParseEffect and, below it, ParseEmitter. Emitter keys are looked up
 * in one map from key to reader, and a key that is left out keeps the default set in the spec.
 * Faulty entries stay in the result, so a caller must look at the errors before using the effects.
 */
#include "EffectTable.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PlainName.h"
#include "platform/core/FieldJson.h"

namespace effects {
namespace {

using Json = platform::Json;

// Reads one key of an emitter into its settings; false when the value is of the wrong kind.
using KeyReader = std::function<bool(const Json&, EmitterSpec&)>;

// Reads through a double and then narrows. On failure the output is left alone, which ReadRange
// relies on when it tries a plain number first.
bool ReadFloat(const Json& j, float& out) {
    double v = 0;
    if (!platform::fieldjson::Read(j, v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadInt(const Json& j, int& out) {
    long long v = 0;
    if (!platform::fieldjson::Read(j, v)) return false;
    out = static_cast<int>(v);
    return true;
}

// A number for a fixed value, or [min, max].
bool ReadRange(const Json& j, platform::ParticleRange& out) {
    // A plain 0.5 gives min and max 0.5, while [1, 2] gives 1 and 2. If only the second number is
    // bad, min has already been changed, but false is returned and the key is reported.
    if (ReadFloat(j, out.min)) {
        out.max = out.min;
        return true;
    }
    return j.is_array() && j.size() == 2 && ReadFloat(j[0], out.min) && ReadFloat(j[1], out.max);
}

// One colour, or [first, last].
bool ReadColors(const Json& j, platform::ParticleColorRange& out) {
    // A single colour is text and fills both ends. In a pair, the first entry must be text as
    // well, so a list of numbers is not taken for two colours.
    if (j.is_string()) {
        if (!platform::fieldjson::Read(j, out.min)) return false;
        out.max = out.min;
        return true;
    }
    return j.is_array() && j.size() == 2 && j[0].is_string() && platform::fieldjson::Read(j[0], out.min) &&
           platform::fieldjson::Read(j[1], out.max);
}

// Binds a field of the spec to a reader. T is deduced from both arguments, so pairing a field with
// a reader of another type does not compile.
template <class T>
KeyReader Member(T EmitterSpec::*member, bool (*read)(const Json&, T&)) {
    return [member, read](const Json& j, EmitterSpec& e) { return read(j, e.*member); };
}

// This and the two wrappers below give Member plain functions of the exact signature it takes.
bool ReadText(const Json& j, std::string& out) {
    return platform::fieldjson::Read(j, out);
}
bool ReadBool(const Json& j, bool& out) {
    return platform::fieldjson::Read(j, out);
}
bool ReadPoint(const Json& j, platform::Vector2& out) {
    return platform::fieldjson::Read(j, out);
}

// Built once, on the first call, and shared afterwards. A new emitter setting needs a field in
// EmitterSpec and a line here; without the line its key is reported as unknown.
const std::map<std::string, KeyReader>& EmitterKeys() {
    static const std::map<std::string, KeyReader> keys{
        {"name", Member(&EmitterSpec::name, ReadText)},
        {"offset", Member(&EmitterSpec::offset, ReadPoint)},
        {"sprite", Member(&EmitterSpec::sprite, ReadText)},
        {"burst", Member(&EmitterSpec::burst, ReadInt)},
        {"delay", Member(&EmitterSpec::delay, ReadFloat)},
        {"repeats", Member(&EmitterSpec::repeats, ReadInt)},
        {"repeatEvery", Member(&EmitterSpec::repeatEvery, ReadFloat)},
        {"rate", Member(&EmitterSpec::rate, ReadFloat)},
        {"duration", Member(&EmitterSpec::duration, ReadFloat)},
        {"lifetime", Member(&EmitterSpec::lifetime, ReadRange)},
        {"speed", Member(&EmitterSpec::speed, ReadRange)},
        {"angle", Member(&EmitterSpec::angle, ReadRange)},
        {"radius", Member(&EmitterSpec::radius, ReadFloat)},
        {"size", Member(&EmitterSpec::size, ReadRange)},
        {"sizeEnd", Member(&EmitterSpec::sizeEnd, ReadFloat)},
        {"spin", Member(&EmitterSpec::spin, ReadRange)},
        {"gravity", Member(&EmitterSpec::gravity, ReadFloat)},
        {"drag", Member(&EmitterSpec::drag, ReadFloat)},
        {"color", Member(&EmitterSpec::color, ReadColors)},
        {"fadeOut", Member(&EmitterSpec::fadeOut, ReadBool)},
    };
    return keys;
}

EmitterSpec ParseEmitter(const Json& j, const std::string& where, std::vector<std::string>& errors) {
    EmitterSpec e;
    // The caller still adds this default emitter to the effect, so the effect is not also reported
    // as having no emitters.
    if (!j.is_object()) {
        errors.push_back(where + ": an emitter is a record of keys");
        return e;
    }
    for (const auto& [key, value] : j.items()) {
        const auto& keys = EmitterKeys();
        auto it = keys.find(key);
        // Unknown keys are errors so that a misspelt one does not quietly leave its setting at the
        // default.
        if (it == keys.end()) {
            errors.push_back(fmt::format("{}: unknown key \"{}\"", where, key));
        } else if (!it->second(value, e)) {
            errors.push_back(
                fmt::format("{}: \"{}\" has a value of the wrong kind: {}", where, key, value.dump()));
        }
    }
    // Checked after the loop, since keys may come in any order; a missing name and an empty one
    // are treated alike.
    if (e.name.empty()) errors.push_back(where + ": an emitter needs a \"name\"");
    return e;
}

EffectSpec ParseEffect(const Json& j, std::size_t index, std::vector<std::string>& errors) {
    EffectSpec effect;
    // Counts from 1 for the reader: index 0 is "effect 1". It identifies the effect until the path
    // is known; later messages use the path.
    const std::string where = fmt::format("effect {}", index + 1);
    // The order of the tests matters: looking up a missing key in a constant JSON object is not
    // allowed, so its presence is checked first.
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) {
        errors.push_back(where + ": an effect is a record with a \"path\"");
        return effect;
    }
    // A path that breaks the rule is reported without returning, so faults in the rest of the
    // effect show up in the same run.
    effect.path = j["path"].get<std::string>();
    // The path names the template file written below the resource folder: it must stay inside.
    if (!tools::PlainName::IsPath(effect.path))
        errors.push_back(
            fmt::format("{}: the path \"{}\" must be {}", where, effect.path, tools::PlainName::kPathRule));
    for (const auto& [key, value] : j.items()) {
        if (key == "path") continue;
        // Each branch tests key and type together, so the conversion inside cannot meet a wrong
        // type. A known key with a value of another type falls through to the last branch and its
        // shared message.
        if (key == "sortingLayer" && value.is_string()) {
            effect.sortingLayer = value.get<std::string>();
        } else if (key == "order" && value.is_number_integer()) {
            effect.order = value.get<int>();
        } else if (key == "emitters" && value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                effect.emitters.push_back(
                    ParseEmitter(value[i], fmt::format("{}, emitter {}", effect.path, i + 1), errors));
        } else {
            errors.push_back(fmt::format("{}: unknown key or wrong value for \"{}\"", effect.path, key));
        }
    }
    // Covers both a missing list and an empty one, and guards the call to front() in the next
    // branch.
    if (effect.emitters.empty()) {
        errors.push_back(effect.path + ": an effect needs at least one emitter");
    } else if (effect.emitters.front().offset != platform::Vector2{}) {
        errors.push_back(
            effect.path +
            ": the first emitter sits on the root, which a copy is placed by; give it no offset");
    }
    return effect;
}

}  // namespace

EffectTable EffectTable::Parse(const std::string& text) {
    EffectTable table;
    // The arguments mean no callback, no exceptions, and comments in the text are skipped. Bad
    // JSON therefore comes back as a discarded value, tested next.
    const Json doc = Json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("effects") || !doc["effects"].is_array()) {
        table.errors.push_back("the effect table is {\"effects\": [ ... ]} in JSON");
        return table;
    }
    const Json& list = doc["effects"];
    // One effect is added per list element, even when it has errors, so positions in the result
    // match those in the file.
    for (std::size_t i = 0; i < list.size(); ++i)
        table.effects.push_back(ParseEffect(list[i], i, table.errors));
    return table;
}

EffectTable EffectTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives a table with one error and no effects, the same form as a
    // parsing fault, so callers handle both alike.
    if (!in) {
        EffectTable table;
        table.errors.push_back("cannot read the effect table " + file.string());
        return table;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace effects
