/*
 * Gives a test its own scratch folder, whose lifetime is that of one object that cannot be copied.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace platform::testing {

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "dressup-test-") {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false for a name already taken, so another number is drawn;
        // other errors throw and end the loop.
        do {
            path_ = base / (prefix + std::to_string(rd()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
