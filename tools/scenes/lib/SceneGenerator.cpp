/*
 * Turns loaded scene tables into a map of file paths and texts, and in a separate step brings the
 * assets folder into line with that map. GenerateScenes builds every scene in one shared headless
 * world, after merging the build list, since each scene is handed its position in it. Table faults
 * arrive as DataError and engine faults as error lines in the captured log; both end up in the
 * result's error list. Generating and writing share only the map, so a caller can look at the
 * errors before WriteSceneFiles deletes or saves.
 */
#include "SceneGenerator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "Game.h"
#include "Parts.h"
#include "PlainName.h"
#include "platform/app/Modules.h"
#include "platform/core/Log.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneWriter.h"

namespace scenes {
namespace {

// A data folder of its own for the builder's world, so that building never touches a player's.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("scenegen-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BuildScene(platform::World& world, const SceneTables& tables, const SceneRow& row, int buildIndex,
                SceneFiles& files) {
    // The name becomes the scene's file name: it must not lead out of the scenes folder.
    if (!tools::PlainName::Is(row.name))
        throw DataError("scenes.json: the scene name \"" + row.name + "\" must be " +
                        tools::PlainName::kRule);
    Draft draft(world, tables, row, buildIndex, files);
    // Parts run in table order because later ones can use what earlier ones kept: PannedPicture
    // asks the draft for "camera", which the Camera part put there.
    for (const std::string& name : row.parts) {
        auto part = Parts().find(name);
        if (part == Parts().end()) throw DataError("scenes.json " + row.name + ": no part \"" + name + "\"");
        part->second(draft);
    }
    files["Scenes/" + row.name + ".json"] = platform::SceneWriter(world).WriteScene(draft.scene());
}

}  // namespace

GeneratedScenes GenerateScenes(const SceneTables& tables, const std::filesystem::path& assetsDir) {
    GeneratedScenes out;
    // Declared before the world, so it is destroyed after it and the folder outlasts everything
    // that was given its path.
    ScratchFolder data;
    platform::WorldSettings settings;
    settings.seedFromClock = false;
    platform::World world(settings);
    auto log = std::make_shared<platform::CaptureLogSink>();
    // The sink goes in before the modules are installed, so that errors from their installation
    // are caught too.
    world.log().AddSink(log);
    platform::ModuleSettings modules;
    modules.headless = true;
    modules.assetsDir = assetsDir;
    modules.dataDir = data.path();
    platform::InstallModules(world, modules);
    game::RegisterGameComponents(world.componentTypes());
    try {
        const auto current = platform::BuildList::Read(assetsDir / "Scenes/BuildList.json", world.log());
        const std::vector<std::string> buildList = MergedBuildList(tables, current.names());
        for (const SceneRow& row : tables.scenes) {
            // With the merged list Map, Anna the scene Anna gets index 1; a scene kept out by
            // notInBuild gets -1.
            const auto at = std::find(buildList.begin(), buildList.end(), row.name);
            BuildScene(world, tables, row,
                       at == buildList.end() ? -1 : static_cast<int>(at - buildList.begin()), out.files);
        }
        out.files["Scenes/BuildList.json"] = nlohmann::json{{"scenes", buildList}}.dump(2) + "\n";
    } catch (const DataError& e) {
        // The first fault ends the build, but scenes finished before it stay in the files: a
        // result with errors can be partial.
        out.errors.push_back(e.what());
    }
    for (const platform::LogLine& line : log->lines()) {
        if (line.level == platform::LogLevel::Error) out.errors.push_back(line.text);
    }
    return out;
}

// Example: buildFirst C, scenes A and B, notInBuild B, current list D, C, B. C goes first, then A,
// then D, giving C, A, D. A scene taken out of the tables stays in the list through the current
// one until notInBuild names it.
std::vector<std::string> MergedBuildList(const SceneTables& tables, const std::vector<std::string>& current) {
    std::vector<std::string> names;
    const auto contains = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (const std::string& name : tables.buildFirst) {
        const bool own = std::any_of(tables.scenes.begin(), tables.scenes.end(),
                                     [&](const SceneRow& row) { return row.name == name; });
        if (!own && !contains(current, name))
            throw DataError("scenes.json buildFirst: \"" + name +
                            "\" is neither a scene of this builder nor in the build list");
        if (contains(tables.notInBuild, name))
            throw DataError("scenes.json buildFirst: \"" + name + "\" is also in notInBuild");
        if (!contains(names, name)) names.push_back(name);
    }
    for (const SceneRow& row : tables.scenes) {
        if (!contains(tables.notInBuild, row.name) && !contains(names, row.name)) names.push_back(row.name);
    }
    for (const std::string& name : current) {
        if (!contains(tables.notInBuild, name) && !contains(names, name)) names.push_back(name);
    }
    return names;
}

// Two scenes about one character give its folder twice, which only repeats the search for stale
// files.
std::vector<std::string> OwnedTemplateFolders(const SceneTables& tables) {
    std::vector<std::string> folders;
    for (const SceneRow& row : tables.scenes) {
        if (row.character.empty()) continue;
        folders.push_back("Resources/" + tables.Wardrobe(row.character).templateFolder);
    }
    return folders;
}

std::string WriteSceneFiles(const SceneFiles& files, const SceneTables& tables,
                            const std::filesystem::path& assetsDir) {
    platform::Log log;
    auto capture = std::make_shared<platform::CaptureLogSink>();
    log.AddSink(capture);
    for (const std::string& folder : OwnedTemplateFolders(tables)) {
        std::error_code ec;
        // With the error code, a folder that does not exist yet gives an empty range instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(assetsDir / folder, ec)) {
            // Built with a forward slash to match the keys of the files map; otherwise a current
            // template would look stale.
            const std::string file = folder + "/" + entry.path().filename().string();
            if (entry.path().extension() == ".json" && !files.contains(file))
                std::filesystem::remove(entry.path(), ec);
        }
    }
    for (const auto& [path, text] : files) {
        // The first failed save ends the writing, and files saved before it stay. The text
        // returned is the last line logged, so SaveText has to log its reason when it fails.
        if (!platform::SceneWriter::SaveText(assetsDir / path, text, log))
            return capture->lines().back().text;
    }
    return {};
}

}  // namespace scenes
