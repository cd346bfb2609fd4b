// The committed art is exactly what the generator makes from the committed data, so art can be
// changed through the data alone.
#include <gtest/gtest.h>

#include <set>

#include "ArtFixture.h"
#include "ArtGenerator.h"

namespace art::testing {
namespace {

// Paths come back relative to the folder and with forward slashes on any platform, so sets taken
// from two different roots can be compared directly. Folders themselves are left out, so an empty
// leftover folder does not show in the result.
std::set<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(std::filesystem::relative(entry.path(), folder).generic_string());
    }
    return files;
}

TEST(ArtGenerator, RecreatesEveryCommittedFileByteForByte) {
    const auto loaded = LoadArtData(DataFolder());
    ASSERT_TRUE(loaded.data) << (loaded.errors.empty() ? "" : loaded.errors.front());
    TempFolder out;
    // WriteArt reports failure as a text, and an empty one means success. The test stops here on
    // an error, because the comparison below would then list nothing but its consequences.
    ASSERT_EQ(WriteArt(GenerateArt(*loaded.data), out.path()), "");

    const auto made = FilesBelow(out.path());
    const auto committed = FilesBelow(ArtFolder());
    for (const auto& f : made)
        EXPECT_TRUE(committed.contains(f)) << "not committed (run artgen): " << f;
    for (const auto& f : committed)
        EXPECT_TRUE(made.contains(f)) << "committed but no longer made: " << f;
    int differing = 0;
    for (const auto& f : made) {
        if (!committed.contains(f)) continue;
        // The count goes up before the limit is tested and only when the contents differ, so with
        // 25 changed files ten are named while differing still reaches 25 for the check after the
        // loop.
        if (ReadFile(out.path() / f) != ReadFile(ArtFolder() / f) && ++differing <= 10) {
            ADD_FAILURE() << "differs from the generator's output (run artgen): " << f;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(ArtGenerator, WritingLeavesExactlyTheArtInTheFolder) {
    TempFolder out;
    // Leftovers of two sorts: a file in nested folders that the new art does not have, and one
    // whose name is used again with new content.
    std::filesystem::create_directories(out.path() / "Clothes/Old/Hair");
    std::ofstream(out.path() / "Clothes/Old/Hair/Gone_Img.svg") << "<svg/>";
    std::ofstream(out.path() / "wardrobe.json") << "{}";
    const ArtFiles files{{"wardrobe.json", "{\"new\": 1}\n"}, {"Characters/A/A_Body.svg", "<svg/>\n"}};

    ASSERT_EQ(WriteArt(files, out.path()), "");

    EXPECT_EQ(FilesBelow(out.path()), (std::set<std::string>{"wardrobe.json", "Characters/A/A_Body.svg"}));
    // FilesBelow ignores folders, so the emptied tree needs a check of its own.
    EXPECT_FALSE(std::filesystem::exists(out.path() / "Clothes"));
    EXPECT_EQ(ReadFile(out.path() / "wardrobe.json"), "{\"new\": 1}\n");
}

TEST(ArtGenerator, RefusesFilesThatWouldLandOutsideTheFolder) {
    TempFolder out;
    // The target is one level below the test's folder, so a file that climbs out of it would land
    // where the test can look for it.
    const auto folder = out.path() / "Art";
    const std::string absolute = (out.path() / "Outside.svg").string();
    // All three names lead to the same Outside.svg: one climbs directly, one enters Backgrounds
    // and climbs twice, and the absolute one replaces the folder when the two paths are joined.
    for (const std::string& name :
         {std::string("../Outside.svg"), std::string("Backgrounds/../../Outside.svg"), absolute}) {
        const std::string error = WriteArt({{"wardrobe.json", "{}\n"}, {name, "<svg/>\n"}}, folder);
        EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
        EXPECT_FALSE(std::filesystem::exists(out.path() / "Outside.svg")) << name;
        // The harmless wardrobe.json in the same call shows that names are checked before anything
        // is written: one bad name must leave the folder without any of the art.
        EXPECT_FALSE(std::filesystem::exists(folder / "wardrobe.json")) << "wrote part of the art: " << name;
    }
}

}  // namespace
}  // namespace art::testing
