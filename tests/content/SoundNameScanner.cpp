/*
 * Walks a folder tree and searches the raw text of its source and JSON files for sound names with
 * three regular expressions. ScanSoundNames prunes the skipped folders and passes each file's text
 * to ScanText, which appends its finds to one shared list that is sorted at the end. Nothing is
 * parsed as C++, so a name inside a comment counts too.
 */
#include "SoundNameScanner.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>

namespace content_tests {
namespace {

// Group 1 is the name; group 2 matches only if a "+" follows, marking a prefix.
const std::regex& ServiceCall() {
    static const std::regex r(
        R"(AudioController\s*::\s*(?:Play|StopSound|IsSoundPlaying)\s*\(\s*(?:std::string\s*\(\s*)?"([^"\\]*)\"\s*\)?\s*(\+)?)");
    return r;
}

// Track names are kept in lists before they are played, so every "music_..." literal counts.
const std::regex& TrackName() {
    // The "re" delimiter is needed because the pattern itself contains )", which would end a plain
    // raw string.
    static const std::regex r(R"re("(music_[A-Za-z0-9_]+)"(?!\s*\+))re");
    return r;
}

const std::regex& ClipPath() {
    static const std::regex r(R"re("Sounds/(?:NonLanguage|Multilanguage/Russian)/([^"\\/]+)")re");
    return r;
}

int LineOf(const std::string& text, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

void ScanText(const std::filesystem::path& file, const std::string& text, std::vector<NameUse>& out) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ServiceCall());
         it != std::sregex_iterator(); ++it) {
        // Positions count from the start of the text, as LineOf expects.
        out.push_back({file, LineOf(text, it->position(0)), (*it)[1].str(), (*it)[2].matched});
    }
    for (const std::regex* r : {&TrackName(), &ClipPath()}) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), *r); it != std::sregex_iterator();
             ++it) {
            out.push_back({file, LineOf(text, it->position(0)), (*it)[1].str(), false});
        }
    }
}

// The added slash makes "platform" cover "platform/audio" but not "platform2".
bool Skipped(const std::filesystem::path& relative, const std::vector<std::string>& skip) {
    const std::string r = relative.generic_string();
    return std::any_of(skip.begin(), skip.end(),
                       [&](const std::string& s) { return r == s || r.rfind(s + "/", 0) == 0; });
}

}  // namespace

std::vector<NameUse> ScanSoundNames(const std::filesystem::path& root, const std::vector<std::string>& skip) {
    std::vector<NameUse> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::filesystem::path relative = std::filesystem::relative(it->path(), root);
        if (it->is_directory() && Skipped(relative, skip)) {
            // Without this, continue would pass over the folder entry yet still descend into it.
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".json")) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ScanText(it->path(), text.str(), out);
    }
    std::sort(out.begin(), out.end(), [](const NameUse& a, const NameUse& b) {
        return std::tie(a.file, a.line, a.name) < std::tie(b.file, b.line, b.name);
    });
    return out;
}

}  // namespace content_tests
