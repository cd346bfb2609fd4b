// Renders the contact sheets of the committed art into docs/art:
//     artsheet [--data tools/art/data] [--art assets/Resources/Art] [--out docs/art]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "ArtData.h"
#include "ContactSheets.h"

// Renders the contact sheets from two inputs: the art data and the wardrobe table found in the art
// folder. Each stage needs the one before it, so faults go to stderr and the exit code is 1 as
// soon as the data, the table or the writing fails. Only a run without problems prints the closing
// line and returns 0.
int main(int argc, char** argv) {
    CLI::App app{"Renders contact sheets of the game's art for review."};
    std::string data = ART_DATA_DIR;
    std::string artFolder = ART_OUTPUT_DIR;
    std::string out = ART_SHEETS_DIR;
    app.add_option("--data", data, "folder of the art data (for the sample outfits)");
    app.add_option("--art", artFolder, "the art folder, below the resource folder");
    app.add_option("--out", out, "where the sheets go");
    CLI11_PARSE(app, argc, argv);

    const art::LoadedArtData loaded = art::LoadArtData(data);
    for (const std::string& error : loaded.errors)
        fmt::print(stderr, "artsheet: {}\n", error);
    if (!loaded.data) return 1;
    std::string error;
    auto table = art::sheet::LoadWardrobeTable(std::filesystem::path(artFolder) / "wardrobe.json", error);
    if (!table) {
        fmt::print(stderr, "artsheet: {}\n", error);
        return 1;
    }
    // The sheets get the parent of the art folder, so "assets/Resources/Art" is passed on as
    // "assets/Resources".
    art::sheet::ContactSheets sheets(*loaded.data, std::move(*table),
                                     std::filesystem::path(artFolder).parent_path());
    const auto problems = sheets.WriteAll(out);
    for (const std::string& p : problems)
        fmt::print(stderr, "artsheet: {}\n", p);
    if (!problems.empty()) return 1;
    fmt::print("artsheet: wrote the sheets to {}\n", out);
    return 0;
}
