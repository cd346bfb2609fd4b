/*
 * Turns the text of an input script into a list of steps, or into logged errors and no script at
 * all. Load reads a file and hands its text to Parse, which cuts each line into tokens and gives
 * them to a fresh LineParser. The parser looks up the first word in a table, and the reader found
 * there takes the remaining words from left to right into one step. A fault on the way throws a
 * LineError, which Parse catches line by line. Object names are kept as written and looked up only
 * when the script is played.
 */
#include "platform/app/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Step = InputScriptStep;

// The quoted flag keeps a word from being read as a number or a keyword, so a scene object can be
// called "at" or "12".
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown only inside the parser, to leave a line at its first fault; never leaves this file.
struct LineError {
    // Holds the fault alone; InputScript::Parse puts the file name and line number in front.
    std::string message;
};

// Takes null for a missing word, as Next() gives it, so a reader can report a line that is too
// short in the same way as a wrong word.
std::string Shown(const Token* t) {
    return t == nullptr ? "the end of the line" : "'" + t->text + "'";
}

// Splits a line into words; "double quotes" keep spaces in a name, and # starts a comment.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Inside quotes a space or # is plain text, and there is no escape for a quote itself.
            // Two quotes in a row give a token with empty text, which ReadPoint has to turn away.
            const auto end = line.find('"', i + 1);
            if (end == std::string_view::npos)
                throw LineError{"a quoted name is not closed; add the closing \""};
            out.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
        } else {
            // The stop characters are the ones the branches above handle, so a word here has at
            // least one character and the loop moves on. A word also ends at a quote or a #,
            // without a space: quit#done gives quit.
            const auto end = std::min(line.find_first_of(" \t\r#\"", i), line.size());
            out.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return out;
}

// A number at the start of the text, and what follows it ("0.5s" gives 0.5 and "s").
std::optional<std::pair<double, std::string_view>> LeadingNumber(std::string_view text) {
    double value = 0.0;
    // from_chars ignores the locale, so the decimal sign is a dot everywhere; it takes a leading
    // minus but no plus. It also reads inf and nan, which the test for a finite value turns away.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return std::pair{value, text.substr(static_cast<std::size_t>(end - text.data()))};
}

// The player casts a frame count to a 64-bit integer and adds it to the current frame number; this
// limit keeps the cast in range.
constexpr long long kMaxFrames = 1'000'000'000;

struct UnitName {
    std::string_view name;
    Step::Duration::Unit unit;
    double scale;
};
constexpr std::array kUnits{UnitName{"s", Step::Duration::Unit::Seconds, 1.0},
                            UnitName{"ms", Step::Duration::Unit::Seconds, 0.001},
                            UnitName{"frame", Step::Duration::Unit::Frames, 1.0},
                            UnitName{"frames", Step::Duration::Unit::Frames, 1.0}};

// Lets through no slash, backslash or colon and no leading dot, so the name cannot lead to another
// folder: ../a fails on its first character, a/b on the slash.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
    });
}

// Reads the words of one line into a step.
class LineParser {
  public:
    // One parser serves one line, as at_ and step_ are not reset. The line number goes into the
    // step so that the player can name the line in its own errors.
    LineParser(std::vector<Token> tokens, int line) : tokens_(std::move(tokens)) { step_.line = line; }

    bool empty() const { return tokens_.empty(); }
    Step Parse();

  private:
    using Reader = void (LineParser::*)();
    struct StepName {
        std::string_view name;
        Step::Kind kind;
        Reader read;
    };
    // The size stands here and in the definition. A new step needs both raised, and its name added
    // to the list in the error text of Parse.
    static const std::array<StepName, 9>& StepNames();

    const Token* Peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
    // At the end of the line at_ stays put, so further calls give null again. The pointers stay
    // valid because tokens_ does not change after construction.
    const Token* Next() { return at_ < tokens_.size() ? &tokens_[at_++] : nullptr; }
    void Expect(std::string_view word, std::string_view what);
    double Number(std::string_view what);
    float Fraction(std::string_view what);
    Step::Point ReadPoint(std::string_view what);
    Step::Duration ReadDuration(std::string_view after);

    void ReadNothing() {}
    void ReadWait() { step_.duration = ReadDuration("after 'wait'"); }
    void ReadPointStep() { step_.point = ReadPoint(name_); }
    // The point is optional: a bare release keeps Kind::None, which the player takes as the
    // pointer's last position.
    void ReadRelease() {
        if (Peek() != nullptr) step_.point = ReadPoint("release");
    }
    void ReadDrag();
    void ReadKey();
    void ReadScreenshot();

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    std::string name_;
    Step step_;
};

const std::array<LineParser::StepName, 9>& LineParser::StepNames() {
    static const std::array<StepName, 9> names{{
        {"wait", Step::Kind::Wait, &LineParser::ReadWait},
        {"press", Step::Kind::Press, &LineParser::ReadPointStep},
        {"move", Step::Kind::Move, &LineParser::ReadPointStep},
        {"release", Step::Kind::Release, &LineParser::ReadRelease},
        {"tap", Step::Kind::Tap, &LineParser::ReadPointStep},
        {"drag", Step::Kind::Drag, &LineParser::ReadDrag},
        {"key", Step::Kind::Key, &LineParser::ReadKey},
        {"screenshot", Step::Kind::Screenshot, &LineParser::ReadScreenshot},
        {"quit", Step::Kind::Quit, &LineParser::ReadNothing},
    }};
    return names;
}

Step LineParser::Parse() {
    // Needs at least one token, because the result of Next() is dereferenced directly;
    // InputScript::Parse asks empty() first.
    const Token& first = *Next();
    const auto& names = StepNames();
    auto it =
        std::find_if(names.begin(), names.end(), [&](const StepName& n) { return n.name == first.text; });
    if (first.quoted || it == names.end()) {
        throw LineError{"unknown step '" + first.text +
                        "'; expected one of wait, press, move, release, tap, drag, key, screenshot, quit"};
    }
    // Set before the reader runs, because ReadPointStep uses the name in its error message.
    name_ = first.text;
    step_.kind = it->kind;
    (this->*(it->read))();
    // Readers take only the words they need, so a word left over is a mistake: tap px 10 20 30 is
    // refused at 30.
    if (const Token* extra = Peek()) {
        throw LineError{"unexpected " + Shown(extra) + " after the '" + name_ +
                        "' step; write one step per line"};
    }
    return step_;
}

void LineParser::Expect(std::string_view word, std::string_view what) {
    const Token* t = Next();
    if (t == nullptr || t->quoted || t->text != word) {
        throw LineError{"expected '" + std::string(word) + "' " + std::string(what) + ", found " + Shown(t)};
    }
}

double LineParser::Number(std::string_view what) {
    const Token* t = Next();
    const auto n = t != nullptr && !t->quoted ? LeadingNumber(t->text) : std::nullopt;
    // The number has to fill the whole word: 10 passes, while 10px leaves px behind and fails.
    if (!n || !n->second.empty()) {
        throw LineError{"expected a number for " + std::string(what) + ", found " + Shown(t)};
    }
    return n->first;
}

float LineParser::Fraction(std::string_view what) {
    const double f = Number(what);
    // Number() has already moved past the word, so the error shows the one at at_ - 1.
    if (f < 0.0 || f > 1.0)
        throw LineError{"viewport fractions run from 0 to 1, found " + Shown(&tokens_[at_ - 1])};
    return static_cast<float>(f);
}

Step::Point LineParser::ReadPoint(std::string_view what) {
    const Token* t = Next();
    Step::Point p;
    if (t != nullptr && !t->quoted && t->text == "px") {
        p.kind = Step::Point::Kind::Pixels;
        p.value.x = static_cast<float>(Number("the x of 'px'"));
        p.value.y = static_cast<float>(Number("the y of 'px'"));
    } else if (t != nullptr && !t->quoted && t->text == "vp") {
        p.kind = Step::Point::Kind::Viewport;
        p.value.x = Fraction("the x of 'vp'");
        p.value.y = Fraction("the y of 'vp'");
    } else if (t != nullptr && !t->quoted && t->text == "object") {
        const Token* name = Next();
        if (name == nullptr || name->text.empty()) {
            throw LineError{"expected the name of a scene object after 'object', found " + Shown(name)};
        }
        p.kind = Step::Point::Kind::Object;
        p.object = name->text;
        // Only looks at the next word before taking it, since it may belong to the step instead,
        // as the 'to' of a drag does.
        if (const Token* at = Peek(); at != nullptr && !at->quoted && at->text == "at") {
            Next();
            p.value.x = static_cast<float>(Number("the x after 'object NAME at'"));
            p.value.y = static_cast<float>(Number("the y after 'object NAME at'"));
        }
    } else {
        throw LineError{"expected a point for '" + std::string(what) +
                        "' (px X Y, vp X Y, object NAME or object NAME at X Y), found " + Shown(t)};
    }
    return p;
}

// Takes the unit from the same word or the next one: 0.5s leaves s behind the number, while 3
// frames leaves nothing there and uses up a second word.
Step::Duration LineParser::ReadDuration(std::string_view after) {
    const std::string expected =
        "expected a duration " + std::string(after) + " (like 0.5s, 200ms or 3 frames)";
    const Token* t = Next();
    const auto n = t != nullptr && !t->quoted ? LeadingNumber(t->text) : std::nullopt;
    if (!n || n->first < 0.0) throw LineError{expected + ", found " + Shown(t)};
    std::string_view unitText = n->second;
    if (unitText.empty()) {
        const Token* u = Next();
        if (u == nullptr || u->quoted) throw LineError{expected + ", found no unit after " + Shown(t)};
        unitText = u->text;
    }
    auto unit =
        std::find_if(kUnits.begin(), kUnits.end(), [&](const UnitName& u) { return u.name == unitText; });
    if (unit == kUnits.end()) {
        throw LineError{expected + ", found the unit '" + std::string(unitText) + "'"};
    }
    Step::Duration d{unit->unit, n->first * unit->scale};
    // 3 frames passes and 2.5 frames is refused; the player's cast to an integer would drop the
    // half.
    if (d.unit == Step::Duration::Unit::Frames && d.amount != std::floor(d.amount)) {
        throw LineError{"a number of frames is a whole number, found " + Shown(t)};
    }
    // Frames are counted in whole numbers, so a count must stay far inside them.
    if (d.unit == Step::Duration::Unit::Frames && d.amount > kMaxFrames) {
        throw LineError{"a number of frames runs up to " + std::to_string(kMaxFrames) + ", found " +
                        Shown(t)};
    }
    return d;
}

void LineParser::ReadDrag() {
    step_.point = ReadPoint("drag");
    Expect("to", "after the start of the drag");
    step_.to = ReadPoint("drag ... to");
    Expect("over", "and a duration after the end of the drag");
    step_.duration = ReadDuration("after 'over'");
    // The player divides the elapsed frames or seconds by this amount, so zero must not get
    // through.
    if (step_.duration.amount <= 0.0)
        throw LineError{"a drag takes some time; give it a duration above zero"};
}

void LineParser::ReadKey() {
    const Token* t = Next();
    const auto key = t != nullptr ? KeyFromName(t->text) : std::nullopt;
    if (!key) {
        throw LineError{"expected a key name after 'key' (like A, Alpha1, Space, Escape or F12), found " +
                        Shown(t)};
    }
    step_.key = *key;
}

void LineParser::ReadScreenshot() {
    const Token* t = Next();
    if (t == nullptr || !IsPlainFileName(t->text)) {
        throw LineError{
            "expected a plain file name after 'screenshot' (letters, digits, '-', '_' and '.'; it is "
            "saved in the data folder), found " +
            Shown(t)};
    }
    step_.fileName = t->text;
    const std::string_view ext = ".png";
    // The length is tested first because the subtraction is unsigned and would wrap for a short
    // name. menu becomes menu.png, menu.png stays as it is, and menu.PNG becomes menu.PNG.png.
    if (step_.fileName.size() < ext.size() ||
        step_.fileName.substr(step_.fileName.size() - ext.size()) != ext) {
        step_.fileName += ext;
    }
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& fileName, Log& log) {
    InputScript script;
    script.fileName_ = fileName;
    bool ok = true;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so the number matches the one a text editor shows.
        ++lineNumber;
        // The try sits inside the loop, so a fault ends only its own line and one run reports
        // every bad line. Steps gathered after a fault are dropped with the script.
        try {
            LineParser parser(Tokenize(line), lineNumber);
            // A blank or comment-only line adds no step; a text made only of such lines still
            // gives a script, with an empty list.
            if (!parser.empty()) script.steps_.push_back(parser.Parse());
        } catch (const LineError& e) {
            log.EngineError(fileName + ":" + std::to_string(lineNumber) + ": " + e.message);
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, Log& log) {
    // Binary mode can leave the \r of Windows line ends in the text; Tokenize skips it like a
    // space.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.EngineError("cannot open the input script " + file.string() +
                        "; check the path given to --script");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), log);
}

}  // namespace platform
