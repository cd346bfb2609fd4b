/*
 * Fires the powers of special pieces. A line piece goes from AssignBurst, after a wait, to
 * AssignBrustToItsTarget, which sweeps its row or column and sends out waves. A universal piece
 * remembers the name of the piece it was swapped with, strikes the pieces of that name one at a
 * time in a coroutine, then bursts them together in AssignBrustToAll and asks for a board scan.
 * The strikes share point1, point2 and electricEffectList, so AssignBurstUniversalObject sets
 * these up before it starts the coroutine.
 */
#include "match3/SpecialPlayingObject.h"

#include <cmath>

#include "match3/ColumnManager.h"
#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/GamePrefabs.h"
#include "match3/PlayingObject.h"
#include "match3/SoundFxManager.h"
#include "match3/Spawn.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"

namespace game {
namespace {

constexpr platform::Vector3 kFlat{90.0f, 0.0f, 0.0f};
constexpr std::string_view kCloneSuffix = "(Clone)";

// One wave of a line piece: its template, how far it travels and for how long.
struct Wave {
    // A member pointer, so the constant tables can name a template without a GamePrefabs instance;
    // CreateEffect resolves it at the moment of firing.
    std::shared_ptr<platform::SceneObject> GamePrefabs::*prefab;
    platform::Vector3 offset;
    float seconds;
};
// Shorter than the 1.8 and 2.0 seconds of travel, so a wave is destroyed while its move is still
// running.
constexpr float kWaveLife = 1.0f;
const Wave kHorizontalWaves[] = {{&GamePrefabs::horWavePrefab, {7.0f, 0.0f, 0.0f}, 1.8f},
                                 {&GamePrefabs::horWavePrefab, {-7.0f, 0.0f, 0.0f}, 1.8f}};
const Wave kVerticalWaves[] = {{&GamePrefabs::verWavePrefab, {0.0f, 9.0f, 0.0f}, 2.0f},
                               {&GamePrefabs::verWavePrefab, {0.0f, -9.0f, 0.0f}, 2.0f}};

}  // namespace

// Takes the character just before the last seven. "LineH 2(Clone)" has 14 characters, so index 14
// - 7 - 1 = 6 gives '2' and the result is "Playing Object 2(Clone)". A name under eight characters
// comes back unchanged; a longer one is assumed to end in the suffix, which is not checked.
std::string SpecialPlayingObject::ColourName(const std::string& name) {
    if (name.size() < kCloneSuffix.size() + 1) return name;
    return "Playing Object " + std::string(1, name[name.size() - kCloneSuffix.size() - 1]) +
           std::string(kCloneSuffix);
}

// ShowEffect picks its targets by comparing whole names, so a line piece needs the common form of
// name to be struck along with its colour. The piece is looked up first because its type decides
// on the renaming.
void SpecialPlayingObject::Awake() {
    myPlayingObject = GetComponent<PlayingObject>();
    if (myPlayingObject && IsLinePiece(myPlayingObject->objectType))
        sceneObject().SetName(ColourName(name()));
}

void SpecialPlayingObject::OnStart() {
    Invoke(&SpecialPlayingObject::Start1, kPunchDelay);
}

void SpecialPlayingObject::Start1() {
    world().GetService<platform::ObjectTweener>().PunchScale(sceneObject(), {0.5f, 0.5f, 0.5f},
                                                             kPunchSeconds);
}

// Covers a line piece waiting to fire and both stages of a universal strike. ShowEffect schedules
// AssignBrustToAll before it ends, so there is no gap between the two stages. The opening punch of
// Start1 is not counted.
bool SpecialPlayingObject::HasPendingWork() const {
    return IsInvoking(&SpecialPlayingObject::AssignBrustToItsTarget) ||
           IsInvoking(&SpecialPlayingObject::AssignBrustToAll) || runningRoutineCount() > 0;
}

// The piece is marked at once, before the wait, so code that passes over marked pieces does so
// from now on. TwoLinePieces times its removal by the same duration and the same 0.5 fallback;
// change them together.
void SpecialPlayingObject::AssignBurst() {
    if (GameOperations* ops = GameOperations::instance.Get()) ops->delay = kLineFiringDelay;
    if (myPlayingObject) myPlayingObject->brust = true;
    const GameManager* gm = GameManager::instance.Get();
    Invoke(&SpecialPlayingObject::AssignBrustToItsTarget,
           gm != nullptr ? gm->initialObjectFallingDuration : 0.5f);
}

// Also called directly by SwapUniversalAndHorizontal without AssignBurst, hence the mark is set
// here again. A type other than the two line types is marked but fires nothing.
void SpecialPlayingObject::AssignBrustToItsTarget() {
    PlayingObject* self = myPlayingObject.Get();
    if (self == nullptr) return;
    self->brust = true;
    if (self->objectType == ObjectType::Horizontal) PowerIsHorizontal();
    if (self->objectType == ObjectType::Vertical) PowerIsVertical();
}

void SpecialPlayingObject::BurstAt(PlayingObject& piece) {
    piece.AssignBurst("normal");
    piece.DestroyMe();
}

// Uses the piece's row at the moment of firing, so a swap must have updated indexInColumn by then.
// Columns that are absent or give no piece for that row are passed over.
void SpecialPlayingObject::PowerIsHorizontal() {
    const int row = myPlayingObject->indexInColumn;
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (PlayingObject* piece = column ? column->PieceAt(row) : nullptr) BurstAt(*piece);
        }
    }
    CreateEffect();
}

void SpecialPlayingObject::PowerIsVertical() {
    if (ColumnScript* column = myPlayingObject->myColumnScript.Get()) {
        // A copy, so the loop stays valid should a burst change the column's own list.
        const std::vector<platform::Ref<PlayingObject>> pieces = column->playingObjectsScriptList;
        for (const auto& entry : pieces) {
            if (PlayingObject* piece = entry.Get()) BurstAt(*piece);
        }
    }
    CreateEffect();
}

void SpecialPlayingObject::CreateEffect() {
    SoundFxManager::Play(&SoundFxManager::whopSound);
    GamePrefabs* prefabs = GamePrefabs::instance.Get();
    if (prefabs == nullptr) return;
    auto& tweener = world().GetService<platform::ObjectTweener>();
    const bool horizontal = myPlayingObject->objectType == ObjectType::Horizontal;
    // Both tables must keep the same length: the conditional chooses between two arrays, which
    // share a type only when their sizes match.
    for (const Wave& wave : horizontal ? kHorizontalWaves : kVerticalWaves) {
        platform::SceneObject* o = SpawnAt(world(), prefabs->*wave.prefab, transform().position());
        if (o == nullptr) continue;
        o->transform().SetLocalEulerAngles(kFlat);
        world().Destroy(*o, kWaveLife);
        tweener.MoveBy(*o, wave.offset, wave.seconds);
    }
}

// The name is kept as text because AssignBrustToAll needs it after the swapped piece may be gone.
// Strikes start from the swapped piece's position until the strike on that very spot moves the
// start to this piece.
void SpecialPlayingObject::AssignBurstUniversalObject(PlayingObject& swappedWith) {
    electricEffectList.clear();
    other = swappedWith;
    otherName_ = swappedWith.name();
    point1 = swappedWith.transform().position();
    if (myPlayingObject) myPlayingObject->brust = true;
    StartCoroutine(ShowEffect());
}

platform::Routine SpecialPlayingObject::ShowEffect() {
    SoundFxManager::Play(&SoundFxManager::electricZapSound);
    // Collected before the first wait and held as Refs, since pieces can disappear between
    // strikes; those are skipped without a pause.
    std::vector<platform::Ref<PlayingObject>> targets;
    if (const ColumnManager* board = ColumnManager::instance.Get()) {
        for (PlayingObject* piece : board->AllPieces()) {
            if (piece->name() == otherName_) targets.emplace_back(piece);
        }
    }
    for (const auto& target : targets) {
        PlayingObject* piece = target.Get();
        if (piece == nullptr) continue;
        point2 = piece->transform().position();
        InstanciateElectricEffect();
        piece->Burn();
        // With the default delay of 0.05, twelve targets take 0.6 s, and the common burst follows
        // 1 s after that.
        co_await platform::WaitForSeconds(delay);
    }
    Invoke(&SpecialPlayingObject::AssignBrustToAll, kBurstAllDelay);
}

void SpecialPlayingObject::InstanciateElectricEffect() {
    if (!SoundFxManager::IsPlaying(&SoundFxManager::electricZapSound))
        SoundFxManager::Play(&SoundFxManager::electricZapSound);
    // The first strike hits the swapped piece itself; from then on the lightning starts here.
    if ((point1 - point2).sqrMagnitude() < 1e-10f) point1 = transform().position();
    GamePrefabs* prefabs = GamePrefabs::instance.Get();
    if (prefabs == nullptr) return;
    // Halfway between the two ends, pushed one unit along z.
    const platform::Vector3 middle = (point1 + point2) * 0.5f + platform::Vector3{0.0f, 0.0f, 1.0f};
    platform::SceneObject* bolt = SpawnAt(world(), prefabs->electricFieldPrefab, middle);
    if (bolt == nullptr) return;
    platform::Transform& t = bolt->transform();
    const platform::Vector3 scale = t.localScale();
    // The bolt is stretched along its own x to the flat distance between the ends: from (0, 0) to
    // (3, 4) the scale becomes 5.
    t.SetLocalScale({(point1.xy() - point2.xy()).magnitude(), scale.y, scale.z});
    // Only a step towards the angle: its pitch is read and then applied as a turn about z,
    // replacing this rotation. When the target lies at a smaller x the angle is mirrored, so a
    // pitch of 30 becomes 150.
    t.SetRotation(platform::Quaternion::LookRotation(point1 - point2));
    const float pitch = t.eulerAngles().x;
    t.SetLocalEulerAngles({0.0f, 0.0f, point2.x < point1.x ? 180.0f - pitch : pitch});
    electricEffectList.emplace_back(bolt);
}

// Ends the strike: removes the bolts gathered by InstanciateElectricEffect, then has each column
// burst its pieces of the stored name. The board check is scheduled last, so that it sees the
// result of these bursts.
void SpecialPlayingObject::AssignBrustToAll() {
    for (const auto& bolt : electricEffectList) {
        if (bolt) world().Destroy(*bolt);
    }
    electricEffectList.clear();
    if (ColumnManager* board = ColumnManager::instance.Get()) {
        for (const auto& column : board->gameColumns) {
            if (column) column->AssignBrustToAllItemsOfName(otherName_);
        }
    }
    if (GameOperations* ops = GameOperations::instance.Get())
        ops->Invoke(&GameOperations::CheckBoardState, kScanAfterStrikes);
}

}  // namespace game
