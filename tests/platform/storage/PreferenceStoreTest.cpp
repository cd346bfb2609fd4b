/*
 * Follows preferences from a setter, through the save at the end of a frame or at shutdown, into a
 * JSON file and back into a later run. Most tests construct a GameRun on a shared folder, end its
 * scope to close the game, and construct another to see what was kept. The file is read while a
 * run is being constructed, so damaged or strange files are planted before that, and the run's
 * engine lines are checked straight after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/app/Modules.h"
#include "platform/storage/PreferenceStore.h"
#include "support/CaseName.h"
#include "support/FailingWrites.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Gives an empty string for a missing file as well as for an empty one, so tests that care about
// the difference ask whether the file exists.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder must exist already. The temporary stream closes at the end of the statement, so the
// text is in the file before a run opens it.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Stores a value while the scene is being torn down, after the last frame's save, so the value
// reaches the file only if the final save comes after the destroy steps.
class SavesOnDestroy : public ComponentClass<SavesOnDestroy, Behaviour> {
  public:
    void OnDestroy() override { world().GetService<PreferenceStore>().SetInt("savedOnDestroy", 1); }
};

// A run of the game on a data folder that outlives it: the world's modules as the executable
// installs them, with the engine's lines captured.
struct GameRun {
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    // Destroying the run destroys the world, which saves what is still unsaved; tests close a game
    // by ending the scope of its run.
    std::unique_ptr<World> world;

    explicit GameRun(const std::filesystem::path& dataDir) {
        WorldSettings s;
        s.seedFromClock = false;
        s.fixedDeltaTime = 0.1f;
        world = std::make_unique<World>(s);
        // The sink goes in before the modules, because the preference file is read while they are
        // installed and its errors would otherwise be missed.
        world->log().AddSink(log);
        ModuleSettings modules = ModuleSettings::Headless();
        modules.dataDir = dataDir;
        InstallModules(*world, modules);
    }
    PreferenceStore& prefs() { return world->GetService<PreferenceStore>(); }
    std::vector<std::string> errors() const { return log->Texts(LogSource::Engine); }
};

class PreferenceStoreTest : public ::testing::Test {
  protected:
    TestWorld t;  // owns the folder the runs share
    // The TestWorld has a preference store of its own, whose file lies directly in its data
    // folder; the subfolder keeps the runs' file apart from it. Nothing creates the subfolder
    // here, so a test that plants a file makes it first.
    std::filesystem::path dir = t.dataDir() / "game";
    std::filesystem::path file = dir / PreferenceStore::kFileName;
};

TEST_F(PreferenceStoreTest, ValuesSurviveTheGameBeingClosedAndStartedAgain) {
    {
        GameRun first(dir);
        first.prefs().SetInt("money", 120);
        // The lowest int has no positive counterpart, so reading the digits as an int and then
        // negating them would overflow.
        first.prefs().SetInt("lowest", INT_MIN);
        // 0.1f has no exact binary form, so the file must carry enough digits to give back the
        // same float.
        first.prefs().SetFloat("Girl1x", 0.1f);
        first.prefs().SetString("languageManual", "Русский");
        // Reaches the file with the step below and is deleted afterwards, so its absence in the
        // second run shows that deletions are saved too.
        first.prefs().SetInt("gone", 1);
        first.world->Step();
        first.prefs().DeleteKey("gone");
        first.prefs().SetInt("money", 95);  // changed after the last frame: saved on quit
        first.world->CreateObject("Saver").AddComponent<SavesOnDestroy>();
    }
    GameRun second(dir);
    EXPECT_EQ(second.prefs().GetInt("money"), 95);
    EXPECT_EQ(second.prefs().GetInt("lowest"), INT_MIN);
    EXPECT_EQ(second.prefs().GetFloat("Girl1x"), 0.1f);  // exactly the same float
    EXPECT_EQ(second.prefs().GetString("languageManual"), "Русский");
    EXPECT_FALSE(second.prefs().HasKey("gone"));
    EXPECT_EQ(second.prefs().GetInt("savedOnDestroy"), 1);
    EXPECT_THAT(second.errors(), SizeIs(0));
}

// The executable leaves without tearing its modules down once the world has shut down: by then
// the stores of the last frame and of the scene's destroy steps must be in the file.
TEST_F(PreferenceStoreTest, StoresAreOnDiskOnceTheWorldHasShutDown) {
    GameRun run(dir);
    run.world->Step();
    run.prefs().SetInt("money", 95);
    run.world->CreateObject("Saver").AddComponent<SavesOnDestroy>();
    run.world->ShutDown();
    // Read while the run is still alive, so nothing its destructor might save can help the test
    // pass.
    const std::string text = ReadFile(file);
    EXPECT_THAT(text, HasSubstr("\"money\": 95"));
    EXPECT_THAT(text, HasSubstr("\"savedOnDestroy\": 1"));
}

TEST_F(PreferenceStoreTest, FileIsWrittenAtTheEndOfFramesThatChangedSomething) {
    PreferenceStore& prefs = t->GetService<PreferenceStore>();
    const auto own = t.dataDir() / PreferenceStore::kFileName;
    prefs.SetInt("CurrentLevel", 3);
    EXPECT_FALSE(std::filesystem::exists(own));
    t.Step();
    ASSERT_TRUE(std::filesystem::exists(own));
    EXPECT_THAT(ReadFile(own), HasSubstr("\"CurrentLevel\": 3"));

    // Frames that change nothing, or set a value it already has, leave the file alone.
    std::filesystem::remove(own);
    prefs.SetInt("CurrentLevel", 3);
    t.Step(2);
    // Had either frame saved, the removed file would be back.
    EXPECT_FALSE(std::filesystem::exists(own));

    // Emptying the store counts as a change: the file is written again without the keys, not left
    // missing.
    prefs.DeleteAll();
    t.Step();
    EXPECT_TRUE(std::filesystem::exists(own));
    EXPECT_THAT(ReadFile(own), ::testing::Not(HasSubstr("CurrentLevel")));
}

TEST_F(PreferenceStoreTest, FailedWriteLeavesThePreviousFileWholeAndIsTriedAgain) {
    GameRun run(dir);
    run.prefs().SetInt("money", 5);
    run.world->Step();
    const std::string saved = ReadFile(file);

    {
        // Writes fail until this scope ends. Both frames below change the value, so each has
        // something to save, yet a single error is expected.
        FailingWrites diskFull;
        run.prefs().SetInt("money", 6);
        run.world->Step();
        run.prefs().SetInt("money", 7);
        run.world->Step();
    }
    EXPECT_EQ(ReadFile(file), saved);
    ASSERT_THAT(run.errors(), SizeIs(1));  // reported once, not every frame
    EXPECT_THAT(run.errors()[0], HasSubstr(file.string()));
    EXPECT_TRUE(run.prefs().hasUnsavedChanges());

    // Nothing is set before this step: the save happens because the failed one left the changes
    // marked as unsaved, and it stores the latest value, 7.
    run.world->Step();
    EXPECT_FALSE(run.prefs().hasUnsavedChanges());
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(dir), {}), SizeIs(1));  // no temporary file
    // Opened while the first run is still alive, so the 7 it reads comes from the retried save and
    // not from one at shutdown.
    GameRun reader(dir);
    EXPECT_EQ(reader.prefs().GetInt("money"), 7);
}

class DamagedPreferenceFileTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedPreferenceFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(dir);
    const std::string damaged = GetParam();
    WriteFile(file, damaged);
    const auto aside = dir / "prefs.damaged.json";
    {
        GameRun run(dir);
        ASSERT_THAT(run.errors(), SizeIs(1));
        EXPECT_THAT(run.errors()[0], HasSubstr(file.string()));
        EXPECT_THAT(run.errors()[0], HasSubstr(aside.string()));
        EXPECT_FALSE(run.prefs().HasKey("money"));
        EXPECT_EQ(run.prefs().GetInt("money", -1), -1);
        run.prefs().SetInt("fresh", 1);
    }
    // The file set aside keeps its bytes exactly, even when it was empty.
    EXPECT_EQ(ReadFile(aside), damaged);
    GameRun next(dir);
    EXPECT_EQ(next.prefs().GetInt("fresh"), 1);
    EXPECT_THAT(next.errors(), SizeIs(0));
}

// In order: text cut short, an empty file, no object at the top, an unknown section, a text and a
// fraction where an int belongs, one key under two types, and a number too large even for a
// double. That last one condemns the whole file, whereas 1e39, which a double can hold but a float
// cannot, costs only its own key in a later test.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferenceFileTest,
                         ::testing::Values("{\"int\": {\"money\": 12", "", "[1, 2]",
                                           "{\"coins\": {\"money\": 12}}", "{\"int\": {\"money\": \"lots\"}}",
                                           "{\"int\": {\"money\": 1.5}}",
                                           "{\"int\": {\"money\": 1}, \"string\": {\"money\": \"1\"}}",
                                           "{\"int\": {\"money\": 1}, \"float\": {\"Girl1x\": 1e400}}"),
                         [](const auto& p) { return CaseName(p.index, p.param); });

// Something other than a small regular file in the preference file's place: a FIFO would hold a
// plain read for ever, a device would give bytes for ever. Each is moved aside with one line
// without being read, and the game starts with a fresh store that it can save.
struct StrangeFile {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*make)(const std::filesystem::path& file);
    const char* why;
};

class StrangePreferenceFileTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<StrangeFile> {};

TEST_P(StrangePreferenceFileTest, IsMovedAsideUnreadWithOneLineAndAFreshStoreSaves) {
    std::filesystem::create_directories(dir);
    GetParam().make(file);
    {
        GameRun run(dir);
        ASSERT_THAT(run.errors(), SizeIs(1));
        EXPECT_THAT(run.errors()[0], AllOf(HasSubstr(file.string()), HasSubstr(GetParam().why)));
        run.prefs().SetInt("fresh", 1);
    }
    // Looks at the entry itself without following it, so a moved link is judged as a link and not
    // by the device it points to.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.damaged.json")));
    GameRun next(dir);
    EXPECT_EQ(next.prefs().GetInt("fresh"), 1);
    EXPECT_THAT(next.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StrangePreferenceFileTest,
    ::testing::Values(
        StrangeFile{"Fifo", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                    "it is not a regular file"},
        StrangeFile{"LinkToZeros",
                    [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
                    "it is not a regular file"},
        StrangeFile{
            "LinkToRandom",
            [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/urandom", f); },
            "it is not a regular file"},
        StrangeFile{"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                    "it is not a regular file"},
        StrangeFile{"Huge",
                    [](const std::filesystem::path& f) {
                        // Creates the empty file that resize_file needs; with parentheses instead
                        // of braces the line would declare a variable f.
                        std::ofstream{f};
                        // 9 << 20 is 9437184 bytes, just over the limit of 8388608 (8 << 20);
                        // growing the file reaches that size without writing the bytes.
                        std::filesystem::resize_file(f, 9u << 20);
                    },
                    "it is larger than 8388608 bytes"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PreferenceStoreTest, AValueBeyondItsTypeIsLeftOutAloneAndNothingUnreadableIsWritten) {
    std::filesystem::create_directories(dir);
    // 99999999999 is beyond the int maximum of 2147483647 and 1e39 beyond the float maximum of
    // about 3.4028235e38, while Girl2x is that maximum itself and must be kept.
    WriteFile(file, R"({"int": {"money": 12, "CurrentLevel": 99999999999},
                        "float": {"Girl1x": 1e39, "Girl1y": -2.5, "Girl2x": 3.4028235e38}})");
    {
        GameRun run(dir);
        // ElementsAre also fixes the order and the number of lines: one for each value left out,
        // the int before the float.
        EXPECT_THAT(
            run.errors(),
            ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("\"CurrentLevel\""), HasSubstr("left out")),
                        AllOf(HasSubstr(file.string()), HasSubstr("\"Girl1x\""), HasSubstr("left out"))));
        EXPECT_EQ(run.prefs().GetInt("money"), 12);
        EXPECT_FALSE(run.prefs().HasKey("CurrentLevel"));
        EXPECT_FALSE(run.prefs().HasKey("Girl1x"));
        EXPECT_EQ(run.prefs().GetFloat("Girl1y"), -2.5f);
        EXPECT_EQ(run.prefs().GetFloat("Girl2x"), std::numeric_limits<float>::max());
        // This change makes the closing run rewrite the file without the values left out, which is
        // why the next run has nothing to report.
        run.prefs().SetInt("money", 13);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.damaged.json"));
    GameRun next(dir);
    EXPECT_THAT(next.errors(), IsEmpty());
    EXPECT_EQ(next.prefs().GetInt("money"), 13);
    EXPECT_EQ(next.prefs().GetFloat("Girl1y"), -2.5f);
    EXPECT_EQ(next.prefs().GetFloat("Girl2x"), std::numeric_limits<float>::max());
}

TEST_F(PreferenceStoreTest, AnotherDamagedFileNeverReplacesTheOneKeptBefore) {
    std::filesystem::create_directories(dir);
    WriteFile(file, "first {");
    { GameRun run(dir); }
    // The first run moved its damaged file away, so this plants a new one under the usual name
    // while the name for kept files is already taken.
    WriteFile(file, "second {");
    { GameRun run(dir); }
    EXPECT_EQ(ReadFile(dir / "prefs.damaged.json"), "first {");
    EXPECT_EQ(ReadFile(dir / "prefs.damaged-2.json"), "second {");
}

TEST_F(PreferenceStoreTest, MissingKeysAndKeysOfAnotherTypeGiveTheDefault) {
    PreferenceStore& prefs = t->GetService<PreferenceStore>();
    EXPECT_EQ(prefs.GetInt("money"), 0);
    EXPECT_EQ(prefs.GetString("languageManual", "none"), "none");

    prefs.SetInt("key", 3);
    // The stored 3 is not converted: reading a key as another type gives the caller's default.
    EXPECT_EQ(prefs.GetFloat("key", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("key", "d"), "d");
    prefs.SetFloat("key", 2.5f);  // a key holds one type: the last one set
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetFloat("key"), 2.5f);
    EXPECT_TRUE(prefs.HasKey("key"));

    // JSON has no way to write NaN, so the store refuses it with a line and keeps the 2.5 it held.
    prefs.SetFloat("key", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs.GetFloat("key"), 2.5f);
    // The line is the one for NaN; the reads of missing keys and of other types above logged
    // nothing.
    EXPECT_THAT(t.engineLines(), SizeIs(1));

    prefs.DeleteKey("key");
    EXPECT_FALSE(prefs.HasKey("key"));
    EXPECT_EQ(prefs.GetFloat("key", 7.0f), 7.0f);
}

}  // namespace
}  // namespace platform::testing
