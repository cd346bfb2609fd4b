// Elements of the map's art: a character's portrait (its figure and chosen items, cut to a disc)
// and the play buttons that carry it.
#include <fmt/format.h>

#include <algorithm>

#include "BodyPainter.h"
#include "Glyphs.h"
#include "ItemPicture.h"
#include "Polygon.h"
#include "SpritePainter.h"
#include "UiShapes.h"

namespace art {

namespace {

using ui::Darker;
using ui::Inked;
using ui::kFaceLift;
using ui::Lighter;

// Every shape cut to the convex `window`: filled shapes become their part inside it, lines the
// pieces of them inside it.
Drawing ClippedTo(const Drawing& drawing, const polygon::Points& window) {
    Drawing out;
    for (const Shape& s : drawing.shapes()) {
        if (s.fill && s.outline.closed()) {
            const auto inside = polygon::ClipToConvex(s.outline.Flattened(), window);
            if (inside.empty()) continue;
            Shape cut = s;
            cut.outline = Outline::Polygon(inside);
            out.Add(std::move(cut));
            continue;
        }
        auto line = s.outline.Flattened();
        if (s.outline.closed() && !line.empty()) line.push_back(line.front());
        for (const auto& part : polygon::ClipLineToConvex(line, window)) {
            Shape cut = s;
            std::vector<Node> nodes;
            for (Vec2 p : part)
                nodes.push_back({p, false});
            cut.outline = Outline::Open(nodes);
            out.Add(std::move(cut));
        }
    }
    return out;
}

// The same drawing in other colours; the ink stays.
Drawing Recoloured(const Drawing& drawing, const std::function<Colour(Colour)>& change) {
    Drawing out;
    for (Shape s : drawing.shapes()) {
        if (s.fill) {
            s.fill->colour = change(s.fill->colour);
            if (s.fill->gradient) {
                for (GradientStop& stop : s.fill->gradient->stops)
                    stop.colour = change(stop.colour).WithAlpha(stop.colour.a);
            }
        }
        s.pattern.colour = change(s.pattern.colour).WithAlpha(s.pattern.colour.a);
        s.pattern.accent = change(s.pattern.accent);
        if (s.stroke &&
            !(s.stroke->r == style::kInk.r && s.stroke->g == style::kInk.g && s.stroke->b == style::kInk.b))
            s.stroke = change(*s.stroke).WithAlpha(s.stroke->a);
        out.Add(std::move(s));
    }
    return out;
}

// Greyed, for something not yet open to the player.
Colour Faded(Colour c) {
    const int grey = static_cast<int>(0.3 * c.r + 0.55 * c.g + 0.15 * c.b);
    return c.Mix({grey, grey, grey + 8, c.a}, 0.75).Mix({255, 255, 255, 1}, 0.2).WithAlpha(c.a);
}

polygon::Points Disc(Vec2 centre, double radius) {
    polygon::Points points;
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i)
        points.push_back(centre + FromAngle(360.0 * i / kSteps, radius));
    return points;
}

// A character's head and shoulders in its chosen items, on a light disc with an ink ring.
Drawing Portrait(const SpriteContext& context, const std::string& name, const std::vector<std::string>& items,
                 Vec2 at, double radius, Colour backdrop, double zoom = 1) {
    const CharacterData* character = nullptr;
    for (const CharacterData& c : context.data.characters) {
        if (c.name == name) character = &c;
    }
    if (!character) throw DataError(fmt::format("no character \"{}\"", name));
    const Body body(character->shape);
    struct Layer {
        int order;
        Drawing drawing;
    };
    std::vector<Layer> layers{{context.data.bodyOrder, BodyPainter::Paint(body, character->look)}};
    for (const std::string& itemName : items) {
        const auto [owner, item] = context.data.FindItem(itemName);
        if (!item || owner != character)
            throw DataError(fmt::format("{} has no item \"{}\"", name, itemName));
        const KindData& kind = *context.data.FindKind(item->kind);
        ItemArt worn = WornItem(context.data, itemName);
        layers.push_back({kind.order, std::move(worn.front)});
        if (!worn.back.empty()) layers.push_back({kind.backOrder.value_or(kind.order), std::move(worn.back)});
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    Drawing figure;
    for (const Layer& l : layers)
        figure.Append(l.drawing);
    // At zoom 1 the face fills most of the disc; less shows more of the hair round it.
    const double scale = radius * 0.6 * zoom / character->shape.headRadiusY;
    const Vec2 head = body.HeadCentre();
    const Drawing placed = figure.Transformed(scale, at + Vec2{0, -radius * 0.12} - head * scale);
    Drawing d;
    d.Add(Inked(Outline::Circle(at, radius), backdrop, false));
    d.Append(ClippedTo(placed, Disc(at, radius - style::kInkWidth / 2)));
    d.Add(Shape::Line(Outline::Circle(at, radius), style::kInk, style::kInkWidth));
    return d;
}

void PortraitElement(Drawing& d, const Element& e, const SpriteContext& context) {
    d.Append(Portrait(context, e.Text("character"),
                      e.Has("items") ? e.Texts("items") : std::vector<std::string>{}, e.At("at", {}),
                      e.Number("radius"), e.Paint("backdrop", {226, 246, 255, 1}), e.Number("zoom", 1)));
}

// A character's play button on the map: the character's face on a raised square of its colour with
// a play mark; pressed, the face sits down on its lip; locked, it is greyed, with a padlock and a
// plate for the line that names the level needed.
void PlayButton(Drawing& d, const Element& e, const SpriteContext& context) {
    const std::string state = e.Text("state");
    if (state != "normal" && state != "pressed" && state != "locked")
        throw DataError(fmt::format("unknown state \"{}\" (normal, pressed or locked)", state));
    const bool locked = state == "locked";
    const bool pressed = state == "pressed";
    Colour colour = e.Paint("colour");
    if (locked) colour = Faded(colour);
    if (pressed) colour = Darker(colour, 0.12);
    const Box& f = e.frame();
    const double w = f.Width() - 0.08;
    const double h = f.Height() - 0.08 - 2 * kFaceLift;
    const double lift = pressed ? -kFaceLift * 0.6 : kFaceLift;
    d.Add(Inked(ui::RoundedBox({0, -kFaceLift}, w, h, 0.42), Darker(colour, 0.3), false));
    d.Add(Inked(ui::RoundedBox({0, lift}, w, h, 0.42), colour));
    ui::AddGloss(d, {0, lift + h * 0.38}, w * 0.34, h * 0.07, 0.4);
    Drawing face = Portrait(context, e.Text("character"), e.Texts("items"), {0, lift + 0.14}, 0.66,
                            Lighter(e.Paint("colour"), 0.7));
    if (locked) face = Recoloured(face, Faded);
    d.Append(face);
    if (locked) {
        Glyphs::Add(d, "padlock", {{0.5, lift + 0.42}, 0.8}, ui::kWhite, colour);
        d.Add(Inked(ui::RoundedBox({0, lift - 0.62}, 1.76, 0.48, 0.24), {255, 248, 236, 1}, false,
                    style::kDetailInkWidth));
    } else {
        const Vec2 badge{0.6, lift - 0.56};
        d.Add(Inked(Outline::Circle(badge, 0.3), ui::kWhite));
        Glyphs::Add(d, "play", {badge + Vec2{0.03, 0}, 0.44}, e.Paint("colour"), colour);
    }
}

}  // namespace

void AddMapPainters(SpritePainter& p) {
    p.Add("portrait", PortraitElement);
    p.Add("playButton", PlayButton);
}

}  // namespace art
