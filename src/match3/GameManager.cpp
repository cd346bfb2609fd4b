/*
 * Finds the score and jelly texts, takes the board's size from the level and rewrites a text when
 * its number is shown. Awake publishes the instance through which the columns read templates and
 * timings; without a text the number is still kept.
 */
#include "match3/GameManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "match3/LevelStructure.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {
namespace {

platform::TextMesh* FindText(platform::World& world, const char* name) {
    platform::SceneObject* o = world.FindObject(name);
    return o != nullptr ? o->GetComponent<platform::TextMesh>() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
}

void GameManager::OnStart() {
    scoreText = FindText(world(), kScoreTextName);
    jellyText = FindText(world(), kJellyTextName);
    // Kept before any refill raises objectFallingDuration, so that columns work out each fall from
    // the set value.
    initialObjectFallingDuration = objectFallingDuration;
    if (LevelStructure* level = LevelStructure::instance.Get()) {
        numberOfColumns = level->numberOfColumns;
        numberOfRows = level->numberOfRows;
    }
    // The counter is static and would otherwise carry over from an earlier board.
    numberOfItemsPoppedInaRow = 0;
    ShowScore();
    ShowJellies();
}

void GameManager::AddScore() {
    // Worked out wide and held at the largest int: a long cascade or a long game never wraps the
    // score round to a negative number.
    const long long n = std::clamp(numberOfItemsPoppedInaRow, 0, kLongestCascade);
    // n / 5 drops the remainder: piece 4 adds 4 x 1 x 10 = 40, piece 5 adds 5 x 2 x 10 = 100.
    score = static_cast<int>(std::min<long long>(static_cast<long long>(score) + n * (n / 5 + 1) * 10,
                                                 std::numeric_limits<int>::max()));
    ShowScore();
}

void GameManager::ShowScore() {
    if (scoreText) scoreText->text = "Score : " + std::to_string(score);
}

void GameManager::ShowJellies() {
    if (jellyText) jellyText->text = "Jelly : " + std::to_string(totalNoOfJellies);
}

}  // namespace game
