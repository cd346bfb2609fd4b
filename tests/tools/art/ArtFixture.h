#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ArtData.h"
#include "WardrobeTable.h"
#include "support/TempFolder.h"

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

// A fresh folder of its own for each test, so that two runs at once never share one.
using TempFolder = platform::testing::TempFolder;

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
