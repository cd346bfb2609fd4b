// Builds the particle-effect templates from the effect table and writes them below the resource
// folder:
//     effectgen [--table tools/effects/data/effects.json] [--assets assets]
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "EffectTable.h"
#include "EffectTemplates.h"
#include "platform/app/Modules.h"
#include "platform/core/World.h"

// Three steps run in order: load the table, build the templates in a world, write them out. Each
// step ends the program with exit code 1 on failure, so WriteTemplateFiles is reached only when
// the first two reported no errors.
int main(int argc, char** argv) {
    CLI::App app{"Builds the game's particle-effect templates from the effect table."};
    std::string table = EFFECTS_TABLE_FILE;
    std::string assets = DRESSUP_ASSETS_DIR;
    app.add_option("--table", table, "the effect table");
    app.add_option("--assets", assets, "the assets folder whose resource folder gets the templates");
    // This macro returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    const effects::EffectTable loaded = effects::EffectTable::Load(table);
    for (const std::string& error : loaded.errors)
        fmt::print(stderr, "effectgen: {}\n", error);
    // The check comes after the loop so that one run prints every error in the table.
    if (!loaded.errors.empty()) return 1;

    platform::World world;
    platform::ModuleSettings modules = platform::ModuleSettings::Headless();
    modules.assetsDir = assets;
    // The data folder is put under the system's temporary directory, apart from the assets folder.
    modules.dataDir = std::filesystem::temp_directory_path() / "dressup-effectgen";
    // The modules are installed before the templates are built in this world.
    platform::InstallModules(world, modules);
    const effects::BuiltEffects built = effects::BuildEffectTemplates(world, loaded.effects);
    for (const std::string& error : built.errors)
        fmt::print(stderr, "effectgen: {}\n", error);
    if (!built.errors.empty()) return 1;
    const effects::TemplateFiles& files = built.files;
    const std::filesystem::path resources = std::filesystem::path(assets) / "Resources";
    // The returned text is the error message; empty means success.
    if (const std::string error = effects::WriteTemplateFiles(files, resources); !error.empty()) {
        fmt::print(stderr, "effectgen: {}\n", error);
        return 1;
    }
    fmt::print("effectgen: wrote {} templates below {}\n", files.size(), resources.string());
    return 0;
}
