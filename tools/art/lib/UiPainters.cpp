// Elements of the screens' art: button plates, glyphs, item pictures, panel frames, text plates,
// ribbons and bars.
#include <fmt/format.h>

#include <algorithm>

#include "Glyphs.h"
#include "ItemPicture.h"
#include "SpritePainter.h"
#include "UiShapes.h"

namespace art {

namespace {

using ui::Darker;
using ui::Inked;
using ui::kFaceLift;
using ui::Lighter;

constexpr Colour kCream{255, 248, 236, 1};
constexpr Colour kTrack{226, 214, 236, 1};
// Room left round the picture for the outline, so that nothing touches the canvas's edge.
constexpr double kEdge = 0.035;

double HalfSide(const Box& frame) {
    return std::min(frame.Width(), frame.Height()) / 2;
}

// A raised button: a darker lip under a lit face, with an optional rim of another colour.
void AddRaised(Drawing& d, const std::function<Outline(Vec2)>& shape, Colour colour,
               std::optional<Colour> rim, const std::function<Outline(Vec2)>& inner) {
    const Colour face = rim.value_or(colour);
    d.Add(Inked(shape({0, -kFaceLift}), Darker(face, 0.3), false));
    d.Add(Inked(shape({0, kFaceLift}), face));
    if (rim) d.Add(Inked(inner({0, kFaceLift}), colour, true, style::kDetailInkWidth));
}

void Plate(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const double r = e.Number("radius", HalfSide(e.frame()) - kEdge - kFaceLift);
    const std::optional<Colour> rim = e.Has("rim") ? std::optional(e.Paint("rim")) : std::nullopt;
    AddRaised(
        d, [&](Vec2 lift) { return Outline::Circle(at + lift, r); }, e.Paint("colour"), rim,
        [&](Vec2 lift) { return Outline::Circle(at + lift, r * 0.8); });
    ui::AddGloss(d, at + Vec2{0, kFaceLift + r * 0.58}, r * 0.5, r * 0.2, 0.45);
}

void Button(Drawing& d, const Element& e, const SpriteContext&) {
    const Box& f = e.frame();
    const double w = e.Number("width", f.Width() - 2 * kEdge);
    const double h = e.Number("height", f.Height() - 2 * kEdge - 2 * kFaceLift);
    const double round = e.Number("round", h / 2);
    const std::optional<Colour> rim = e.Has("rim") ? std::optional(e.Paint("rim")) : std::nullopt;
    const double inset = std::min(w, h) * 0.1;
    AddRaised(
        d, [&](Vec2 lift) { return ui::RoundedBox(lift, w, h, round); }, e.Paint("colour"), rim,
        [&](Vec2 lift) { return ui::RoundedBox(lift, w - 2 * inset, h - 2 * inset, round - inset); });
    ui::AddGloss(d, {0, kFaceLift + h * 0.3}, w * 0.38, h * 0.12, 0.4);
}

void Glyph(Drawing& d, const Element& e, const SpriteContext&) {
    Glyphs::Add(d, e.Text("glyph"), {e.At("at", {0, kFaceLift}), e.Number("size", 1)},
                e.Paint("colour", ui::kWhite), e.Paint("accent", {255, 90, 95, 1}));
}

void Item(Drawing& d, const Element& e, const SpriteContext& context) {
    const double size = e.Number("size", 0.8);
    d.Append(FittedInto(ItemPicture(context.data, e.Text("item")), e.At("at", {0, kFaceLift}), {size, size}));
}

// A frame of a sliding panel: a band of colour round a light inside; on the side of its screen
// edge the frame runs on past the canvas, so the panel looks as if it comes out of the edge.
void Panel(Drawing& d, const Element& e, const SpriteContext&) {
    const Box& f = e.frame();
    const std::string edge = e.Text("edge", "none");
    Box outer = f.Grown(-kEdge);
    constexpr double kBeyond = 0.6;
    if (edge == "left") {
        outer.left = f.left - kBeyond;
    } else if (edge == "right") {
        outer.right = f.right + kBeyond;
    } else if (edge == "top") {
        outer.top = f.top + kBeyond;
    } else if (edge == "bottom") {
        outer.bottom = f.bottom - kBeyond;
    } else if (edge != "none") {
        throw DataError(fmt::format("unknown edge \"{}\" (left, right, top, bottom or none)", edge));
    }
    outer.top -= e.Number("topInset", 0);  // room above the window for a ribbon
    const double round = e.Number("round", 0.4);
    const double border = e.Number("border", 0.16);
    const Colour colour = e.Paint("colour");
    const Box inner = outer.Grown(-border);
    d.Add(Inked(motif::RoundedRect(outer.Centre(), outer.Width(), outer.Height(), round), colour));
    Shape inside =
        Inked(motif::RoundedRect(inner.Centre(), inner.Width(), inner.Height(), round - border * 0.6),
              e.Paint("fill", kCream), false, style::kDetailInkWidth);
    inside.fill = ui::VerticalGradient(inner, e.Paint("fill", kCream), Darker(e.Paint("fill", kCream), 0.06));
    d.Add(inside);
    if (!e.Flag("stitches") && e.Has("stitches")) return;
    // Stitches along the middle of the band.
    const Box seam = outer.Grown(-border / 2);
    const Outline path = motif::RoundedRect(seam.Centre(), seam.Width(), seam.Height(), round - border / 2);
    for (Vec2 p : ui::PointsAlong(path, 0.2)) {
        if (f.Grown(-0.06).Contains(Box::FromCorners(p, p)))
            d.Add(ui::Flat(Outline::Circle(p, 0.028), Lighter(colour, 0.6)));
    }
}

// A light plate for a text, set a little into the surface.
void Slot(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const Vec2 size = e.At("size");
    const double round = e.Number("round", std::min(size.x, size.y) / 2);
    const Colour colour = e.Paint("colour", kCream);
    d.Add(Inked(ui::RoundedBox(at, size.x, size.y, round), colour, false, style::kDetailInkWidth));
    // A soft shadow under the top edge, as if the plate were set into the surface.
    const double shadow = std::min(size.y * 0.12, 0.08);
    d.Add(ui::Flat(ui::RoundedBox(at + Vec2{0, size.y / 2 - shadow * 1.3}, size.x - 2 * round * 0.7 - 0.04,
                                  shadow, shadow / 2),
                   style::kShade.WithAlpha(0.1)));
}

// A banner with folded ends, for a window's title.
void Ribbon(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const double w = e.Number("width");
    const double h = e.Number("height");
    const Colour colour = e.Paint("colour");
    const Colour fold = Darker(colour, 0.3);
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * (w / 2 - h * 0.3);
        const double x1 = side * (w / 2 + h * 0.55);
        d.Add(Inked(Outline::Polygon({at + Vec2{x0, -h * 0.2}, at + Vec2{x1, -h * 0.2},
                                      at + Vec2{side * (w / 2 + h * 0.3), -h * 0.55}, at + Vec2{x1, -h * 0.9},
                                      at + Vec2{x0, -h * 0.9}}),
                    Darker(colour, 0.12)));
        d.Add(Inked(Outline::Polygon({at + Vec2{side * (w / 2 - h * 0.3), -h * 0.9},
                                      at + Vec2{side * (w / 2 - h * 0.3), -h * 0.5},
                                      at + Vec2{side * (w / 2 - h * 0.02), -h * 0.5}}),
                    fold, false, style::kDetailInkWidth));
    }
    d.Add(Inked(Outline::Closed({{at + Vec2{-w / 2, h / 2}, false},
                                 {at + Vec2{0, h * 0.62}, true},
                                 {at + Vec2{w / 2, h / 2}, false},
                                 {at + Vec2{w / 2, -h / 2}, false},
                                 {at + Vec2{0, -h * 0.38}, true},
                                 {at + Vec2{-w / 2, -h / 2}, false}}),
                colour));
}

void BarFrame(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const Vec2 size = e.At("size");
    const double border = e.Number("border", 0.08);
    d.Add(Inked(ui::Pill(at, size.x, size.y), e.Paint("colour")));
    d.Add(Inked(ui::Pill(at, size.x - 2 * border, size.y - 2 * border), e.Paint("track", kTrack), false,
                style::kDetailInkWidth));
    d.Add(ui::Flat(ui::Pill(at + Vec2{0, (size.y - 2 * border) * 0.3}, size.x - 2 * border - size.y * 0.5,
                            (size.y - 2 * border) * 0.14),
                   style::kShade.WithAlpha(0.1)));
}

// A bar's fill, drawn whole: the game cuts it from the right by its fill amount.
void BarFill(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const Vec2 size = e.At("size");
    const Colour colour = e.Paint("colour");
    Shape fill = Shape::Filled(ui::Pill(at, size.x - 2 * kEdge, size.y - 2 * kEdge), colour);
    fill.fill = ui::VerticalGradient(Box::FromCorners(at - size * 0.5, at + size * 0.5),
                                     Lighter(colour, 0.35), Darker(colour, 0.08));
    if (e.Flag("stripes")) {
        fill.pattern.kind = PatternKind::Stripes;
        fill.pattern.colour = ui::kWhite.WithAlpha(0.35);
        fill.pattern.spacing = size.y * 1.2;
        fill.pattern.angle = 60;
    }
    d.Add(fill);
    ui::AddGloss(d, at + Vec2{0, size.y * 0.2}, size.x / 2 - size.y * 0.4, size.y * 0.12, 0.5);
}

// A rounded square with ink: app icons, the match-3 button's face.
void Tile(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const Vec2 size = e.At("size", {e.frame().Width() - 2 * kEdge, e.frame().Height() - 2 * kEdge});
    const double round = e.Number("round", std::min(size.x, size.y) * 0.22);
    const Colour top = e.Paint("colour");
    Shape tile = Inked(ui::RoundedBox(at, size.x, size.y, round), top, !e.Has("bottom"));
    if (e.Has("bottom"))
        tile.fill =
            ui::VerticalGradient(Box::FromCorners(at - size * 0.5, at + size * 0.5), top, e.Paint("bottom"));
    d.Add(tile);
}

// A pencil of the colouring palette, tip up. "part" picks what is drawn: the whole pencil in its
// colour, or one of two layers for tinting: "drawable", its coloured parts in white without ink,
// and "blank", everything else (wood, ink, light and shade) to lie over it.
void Pencil(Drawing& d, const Element& e, const SpriteContext&) {
    const std::string part = e.Text("part", "whole");
    if (part != "whole" && part != "drawable" && part != "blank")
        throw DataError(fmt::format("unknown part \"{}\" (whole, drawable or blank)", part));
    const Colour colour = part == "whole" ? e.Paint("colour") : ui::kWhite;
    constexpr double kHalf = 0.31;
    constexpr double kFoot = -1.4;
    constexpr double kShoulder = 0.55;
    constexpr double kTip = 1.42;
    constexpr double kLead = 1.1;
    const double leadHalf = kHalf * (kTip - kLead) / (kTip - kShoulder);
    std::vector<Node> bodyNodes{{{-kHalf, kFoot + 0.06}, false},
                                {{-kHalf + 0.06, kFoot}, false},
                                {{kHalf - 0.06, kFoot}, false},
                                {{kHalf, kFoot + 0.06}, false}};
    for (const Node& n : motif::Scallops({kHalf, kShoulder}, {-kHalf, kShoulder}, 3, 0.07))
        bodyNodes.push_back(n);
    const Outline body = Outline::Closed(bodyNodes);
    const Outline wood = Outline::Polygon({{-kHalf, kShoulder}, {kHalf, kShoulder}, {0, kTip}});
    const Outline lead = Outline::Polygon({{-leadHalf, kLead}, {leadHalf, kLead}, {0, kTip}});
    const Outline band = Outline::Polygon({{-kHalf, -1.02}, {kHalf, -1.02}, {kHalf, -1.12}, {-kHalf, -1.12}});
    const Colour woodColour{242, 212, 155, 1};
    if (part == "drawable") {
        d.Add(ui::Flat(body, colour));
        d.Add(ui::Flat(lead, colour));
        return;
    }
    d.Add(Inked(wood, woodColour));
    if (part == "whole") {
        d.Add(Inked(lead, colour, false));
        d.Add(Inked(body, colour, false));
    }
    // Facets: light on the left, shade on the right, drawn over the colour so that a tint keeps them.
    d.Add(ui::Flat(Outline::Polygon({{-kHalf + 0.03, kFoot + 0.08},
                                     {-kHalf * 0.35, kFoot + 0.08},
                                     {-kHalf * 0.35, kShoulder - 0.06},
                                     {-kHalf + 0.03, kShoulder - 0.06}}),
                   ui::kWhite.WithAlpha(0.35)));
    d.Add(ui::Flat(Outline::Polygon({{kHalf * 0.35, kFoot + 0.04},
                                     {kHalf - 0.02, kFoot + 0.04},
                                     {kHalf - 0.02, kShoulder - 0.02},
                                     {kHalf * 0.35, kShoulder - 0.02}}),
                   style::kShade.WithAlpha(0.25)));
    d.Add(ui::Flat(band, style::kShade.WithAlpha(0.3)));
    if (part == "blank") {
        d.Add(Shape::Line(body, style::kInk, style::kInkWidth));
        d.Add(Shape::Line(lead, style::kInk, style::kInkWidth));
    }
    d.Add(Shape::Line(
        Outline::Open({{{-kHalf * 0.35, kFoot + 0.02}, false}, {{-kHalf * 0.35, kShoulder - 0.04}, false}}),
        style::kInk.WithAlpha(0.35), style::kDetailInkWidth));
    d.Add(Shape::Line(
        Outline::Open({{{kHalf * 0.35, kFoot + 0.02}, false}, {{kHalf * 0.35, kShoulder - 0.04}, false}}),
        style::kInk.WithAlpha(0.35), style::kDetailInkWidth));
    ui::AddGloss(d, {-0.02, kLead + 0.08}, 0.03, 0.08, 0.6);
}

}  // namespace

void AddUiPainters(SpritePainter& p) {
    p.Add("pencil", Pencil);
    p.Add("plate", Plate);
    p.Add("button", Button);
    p.Add("glyph", Glyph);
    p.Add("item", Item);
    p.Add("panel", Panel);
    p.Add("slot", Slot);
    p.Add("ribbon", Ribbon);
    p.Add("barFrame", BarFrame);
    p.Add("barFill", BarFill);
    p.Add("tile", Tile);
}

}  // namespace art
