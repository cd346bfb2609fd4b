#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ArtData.h"
#include "WardrobeTable.h"

namespace art::testing {

inline std::filesystem::path DataFolder() {
    return ART_DATA_DIR;
}
inline std::filesystem::path ArtFolder() {
    return ART_OUTPUT_DIR;
}
inline std::filesystem::path ResourceFolder() {
    return ArtFolder().parent_path();
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder below the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("art_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The committed table, loaded once for all tests.
inline const sheet::WardrobeTable& CommittedTable() {
    static const sheet::WardrobeTable table = [] {
        std::string error;
        auto loaded = sheet::LoadWardrobeTable(ArtFolder() / "wardrobe.json", error);
        EXPECT_TRUE(loaded) << error;
        return loaded.value_or(sheet::WardrobeTable{});
    }();
    return table;
}

inline const ArtData& CommittedData() {
    static const ArtData data = [] {
        auto loaded = LoadArtData(DataFolder());
        for (const auto& e : loaded.errors)
            ADD_FAILURE() << e;
        return loaded.data.value_or(ArtData{});
    }();
    return data;
}

}  // namespace art::testing
