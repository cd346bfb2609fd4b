#pragma once

#include <optional>
#include <vector>

#include "Box.h"
#include "Colour.h"
#include "Outline.h"

namespace art {

struct GradientStop {
    double offset = 0;
    Colour colour;  // its opacity is the stop's opacity
};

// A linear gradient from `from` to `to`, or a radial one around `from` with `radius`.
struct Gradient {
    bool radial = false;
    Vec2 from;
    Vec2 to;
    double radius = 0;
    std::vector<GradientStop> stops;
};

struct Paint {
    Colour colour;
    std::optional<Gradient> gradient;  // when set, replaces the flat colour
};

enum class PatternKind { None, Stripes, Checks, Dots, Stars, Hearts, Flowers };

// A print laid over a shape's fill and kept inside its outline.
struct Pattern {
    PatternKind kind = PatternKind::None;
    Colour colour;
    Colour accent;          // flower centres
    double spacing = 0.32;  // world units between motifs or stripes
    double angle = 0;       // degrees; stripes and rows run this way
};

// One layer of a drawing: an outline with its fill, print, shading and ink line.
struct Shape {
    Outline outline;
    std::optional<Paint> fill;
    Pattern pattern;
    bool shaded = false;  // cartoon light from the upper left, shade on the lower right
    std::optional<Colour> stroke;
    double strokeWidth = 0;

    static Shape Filled(Outline outline, Colour colour) {
        Shape s;
        s.outline = std::move(outline);
        s.fill = Paint{colour, std::nullopt};
        return s;
    }
    static Shape Line(Outline outline, Colour colour, double width) {
        Shape s;
        s.outline = std::move(outline);
        s.stroke = colour;
        s.strokeWidth = width;
        return s;
    }
};

// Shapes drawn in order, later ones on top.
class Drawing {
  public:
    void Add(Shape shape) { shapes_.push_back(std::move(shape)); }
    void Append(const Drawing& other) {
        shapes_.insert(shapes_.end(), other.shapes_.begin(), other.shapes_.end());
    }
    const std::vector<Shape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }
    // Everything that gets ink, strokes included.
    Box Bounds() const;

    // Every point p becomes p * scale + offset; prints and gradients follow, ink lines keep their width
    // so that small and large drawings share one line weight.
    Drawing Transformed(double scale, Vec2 offset) const;

  private:
    std::vector<Shape> shapes_;
};

}  // namespace art
