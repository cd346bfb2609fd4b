/*
 * Builds match-3 boards for the tests, either straight from a level row or by loading a saved
 * scene file, and then drives and inspects them. Both constructors prepare the world, bring the
 * scene in and step until the board is at rest, so a test starts from a settled board. Columns
 * count from the right while rows of text read from the left, and Paint, Fill and Picture convert
 * between the two.
 */
#include "BoardFixture.h"

#include <fstream>
#include <sstream>

#include "Game.h"
#include "match3/MainCameraScript.h"
#include "match3/SwapTwoObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"

namespace game::testing {
namespace {

std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string token; in >> token;)
        out.push_back(token);
    return out;
}

}  // namespace

// Loaded on first use and kept for the rest of the process. If loading reports errors, the test
// that asked first gets the failure, and later ones receive the same data without a new report.
// front() is evaluated only when the check fails, that is, when there is an error to show.
const match3content::Match3Data& Match3Tables() {
    static const match3content::Match3Data data = [] {
        auto loaded = match3content::LoadMatch3Data(MATCH3_DATA_DIR);
        EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        return loaded.data.value_or(match3content::Match3Data{});
    }();
    return data;
}

match3content::LevelRow TestLevel(std::vector<std::string> cells, std::string colours,
                                  std::vector<std::string> jelly) {
    match3content::LevelRow row;
    row.scene = "Match3_Test";
    row.colours = std::move(colours);
    row.cells = std::move(cells);
    row.jelly = std::move(jelly);
    return row;
}

// Component types are registered before the scene is built and saved. A second call in the same
// world keeps the resource link but rewrites the build list, so only the last level saved is
// listed.
void SaveLevelScene(TestWorld& t, const match3content::LevelRow& level) {
    RegisterGameComponents(t->componentTypes());
    const auto resources = t.assetsDir() / "Resources";
    if (!std::filesystem::exists(resources))
        std::filesystem::create_directory_symlink(std::filesystem::path(DRESSUP_ASSETS_DIR) / "Resources",
                                                  resources);
    std::filesystem::create_directories(t.assetsDir() / "Scenes");
    std::ofstream(t.assetsDir() / "Scenes" / "BuildList.json") << "{\"scenes\": [\"" << level.scene << "\"]}";
    auto scene = match3content::BuildLevelScene(t.world(), Match3Tables(), level, {false});
    ASSERT_TRUE(t->GetService<platform::SceneManager>().SaveScene(*scene, level.scene));
}

void Board::PrepareWorld() {
    RegisterGameComponents(t->componentTypes());
    // Both are static and would otherwise carry the reload count and scene of an earlier test into
    // this one.
    GameOperations::reloadsInARow = 0;
    GameOperations::reloadedScene.clear();
    // The test's camera stays through scene changes and forwards the pointer to the pieces.
    platform::SceneObject& camera = t.camera().sceneObject();
    camera.SetSurvivesSceneChanges(true);
    // The camera outlives scene changes, so a second Board in the same world finds the script
    // already there.
    if (camera.GetComponent<MainCameraScript>() == nullptr) camera.AddComponent<MainCameraScript>();
}

Board::Board(TestWorld& world, const std::string& sceneName) : t(world) {
    PrepareWorld();
    t->GetService<platform::SceneManager>().LoadScene(sceneName);
    EXPECT_TRUE(Settle());
}

Board::Board(TestWorld& world, const match3content::LevelRow& level,
             const std::function<void(platform::Scene&)>& beforeLive)
    : t(world) {
    PrepareWorld();
    auto scene = match3content::BuildLevelScene(t.world(), Match3Tables(), level, {false});
    if (beforeLive) beforeLive(*scene);
    t->ReplaceActiveScene(std::move(scene));
    EXPECT_TRUE(Settle());
}

PlayingObject* Board::At(int c, int r) const {
    const ColumnScript* col = columns().Column(c);
    return col != nullptr ? col->PieceAt(r) : nullptr;
}

std::string Board::NameAt(int c, int r) const {
    const PlayingObject* p = At(c, r);
    return p != nullptr ? p->name() : "";
}

// Steps before it looks, so a change made just before the call gets at least one frame to take
// effect. The managers may still be absent, and a board that is not busy can have a cycle step
// pending, so both are checked. The limit is world time, not real time.
bool Board::Settle(float maxSeconds) {
    const double end = t->time().time() + maxSeconds;
    do {
        t.Step();
        const GameManager* g = GameManager::instance.Get();
        const GameOperations* o = GameOperations::instance.Get();
        if (g != nullptr && o != nullptr && !g->isBusy && !o->CycleHasPendingWork()) return true;
    } while (t->time().time() < end);
    return false;
}

void Board::Paint(const std::vector<std::string>& rows) {
    auto& resources = t->GetService<platform::Resources>();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto tokens = Tokens(rows[static_cast<std::size_t>(r)]);
        for (int j = 0; j < static_cast<int>(tokens.size()); ++j) {
            const std::string& token = tokens[static_cast<std::size_t>(j)];
            // With five tokens the leftmost, j = 0, is column 4 and the last is column 0.
            const int c = static_cast<int>(tokens.size()) - 1 - j;
            if (token == ".") continue;
            std::string path = match3content::PieceTemplate(token[0]);
            std::string name = std::string("Playing Object ") + token[0] + "(Clone)";
            if (token == "U") {
                path = match3content::kUniversalTemplate;
                name = "Universal Object(Clone)";
            } else if (token.size() > 1) {
                path = match3content::LineTemplate(token[0], token[1] == '-');
            }
            if (PlayingObject* old = At(c, r)) t->Destroy(old->sceneObject());
            column(c).ChangeItem(r, resources.Load<platform::SceneObject>(path), name);
        }
    }
    // Linking waits until all rows are placed, as links made earlier would point at pieces that a
    // later row replaces.
    for (const auto& col : columns().gameColumns)
        col->AssignNeighbours();
    t.Step();
}

void Board::Fill() {
    static const char kColours[] = {'B', 'C', 'D', 'E', 'F'};
    std::vector<std::string> rows;
    for (int r = 0; r < rowCount(); ++r) {
        std::string row;
        for (int j = 0; j < columnCount(); ++j) {
            const int c = columnCount() - 1 - j;
            if (!row.empty()) row += ' ';
            // Colours step by 1 from column to column and by 2 from row to row, modulo 5, so cells
            // one or two apart in a line never match: column 0 starts B, D, F going down, and row
            // 0 starts B, C, D from the right.
            row +=
                column(c).Availability(r) > 0 ? std::string(1, kColours[(c + 2 * r) % 5]) : std::string(".");
        }
        rows.push_back(row);
    }
    Paint(rows);
}

std::vector<std::string> Board::Picture() const {
    std::vector<std::string> rows;
    for (int r = 0; r < rowCount(); ++r) {
        std::string row;
        for (int c = columnCount() - 1; c >= 0; --c) {
            const PlayingObject* p = At(c, r);
            if (p == nullptr) {
                row += '.';
            } else if (p->objectType != ObjectType::None) {
                row += '*';
            } else {
                // The name ends in the seven characters of (Clone), so the colour letter is the
                // eighth from the end.
                row += p->name().size() >= 8 ? p->name()[p->name().size() - 8] : '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void Board::SwapCells(int c1, int r1, int c2, int r2) {
    SwapTwoObject::instance->SwapTwoItems(*At(c1, r1), *At(c2, r2));
}

void Board::DragCells(int c1, int r1, int c2, int r2) {
    const platform::Vector2 from = At(c1, r1)->transform().position().xy();
    const platform::Vector2 to = At(c2, r2)->transform().position().xy();
    t.PointerDownAt(from);
    t.Step();
    t.PointerMoveAt(platform::Vector2::Lerp(from, to, 0.6f));
    t.Step();
    t.PointerUpAt(platform::Vector2::Lerp(from, to, 0.6f));
    t.Step();
}

::testing::AssertionResult Board::FullAndLinked() const {
    // Stops at the first cell that breaks a rule. A hole must hold no piece, yet it still counts
    // as an entry in its column's list.
    for (int c = 0; c < columnCount(); ++c) {
        const ColumnScript& col = column(c);
        if (static_cast<int>(col.playingObjectsScriptList.size()) != rowCount())
            return ::testing::AssertionFailure()
                   << "column " << c << " holds " << col.playingObjectsScriptList.size() << " entries for "
                   << rowCount() << " rows";
        for (int r = 0; r < rowCount(); ++r) {
            const PlayingObject* p = At(c, r);
            if (col.Availability(r) <= 0) {
                if (p != nullptr)
                    return ::testing::AssertionFailure() << "a piece in the hole " << c << "," << r;
                continue;
            }
            if (p == nullptr || p->isDestroyed)
                return ::testing::AssertionFailure() << "no live piece at " << c << "," << r;
            if (p->myColumnScript.Get() != &col || p->indexInColumn != r)
                return ::testing::AssertionFailure()
                       << "the piece at " << c << "," << r << " thinks it is elsewhere";
            // Entries run right, left, above, below as seen on screen, since column 0 is the
            // rightmost. Past an edge or at a hole At gives null, and the link must then be null
            // too.
            const PlayingObject* expected[4] = {At(c - 1, r), At(c + 1, r), At(c, r - 1), At(c, r + 1)};
            for (int d = 0; d < 4; ++d) {
                if (p->adjacentItems[static_cast<std::size_t>(d)].Get() != expected[d])
                    return ::testing::AssertionFailure()
                           << "the piece at " << c << "," << r << " is not linked in entry " << d;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace game::testing
