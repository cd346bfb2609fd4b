/*
 * Collects shapes as SVG text in two buffers, one for gradient definitions and one for paths, and
 * joins them into a document on request. Each shape passes through AddShape, which writes its
 * fill, pattern, shading and stroke in that order, because later SVG elements cover earlier ones.
 * World coordinates become pixels on the way out, with the y axis turned over. The gradient
 * counter and both buffers grow with each Add, so one writer makes one picture.
 */
#include "SvgWriter.h"

#include <fmt/format.h>

#include <cmath>

#include "PatternPainter.h"
#include "Style.h"

namespace art {

// Rounds instead of cutting off, because a product such as 2.3 * 100 comes out just below 230 in
// floating point and would lose a pixel.
SvgWriter::SvgWriter(Box frame, double pixelsPerUnit)
    : frame_(frame),
      scale_(pixelsPerUnit),
      width_(static_cast<int>(std::lround(frame.Width() * pixelsPerUnit))),
      height_(static_cast<int>(std::lround(frame.Height() * pixelsPerUnit))) {}

std::string SvgWriter::Number(double value) {
    std::string text = fmt::format("{:.1f}", value);
    // This has to come before the ".0" is removed. For example -0.04 formats as "-0.0", becomes
    // "0.0" and ends as "0"; the other way round it would end as "-0".
    if (text == "-0.0") text = "0.0";
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string SvgWriter::Point(Vec2 p) const {
    // World y points up and SVG y down, so heights are measured from the top of the frame. With
    // left -2, top 2 and scale 100, the point (0, 1) becomes "200 100".
    return Number((p.x - frame_.left) * scale_) + " " + Number((frame_.top - p.y) * scale_);
}

std::string SvgWriter::PathData(const Outline& outline) const {
    const auto pieces = outline.Pieces();
    if (pieces.empty()) return {};
    std::string d = "M" + Point(pieces.front().from);
    // Only the end of each piece is written, which relies on each piece starting where the one
    // before it ended.
    for (const Cubic& c : pieces) {
        if (c.straight) {
            d += "L" + Point(c.to);
        } else {
            d += "C" + Point(c.control1) + " " + Point(c.control2) + " " + Point(c.to);
        }
    }
    if (outline.closed()) d += "Z";
    return d;
}

std::string SvgWriter::GradientDefinition(const Gradient& g, int id) const {
    std::string def;
    // The gradient's points go through the same conversion as path points, since userSpaceOnUse
    // puts both in one coordinate system. The radius is a length, so it is only scaled.
    if (g.radial) {
        def =
            fmt::format(R"(<radialGradient id="g{}" gradientUnits="userSpaceOnUse" cx="{}" cy="{}" r="{}">)",
                        id, Number((g.from.x - frame_.left) * scale_),
                        Number((frame_.top - g.from.y) * scale_), Number(g.radius * scale_));
    } else {
        def = fmt::format(
            R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}">)", id,
            Number((g.from.x - frame_.left) * scale_), Number((frame_.top - g.from.y) * scale_),
            Number((g.to.x - frame_.left) * scale_), Number((frame_.top - g.to.y) * scale_));
    }
    for (const GradientStop& stop : g.stops) {
        def += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>)", stop.offset,
                           stop.colour.Hex(), stop.colour.a);
    }
    def += g.radial ? "</radialGradient>" : "</linearGradient>";
    return def;
}

std::string SvgWriter::PaintAttribute(const Paint& paint) {
    if (paint.gradient) {
        // Each call with a gradient appends a new definition, even for a gradient seen before.
        // Call this once per path written, or unused definitions pile up.
        const int id = ++gradients_;
        defs_ += GradientDefinition(*paint.gradient, id) + "\n";
        return fmt::format("fill=\"url(#g{})\"", id);
    }
    std::string attribute = fmt::format(R"(fill="{}")", paint.colour.Hex());
    if (paint.colour.a < 1) attribute += fmt::format(R"( fill-opacity="{:.3f}")", paint.colour.a);
    return attribute;
}

// Light comes from the upper left: a highlight along that side, a flat middle, and shade over the
// lower right.
Gradient SvgWriter::ShadingFor(const Outline& outline) const {
    const Box box = outline.Bounds();
    const Vec2 direction = Vec2{1, -0.35}.Normalised();
    // Projects the corners on the light's direction to find how far the box extends along it, then
    // lays the gradient through the centre over that length. For a 2 by 2 box at the origin the
    // projections run from -1.274 to 1.274, so it goes from about (-1.20, 0.42) to (1.20, -0.42).
    double low = 1e300;
    double high = -1e300;
    for (Vec2 corner : {Vec2{box.left, box.bottom}, Vec2{box.left, box.top}, Vec2{box.right, box.bottom},
                        Vec2{box.right, box.top}}) {
        low = std::min(low, Dot(corner, direction));
        high = std::max(high, Dot(corner, direction));
    }
    const Vec2 centre = box.Centre();
    const double middle = Dot(centre, direction);
    Gradient g;
    g.from = centre + direction * (low - middle);
    g.to = centre + direction * (high - middle);
    // Keeps the shade's own colour at zero opacity, so that only the opacity changes as the shade
    // fades in, not the tint.
    const Colour clear = style::kShade.WithAlpha(0);
    g.stops = {{0, style::kHighlight},
               {style::kHighlightEnd, style::kHighlight.WithAlpha(0)},
               {style::kShadeStart, clear},
               {1, style::kShade}};
    return g;
}

void SvgWriter::AddFill(const Outline& outline, const Paint& paint) {
    body_ += fmt::format(R"(<path d="{}" {}/>)", PathData(outline), PaintAttribute(paint)) + "\n";
}

void SvgWriter::AddShape(const Shape& shape) {
    if (shape.outline.empty()) return;
    // With no pattern or shading to go between fill and stroke, one path can carry both.
    const bool plain = shape.pattern.kind == PatternKind::None && !shape.shaded;
    if (shape.fill && shape.stroke && plain && shape.outline.closed()) {
        body_ += fmt::format(R"(<path d="{}" {} stroke="{}" stroke-width="{}" stroke-linejoin="round"/>)",
                             PathData(shape.outline), PaintAttribute(*shape.fill), shape.stroke->Hex(),
                             Number(shape.strokeWidth * scale_)) +
                 "\n";
        return;
    }
    // An open outline gets no fill, pattern or shading, just its stroke.
    if (shape.fill && shape.outline.closed()) {
        AddFill(shape.outline, *shape.fill);
        for (const Shape& motif : PatternPainter::Paint(shape.outline, shape.pattern)) {
            AddFill(motif.outline, *motif.fill);
        }
        if (shape.shaded) AddFill(shape.outline, Paint{{}, ShadingFor(shape.outline)});
    }
    if (shape.stroke) {
        std::string opacity;
        if (shape.stroke->a < 1) opacity = fmt::format(R"( stroke-opacity="{:.3f}")", shape.stroke->a);
        body_ +=
            fmt::format(
                R"(<path d="{}" fill="none" stroke="{}"{} stroke-width="{}" stroke-linejoin="round" stroke-linecap="round"/>)",
                PathData(shape.outline), shape.stroke->Hex(), opacity, Number(shape.strokeWidth * scale_)) +
            "\n";
    }
}

void SvgWriter::Add(const Drawing& drawing) {
    for (const Shape& shape : drawing.shapes())
        AddShape(shape);
}

// Gradients become known only while paths are written, yet the definitions go first in the
// document, hence the two buffers. The view box equals the pixel size, so one SVG unit is one
// pixel.
std::string SvgWriter::Document() const {
    std::string doc = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n",
        width_, height_);
    if (!defs_.empty()) doc += "<defs>\n" + defs_ + "</defs>\n";
    doc += body_;
    doc += "</svg>\n";
    return doc;
}

}  // namespace art
