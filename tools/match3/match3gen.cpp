// Writes the match-3 content from the tables in the data folder into the assets folder:
//     match3gen [--data tools/match3/data] [--assets assets]
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Match3Content.h"
#include "Match3Data.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the match-3 board's drawings, templates, scenes and build-list entries."};
    std::string data = MATCH3_DATA_DIR;
    std::string assets = DRESSUP_ASSETS_DIR;
    app.add_option("--data", data, "folder of the level and piece tables");
    app.add_option("--assets", assets, "assets folder to write into");
    // On --help or a bad option this macro returns from main itself, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    const match3content::LoadedMatch3Data loaded = match3content::LoadMatch3Data(data);
    for (const std::string& error : loaded.errors)
        fmt::print(stderr, "match3gen: {}\n", error);
    // The errors are printed before this test, so a load without data still shows them before it
    // stops with 1 and writes nothing.
    if (!loaded.data) return 1;
    const match3content::WrittenContent written = match3content::WriteMatch3Content(*loaded.data, assets);
    for (const std::string& error : written.errors)
        fmt::print(stderr, "match3gen: {}\n", error);
    fmt::print("match3gen: wrote {} files to {}\n", written.files.size(), assets);
    // Write errors don't suppress the count above, but they make the exit code 1, so a calling
    // build step can notice them.
    return written.errors.empty() ? 0 : 1;
}
