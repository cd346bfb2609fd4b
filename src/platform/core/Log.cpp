/*
 * Passes each log line to the registered sinks and formats it for a terminal, a file or a test.
 * Log::Write filters nothing; a sink decides for itself what to drop. The terminal and file sinks
 * share Heading, but only the terminal one sends the text through Render. Both flush after each
 * line, so a line already written does not sit in the program's buffer if it stops abruptly.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace platform {
namespace {

struct NamedColour {
    std::string_view name;
    std::string_view ansi;
};

// Orange shares yellow's code, as the basic terminal colours have no orange.
constexpr std::array<NamedColour, 9> kColours{{{"red", "\x1b[31m"},
                                               {"green", "\x1b[32m"},
                                               {"yellow", "\x1b[33m"},
                                               {"blue", "\x1b[34m"},
                                               {"magenta", "\x1b[35m"},
                                               {"cyan", "\x1b[36m"},
                                               {"white", "\x1b[37m"},
                                               {"orange", "\x1b[33m"},
                                               {"grey", "\x1b[90m"}}};

std::string_view AnsiFor(std::string_view name) {
    for (const auto& c : kColours) {
        if (c.name == name) return c.ansi;
    }
    return "\x1b[1m";  // an unknown or #rrggbb colour still stands out
}

struct LevelLabel {
    std::string_view text;  // ahead of the line's text; none for information
    std::string_view ansi;
};

// Indexed by the value of LogLevel, so the entries must keep the order of that enum.
constexpr std::array<LevelLabel, 3> kLevelLabels{{{"", ""}, {"WARNING", "\x1b[33m"}, {"ERROR", "\x1b[31m"}}};

// What a line starts with: "[engine] " for the engine's lines, then its level unless information.
std::string Heading(const LogLine& line, bool colour) {
    std::string heading = line.source == LogSource::Engine ? "[engine] " : "";
    const LevelLabel& label = kLevelLabels.at(static_cast<std::size_t>(line.level));
    // Information ends here without a label: an engine line starts with "[engine] ", a game line
    // with nothing.
    if (label.text.empty()) return heading;
    if (colour) heading += label.ansi;
    heading += label.text;
    if (colour) heading += "\x1b[0m";
    return heading + ' ';
}

}  // namespace

void Log::Write(const LogLine& line) {
    // A sink may add or remove sinks while it writes; walk a copy.
    const auto sinks = sinks_;
    // The copy also shares ownership of each sink, so one that removes itself is not destroyed in
    // the middle of its own Write.
    for (const auto& sink : sinks)
        sink->Write(line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    // Drops every entry for this sink, so one added twice goes completely; an unknown one changes
    // nothing.
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

std::string TerminalLogSink::Render(std::string_view text, bool colour) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            const auto close = text.find('>', i);
            // Without a closing '>' this is no tag, and the text is copied through as it stands.
            if (close != std::string_view::npos) {
                // For "<color=red>" at i = 0, close is 10, so the name is the 3 characters from 7,
                // and scanning goes on at 11.
                if (colour) out += AnsiFor(text.substr(i + 7, close - i - 7));
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            if (colour) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    return out;
}

void TerminalLogSink::Write(const LogLine& line) {
    // Levels compare in enum order: with lowest_ at Warning, information is dropped and errors
    // still show.
    if (line.level < lowest_) return;
    const std::string shown = Heading(line, colour_) + Render(line.text, colour_);
    std::fprintf(stream_, "%s\n", shown.c_str());
    std::fflush(stream_);
}

// Append mode keeps what the file already holds. If opening fails, file_ is null and Write does
// nothing.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_ != nullptr) std::fclose(file_);
}

void FileLogSink::Write(const LogLine& line) {
    if (file_ == nullptr) return;
    const std::string written = Heading(line, false) + line.text;
    std::fprintf(file_, "%s\n", written.c_str());
    std::fflush(file_);
}

std::vector<std::string> CaptureLogSink::Texts(LogSource source) const {
    std::vector<std::string> out;
    for (const auto& l : lines_) {
        if (l.source == source) out.push_back(l.text);
    }
    return out;
}

// Matches a whole text, not a part of one, whatever the line's source or level.
bool CaptureLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace platform
