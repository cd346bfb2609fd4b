// Builds the game's scenes, their item templates and the build list from the scene tables:
//     scenegen [--data tools/scenes/data] [--assets assets]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "SceneGenerator.h"

// Exits with 0 only after the files are written. Errors in loading or building end the run before
// anything is written, so the existing scenes stay as they were.
int main(int argc, char** argv) {
    CLI::App app{"Builds the game's scenes and item templates from the scene tables and the art's tables."};
    std::string data = SCENES_DATA_DIR;
    std::string assets = DRESSUP_ASSETS_DIR;
    app.add_option("--data", data, "folder of the scene tables");
    app.add_option("--assets", assets, "assets folder to read the art from and write the scenes into");
    // This macro returns from main by itself on a bad option or on --help, with the exit code the
    // library chooses.
    CLI11_PARSE(app, argc, argv);

    const scenes::LoadedTables loaded =
        scenes::LoadSceneTables(data, std::filesystem::path(assets) / "Resources");
    for (const std::string& error : loaded.errors)
        fmt::print(stderr, "scenegen: {}\n", error);
    // Must come before the tables are dereferenced below: after a failed load there are none.
    if (!loaded.tables) return 1;

    const scenes::GeneratedScenes made = scenes::GenerateScenes(*loaded.tables, assets);
    for (const std::string& error : made.errors)
        fmt::print(stderr, "scenegen: {}\n", error);
    if (!made.errors.empty()) return 1;
    // An empty text means success, so any text is an error to print.
    if (const std::string error = scenes::WriteSceneFiles(made.files, *loaded.tables, assets);
        !error.empty()) {
        fmt::print(stderr, "scenegen: {}\n", error);
        return 1;
    }
    fmt::print("scenegen: wrote {} files below {}\n", made.files.size(), assets);
    return 0;
}
