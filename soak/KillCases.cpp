// The kill test's cases, each a saver and the check of what it left.
#include <algorithm>
#include <cstdlib>

#include "KillCase.h"
#include "SaveGeneration.h"
#include "parents/ParentSettings.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/ImageFile.h"
#include "platform/storage/PreferenceStore.h"
#include "util/JsonData.h"
#include "wardrobe/LookbookSavedParams.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using platform::PreferenceStore;

// The game's lines of error level since the last call, as faults of `what`; true when any came.
bool Damaged(platform::CaptureLogSink& log, const std::string& what, std::vector<std::string>& faults) {
    bool any = false;
    for (const platform::LogLine& line : log.lines()) {
        if (line.level != platform::LogLevel::Error) continue;
        faults.push_back(what + ": " + line.text + " (torn)");
        any = true;
    }
    log.Clear();
    return any;
}

// Keeps the generation a file holds from going back; `now` -1 when the file is missing.
void Follow(const std::string& what, long now, long& held, std::vector<std::string>& faults) {
    if (now < held) {
        faults.push_back(
            what +
            (now < 0 ? " is gone after generation " + std::to_string(held)
                     : " went back from generation " + std::to_string(held) + " to " + std::to_string(now)) +
            " (lost)");
        return;
    }
    held = now;
}

// The preference file, an outfit and a colouring, saved in turn.
class FileSaves final : public KillCase {
  public:
    const char* name() const override { return "saves"; }
    [[noreturn]] void SaveForever(const fs::path& data, long start) const override {
        SaveGeneration::SaveForever(data, start);
    }
    long Check(const fs::path& data, std::vector<std::string>& faults) override {
        const std::size_t before = faults.size();
        held_ = SaveGeneration::Check(data, held_, faults);
        for (std::size_t i = before; i < faults.size(); ++i) {
            if (!faults[i].ends_with("(lost)") && !faults[i].ends_with("(torn)")) faults[i] += " (torn)";
        }
        return std::max({held_.prefs, held_.outfit, held_.colouring});
    }

  private:
    SaveGeneration::Held held_;
};

// A character's lookbook, every slot holding the outfit of one generation.
class LookbookSaves final : public KillCase {
  public:
    static constexpr int kSlots = 6;

    const char* name() const override { return "lookbook"; }
    [[noreturn]] void SaveForever(const fs::path& data, long start) const override {
        auto world = SaveGeneration::StartGame(data, nullptr);
        for (long g = start;; ++g)
            game::JsonData::Save(File(data).string(), BookOf(g));
    }
    long Check(const fs::path& data, std::vector<std::string>& faults) override {
        auto log = std::make_shared<platform::CaptureLogSink>();
        auto world = SaveGeneration::StartGame(data, log);
        const auto book = game::JsonData::LoadFile<game::LookbookSavedParams>(File(data).string());
        if (Damaged(*log, "the lookbook", faults)) return held_;
        std::error_code ec;
        if (!fs::exists(File(data), ec)) {
            Follow("the lookbook", -1, held_, faults);
            return held_;
        }
        const long g = book.list_Looks.empty() ? -1 : SaveGeneration::GenerationOf(book.list_Looks.front());
        if (g < 0 || book.list_Looks != BookOf(g).list_Looks) {
            faults.emplace_back("the lookbook holds a mix of generations (torn)");
            return held_;
        }
        Follow("the lookbook", g, held_, faults);
        return held_;
    }

  private:
    static fs::path File(const fs::path& data) { return data / "Characters" / "Girl1.lookbook.json"; }
    static game::LookbookSavedParams BookOf(long g) {
        game::LookbookSavedParams book;
        for (int slot = 0; slot < kSlots; ++slot)
            book.list_Looks.push_back(SaveGeneration::OutfitOf(g));
        return book;
    }
    long held_ = -1;
};

// Pictures saved over each other in turn under a few names, as large as a small screen's and
// full of detail, so that a kill often falls inside a save.
class PictureSaves final : public KillCase {
  public:
    static constexpr int kNames = 3;
    static constexpr int kSide = 256;

    const char* name() const override { return "pictures"; }
    [[noreturn]] void SaveForever(const fs::path& data, long start) const override {
        auto world = SaveGeneration::StartGame(data, nullptr);
        for (long g = start;; ++g)
            platform::ImageFile::SavePng(PictureOf(g), File(data, g % kNames));
    }
    long Check(const fs::path& data, std::vector<std::string>& faults) override {
        auto world = SaveGeneration::StartGame(data, nullptr);  // which clears cut saves away
        for (int n = 0; n < kNames; ++n) {
            const std::string what = File(data, n).filename().string();
            std::error_code ec;
            if (!fs::exists(File(data, n), ec)) {
                Follow(what, -1, held_[n], faults);
                continue;
            }
            std::string why;
            const platform::Image picture = platform::ImageFile::ReadPng(File(data, n), why);
            if (!why.empty()) {
                faults.push_back(what + ": " + why + " (torn)");
                continue;
            }
            const long g = GenerationOf(picture);
            if (g < 0 || g % kNames != n || picture.rgba != PictureOf(g).rgba) {
                faults.push_back(what + " is not the whole picture of one generation (torn)");
                continue;
            }
            Follow(what, g, held_[n], faults);
        }
        return *std::max_element(std::begin(held_), std::end(held_));
    }

  private:
    static fs::path File(const fs::path& data, long n) {
        return data / "Pictures" / ("Picture" + std::to_string(n) + ".png");
    }
    // The first pixel holds the generation; every other byte follows from it.
    static platform::Image PictureOf(long g) {
        platform::Image image{kSide, kSide,
                              std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4)};
        for (std::size_t i = 0; i < image.rgba.size(); ++i)
            image.rgba[i] = static_cast<std::uint8_t>((static_cast<std::size_t>(g) * 131 + i * i * 7) % 251);
        for (int b = 0; b < 3; ++b)
            image.rgba[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(g >> (8 * b) & 0xff);
        image.rgba[3] = 255;
        return image;
    }
    static long GenerationOf(const platform::Image& image) {
        if (image.rgba.size() != static_cast<std::size_t>(kSide) * kSide * 4) return -1;
        return image.rgba[0] | image.rgba[1] << 8 | image.rgba[2] << 16;
    }
    long held_[kNames] = {-1, -1, -1};
};

// The parents' reset: the progress of one generation saved (the colouring, the outfit, then the
// coins and level), then reset, again and again, with settings that every reset keeps. Saving
// and resetting go through the same chain of states, each part there only with those saved
// before it: anything else is half a reset. A reset cut with its marker written must be finished
// by the next start.
class ResetSaves final : public KillCase {
  public:
    const char* name() const override { return "reset"; }
    [[noreturn]] void SaveForever(const fs::path& data, long start) const override {
        auto world = SaveGeneration::StartGame(data, nullptr);
        auto& prefs = world->GetService<PreferenceStore>();
        prefs.SetInt(game::ParentSettings::kCalmModeKey, 1);
        prefs.SetString(game::ParentSettings::kLanguageKey, "Spanish");
        prefs.Save();
        for (long g = start;; ++g) {
            game::JsonData::Save(SaveGeneration::ColouringPath(data).string(),
                                 SaveGeneration::ColouringOf(g));
            game::JsonData::Save(SaveGeneration::OutfitPath(data).string(), SaveGeneration::OutfitOf(g));
            prefs.SetInt(kMoneyKey, static_cast<int>(g));
            prefs.Save();
            game::ParentSettings::ResetProgress();
        }
    }
    long Check(const fs::path& data, std::vector<std::string>& faults) override {
        std::error_code ec;
        const bool cut = fs::exists(data / game::ParentSettings::kResetMarker, ec);
        auto log = std::make_shared<platform::CaptureLogSink>();
        auto world = SaveGeneration::StartGame(data, log);
        game::ParentSettings::FinishCutReset();  // as the game's start does, before the first scene
        const auto& prefs = world->GetService<PreferenceStore>();
        const auto outfit =
            game::JsonData::LoadFile<game::CharacterSavedParams>(SaveGeneration::OutfitPath(data).string());
        const auto colouring =
            game::JsonData::LoadFile<game::DrawableItemParams>(SaveGeneration::ColouringPath(data).string());
        if (Damaged(*log, "the progress", faults)) return next_;
        const long coins = prefs.HasKey(kMoneyKey) ? prefs.GetInt(kMoneyKey) : -1;
        const long o = fs::exists(SaveGeneration::OutfitPath(data).string() + ".json", ec)
                           ? SaveGeneration::GenerationOf(outfit)
                           : -1;
        const long c = fs::exists(SaveGeneration::ColouringPath(data).string() + ".json", ec)
                           ? SaveGeneration::GenerationOf(colouring)
                           : -1;
        const bool settings = prefs.GetInt(game::ParentSettings::kCalmModeKey) == 1 &&
                              prefs.GetString(game::ParentSettings::kLanguageKey) == "Spanish";
        if (settingsSaved_ && !settings) faults.emplace_back("the parents' settings are gone (lost)");
        settingsSaved_ = settingsSaved_ || settings;
        if (fs::exists(data / game::ParentSettings::kResetMarker, ec))
            faults.emplace_back("the reset's marker is still there after the start (torn)");
        const bool chain = (coins < 0 || (o == coins && c == coins)) && (o < 0 || c == o);
        if (!chain) {
            faults.push_back("half a reset: coins of generation " + std::to_string(coins) + ", outfit " +
                             std::to_string(o) + ", colouring " + std::to_string(c) + " (torn)");
        }
        if (cut && (coins >= 0 || o >= 0 || c >= 0)) {
            faults.emplace_back("a reset cut short was not finished by the next start (torn)");
        } else if (cut) {
            ++completed_;
        }
        next_ = std::max({next_, coins, o, c});
        // The next saver starts from no progress, as the chain above begins.
        game::ParentSettings::ResetProgress();
        return next_;
    }
    long completed() const override { return completed_; }

  private:
    static constexpr const char* kMoneyKey = "money";
    long next_ = -1;
    long completed_ = 0;
    bool settingsSaved_ = false;
};

}  // namespace

std::vector<std::unique_ptr<KillCase>> KillCase::All() {
    std::vector<std::unique_ptr<KillCase>> cases;
    cases.push_back(std::make_unique<FileSaves>());
    cases.push_back(std::make_unique<LookbookSaves>());
    cases.push_back(std::make_unique<PictureSaves>());
    cases.push_back(std::make_unique<ResetSaves>());
    return cases;
}

}  // namespace soak
