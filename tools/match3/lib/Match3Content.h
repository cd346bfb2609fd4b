#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Match3Data.h"

namespace platform {
class BuildList;
class Scene;
class World;
}  // namespace platform

namespace match3content {

// Where the board's templates live in the resource folder.
std::string PieceTemplate(char letter);
std::string LineTemplate(char letter, bool horizontal);
inline constexpr const char* kUniversalTemplate = "Match3/Pieces/Universal";
inline constexpr const char* kCellTemplate = "Match3/Board/Cell";
inline constexpr const char* kJellyTemplates[] = {"Match3/Board/Jelly1", "Match3/Board/Jelly2"};
inline constexpr const char* kWaveHorizontalTemplate = "Match3/Effects/WaveHorizontal";
inline constexpr const char* kWaveVerticalTemplate = "Match3/Effects/WaveVertical";
inline constexpr const char* kElectricFieldTemplate = "Match3/Effects/ElectricField";
inline constexpr const char* kStarParticlesTemplate = "Match3/Effects/StarParticles";
inline constexpr const char* kSmokeParticlesTemplate = "Match3/Effects/SmokeParticles";
inline constexpr const char* kJellyParticlesTemplate = "Match3/Effects/JellyParticles";

struct LevelSceneOptions {
    bool withCamera = true;  // tests bring a camera of their own
};

// A level's scene, not yet live, built from its row with the templates of the world's resource
// folder: the layout, the board and its game parts, the sounds, the texts and the back button.
std::unique_ptr<platform::Scene> BuildLevelScene(platform::World& world, const Match3Data& data,
                                                 const LevelRow& level, LevelSceneOptions options = {});
// The level select: one button per level, named by the level's build index in the list.
std::unique_ptr<platform::Scene> BuildLevelSelectScene(platform::World& world, const Match3Data& data,
                                                       const platform::BuildList& buildList);

// The build list with the match-3 scenes after the scenes already there.
std::vector<std::string> BuildListWithMatch3(const std::vector<std::string>& current, const Match3Data& data);

struct WrittenContent {
    std::vector<std::string> files;  // relative to the assets folder, in the order written
    std::vector<std::string> errors;
};

// Writes all of the match-3 content into an assets folder: the templates, the burst effects, the
// scenes and the build list; files of earlier runs that are no longer made are removed.
WrittenContent WriteMatch3Content(const Match3Data& data, const std::filesystem::path& assetsDir);

}  // namespace match3content
