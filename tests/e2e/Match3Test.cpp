/*
 * Plays the example match-3 script through a headless App and checks what the board did, and can
 * also plan that script anew. Match3Run builds the App in its own data folder and, once the first
 * scene is up, adds an Observer that writes into the run's Seen record until the App is gone. The
 * test then reads Seen, the captured log and the screenshots. ScriptPlanner works by replay: each
 * swap is searched for on the board that a fresh run of the lines so far ends with, so the order
 * in which Plan appends lines decides what later swaps see.
 */
#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "Game.h"
#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/PlayingObject.h"
#include "platform/app/App.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(DRESSUP_SOURCE_DIR) / "docs/examples/match3.txt";
constexpr const char* kStartScene = "Match3_Levels";
// The swaps in the script are screen positions planned for the board of this seed, so a new value
// here needs a newly planned script. The planner's search also starts from it.
constexpr std::uint64_t kSeed = 8;

// What a run of the match-3 example shows along the way, sampled at the end of every frame.
struct Seen {
    int bestScore = 0;
    bool linePiece = false;  // a line piece stood on the board
    bool wave = false;       // a line piece fired
    std::vector<std::string> scenes;
};

// Looks at the board every frame from an object that stays through the scene changes.
class Observer : public platform::ComponentClass<Observer, platform::Behaviour> {
  public:
    // Must be set before the first LateUpdate, which uses it unchecked; the startup hook sets it
    // as it adds the component.
    Seen* seen = nullptr;

    void LateUpdate() override {
        platform::World& w = world();
        // Adds a name when it differs from the last one, not when it is new: frames in A, A, B, A
        // give A, B, A, so a return to an earlier scene shows.
        if (seen->scenes.empty() || seen->scenes.back() != w.activeScene().name())
            seen->scenes.push_back(w.activeScene().name());
        // The level select need not have a GameManager, and the score goes with the level, so the
        // highest value is kept here for the test to read after the run.
        if (const GameManager* gm = GameManager::instance.Get())
            seen->bestScore = std::max(seen->bestScore, gm->score);
        // The flags stay true once set, since a line piece that fires may be gone from the board
        // by the last frame.
        if (const ColumnManager* board = ColumnManager::instance.Get()) {
            for (const PlayingObject* p : board->AllPieces())
                seen->linePiece = seen->linePiece || IsLinePiece(p->objectType);
        }
        seen->wave = seen->wave || w.FindObject("Horizontal Wave(Clone)") != nullptr ||
                     w.FindObject("Vertical Wave(Clone)") != nullptr;
    }
};

class Match3Run {
  public:
    // The game is installed before the run starts, and the observer waits for the first scene. The
    // hook keeps a pointer to this object, which therefore has to stay where it is while the App
    // lives.
    explicit Match3Run(const fs::path& script, std::uint64_t seed = kSeed) {
        std::random_device rd;
        data = fs::temp_directory_path() / ("dressup-e2e-match3-" + std::to_string(rd()));
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.seed = seed;
        options.scene = kStartScene;
        options.dataDir = data;
        options.script = script;
        app = std::make_unique<platform::App>(options);
        InstallGame(app->world());
        app->world().log().AddSink(log);
        app->world().GetService<platform::SceneManager>().AddStartupHook(
            platform::StartupMoment::AfterFirstScene, [this] {
                platform::SceneObject& o = app->world().CreateObject("Match3 Observer");
                o.SetSurvivesSceneChanges(true);
                o.AddComponent<Observer>().seen = &seen;
            });
    }
    // The App goes first: its Observer points at seen, which is declared after app and would
    // otherwise be destroyed before it. The folder is removed after that, with an error code so
    // that a failure can't throw out of the destructor.
    ~Match3Run() {
        app.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    fs::path data;
    std::unique_ptr<platform::App> app;
    std::shared_ptr<platform::CaptureLogSink> log = std::make_shared<platform::CaptureLogSink>();
    Seen seen;
};

TEST(Match3Test, ExampleScriptPlaysALevelFormsAndFiresALinePieceAndGoesBack) {
    Match3Run run(kScript);
    ASSERT_EQ(run.app->Run(), 0);
    platform::World& w = run.app->world();
    const std::string firstLevel = "Match3_Level1";
    // The match is exact, in order and number: the level select, the first level, then scene 0 of
    // the build list, where the script's Back Button leads. A further scene in between fails it.
    EXPECT_THAT(run.seen.scenes,
                ::testing::ElementsAre(kStartScene, firstLevel,
                                       w.GetService<platform::SceneManager>().buildList().NameAt(0)));
    const char* replan = "; if the board the seed fills has changed, plan the script again (docs/match3.md)";
    EXPECT_GT(run.seen.bestScore, 0) << "no swap made a line" << replan;
    EXPECT_TRUE(run.seen.linePiece) << "no line of four formed a line piece" << replan;
    EXPECT_TRUE(run.seen.wave) << "no line piece fired" << replan;
    for (const auto& line : run.log->lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // One picture for each screenshot step of the script, named after the step with .png added. A
    // step renamed in the planner has to be renamed here too.
    for (const char* shot :
         {"match3_levels.png", "match3_level.png", "match3_line.png", "match3_line_piece.png",
          "match3_firing.png", "match3_fired.png", "match3_back.png"}) {
        SDL_Surface* picture = IMG_Load((run.data / shot).c_str());
        ASSERT_NE(picture, nullptr) << shot;
        EXPECT_EQ(picture->w, 1280);
        SDL_FreeSurface(picture);
    }
}

// Plans the example script for the board the seed gives: a swap that makes a line, one that
// makes a line of four, and one that fires the line piece it formed. Run it by hand when the
// board the script meets has changed (the test above says so):
//     test_e2e --gtest_also_run_disabled_tests --gtest_filter='*PlanTheExampleScript'
class ScriptPlanner {
  public:
    explicit ScriptPlanner(std::uint64_t s) : seed(s) {}

    // Declared before lines, whose initial text formats it; members are initialised in the order
    // of their declaration.
    std::uint64_t seed;
    std::vector<std::string> lines{
        "# The match-3 mini-game through the real executable: the level select, the first level, a swap",
        "# that makes a line, a line of four that forms a line piece, a swap that fires it, and back.",
        fmt::format(
            "# The swaps are planned for the board that seed {} fills (tests/e2e/Match3Test.cpp plans them):",
            seed),
        fmt::format("#   make play SCRIPT=docs/examples/match3.txt ARGS=\"--seed {} --scene {}\"", seed,
                    kStartScene),
        "",
        "wait 0.5s",
        "screenshot match3_levels",
        "# The first level's button.",
        "tap vp 0.185 0.46",
        "wait 3s",
        "screenshot match3_level",
    };

    // Runs the script so far and gives the board as it stands at its end.
    template <class F>
    bool Inspect(F look) {
        // Each call writes the script over again and plays it from the start with the same seed,
        // so the board is the one left by the swaps already planned.
        const fs::path file = fs::temp_directory_path() / "match3-plan.txt";
        // The quit goes into the file alone and not into lines, so steps can still be appended
        // afterwards. The temporary stream is closed at the end of this statement, before the run
        // reads the file.
        std::ofstream(file) << Text() << "quit\n";
        Match3Run run(file, seed);
        bool found = false;
        if (run.app->Run() != 0) return false;
        // The run object still holds the App here, so the board and camera can be looked at after
        // the last frame. Without a board the answer stays false.
        if (ColumnManager* board = ColumnManager::instance.Get()) found = look(run.app->world(), *board);
        fs::remove(file);
        return found;
    }

    std::string Text() const {
        std::string out;
        for (const auto& l : lines)
            out += l + "\n";
        return out;
    }

    // Gives a world position as the script's viewport fractions, to three decimals: a point at 0.5
    // across and 0.25 along the other axis becomes "vp 0.500 0.250".
    static std::string Vp(platform::World& w, platform::Vector3 p) {
        const platform::Vector3 v = w.mainCamera()->WorldToViewportPoint(p);
        return fmt::format("vp {:.3f} {:.3f}", v.x, v.y);
    }

    // A swap of a piece toward a neighbour that passes the board's own test, with what it forms.
    bool AddSwap(const std::string& comment, const std::function<bool(PlayingObject&, int)>& wanted) {
        // Takes the first fitting pair in the order of AllPieces and then of the four directions,
        // so the same seed and lines plan the same swap. Nothing is appended when no pair fits.
        return Inspect([&](platform::World& w, ColumnManager& board) {
            for (PlayingObject* p : board.AllPieces()) {
                for (int d = 0; d < 4; ++d) {
                    PlayingObject* other = p->adjacentItems[static_cast<std::size_t>(d)].Get();
                    if (other == nullptr) continue;
                    // Cleared before each try because the conditions in Plan read it after asking
                    // whether the move is possible; a value left from another direction would be
                    // taken for this one's.
                    p->specialObjectToForm = nullptr;
                    if (!wanted(*p, d)) continue;
                    lines.push_back("# " + comment);
                    lines.push_back(fmt::format("drag {} to {} over 10 frames",
                                                Vp(w, p->transform().position()),
                                                Vp(w, other->transform().position())));
                    lines.push_back("wait 3s");
                    return true;
                }
            }
            return false;
        });
    }
};

// Plans the whole script for one seed; false when that board offers one of the swaps too late.
bool Plan(ScriptPlanner& plan) {
    // The move test has to come before the look at specialObjectToForm, which tells what that move
    // would form. With nothing to form, the swap makes a plain line.
    auto makesLine = [](PlayingObject& p, int d) {
        return p.objectType == ObjectType::None && p.isMovePossibleInDirection(d) && !p.specialObjectToForm;
    };
    // Here something must be formed, and not the universal piece: its prefab is ruled out so that
    // the third swap can count on finding a line piece.
    auto makesFour = [](PlayingObject& p, int d) {
        return p.objectType == ObjectType::None && p.isMovePossibleInDirection(d) && p.specialObjectToForm &&
               p.specialObjectToForm != GameManager::instance->universalPlayingObjectPrefab;
    };
    auto firesLine = [](PlayingObject& p, int d) {
        return IsLinePiece(p.objectType) && p.isMovePossibleInDirection(d);
    };
    // Each swap is searched for after the one before it and its screenshot step are in lines.
    // Swapping these blocks would plan against another board.
    if (!plan.AddSwap("A swap that makes a line of three.", makesLine)) return false;
    plan.lines.push_back("screenshot match3_line");
    if (!plan.AddSwap("A swap that makes a line of four: a line piece takes the mover's place.", makesFour))
        return false;
    plan.lines.push_back("screenshot match3_line_piece");
    if (!plan.AddSwap("The line piece swapped into a line of its colour fires along its row or column.",
                      firesLine))
        return false;
    // Its waves run for a second from about half a second after the swap.
    plan.lines.back() = "wait 0.9s";
    // The 0.9s above replaces the closing 3s wait of AddSwap, and with these 2s the pause after
    // the swap is 2.9s, cut in two by the picture of the firing.
    plan.lines.insert(plan.lines.end(), {"screenshot match3_firing", "wait 2s"});
    plan.lines.insert(plan.lines.end(),
                      {"screenshot match3_fired", "# Back to the first scene of the build.",
                       "tap object \"Back Button\"", "wait 1s", "screenshot match3_back", "quit"});
    return true;
}

// GoogleTest skips a test with the DISABLED_ prefix unless asked to run it, so an ordinary run
// leaves the script file as it is.
TEST(Match3Test, DISABLED_PlanTheExampleScript) {
    for (std::uint64_t seed = kSeed; seed < kSeed + 100; ++seed) {
        ScriptPlanner plan(seed);
        if (!Plan(plan)) continue;
        // Stops before the file is written when another seed is the first that works. If 8, 9 and
        // 10 fail and 11 fits, the message names 11 and the script stays unchanged; set kSeed to
        // 11 and run again to write it.
        ASSERT_EQ(seed, kSeed) << "seed " << kSeed << " gives no such board; set kSeed to " << seed
                               << " and plan again";
        std::ofstream(kScript) << plan.Text();
        return;
    }
    FAIL() << "no seed from " << kSeed << " on gives a board for the script";
}

}  // namespace
}  // namespace game
