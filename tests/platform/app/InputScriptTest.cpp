/*
 * Script text goes in and a list of steps or of error lines comes out, and these tests pin down
 * both. ParseText runs the parser with a log of its own and hands back the script with the
 * engine's log lines. The Describe overloads turn a parsed step back into one short line, so that
 * a table row can state a whole step as text. Two tables cover single lines, one for accepted
 * lines and one for refused ones. The remaining tests cover line numbers in a longer script and
 * the example script on disk.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/InputScript.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Step = InputScriptStep;
using ::testing::ElementsAre;

// The {:g} format drops trailing zeros, so 10 shows as "10" and 20.5 as "20.5", and the expected
// texts have to be written that way. For an object the value is the offset given after 'at', not a
// position.
std::string Describe(const Step::Point& p) {
    switch (p.kind) {
        case Step::Point::Kind::Pixels:
            return fmt::format("px({:g},{:g})", p.value.x, p.value.y);
        case Step::Point::Kind::Viewport:
            return fmt::format("vp({:g},{:g})", p.value.x, p.value.y);
        case Step::Point::Kind::Object:
            // A zero offset is left out, so "object Hat" reads as "object(Hat)". An offset written
            // out as 0 0 would read the same, so this text can't tell the two apart.
            if (p.value == Vector2{}) return "object(" + p.object + ")";
            return fmt::format("object({} at {:g},{:g})", p.object, p.value.x, p.value.y);
        case Step::Point::Kind::None:
            return "here";
    }
    // The switch has no default, which lets the compiler warn when a new kind is not handled. Only
    // a value outside the listed kinds gets here.
    return "?";
}

// The unit is part of the text, so a wait in seconds never equals one in frames. Milliseconds have
// no unit of their own: "200ms" must arrive as 0.2 seconds. Frames have no singular here, hence "1
// frames" in the table.
std::string Describe(const Step::Duration& d) {
    return d.unit == Step::Duration::Unit::Seconds ? fmt::format("{:g}s", d.amount)
                                                   : fmt::format("{:g} frames", d.amount);
}

std::string Describe(const Step& s) {
    switch (s.kind) {
        case Step::Kind::Wait:
            return "wait " + Describe(s.duration);
        case Step::Kind::Press:
            return "press " + Describe(s.point);
        case Step::Kind::Move:
            return "move " + Describe(s.point);
        case Step::Kind::Release:
            return "release " + Describe(s.point);
        case Step::Kind::Tap:
            return "tap " + Describe(s.point);
        case Step::Kind::Drag:
            // A drag uses both points and the duration; the other kinds use at most one of these
            // fields, so a field filled in by mistake on them would not show.
            return "drag " + Describe(s.point) + " to " + Describe(s.to) + " over " + Describe(s.duration);
        case Step::Kind::Key:
            return "key " + std::string(KeyName(s.key));
        case Step::Kind::Screenshot:
            return "screenshot " + s.fileName;
        case Step::Kind::Quit:
            return "quit";
    }
    return "?";
}

// A refused text leaves script empty, and errors then says why.
struct Parse {
    std::optional<InputScript> script;
    std::vector<std::string> errors;
};

Parse ParseText(const std::string& text) {
    // Each call has a fresh log and sink, so the errors of one table row can't leak into the next.
    Log log;
    auto capture = std::make_shared<CaptureLogSink>();
    log.AddSink(capture);
    Parse p;
    // The name given here is what the error lines start with, as in "test.txt:1: ".
    p.script = InputScript::Parse(text, "test.txt", log);
    p.errors = capture->Texts(LogSource::Engine);
    return p;
}

struct GoodLine {
    const char* line;
    const char* step;  // empty: the line holds no step
};

TEST(InputScriptTest, GoodLinesGiveTheirSteps) {
    const GoodLine cases[] = {
        {"wait 0.5s", "wait 0.5s"},
        {"wait 0.5 s", "wait 0.5s"},
        {"wait 200ms", "wait 0.2s"},
        {"wait 3 frames", "wait 3 frames"},
        {"wait 1frame", "wait 1 frames"},
        {"press px 10 20.5", "press px(10,20.5)"},
        {"move vp 0.5 0.25", "move vp(0.5,0.25)"},
        {"release", "release here"},
        {"release px 1 2", "release px(1,2)"},
        {"tap object Hat", "tap object(Hat)"},
        {"  tap object \"Play Button\"   # the big one", "tap object(Play Button)"},
        {"drag px 0 0 to object Character over 0.6s", "drag px(0,0) to object(Character) over 0.6s"},
        {"drag object Hat to object Mia at -0.5 5.2 over 0.6s",
         "drag object(Hat) to object(Mia at -0.5,5.2) over 0.6s"},
        {"drag vp 0.1 0.1 to vp 0.9 0.9 over 12 frames", "drag vp(0.1,0.1) to vp(0.9,0.9) over 12 frames"},
        {"key Z", "key Z"},
        {"key F12", "key F12"},
        {"screenshot after_tap", "screenshot after_tap.png"},
        {"screenshot map-1.png", "screenshot map-1.png"},
        {"quit", "quit"},
        {"# only a comment", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const Parse p = ParseText(c.line);
        // This has to be an ASSERT because the script is dereferenced next. A failure ends the
        // whole test, so the rows after it are not tried.
        ASSERT_TRUE(p.script) << c.line << ": " << ::testing::PrintToString(p.errors);
        const auto& steps = p.script->steps();
        // Looks at the first character, since comparing the pointers would not compare the texts.
        // A blank or comment line must still parse, giving a script without steps.
        if (*c.step == '\0') {
            EXPECT_TRUE(steps.empty()) << c.line;
        } else {
            ASSERT_EQ(steps.size(), 1u) << c.line;
            EXPECT_EQ(Describe(steps[0]), c.step);
            // Lines count from 1, and each row is a single line.
            EXPECT_EQ(steps[0].line, 1);
        }
    }
}

struct BadLine {
    const char* line;
    const char* error;
};

TEST(InputScriptTest, BadLinesSayWhereAndWhatWasExpected) {
    const std::string durations = "(like 0.5s, 200ms or 3 frames)";
    const BadLine cases[] = {
        {"jump px 1 2",
         "unknown step 'jump'; expected one of wait, press, move, release, tap, drag, key, screenshot, quit"},
        {"tap",
         "expected a point for 'tap' (px X Y, vp X Y, object NAME or object NAME at X Y), found the end of "
         "the line"},
        {"tap 10 20",
         "expected a point for 'tap' (px X Y, vp X Y, object NAME or object NAME at X Y), found '10'"},
        {"tap object Mia at 1",
         "expected a number for the y after 'object NAME at', found the end of the line"},
        {"tap px 10", "expected a number for the y of 'px', found the end of the line"},
        {"tap px ten 10", "expected a number for the x of 'px', found 'ten'"},
        {"tap vp 0.5 1.5", "viewport fractions run from 0 to 1, found '1.5'"},
        {"tap object", "expected the name of a scene object after 'object', found the end of the line"},
        {"tap object \"Play Button", "a quoted name is not closed; add the closing \""},
        {"wait",
         "expected a duration after 'wait' (like 0.5s, 200ms or 3 frames), found the end of the line"},
        {"wait 5",
         "expected a duration after 'wait' (like 0.5s, 200ms or 3 frames), found no unit after '5'"},
        {"wait 2 hours",
         "expected a duration after 'wait' (like 0.5s, 200ms or 3 frames), found the unit 'hours'"},
        {"wait -1s", "expected a duration after 'wait' (like 0.5s, 200ms or 3 frames), found '-1s'"},
        {"wait 2.5 frames", "a number of frames is a whole number, found '2.5'"},
        {"wait 1e300 frames", "a number of frames runs up to 1000000000, found '1e300'"},
        {"drag px 0 0 to px 5 5 over 2000000000frames",
         "a number of frames runs up to 1000000000, found '2000000000frames'"},
        {"drag px 0 0 px 5 5 over 1s", "expected 'to' after the start of the drag, found 'px'"},
        {"drag px 0 0 to px 5 5",
         "expected 'over' and a duration after the end of the drag, found the end of the line"},
        {"drag px 0 0 to px 5 5 over 0s", "a drag takes some time; give it a duration above zero"},
        {"key Ctrl", "expected a key name after 'key' (like A, Alpha1, Space, Escape or F12), found 'Ctrl'"},
        {"screenshot ../x",
         "expected a plain file name after 'screenshot' (letters, digits, '-', '_' and '.'; it "
         "is saved in the data folder), found '../x'"},
        {"quit now", "unexpected 'now' after the 'quit' step; write one step per line"},
    };
    for (const auto& c : cases) {
        const Parse p = ParseText(c.line);
        EXPECT_FALSE(p.script) << c.line;
        // ElementsAre asks for exactly one error, so a follow-on complaint about the same line
        // fails the row too. The place is added here, which keeps the table to the message alone.
        EXPECT_THAT(p.errors, ElementsAre(std::string("test.txt:1: ") + c.error)) << c.line;
    }
}

TEST(InputScriptTest, EveryBadLineIsReportedWithItsNumberAndNothingRuns) {
    const Parse p = ParseText("tap px 1 2\njump\n\nwait 1s\nkey Nope\n");
    EXPECT_FALSE(p.script);
    ASSERT_EQ(p.errors.size(), 2u);
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the text has this prefix.
    EXPECT_EQ(p.errors[0].rfind("test.txt:2: ", 0), 0u) << p.errors[0];
    EXPECT_EQ(p.errors[1].rfind("test.txt:5: ", 0), 0u) << p.errors[1];
}

TEST(InputScriptTest, TheDocumentedExampleParses) {
    Log log;
    auto capture = std::make_shared<CaptureLogSink>();
    log.AddSink(capture);
    // The docs folder is looked for beside the assets folder. The macro must not end in a slash,
    // or parent_path would give the assets folder itself.
    const auto example = std::filesystem::path(DRESSUP_ASSETS_DIR).parent_path() / "docs/examples/demo.txt";
    const auto script = InputScript::Load(example, log);
    ASSERT_TRUE(script) << ::testing::PrintToString(capture->Texts(LogSource::Engine));
    EXPECT_EQ(script->steps().back().kind, Step::Kind::Quit);
}

}  // namespace
}  // namespace platform
