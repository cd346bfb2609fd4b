/*
 * Rebuilds the column list from the active child columns on waking and takes the count from it, so
 * the two agree.
 */
#include "match3/LevelStructure.h"

#include "platform/core/SceneObject.h"

namespace game {

void LevelStructure::Awake() {
    instance = this;
    columnStructures.clear();
    for (ColumnStructure* column : GetComponentsInChildren<ColumnStructure>()) {
        if (column->isActiveAndEnabled()) columnStructures.emplace_back(column);
    }
    numberOfColumns = static_cast<int>(columnStructures.size());
}

}  // namespace game
