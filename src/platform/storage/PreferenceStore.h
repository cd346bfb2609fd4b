#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/World.h"

namespace platform {

// The preference store: small int, float and string values by key, kept on the device in one
// JSON file. A key holds one value of one type; reading it as another type, or reading a missing
// key, gives the caller's default. Changes are written at the end of the frame that made them,
// when the world shuts down, and once more after its scene is gone (for what components store as
// they are destroyed); every write replaces the file atomically, so a crash leaves either
// the old file or the new one. A file that cannot be read is kept aside under another name and
// the store starts empty.
class PreferenceStore final : public WorldService {
  public:
    static constexpr const char* kFileName = "prefs.json";

    // Reads the file (when there is one) and hooks saving into the world's frame and shutdown.
    PreferenceStore(World& world, std::filesystem::path file);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Setting a key replaces its value, whatever type it had. Floats must be finite numbers.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now when something changed since it was last written; false when that
    // failed (an error line says why, and the next save tries again).
    bool Save();
    bool hasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, Value value);
    void Load();
    void SetAside(const std::string& reason);
    bool Write();

    World& world_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool writable_ = true;  // false when a damaged file could not be moved out of the way
    bool failureReported_ = false;
    HookBinding saveStep_;
    HookBinding shutdown_;
};

}  // namespace platform
