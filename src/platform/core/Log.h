#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// From the least to the most pressing. The game's own lines are information or errors; warnings
// are the engine's, for what goes on in a lesser way than asked (no display, say).
enum class LogLevel { Info, Warning, Error };

// Whether a line is one of the game's own (quoted exactly by its components) or an engine
// diagnostic (naming file, object path and the thing at fault).
enum class LogSource { Game, Engine };

struct LogLine {
    LogLevel level = LogLevel::Info;
    LogSource source = LogSource::Game;
    std::string text;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// The log with its two levels. The text of a line is kept exactly as given, rich-text colour
// tags included; sinks decide how to show it.
class Log {
  public:
    void Info(std::string_view text) { Write({LogLevel::Info, LogSource::Game, std::string(text)}); }
    void Error(std::string_view text) { Write({LogLevel::Error, LogSource::Game, std::string(text)}); }
    void EngineInfo(std::string_view text) { Write({LogLevel::Info, LogSource::Engine, std::string(text)}); }
    void EngineWarning(std::string_view text) {
        Write({LogLevel::Warning, LogSource::Engine, std::string(text)});
    }
    void EngineError(std::string_view text) {
        Write({LogLevel::Error, LogSource::Engine, std::string(text)});
    }

    void Write(const LogLine& line);
    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const std::shared_ptr<LogSink>& sink);

  private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

// Writes the lines of `lowest` level and above to a terminal stream; on a colour terminal
// "<color=red>...</color>" shows as colour, elsewhere the tags are dropped.
class TerminalLogSink final : public LogSink {
  public:
    explicit TerminalLogSink(std::FILE* stream = stderr, bool colour = false,
                             LogLevel lowest = LogLevel::Info)
        : stream_(stream), colour_(colour), lowest_(lowest) {}
    void Write(const LogLine& line) override;

    // The text with its colour tags turned into terminal colours, or removed.
    static std::string Render(std::string_view text, bool colour);

  private:
    std::FILE* stream_;
    bool colour_;
    LogLevel lowest_;
};

// Appends every line, tags and all, to a file.
class FileLogSink final : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    bool isOpen() const { return file_ != nullptr; }
    void Write(const LogLine& line) override;

  private:
    std::FILE* file_ = nullptr;
};

// Keeps the lines for tests to look at.
class CaptureLogSink final : public LogSink {
  public:
    void Write(const LogLine& line) override { lines_.push_back(line); }
    const std::vector<LogLine>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // The texts of the lines of one source, in order.
    std::vector<std::string> Texts(LogSource source = LogSource::Game) const;
    bool Contains(std::string_view text) const;

  private:
    std::vector<LogLine> lines_;
};

}  // namespace platform
