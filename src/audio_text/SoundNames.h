#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The name of every sound clip the game plays, kept in one place. The clips live in the resource
// folders "Sounds/Multilanguage/Russian" (voiced, searched first) and "Sounds/NonLanguage"; a clip's
// name is its file name without extension, compared exactly.
//
// Game code plays a clip either by one of these constants or by a literal passed straight to the
// sound service (`AudioController::Play("btn_1")`, `AudioController::Play("Coin_" + ...)`); track
// names are "music_..." literals or kMusicTracks; scene and template files name a clip by its path
// ("Sounds/NonLanguage/whopSound"). The content tests read this list and scan the game's sources
// and content for such names, so a clip that is renamed, missing or played without being listed
// here fails the build.
namespace game::sound_names {

enum class ClipKind {
    Effect,  // short, played on the FX group
    Music,   // a background track, played on the MUSIC group
};

struct Clip {
    std::string_view name;
    ClipKind kind;
};

// Clips named by a prefix and a number: "Coin_1" ... "Coin_13".
struct ClipFamily {
    std::string_view prefix;
    int first;
    int count;
    ClipKind kind;
};

inline constexpr std::string_view kButtonClick = "btn_1";
inline constexpr std::string_view kPanelAppear = "panel_Appear";
inline constexpr std::string_view kDragStart = "drag_Start";
inline constexpr std::string_view kWear = "wear";
inline constexpr std::string_view kPurchase = "purchase_2";
inline constexpr std::string_view kShutter = "shutter";

// A bonus target plays "Coin_" followed by a number drawn from 1 to 13.
inline constexpr ClipFamily kCoin{"Coin_", 1, 13, ClipKind::Effect};

// The match-3 board's audio sources, named after the board's sound fields.
inline constexpr std::string_view kBoardPick = "objectPickSound";
inline constexpr std::string_view kBoardWhop = "whopSound";
inline constexpr std::string_view kBoardTick = "tickSound";
inline constexpr std::string_view kBoardElectricZap = "electricZapSound";
inline constexpr std::string_view kBoardWrongMove = "wrongMoveSound";
// The board's falling sounds, one per entry of its three-source array: "objectFall_0" ... "objectFall_2".
inline constexpr ClipFamily kBoardFall{"objectFall_", 0, 3, ClipKind::Effect};

// The background tracks, in the music player's order.
inline constexpr std::array<std::string_view, 3> kMusicTracks = {"music_Fantasyland", "music_Rainbow_Forest",
                                                                 "music_Summer_Shower"};

inline constexpr std::array<Clip, 11> kSingleClips = {{
    {kButtonClick, ClipKind::Effect},
    {kPanelAppear, ClipKind::Effect},
    {kDragStart, ClipKind::Effect},
    {kWear, ClipKind::Effect},
    {kPurchase, ClipKind::Effect},
    {kBoardPick, ClipKind::Effect},
    {kBoardWhop, ClipKind::Effect},
    {kBoardTick, ClipKind::Effect},
    {kBoardElectricZap, ClipKind::Effect},
    {kBoardWrongMove, ClipKind::Effect},
    {kShutter, ClipKind::Effect},
}};

inline constexpr std::array<ClipFamily, 2> kFamilies = {kCoin, kBoardFall};

inline std::string FamilyMember(const ClipFamily& family, int number) {
    return std::string(family.prefix) + std::to_string(number);
}

struct NamedClip {
    std::string name;
    ClipKind kind;
};

// Every clip the game plays: the single clips, then the families' members, then the music.
inline std::vector<NamedClip> AllClips() {
    std::size_t count = kSingleClips.size() + kMusicTracks.size();
    for (const ClipFamily& f : kFamilies)
        count += static_cast<std::size_t>(f.count);
    std::vector<NamedClip> clips;
    clips.reserve(count);
    for (const Clip& c : kSingleClips)
        clips.push_back({std::string(c.name), c.kind});
    for (const ClipFamily& f : kFamilies) {
        for (int i = 0; i < f.count; ++i)
            clips.push_back({FamilyMember(f, f.first + i), f.kind});
    }
    for (std::string_view track : kMusicTracks)
        clips.push_back({std::string(track), ClipKind::Music});
    return clips;
}

}  // namespace game::sound_names
