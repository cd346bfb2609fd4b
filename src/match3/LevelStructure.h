#pragma once

#include <vector>

#include "match3/ColumnStructure.h"
#include "platform/core/Behaviour.h"

namespace game {

// The layout of a level: one ColumnStructure per column, in hierarchy order, and the number of
// rows. The columns are counted from the structures that take part, so a switched-off column
// never leaves a gap in the board.
class LevelStructure : public platform::ComponentClass<LevelStructure, platform::Behaviour> {
  public:
    static inline platform::Ref<LevelStructure> instance;

    int numberOfColumns = 0;
    int numberOfRows = 5;
    std::vector<platform::Ref<ColumnStructure>> columnStructures;

    static void DeclareFields(platform::Fields<LevelStructure>& f) {
        f.Add("numberOfRows", &LevelStructure::numberOfRows);
    }

    void Awake() override;
};

}  // namespace game
