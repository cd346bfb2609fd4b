#pragma once

#include <vector>

#include "EffectLayer.h"

namespace soundgen {

// Every sound effect of the game, one recipe each, named as the game plays it.
std::vector<EffectRecipe> AllEffects();

}  // namespace soundgen
