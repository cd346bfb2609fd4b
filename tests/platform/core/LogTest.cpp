/*
 * Lines sent to a log are checked at the places they end up: in memory, in a file and on a
 * terminal. The memory and file sinks keep colour tags as written, while the terminal sink turns
 * them into escape codes or removes them. The terminal sink also has a lowest level, below which
 * it shows nothing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

struct RenderCase {
    std::string text;
    bool colour;
    std::string shown;
};

class TerminalRenderTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(TerminalRenderTest, ColourTagsBecomeTerminalColoursOrVanish) {
    EXPECT_EQ(TerminalLogSink::Render(GetParam().text, GetParam().colour), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, TerminalRenderTest,
    ::testing::Values(RenderCase{"<color=red>Saved! </color>", false, "Saved! "},
                      RenderCase{"<color=red>HIT </color>Hat", true, "\x1b[31mHIT \x1b[0mHat"},
                      RenderCase{"<color=#ff8800>x</color>", true, "\x1b[1mx\x1b[0m"},
                      RenderCase{"ЗВУК НЕ НАЙДЕН btn_9", true, "ЗВУК НЕ НАЙДЕН btn_9"},
                      RenderCase{"a <color=red unterminated", false, "a <color=red unterminated"}),
    [](const auto& p) {
        return CaseName(p.index, p.param.text + (p.param.colour ? " in colour" : " plain"));
    });

TEST(LogTest, LinesKeepTheirExactTextLevelAndSource) {
    TestWorld t;
    const auto file = t.dataDir() / "log.txt";
    t->log().AddSink(std::make_shared<FileLogSink>(file.string()));
    t->log().Info("<color=red>Saved! </color>");
    t->log().EngineError("scene X: unknown component Y");
    t->log().EngineWarning("no display");

    // Here t.log() is the test world's record of lines, while t->log() above is the log being
    // written to.
    ASSERT_EQ(t.log().lines().size(), 3u);
    EXPECT_EQ(t.log().lines()[0].text, "<color=red>Saved! </color>");
    EXPECT_EQ(t.log().lines()[0].level, LogLevel::Info);
    EXPECT_EQ(t.log().lines()[1].source, LogSource::Engine);
    EXPECT_EQ(t.log().lines()[1].level, LogLevel::Error);

    // The file is read while its sink is still attached, so each line must reach the file without
    // waiting for the sink to close.
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(),
              "<color=red>Saved! </color>\n[engine] ERROR scene X: unknown component Y\n[engine] WARNING no "
              "display\n");
}

// What a terminal sink writes for one line of each level and source.
std::string ShownOnTerminal(LogLevel lowest) {
    // The sink writes to a temporary file that disappears when closed. Rewinding returns to the
    // start and is also what C requires between writing to a stream and reading from it.
    std::FILE* stream = std::tmpfile();
    Log log;
    log.AddSink(std::make_shared<TerminalLogSink>(stream, false, lowest));
    log.Info("<color=red>Saved! </color>/data/Characters/Character1.json");
    log.EngineInfo("screenshot saved to end.png");
    log.EngineWarning("there is no display");
    log.Error("ЗВУК НЕ НАЙДЕН btn_9");
    std::rewind(stream);
    std::string shown;
    // The character is kept as an int so that EOF stays distinct from every byte value, including
    // those of the Cyrillic text.
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        shown += static_cast<char>(c);
    std::fclose(stream);
    return shown;
}

TEST(LogTest, TheTerminalShowsWarningsAndErrorsAndWhenVerboseEveryLine) {
    // Both information lines fall below the limit. The game's error has no "[engine]" mark, unlike
    // the engine's warning.
    EXPECT_EQ(ShownOnTerminal(LogLevel::Warning),
              "[engine] WARNING there is no display\nERROR ЗВУК НЕ НАЙДЕН btn_9\n");
    EXPECT_EQ(ShownOnTerminal(LogLevel::Info),
              "Saved! /data/Characters/Character1.json\n[engine] screenshot saved to end.png\n"
              "[engine] WARNING there is no display\nERROR ЗВУК НЕ НАЙДЕН btn_9\n");
}

}  // namespace
}  // namespace platform::testing
