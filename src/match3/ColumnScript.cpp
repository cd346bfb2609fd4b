/*
 * Fills one column of the board from the level layout and keeps it full as pieces burst. OnStart
 * copies the layout, and after a short delay PopulateInitialColumn makes the pieces, jelly and
 * backgrounds. In play, DeleteBrustedItems shortens the piece list and AddMissingItems brings it
 * back to numberOfRows, settles it and starts the fall, so they belong in that order. A list index
 * stands for a row only while the list has its full length, and the neighbour links need
 * AssignNeighbours after such a change. Templates, spacing and timings come from GameManager, the
 * columns on either side from ColumnManager.
 */
#include "match3/ColumnScript.h"

#include <algorithm>
#include <string>

#include "match3/ColumnManager.h"
#include "match3/GameManager.h"
#include "match3/GamePrefabs.h"
#include "match3/LevelStructure.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/Spawn.h"
#include "match3/SpecialPlayingObject.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {
namespace {

constexpr int kHole = 0;
constexpr int kLinePiece = 2;
constexpr int kUniversalPiece = 3;
constexpr int kMaxJellyLayers = 2;
constexpr platform::Vector3 kFlat{90.0f, 0.0f, 0.0f};

// Stands in for the name of a cell without a piece. It is a lasting object because nameAt in
// ChooseWithoutLine returns a reference, and a temporary would be gone before it is read.
const std::string kNoName;

// A random entry of a template list, or none for an empty list.
GameManager::TemplateRef RandomOf(platform::World& world, const std::vector<GameManager::TemplateRef>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

float ColumnScript::Gap() const {
    return GameManager::instance ? GameManager::instance->gapBetweenObjects : 0.7f;
}

int ColumnScript::Availability(int row) const {
    if (row < 0 || row >= static_cast<int>(itemAvailability.size())) return kHole;
    return itemAvailability[static_cast<std::size_t>(row)];
}

// Rows outside the list give none, so callers may ask for row - 1, or look into a column that is
// still being filled, without a check of their own.
PlayingObject* ColumnScript::PieceAt(int row) const {
    if (row < 0 || row >= static_cast<int>(playingObjectsScriptList.size())) return nullptr;
    return playingObjectsScriptList[static_cast<std::size_t>(row)].Get();
}

// MoveDown needs a world position, while Place works in the column's local space. With a gap of
// 0.7, row 2 lies 1.4 below the column.
platform::Vector3 ColumnScript::CellPosition(int row) const {
    const platform::Vector3 column = transform().position();
    return {column.x, column.y - Gap() * static_cast<float>(row), 0.0f};
}

void ColumnScript::OnStart() {
    LevelStructure* level = LevelStructure::instance.Get();
    numberOfRows = level != nullptr ? level->numberOfRows : 0;
    playingObjectsScriptList.clear();
    jellyObjects.clear();
    itemAvailability.clear();
    jellyAvailability.reset();
    const ColumnStructure* layout = nullptr;
    if (level != nullptr && columnIndex < static_cast<int>(level->columnStructures.size()))
        layout = level->columnStructures[static_cast<std::size_t>(columnIndex)].Get();
    if (layout != nullptr) {
        // Both lists are copies: AddJelly and PeelJelly change the column's own jelly counts and
        // leave the layout as it was. If the layout gives no jelly, jellyAvailability stays unset,
        // which PeelJelly reads as none in the whole column.
        itemAvailability = layout->itemAvailability;
        if (!layout->jelly.empty()) jellyAvailability = layout->jelly;
        // Rows the layout leaves out are holes; a layout that does so is written wrongly.
        const auto rows = static_cast<std::size_t>(std::max(numberOfRows, 0));
        if (itemAvailability.size() < rows) {
            world().log().Error("Column " + std::to_string(columnIndex) + " of the layout gives " +
                                std::to_string(itemAvailability.size()) + " cells for " +
                                std::to_string(numberOfRows) + " rows; the missing rows are holes");
            itemAvailability.resize(rows, kHole);
        }
        if (jellyAvailability && jellyAvailability->size() < rows) jellyAvailability->resize(rows, 0);
    }
    // Without a level numberOfRows is 0, so the delayed call makes no pieces but still marks the
    // column as populated.
    Invoke(&ColumnScript::PopulateInitialColumn, kPopulateDelay);
}

// Hangs a new piece under this column and ties it back to its row. The parent is set first because
// the local position is measured from it. An object without a PlayingObject is still placed, but
// the result is null and its cell counts as empty.
PlayingObject* ColumnScript::Place(platform::SceneObject& piece, int row) {
    auto* po = piece.GetComponent<PlayingObject>();
    piece.transform().SetParent(&transform());
    piece.transform().SetLocalPosition({0.0f, -Gap() * static_cast<float>(row), 0.0f});
    if (po != nullptr) {
        po->myColumnScript = this;
        po->indexInColumn = row;
    }
    return po;
}

ColumnScript::TemplateRef ColumnScript::ChoosePlainWithoutLine(int row) {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) return nullptr;
    return ChooseWithoutLine(row, gm->playingObjectPrefabs,
                             [](const std::string& cloneName) { return cloneName; });
}

// A line piece takes its colour's name when made (SpecialPlayingObject), so it lines up with the
// plain pieces of that colour.
ColumnScript::TemplateRef ColumnScript::ChooseLinePieceWithoutLine(
    int row, const std::vector<TemplateRef>& candidates) {
    return ChooseWithoutLine(row, candidates, &SpecialPlayingObject::ColourName);
}

// Tests each candidate against the two cells on all four sides of the row, using the name its
// clone would bear. Cells not filled yet read as kNoName, so during the first fill only pieces
// already standing count. The row's own piece is not looked at.
ColumnScript::TemplateRef ColumnScript::ChooseWithoutLine(int row, const std::vector<TemplateRef>& candidates,
                                                          std::string (*nameOf)(const std::string&)) {
    ColumnManager* board = ColumnManager::instance.Get();
    auto nameAt = [&](int column, int r) -> const std::string& {
        const ColumnScript* c = board != nullptr ? board->Column(column) : nullptr;
        const PlayingObject* p = c != nullptr ? c->PieceAt(r) : nullptr;
        return p != nullptr ? p->name() : kNoName;
    };
    std::vector<TemplateRef> fitting;
    for (const TemplateRef& t : candidates) {
        if (!t) continue;
        // The suffix has to be there for the comparison: RecolourPlainPiece names its new pieces
        // with it too, and a bare template name would not equal theirs.
        const std::string name = nameOf(t->name() + "(Clone)");
        const bool line = PlayingObject::MakesLine(
            name, nameAt(columnIndex - 1, row), nameAt(columnIndex - 2, row), nameAt(columnIndex + 1, row),
            nameAt(columnIndex + 2, row), nameAt(columnIndex, row - 1), nameAt(columnIndex, row - 2),
            nameAt(columnIndex, row + 1), nameAt(columnIndex, row + 2));
        if (!line) fitting.push_back(t);
    }
    // A board of too few colours cannot always avoid a line; then any colour will do.
    return RandomOf(world(), fitting.empty() ? candidates : fitting);
}

// The layout value picks the kind of piece. For a line piece the direction is drawn first and the
// colour then comes from that direction's templates alone; the universal piece is taken without a
// check for lines.
ColumnScript::TemplateRef ColumnScript::ChooseInitialTemplate(int row) {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) return nullptr;
    switch (Availability(row)) {
        case kLinePiece:
            return ChooseLinePieceWithoutLine(
                row, world().random().Range(0, 2) == 0 ? gm->horizontalPrefabs : gm->verticalPrefabs);
        case kUniversalPiece:
            return gm->universalPlayingObjectPrefab;
        default:
            return ChoosePlainWithoutLine(row);
    }
}

// Appends one entry per row to both the piece list and jellyObjects, empty ones included, so that
// the index is the row number in each. It counts on the lists OnStart emptied; a second run would
// append after the first.
void ColumnScript::PopulateInitialColumn() {
    populated_ = true;
    for (int r = 0; r < numberOfRows; ++r) {
        if (Availability(r) == kHole) {
            playingObjectsScriptList.emplace_back();
            jellyObjects.emplace_back();
            continue;
        }
        // Chosen before this row is appended, while the list holds just the r rows above it; the
        // rows below still read as none.
        const TemplateRef tmpl = ChooseInitialTemplate(r);
        CheckForJelly(r);
        platform::SceneObject* piece = SpawnAt(world(), tmpl, platform::Vector3::zero());
        playingObjectsScriptList.emplace_back(piece != nullptr ? Place(*piece, r) : nullptr);
        if (piece == nullptr) continue;
        if (GamePrefabs* prefabs = GamePrefabs::instance.Get()) {
            // The background sits at z -1 from the piece and is given no parent here, so it does
            // not follow the piece when that falls. Holes and cells whose piece could not be made
            // get none.
            const platform::Vector3 at = piece->transform().position() + platform::Vector3{0.0f, 0.0f, -1.0f};
            if (platform::SceneObject* back = SpawnAt(world(), prefabs->playingObjectBackPrefab, at))
                back->transform().SetLocalEulerAngles(kFlat);
        }
    }
}

void ColumnScript::CheckForJelly(int i) {
    if (jellyAvailability && i < static_cast<int>(jellyAvailability->size()) &&
        (*jellyAvailability)[static_cast<std::size_t>(i)] > 0) {
        AddJelly(i);
    } else {
        jellyObjects.emplace_back();
    }
}

// Makes the layers of one cell and appends a single jellyObjects entry, the first layer, which
// carries the second as its child. The entry is added even when nothing could be made, or later
// rows would shift.
void ColumnScript::AddJelly(int index) {
    int& layers = (*jellyAvailability)[static_cast<std::size_t>(index)];
    // Clamped in place, since PeelJelly reads the same count and knows only 1 and 2: a layout
    // value of 5 is stored as 2.
    layers = std::clamp(layers, 0, kMaxJellyLayers);
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* first = nullptr;
    for (int k = 0; k < layers; ++k) {
        if (gm == nullptr) break;
        // Counted per layer and before the spawn, so a cell with two layers adds 2 even if a
        // template is missing.
        ++gm->totalNoOfJellies;
        gm->ShowJellies();
        const auto& tmpl = k < static_cast<int>(gm->jellyPrefab.size())
                               ? gm->jellyPrefab[static_cast<std::size_t>(k)]
                               : nullptr;
        platform::SceneObject* jelly = SpawnAt(world(), tmpl, platform::Vector3::zero());
        if (jelly == nullptr) continue;
        jelly->transform().SetParent(&transform());
        jelly->transform().SetLocalPosition(
            {0.0f, -Gap() * static_cast<float>(index), static_cast<float>(k) * 0.1f - 0.5f});
        jelly->transform().SetLocalEulerAngles(kFlat);
        if (k == 0) {
            first = jelly;
        } else if (first != nullptr) {
            // First among the first layer's children, where a burst looks for the second layer.
            jelly->transform().SetParent(&first->transform());
            jelly->transform().SetAsFirstSibling();
        }
    }
    jellyObjects.emplace_back(first);
}

// The count decides and the objects follow: 2 becomes 1 and the child layer goes, 1 becomes 0 and
// the first layer goes. The count drops even when the object is already gone. GameManager's jelly
// total is not changed here.
bool ColumnScript::PeelJelly(int row) {
    if (!jellyAvailability || row < 0 || row >= static_cast<int>(jellyAvailability->size())) return false;
    int& layers = (*jellyAvailability)[static_cast<std::size_t>(row)];
    platform::SceneObject* jelly = row < static_cast<int>(jellyObjects.size())
                                       ? jellyObjects[static_cast<std::size_t>(row)].Get()
                                       : nullptr;
    if (layers == 1) {
        layers = 0;
        if (jelly != nullptr) world().Destroy(*jelly);
        return true;
    }
    if (layers == 2) {
        layers = 1;
        if (jelly != nullptr && jelly->transform().childCount() > 0)
            world().Destroy(jelly->transform().GetChild(0)->sceneObject());
        return true;
    }
    return false;
}

// Pairs pieces by index, so the columns on both sides must be at full length; in a shortened list
// a piece can stand at another row's index. The links are a snapshot: after a fall or a
// replacement they show the former arrangement until this runs again.
void ColumnScript::AssignNeighbours() {
    ColumnManager* board = ColumnManager::instance.Get();
    const ColumnScript* previous = board != nullptr ? board->Column(columnIndex - 1) : nullptr;
    const ColumnScript* next = board != nullptr ? board->Column(columnIndex + 1) : nullptr;
    for (int r = 0; r < static_cast<int>(playingObjectsScriptList.size()); ++r) {
        PlayingObject* piece = PieceAt(r);
        if (piece == nullptr) continue;
        piece->adjacentItems[PlayingObject::kLeft] = previous != nullptr ? previous->PieceAt(r) : nullptr;
        piece->adjacentItems[PlayingObject::kRight] = next != nullptr ? next->PieceAt(r) : nullptr;
        piece->adjacentItems[PlayingObject::kUp] = PieceAt(r - 1);
        piece->adjacentItems[PlayingObject::kDown] = PieceAt(r + 1);
    }
}

// Fills a cell without destroying what stood there, which is left to the caller. If no piece can
// be made the cell becomes empty. An index past the end lengthens the list with empty entries.
void ColumnScript::ChangeItem(int index, const TemplateRef& newItemPrefab, const std::string& name) {
    if (index < 0) return;
    platform::SceneObject* piece = SpawnAt(world(), newItemPrefab, platform::Vector3::zero());
    if (static_cast<std::size_t>(index) >= playingObjectsScriptList.size())
        playingObjectsScriptList.resize(static_cast<std::size_t>(index) + 1);
    if (piece == nullptr) {
        playingObjectsScriptList[static_cast<std::size_t>(index)] = nullptr;
        return;
    }
    playingObjectsScriptList[static_cast<std::size_t>(index)] = Place(*piece, index);
    piece->SetName(name);
}

// The first pass empties or replaces burst cells while indices still equal rows; only then does
// the second close the list up. With 5 rows and no holes, bursts in rows 1 and 3 leave three
// entries and numberOfItemsToAdd at 2. A burst that forms a special piece keeps its entry, so
// nothing is added for it.
void ColumnScript::DeleteBrustedItems() {
    for (int r = 0; r < static_cast<int>(playingObjectsScriptList.size()); ++r) {
        PlayingObject* piece = PieceAt(r);
        if (piece == nullptr || !piece->brust) continue;
        piece->DestroyMe();
        if (piece->specialObjectToForm) {
            // The special piece takes over the burst piece's name, which is its colour, and so can
            // still line up with that colour.
            ChangeItem(r, piece->specialObjectToForm, piece->name());
        } else {
            playingObjectsScriptList[static_cast<std::size_t>(r)] = nullptr;
        }
    }
    // Empty cells close up, so that the pieces above fall; holes keep their place.
    std::vector<platform::Ref<PlayingObject>> kept;
    for (int r = 0; r < static_cast<int>(playingObjectsScriptList.size()); ++r) {
        const auto& entry = playingObjectsScriptList[static_cast<std::size_t>(r)];
        if (!entry && Availability(r) > kHole) continue;
        kept.push_back(entry);
    }
    playingObjectsScriptList = std::move(kept);
    numberOfItemsToAdd = numberOfRows - static_cast<int>(playingObjectsScriptList.size());
}

// Puts k new pieces at the front of the list, settles them around the holes, then starts the fall.
// A full column returns early, with no move and no sound.
void ColumnScript::AddMissingItems() {
    const int k = numberOfRows - static_cast<int>(playingObjectsScriptList.size());
    numberOfItemsToAdd = k;
    GameManager* gm = GameManager::instance.Get();
    if (k <= 0 || gm == nullptr) return;
    for (int j = 1; j <= k; ++j) {
        platform::SceneObject* piece = SpawnAt(world(), RandomOf(world(), gm->playingObjectPrefabs), {});
        PlayingObject* po = nullptr;
        if (piece != nullptr) {
            po = Place(*piece, 0);
            // Replaces the row 0 place with one above the column. For k = 2 and a gap of 0.7, the
            // first piece waits at 0.7 and gets index 1, the second at 1.4 and index 0, so they
            // fall in stacking order.
            piece->transform().SetLocalPosition({0.0f, Gap() * static_cast<float>(j), 0.0f});
        }
        // An empty entry goes in even when no piece was made, because ArrangeColumnItems needs the
        // list at full length.
        playingObjectsScriptList.insert(playingObjectsScriptList.begin(), platform::Ref<PlayingObject>(po));
    }
    ArrangeColumnItems();
    for (int r = 0; r < static_cast<int>(playingObjectsScriptList.size()); ++r) {
        if (PlayingObject* p = PieceAt(r)) p->indexInColumn = r;
    }
    // Set before the moves start, since MoveDown passes no ease of its own.
    world().GetService<platform::ObjectTweener>().SetDefaultEase(gm->objectfallingEase);
    // More new pieces make a longer fall: k = 1 gives 1.0 times the initial duration, k = 5 gives
    // 1.4 times. The shared objectFallingDuration is then raised to the longest fall so far, which
    // is why the sum starts from the initial value instead.
    fallingDuration = gm->initialObjectFallingDuration * (static_cast<float>(k) / 10.0f + 0.9f);
    gm->objectFallingDuration = std::max(gm->objectFallingDuration, fallingDuration);
    if (SoundFxManager* sounds = SoundFxManager::instance.Get()) sounds->PlayFallingSound();
    StartMovingDownOldPart();
    StartMovingDownNewPart();
    Invoke(&ColumnScript::StopFallingSound, fallingDuration * 0.8f);
}

// Works from the bottom up: an empty cell takes the nearest piece above it, reaching across holes,
// and the cell this empties is visited later. With row 1 a hole, the list n, a, empty, c becomes
// n, empty, a, c. Indexes by row, so the list must hold numberOfRows entries.
void ColumnScript::ArrangeColumnItems() {
    for (int r = numberOfRows - 1; r >= 0; --r) {
        if (Availability(r) <= kHole || PieceAt(r) != nullptr) continue;
        for (int above = r - 1; above >= 0; --above) {
            if (PieceAt(above) == nullptr) continue;
            auto& to = playingObjectsScriptList[static_cast<std::size_t>(r)];
            auto& from = playingObjectsScriptList[static_cast<std::size_t>(above)];
            to = from;
            from = nullptr;
            break;
        }
    }
}

// Covers rows from `from` up to but not including `to`. The pieces already have their final index
// here, so only their place on screen changes.
void ColumnScript::MoveDown(std::size_t from, std::size_t to) {
    auto& tweener = world().GetService<platform::ObjectTweener>();
    for (std::size_t r = from; r < to && r < playingObjectsScriptList.size(); ++r) {
        PlayingObject* piece = playingObjectsScriptList[r].Get();
        if (piece == nullptr || Availability(static_cast<int>(r)) <= kHole) continue;
        tweener.MoveTo(piece->sceneObject(), CellPosition(static_cast<int>(r)), fallingDuration);
    }
}

// The old and the new part split the list at numberOfItemsToAdd, so together they move each row
// once. The count is held at 0 or more because a negative one would turn into a huge std::size_t.
void ColumnScript::StartMovingDownOldPart() {
    MoveDown(static_cast<std::size_t>(std::max(numberOfItemsToAdd, 0)), playingObjectsScriptList.size());
}

void ColumnScript::StartMovingDownNewPart() {
    MoveDown(0, static_cast<std::size_t>(std::max(numberOfItemsToAdd, 0)));
}

// Names must match in full, suffix included. The list itself is not changed here.
void ColumnScript::AssignBrustToAllItemsOfName(const std::string& itemName) {
    for (const auto& entry : playingObjectsScriptList) {
        if (PlayingObject* piece = entry.Get(); piece != nullptr && piece->name() == itemName)
            piece->AssignBurst("smoke");
    }
}

void ColumnScript::RecolourPlainPiece(int row) {
    PlayingObject* piece = PieceAt(row);
    if (piece == nullptr || piece->objectType != ObjectType::None || piece->isDestroyed) return;
    // Chosen before the old piece is destroyed, so that a missing template leaves the cell as it
    // was. The same colour may come up again if it makes no line.
    const TemplateRef tmpl = ChoosePlainWithoutLine(row);
    if (!tmpl) return;
    world().Destroy(piece->sceneObject());
    ChangeItem(row, tmpl, tmpl->name() + "(Clone)");
}

void ColumnScript::StopFallingSound() {
    if (SoundFxManager* sounds = SoundFxManager::instance.Get()) sounds->StopFallingSound();
}

}  // namespace game
