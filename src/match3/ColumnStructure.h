#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The layout of one board column, set in the scene: per row, top row first, what the cell holds
// (0 a hole, 2 a line piece, 3 the universal piece, anything else a random plain piece) and how
// many layers of jelly lie under it.
class ColumnStructure : public platform::ComponentClass<ColumnStructure, platform::Behaviour> {
  public:
    std::vector<int> itemAvailability;
    std::vector<int> jelly;

    static void DeclareFields(platform::Fields<ColumnStructure>& f) {
        f.Add("itemAvailability", &ColumnStructure::itemAvailability);
        f.Add("jelly", &ColumnStructure::jelly);
    }
};

}  // namespace game
