#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creative/DrawableItemParams.h"
#include "wardrobe/CharacterSavedParams.h"

namespace platform {
class LogSink;
class World;
}  // namespace platform

namespace soak {

// The files the kill test saves into a data folder, as the game saves them: the preference file,
// an outfit and a colouring. Each save writes the content of one generation (a number counted up
// by the saver), and each file tells by its content which generation it holds, so that a check can
// tell a whole file from a torn one, and a file that went back from one that moved on.
class SaveGeneration {
  public:
    // Which generation each file holds; -1 for a file not saved yet.
    struct Held {
        long prefs = -1;
        long outfit = -1;
        long colouring = -1;
    };

    // Saves the three files for generations start, start + 1, ... until the process is killed.
    [[noreturn]] static void SaveForever(const std::filesystem::path& dataFolder, long start);

    // Loads the three files with the game's own loaders, as a new start of the game does. Adds a
    // line to `faults` for each file that is damaged, holds a mix of generations, is missing after
    // it was saved, or holds an older generation than it held at the last check.
    static Held Check(const std::filesystem::path& dataFolder, const Held& before,
                      std::vector<std::string>& faults);

    // A world with the data folder and the preference store, as the game starts with them (its
    // data folder clears the temporary files of cut saves away). `log` may be none.
    static std::unique_ptr<platform::World> StartGame(const std::filesystem::path& dataFolder,
                                                      std::shared_ptr<platform::LogSink> log);

    static game::CharacterSavedParams OutfitOf(long generation);
    // The generation a record names in its first entry ("Item<g>-0"), or -1.
    static long GenerationOf(const game::CharacterSavedParams& outfit);
    static long GenerationOf(const game::DrawableItemParams& colouring);
    static game::DrawableItemParams ColouringOf(long generation);
    static std::filesystem::path OutfitPath(const std::filesystem::path& dataFolder);
    static std::filesystem::path ColouringPath(const std::filesystem::path& dataFolder);
};

}  // namespace soak
