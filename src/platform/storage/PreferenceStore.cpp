#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/FieldJson.h"
#include "platform/storage/DurableFile.h"

namespace platform {
namespace {

using PrefsJson = nlohmann::json;

// The file holds one JSON object with a section per value type, each mapping keys to values:
//     {"int": {"money": 12}, "float": {"Girl1x": 1.5}, "string": {"languageManual": "Spanish"}}
// The sections stand in the order of the alternatives of PreferenceStore::Value.
constexpr std::array<const char*, 3> kSections = {"int", "float", "string"};

// Tests only the JSON kind and leaves the range to FitsSectionType. Under "int", 3000000000 passes
// here but 1.0 does not, because the parser stores it as a floating-point number; under "float", a
// whole 2 is accepted.
bool OfSectionKind(std::size_t section, const PrefsJson& v) {
    switch (section) {
        case 0:
            return v.is_number_integer();
        case 1:
            return v.is_number();
        default:
            return v.is_string();
    }
}

// Whether the value of the section's kind fits the section's type.
bool FitsSectionType(std::size_t section, const PrefsJson& v) {
    switch (section) {
        case 0:
            // The parser stores non-negative integers as unsigned 64-bit values. Read as signed,
            // 18446744073709551615 would become -1 and seem to fit, so such values are compared
            // unsigned.
            if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
            return v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        case 1:
            return fieldjson::FitsFloat(v.get<double>());
        default:
            return true;
    }
}

// Why the document cannot be the store's content, or empty when it can.
std::string ProblemWith(const PrefsJson& doc) {
    if (!doc.is_object()) return "the file is not a JSON object";
    // Counts keys across sections, because the map has room for one value per key: "a" under both
    // "int" and "string" would lose one of the two. Repeats within one section do not reach this
    // check, as the parser has already merged them.
    std::map<std::string, int, std::less<>> seen;
    for (const auto& [name, section] : doc.items()) {
        const auto* known = std::find(kSections.begin(), kSections.end(), name);
        if (known == kSections.end()) return "unknown section \"" + name + "\"";
        if (!section.is_object()) return "section \"" + name + "\" is not an object";
        const auto index = static_cast<std::size_t>(known - kSections.begin());
        for (const auto& [key, value] : section.items()) {
            if (!OfSectionKind(index, value)) return "the value of \"" + key + "\" is not a valid " + name;
            if (++seen[key] > 1) return "the key \"" + key + "\" appears in more than one section";
        }
    }
    return {};
}

// A name beside the file that nothing uses yet: prefs.damaged.json, then prefs.damaged-2.json, ...
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const auto stem = file.stem().string() + ".damaged";
    const auto ext = file.extension().string();
    return DurableFile::FirstFreeName([&](int n) {
        return file.parent_path() / (n == 1 ? stem + ext : stem + "-" + std::to_string(n) + ext);
    });
}

}  // namespace

PreferenceStore::PreferenceStore(World& world, std::filesystem::path file)
    : world_(world), file_(std::move(file)) {
    // Loading fills the map directly, without Put, so dirty_ stays false and merely opening the
    // store writes nothing.
    Load();
    saveStep_ = world_.frameSteps().savePreferences.Fill([this] { Save(); });
    shutdown_ = world_.AddShutdownHook([this] { Save(); });
}

PreferenceStore::~PreferenceStore() {
    // The scene is gone by now: this keeps what its components stored while being destroyed.
    Save();
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: an int 3 read through GetFloat yields the default.
    const T* v = std::get_if<T>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

// Variants compare by type as well as value, so int 1 over float 1.0 is a change. Storing an equal
// value again leaves dirty_ alone, so a caller may set the same value every frame without causing
// a write.
void PreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity and the library writes them as null, which ProblemWith would
    // refuse at the next start, setting the whole file aside for one value.
    if (!std::isfinite(value)) {
        world_.log().EngineError("preference \"" + std::string(key) +
                                 "\" cannot hold a float that is not a finite number; it keeps its value");
        return;
    }
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PreferenceStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string text;
    // Something other than a small regular file (a FIFO, a link to a device) is no file of ours:
    // it is moved aside as a damaged one is, so that nothing waits for it and the game can save.
    if (const std::string error = DurableFile::Read(file_, text); !error.empty()) return SetAside(error);
    PrefsJson doc;
    try {
        doc = PrefsJson::parse(text);
    } catch (const PrefsJson::parse_error& e) {
        return SetAside("malformed JSON at byte " + std::to_string(e.byte));
    } catch (const PrefsJson::exception& e) {
        // Values the library cannot hold, such as numbers too large for a double.
        return SetAside("malformed JSON (" + fieldjson::LibraryMessage(e) + ")");
    }
    if (auto problem = ProblemWith(doc); !problem.empty()) return SetAside(problem);
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        auto section = doc.find(kSections[s]);
        if (section == doc.end()) continue;
        for (const auto& [key, v] : section->items()) {
            if (!FitsSectionType(s, v)) {
                world_.log().EngineError("the preference file " + file_.string() + ": the value of \"" + key +
                                         "\" (" + v.dump() + ") is beyond the range of " +
                                         (s == 0 ? "an int" : "a float") + "; it is left out");
                continue;
            }
            if (s == 0) values_.emplace(key, v.get<int>());
            if (s == 1) values_.emplace(key, static_cast<float>(v.get<double>()));
            if (s == 2) values_.emplace(key, v.get<std::string>());
        }
    }
}

void PreferenceStore::SetAside(const std::string& reason) {
    const auto aside = FreeAsideName(file_);
    std::error_code ec;
    if (!aside.empty()) std::filesystem::rename(file_, aside, ec);
    // With no free name the rename is skipped and ec stays clear, which is how the message tells
    // the two failures apart.
    if (aside.empty() || ec) {
        // From here on Save writes nothing, but values can still be set and read in memory.
        writable_ = false;
        world_.log().EngineError(
            "the preference file " + file_.string() + " is damaged (" + reason +
            ") and cannot be moved aside (" + (ec ? ec.message() : "no free name") +
            "); preferences start empty and will not be saved, so that the file stays as it "
            "is: move it away by hand");
        return;
    }
    world_.log().EngineError("the preference file " + file_.string() + " is damaged (" + reason +
                             "); it is kept as " + aside.string() + " and preferences start empty");
}

bool PreferenceStore::Save() {
    // With nothing to write the answer is writable_, so a store barred from saving returns false
    // even when unchanged. After a failed Write dirty_ stays set, which is what makes the next
    // Save try again.
    if (!dirty_ || !writable_) return writable_;
    if (!Write()) return false;
    dirty_ = false;
    failureReported_ = false;
    return true;
}

bool PreferenceStore::Write() {
    PrefsJson doc = PrefsJson::object();
    for (const auto& entry : values_) {
        // The index of the held alternative picks the section, so kSections and Value must keep
        // the same order. A section without values is not written, and Load accepts its absence.
        const char* section = kSections[entry.second.index()];
        std::visit([&](const auto& v) { doc[section][entry.first] = v; }, entry.second);
    }
    // Bytes that are not valid UTF-8 are written as the replacement character. The library's
    // default is to throw, and that exception would leave Save, which the destructor also calls.
    const std::string text = doc.dump(2, ' ', false, PrefsJson::error_handler_t::replace) + "\n";
    // The new content goes to a temporary file first, so the real one is never half-written.
    if (const std::string error = DurableFile::Replace(file_, text); !error.empty()) {
        // A failure is retried each frame but logged once; the next successful Save clears the
        // flag, so a later failure is reported again.
        if (!failureReported_) {
            world_.log().EngineError(
                "cannot write the preference file " + file_.string() + " (" + error +
                "); the previous file is unchanged and saving is tried again every frame");
            failureReported_ = true;
        }
        return false;
    }
    return true;
}

}  // namespace platform
