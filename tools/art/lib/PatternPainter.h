#pragma once

#include <vector>

#include "Drawing.h"

namespace art {

// Turns a shape's print into plain filled shapes that lie inside the shape's outline: stripes are
// cut to the outline, motifs (dots, stars, hearts, flowers) are kept only where they fit whole.
class PatternPainter {
  public:
    static std::vector<Shape> Paint(const Outline& outline, const Pattern& pattern);

  private:
    static std::vector<Shape> Stripes(const std::vector<Vec2>& polygon, const Pattern& pattern, double angle,
                                      double alpha);
    static std::vector<Shape> Motifs(const std::vector<Vec2>& polygon, const Pattern& pattern);
    static std::vector<Shape> Motif(PatternKind kind, Vec2 centre, double size, const Pattern& pattern);
};

}  // namespace art
