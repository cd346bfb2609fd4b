#pragma once

#include <string>

#include "Box.h"
#include "Drawing.h"

namespace art {

// Writes drawings as SVG that the small rasteriser of SDL2_image reads: paths, flat fills,
// strokes and user-space gradients only. Numbers have one fixed format and nothing varies between
// runs, so the same drawing always gives the same bytes.
class SvgWriter {
  public:
    // `frame` is the part of the world that becomes the picture, `pixelsPerUnit` its resolution.
    SvgWriter(Box frame, double pixelsPerUnit);

    void Add(const Drawing& drawing);
    std::string Document() const;

    int width() const { return width_; }
    int height() const { return height_; }
    static std::string Number(double value);

  private:
    std::string Point(Vec2 p) const;
    std::string PathData(const Outline& outline) const;
    std::string PaintAttribute(const Paint& paint);
    std::string GradientDefinition(const Gradient& gradient, int id) const;
    Gradient ShadingFor(const Outline& outline) const;
    void AddShape(const Shape& shape);
    void AddFill(const Outline& outline, const Paint& paint);

    Box frame_;
    double scale_;
    int width_;
    int height_;
    std::string defs_;
    std::string body_;
    int gradients_ = 0;
};

}  // namespace art
