#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

class ColumnScript;
class PlayingObject;

// Makes the board's columns from the level layout and places them, centred on itself: column 0
// at the largest x.
class ColumnManager : public platform::ComponentClass<ColumnManager, platform::Behaviour> {
  public:
    static inline platform::Ref<ColumnManager> instance;

    std::vector<platform::Ref<ColumnScript>> gameColumns;
    int numberOfColumns = 0;

    void Awake() override { instance = this; }
    void OnStart() override;

    // The local x of column i of n, with this spacing.
    static float ColumnX(int i, int n, float gap);

    // The column at an index, or none outside the board.
    ColumnScript* Column(int index) const;
    // Every piece of the board, column by column, top row first.
    std::vector<PlayingObject*> AllPieces() const;
};

}  // namespace game
