/*
 * Builds one child object with a ColumnScript per column of the level and keeps them in index
 * order, so that other code can reach a column by index or walk the pieces. Without a level the
 * board has no columns.
 */
#include "match3/ColumnManager.h"

#include <string>

#include "match3/ColumnScript.h"
#include "match3/GameManager.h"
#include "match3/LevelStructure.h"
#include "match3/PlayingObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {

// Spreads the columns evenly around 0, stepping towards smaller x. With a gap of 0.7, five columns
// run from 1.4 to -1.4; four would start at 1.4, so half a gap shifts them to 1.05 down to -1.05.
float ColumnManager::ColumnX(int i, int n, float gap) {
    const int half = n / 2;  // whole columns each side of the middle
    const float x = gap * static_cast<float>(half) - gap * static_cast<float>(i);
    return n % 2 == 0 ? x - gap / 2.0f : x;
}

void ColumnManager::OnStart() {
    LevelStructure* level = LevelStructure::instance.Get();
    numberOfColumns = level != nullptr ? level->numberOfColumns : 0;
    const float gap = GameManager::instance ? GameManager::instance->gapBetweenObjects : 0.7f;
    gameColumns.clear();
    for (int i = 0; i < numberOfColumns; ++i) {
        platform::SceneObject& o = world().CreateObject("Column " + std::to_string(i), &transform());
        auto& column = o.AddComponent<ColumnScript>();
        // The column's OnStart picks its layout by this index, so it must be set before that runs.
        column.columnIndex = i;
        o.transform().SetLocalPosition({ColumnX(i, numberOfColumns, gap), 0.0f, 0.0f});
        gameColumns.emplace_back(column);
    }
}

ColumnScript* ColumnManager::Column(int index) const {
    if (index < 0 || index >= static_cast<int>(gameColumns.size())) return nullptr;
    return gameColumns[static_cast<std::size_t>(index)].Get();
}

std::vector<PlayingObject*> ColumnManager::AllPieces() const {
    std::vector<PlayingObject*> out;
    for (const auto& column : gameColumns) {
        if (!column) continue;
        for (const auto& piece : column->playingObjectsScriptList) {
            if (piece) out.push_back(piece.Get());
        }
    }
    return out;
}

}  // namespace game
