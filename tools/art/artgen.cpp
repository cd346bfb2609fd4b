// Draws all of the game's art from the data files and writes it below the art folder:
//     artgen [--data tools/art/data] [--out assets/Resources/Art]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "ArtGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's art (SVG) and its tables from the art data."};
    std::string data = ART_DATA_DIR;
    std::string out = ART_OUTPUT_DIR;
    app.add_option("--data", data, "folder of the art data");
    app.add_option("--out", out, "art folder to write; files it holds that are no longer art are removed");
    CLI11_PARSE(app, argc, argv);

    const art::LoadedArtData loaded = art::LoadArtData(data);
    for (const std::string& error : loaded.errors)
        fmt::print(stderr, "artgen: {}\n", error);
    if (!loaded.data) return 1;

    const art::ArtFiles files = art::GenerateArt(*loaded.data);
    if (const std::string error = art::WriteArt(files, out); !error.empty()) {
        fmt::print(stderr, "artgen: {}\n", error);
        return 1;
    }
    fmt::print("artgen: wrote {} files to {}\n", files.size(), out);
    return 0;
}
