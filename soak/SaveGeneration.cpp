/*
 * Writes numbered generations of three save files in an endless loop, and on a later start works
 * out from their content alone which generation each one holds. SaveForever and Check both open
 * the folder through StartGame and build their expected content with the same helpers, so a whole
 * file equals what its own number produces. Check passes each result to Compare together with the
 * generation held before, and the returned Held is meant to go in as `before` next time.
 */
#include "SaveGeneration.h"

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentDataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "util/JsonData.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using platform::PreferenceStore;

constexpr const char* kGenerationKey = "money";
constexpr const char* kLevelKey = "CurrentLevel";
constexpr const char* kPlaceKey = "Girl1x";
constexpr const char* kNoteKey = "lastSave";

std::string NoteOf(long generation) {
    return "generation " + std::to_string(generation);
}

}  // namespace

std::unique_ptr<platform::World> SaveGeneration::StartGame(const fs::path& dataFolder,
                                                           std::shared_ptr<platform::LogSink> log) {
    // The sink goes in before the services are added, so what they log while starting is captured
    // too. The data folder comes first because the preference store takes its path from it.
    platform::WorldSettings settings;
    settings.seedFromClock = false;
    auto world = std::make_unique<platform::World>(settings);
    if (log) world->log().AddSink(std::move(log));
    const auto& data = world->AddService<platform::PersistentDataFolder>(*world, dataFolder);
    world->AddService<PreferenceStore>(*world, data.path() / PreferenceStore::kFileName);
    return world;
}

long SaveGeneration::GenerationOf(const game::CharacterSavedParams& outfit) {
    // For "Item12-0" strtol starts after the four letters and stops at the dash, giving 12.
    if (outfit.list_Clothes.empty() || !outfit.list_Clothes[0].clothName.starts_with("Item")) return -1;
    return std::strtol(outfit.list_Clothes[0].clothName.c_str() + 4, nullptr, 10);
}

long SaveGeneration::GenerationOf(const game::DrawableItemParams& colouring) {
    if (!colouring.activeObjName || !colouring.activeObjName->starts_with("gen-")) return -1;
    return std::strtol(colouring.activeObjName->c_str() + 4, nullptr, 10);
}

namespace {

// Checks one file's generation against the one before; `whole` says whether its content is all
// of one generation.
long Compare(const char* what, long now, bool whole, long before, std::vector<std::string>& faults) {
    if (!whole) {
        // The endings matter: killtest.cpp counts a fault ending in "(lost)" as lost and any other
        // as torn.
        faults.push_back(std::string(what) + " holds a mix of generations (torn)");
        return before;
    }
    if (now < before) {
        faults.push_back(std::string(what) + " went back from generation " + std::to_string(before) + " to " +
                         std::to_string(now) + " (lost)");
        // Keeps the higher mark, so with 12 before and 11 now, the next check still measures
        // against 12. An equal generation is no fault, since the saver may be killed before it
        // writes anything new.
        return before;
    }
    return now;
}

}  // namespace

game::CharacterSavedParams SaveGeneration::OutfitOf(long generation) {
    game::CharacterSavedParams outfit;
    // The entry count changes with the generation (7 gives three, 9 five, 10 one), so the file's
    // length varies between saves. There is always at least one entry, which GenerationOf needs.
    for (long k = 0; k <= generation % 5; ++k)
        outfit.list_Clothes.push_back({"Item" + std::to_string(generation) + "-" + std::to_string(k)});
    return outfit;
}

game::DrawableItemParams SaveGeneration::ColouringOf(long generation) {
    game::DrawableItemParams colouring;
    colouring.activeObjName = "gen-" + std::to_string(generation);
    // Generation 300 gives red 44/255 and green 1/255, so the colour has to agree with the name.
    colouring.color = {static_cast<float>(generation % 256) / 255.0f,
                       static_cast<float>(generation / 256 % 256) / 255.0f, 0.5f, 1.0f};
    return colouring;
}

fs::path SaveGeneration::OutfitPath(const fs::path& dataFolder) {
    return dataFolder / "Characters" / "Girl1";
}

fs::path SaveGeneration::ColouringPath(const fs::path& dataFolder) {
    return dataFolder / "Game_Character1" / "Hair" / "Bow";
}

void SaveGeneration::SaveForever(const fs::path& dataFolder, long start) {
    auto world = StartGame(dataFolder, nullptr);
    auto& prefs = world->GetService<PreferenceStore>();
    // The files are written one after another, so a kill can leave the preferences at 8 and the
    // outfit at 7. That is why Held tracks each file separately.
    for (long g = start;; ++g) {
        prefs.SetInt(kGenerationKey, static_cast<int>(g));
        prefs.SetInt(kLevelKey, static_cast<int>(g));
        prefs.SetFloat(kPlaceKey, static_cast<float>(g) * 0.25f);
        prefs.SetString(kNoteKey, NoteOf(g));
        prefs.Save();
        game::JsonData::Save(OutfitPath(dataFolder).string(), OutfitOf(g));
        game::JsonData::Save(ColouringPath(dataFolder).string(), ColouringOf(g));
    }
}

SaveGeneration::Held SaveGeneration::Check(const fs::path& dataFolder, const Held& before,
                                           std::vector<std::string>& faults) {
    auto log = std::make_shared<platform::CaptureLogSink>();
    auto world = StartGame(dataFolder, log);
    Held now = before;
    // Reports the errors logged since the last call, then clears the log so that they aren't
    // blamed on the next file. It must therefore run straight after each load. A damaged file
    // keeps its earlier generation in `now`.
    const auto damaged = [&](const char* what) {
        for (const platform::LogLine& line : log->lines()) {
            if (line.level == platform::LogLevel::Error)
                faults.push_back(std::string(what) + ": " + line.text);
        }
        const bool any = std::any_of(log->lines().begin(), log->lines().end(),
                                     [](const auto& l) { return l.level == platform::LogLevel::Error; });
        log->Clear();
        return any;
    };
    const auto missing = [&](const char* what, long held) {
        if (held >= 0)
            faults.push_back(std::string(what) + " is gone after generation " + std::to_string(held) +
                             " (lost)");
    };

    const auto& prefs = world->GetService<PreferenceStore>();
    if (!damaged("the preference file")) {
        if (!prefs.HasKey(kGenerationKey)) {
            missing("the preference file", before.prefs);
        } else {
            const long g = prefs.GetInt(kGenerationKey);
            const bool whole = prefs.GetInt(kLevelKey) == g &&
                               prefs.GetFloat(kPlaceKey) == static_cast<float>(g) * 0.25f &&
                               prefs.GetString(kNoteKey) == NoteOf(g);
            now.prefs = Compare("the preference file", g, whole, before.prefs, faults);
        }
    }

    std::error_code ec;
    const auto outfit = game::JsonData::LoadFile<game::CharacterSavedParams>(OutfitPath(dataFolder).string());
    if (!damaged("the outfit")) {
        // JsonData gets the path without an extension, so ".json" is added here. With `ec`, a
        // failed lookup counts as missing instead of throwing.
        if (!fs::exists(OutfitPath(dataFolder).string() + ".json", ec)) {
            missing("the outfit", before.outfit);
        } else {
            const long g = GenerationOf(outfit);
            // Without the test for g >= 0, an empty outfit would pass as whole, because
            // OutfitOf(-1) is empty as well.
            now.outfit = Compare("the outfit", g, g >= 0 && outfit == OutfitOf(g), before.outfit, faults);
        }
    }

    const auto colouring =
        game::JsonData::LoadFile<game::DrawableItemParams>(ColouringPath(dataFolder).string());
    if (!damaged("the colouring")) {
        if (!fs::exists(ColouringPath(dataFolder).string() + ".json", ec)) {
            missing("the colouring", before.colouring);
        } else {
            const long g = GenerationOf(colouring);
            now.colouring =
                Compare("the colouring", g, g >= 0 && colouring == ColouringOf(g), before.colouring, faults);
        }
    }
    return now;
}

}  // namespace soak
