#pragma once

#include <string_view>

#include "Outline.h"

namespace art::motif {

// Small closed shapes used as emblems, prints and trinkets.
Outline Star(Vec2 centre, double radius, double innerRatio = 0.45);
Outline Heart(Vec2 centre, double radius);
Outline Flower(Vec2 centre, double radius);  // five round petals as one outline
Outline Drop(Vec2 tip, Vec2 end, double width);
// An emblem by name ("star", "heart", "flower"); a circle for any other name.
Outline Emblem(std::string_view name, Vec2 centre, double radius);
// A rectangle centred on `centre`, its corners rounded by `round` (at most half the shorter side).
Outline RoundedRect(Vec2 centre, double width, double height, double round = 0);
// A wavy edge from `from` to `to` bulging `depth` to the left of the direction, `waves` times.
std::vector<Node> Scallops(Vec2 from, Vec2 to, int waves, double depth);

}  // namespace art::motif
