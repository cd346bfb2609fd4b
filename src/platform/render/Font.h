#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A font file (TrueType or OpenType), kept in memory so that it can be opened at any size.
class Font {
  public:
    static constexpr const char* kDefaultPath = "Fonts/DejaVuSans";

    // None when the file cannot be read.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Font> FromBytes(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    Font(std::string name, std::vector<std::uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
