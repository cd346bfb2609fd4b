/*
 * Draws one character's body and clothes, finds a shared canvas for each kind that has drawn
 * items, and gives the result out as SVG text and as JSON. The constructor does the drawing and
 * measuring: figure first, then items, then the canvases that enclose them. AddFiles and Table
 * only read that stored state, so either may be called first. Both take names from the same
 * helpers and sizes and pivots from the same frames; a file suffix or a pivot changed in one must
 * be changed in the other, or the table no longer matches the images.
 */
#include "Wardrobe.h"

#include <fmt/format.h>

#include <cmath>

#include "CutLibrary.h"
#include "Style.h"
#include "SvgWriter.h"

namespace art {

namespace {

// In drawing units, like the step below. The margin is added before snapping, so a content edge at
// -0.53 moves to -0.57 and then out to -0.6.
constexpr double kCanvasMargin = 0.04;
constexpr double kCanvasStep = 0.1;

// A drop beside the figure never counts: drop areas reach at most this far past its outline.
constexpr double kBesideMargin = 0.2;

// Where each kind's slot sits on the figure, and the part of the body that kind is worn on.
struct Anchor {
    // Matched against the anchor name in a kind's data. The two functions take the body, so one
    // table serves characters of different shapes.
    const char* name;
    Vec2 (*position)(const Body&);
    Box (*bodyPart)(const Body&);
};

// The first entry doubles as the fallback of AnchorNamed, so the order of this table matters.
const Anchor kAnchors[] = {
    {"head", [](const Body& b) { return b.HeadCentre(); },
     [](const Body& b) {
         const BodyShape& s = b.shape();
         return Box::FromCorners({-s.headRadiusX - 0.15, s.headY - s.headRadiusY - 0.1},
                                 {s.headRadiusX + 0.15, s.headY + s.headRadiusY + 0.3});
     }},
    {"neck",
     [](const Body& b) {
         return Vec2{0, b.shape().shoulderY};
     },
     [](const Body& b) {
         const BodyShape& s = b.shape();
         return Box::FromCorners({-s.shoulderHalfWidth, s.shoulderY - 0.6},
                                 {s.shoulderHalfWidth, b.ChinY() + 0.15});
     }},
    {"chest",
     [](const Body& b) {
         return Vec2{0, (b.shape().shoulderY + b.shape().hipY) / 2};
     },
     [](const Body& b) {
         const BodyShape& s = b.shape();
         return Box::FromCorners({-s.shoulderHalfWidth - 0.3, s.crotchY},
                                 {s.shoulderHalfWidth + 0.3, s.shoulderY});
     }},
    {"hips",
     [](const Body& b) {
         return Vec2{0, b.shape().hipY};
     },
     [](const Body& b) {
         // The slot sits on the hip line, but the area runs from the ankles to the waist, so a
         // drop on the legs counts too.
         const BodyShape& s = b.shape();
         return Box::FromCorners({-s.hipHalfWidth - 0.2, s.ankleY}, {s.hipHalfWidth + 0.2, s.waistY});
     }},
    {"feet",
     [](const Body&) {
         return Vec2{0, 0};
     },
     [](const Body& b) {
         const BodyShape& s = b.shape();
         return Box::FromCorners({-s.ankleX - s.footLength, 0}, {s.ankleX + s.footLength, s.kneeY * 0.7});
     }},
};

// The area that takes a dropped item of a kind: the body part the kind is worn on, together with
// everything its items cover in front of the figure when worn (a long dress down to the knees, a
// tall hat above the head), kept within the figure's reach.
Box DropArea(const Box& bodyPart, const Box& wornFronts, const Box& figure) {
    // Only the sides are limited, not the height, so a tall hat keeps its full area. With the
    // figure's right edge at 1.0 and a worn item reaching 1.5, the area ends at 1.2.
    Box area = bodyPart;
    area.Add(wornFronts);
    area.left = std::max(area.left, figure.left - kBesideMargin);
    area.right = std::min(area.right, figure.right + kBesideMargin);
    return area;
}

// Returns a reference into the static table, valid for the whole run. A name that is not in the
// table gets the head anchor.
const Anchor& AnchorNamed(const std::string& name) {
    for (const Anchor& a : kAnchors) {
        if (name == a.name) return a;
    }
    return kAnchors[0];
}

// Rounded to `places` decimals; dividing by a power of ten gives the double that prints shortest.
double Round(double v, int places = 3) {
    const double scale = std::pow(10.0, places);
    const double r = std::round(v * scale) / scale;
    // Turns negative zero into plain zero: -0.0004 rounds to -0.0, which would otherwise be
    // printed with its sign.
    return r == 0 ? 0.0 : r;
}

// Gives the two-number array [x, y].
nlohmann::ordered_json Point(Vec2 p, int places = 3) {
    return {Round(p.x, places), Round(p.y, places)};
}

std::string Svg(const Drawing& d, const Box& frame) {
    SvgWriter writer(frame, style::kPixelsPerUnit);
    writer.Add(d);
    return writer.Document();
}

Box CanvasFor(const Box& content) {
    return content.Grown(kCanvasMargin).Snapped(kCanvasStep);
}

// Cuts at the last dot and adds the art folder: "Clothes/A/hat/Cap_Img.svg" becomes
// "Art/Clothes/A/hat/Cap_Img".
std::string Resource(const std::string& file) {
    // Resource paths are below assets/Resources and carry no extension.
    return "Art/" + file.substr(0, file.rfind('.'));
}

}  // namespace

// Ends in a slash, so callers append the item's name directly.
std::string Wardrobe::ItemFolder(const CharacterData& c, const std::string& kind) {
    return fmt::format("Clothes/{}/{}/", c.name, kind);
}

std::string Wardrobe::BodyFile(const CharacterData& c) {
    return fmt::format("Characters/{0}/{0}_Body.svg", c.name);
}

// Keeps references to both arguments, and the drawn items point into the character's item list, so
// the data must outlive this object and that list must not be changed.
Wardrobe::Wardrobe(const ArtData& data, const CharacterData& character)
    : data_(data), character_(character), body_(character.shape) {
    figure_ = BodyPainter::Paint(body_, character.look);
    figureFrame_ = CanvasFor(figure_.Bounds());
    for (const ItemData& item : character.items) {
        // The result is dereferenced at once, so the item's kind and cut must be known to the
        // library before a Wardrobe is built.
        const Cut& cut = *CutLibrary::Standard().Find(item.kind, item.cut);
        const Look look(item.main, item.second, item.detail, item.pattern, item.variant, false);
        // The same cut runs twice on the same body, once in the item's own look and once in the
        // editable one.
        items_.push_back({&item, cut(body_, look), cut(body_, look.Editable())});
    }
    const Box figureBounds = figure_.Bounds();
    reach_ = figureBounds;
    for (const std::string& kind : character.kinds) {
        // Content spans both looks, front and back, because all of those images share one canvas.
        // Fronts holds only the normal look's front, since a part hanging behind the figure should
        // not widen the drop area.
        Box content;
        Box fronts;
        for (const DrawnItem& item : items_) {
            if (item.info->kind != kind) continue;
            for (const ItemArt* art : {&item.img, &item.editable}) {
                content.Add(art->front.Bounds());
                content.Add(art->back.Bounds());
            }
            fronts.Add(item.img.front.Bounds());
        }
        // A kind without drawn items gets no canvas, and Table leaves its slot out.
        if (content.Empty()) continue;
        reach_.Add(content);
        const Anchor& anchor = AnchorNamed(data.FindKind(kind)->anchor);
        canvases_[kind] = {CanvasFor(content), anchor.position(body_),
                           DropArea(anchor.bodyPart(body_), fronts, figureBounds)};
    }
}

Drawing Wardrobe::Icon(const ItemArt& art) {
    // The back goes in first so that the front is painted over it.
    Drawing whole = art.back;
    whole.Append(art.front);
    const Box bounds = whole.Bounds();
    const double room = style::kIconSize - 2 * style::kIconMargin;
    // The smaller factor keeps the shape and fits both sides: with room 2 and an item 1 wide and 4
    // high, the factors are 2 and 0.5, and 0.5 is used. Shifting by minus the scaled centre then
    // puts the middle on the origin, where AddFiles centres the icon frame.
    const double scale = std::min(room / bounds.Width(), room / bounds.Height());
    return whole.Transformed(scale, bounds.Centre() * -scale);
}

// The engine reads a sprite's pivot from a settings file beside the image; icons and backgrounds
// keep the default, the centre.
std::string SpriteSettings(Vec2 pivot) {
    // The scale is cast so that it is written as a whole number. The pivot gets four decimals, as
    // in the table, so both state the same value.
    const nlohmann::ordered_json settings{{"pixelsPerUnit", static_cast<int>(style::kPixelsPerUnit)},
                                          {"pivot", Point(pivot, 4)}};
    return settings.dump() + "\n";
}

std::string SettingsFile(const std::string& svgFile) {
    // Replaces the last four characters, so the name must end in ".svg": "Cap_Img.svg" becomes
    // "Cap_Img.sprite.json".
    return svgFile.substr(0, svgFile.size() - 4) + ".sprite.json";
}

// Adds to the caller's map, keyed by relative path; an entry already under the same path is
// replaced.
void Wardrobe::AddFiles(std::map<std::string, std::string>& files) const {
    auto add = [&files](const std::string& file, std::string svg, Vec2 pivot) {
        files[file] = std::move(svg);
        files[SettingsFile(file)] = SpriteSettings(pivot);
    };
    const Box& f = figureFrame_;
    // The body's pivot is the origin, the ground between the feet, as a fraction of the frame. A
    // frame from x = -2 with width 4 gives 0.5; from y = -0.1 with height 8 it gives 0.0125.
    add(BodyFile(character_), Svg(figure_, figureFrame_), {-f.left / f.Width(), -f.bottom / f.Height()});
    const double half = style::kIconSize / 2;
    const Box iconFrame = Box::FromCorners({-half, -half}, {half, half});
    for (const DrawnItem& item : items_) {
        // Throws if the kind has no canvas, so an item's kind must be among the character's kinds.
        const SlotCanvas& canvas = canvases_.at(item.info->kind);
        const Vec2 pivot = PivotOf(canvas);
        const std::string stem = ItemFolder(character_, item.info->kind) + item.info->name;
        add(stem + "_Img.svg", Svg(item.img.front, canvas.frame), pivot);
        add(stem + "_ImgEditable.svg", Svg(item.editable.front, canvas.frame), pivot);
        // The normal look alone decides whether both back images are written. ItemEntry makes the
        // same test, so the table names exactly the backs that exist.
        if (!item.img.back.empty()) {
            add(stem + "_Img_Back.svg", Svg(item.img.back, canvas.frame), pivot);
            add(stem + "_ImgEditable_Back.svg", Svg(item.editable.back, canvas.frame), pivot);
        }
        // Stored directly rather than through add, because an icon needs no settings file.
        files[stem + "_Icon.svg"] = Svg(Icon(item.img), iconFrame);
    }
}

Vec2 Wardrobe::PivotOf(const SlotCanvas& canvas) {
    const Box& f = canvas.frame;
    // Not limited to 0..1: a slot at y = 3.5 on a frame from 4 to 6 gives -0.25, a pivot below the
    // image.
    return {(canvas.position.x - f.left) / f.Width(), (canvas.position.y - f.bottom) / f.Height()};
}

nlohmann::ordered_json Wardrobe::SpriteEntry(const std::string& object, const std::string& file, int order,
                                             const SlotCanvas& canvas) const {
    const Box& f = canvas.frame;
    const Vec2 pivot = PivotOf(canvas);
    // The local position stays zero because the pivot already carries the offset between canvas
    // and slot.
    return {
        {"object", object},
        {"sprite", Resource(file)},
        {"size",
         {std::lround(f.Width() * style::kPixelsPerUnit), std::lround(f.Height() * style::kPixelsPerUnit)}},
        {"pivot", Point(pivot, 4)},
        {"localPosition", {0, 0}},
        {"sortingOrder", order}};
}

nlohmann::ordered_json Wardrobe::ItemEntry(const DrawnItem& item) const {
    const ItemData& info = *item.info;
    const KindData& kind = *data_.FindKind(info.kind);
    const SlotCanvas& canvas = canvases_.at(info.kind);
    const std::string stem = ItemFolder(character_, info.kind) + info.name;
    nlohmann::ordered_json looks;
    // Each string serves as object name, file suffix and key in the looks record, so it must match
    // the suffixes used in AddFiles.
    for (const char* look : {"Img", "ImgEditable"}) {
        nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
        sprites.push_back(SpriteEntry(look, stem + "_" + look + ".svg", 0, canvas));
        if (!item.img.back.empty()) {
            // The order is relative to the slot: a kind at order 40 with back order 5 gives -35. A
            // kind whose items have a back must therefore have a back order.
            auto back =
                SpriteEntry("Back", stem + "_" + look + "_Back.svg", *kind.backOrder - kind.order, canvas);
            back["parent"] = look;
            sprites.push_back(back);
        }
        looks[look] = sprites;
    }
    return {{"name", info.name},
            {"kind", info.kind},
            {"decType", kind.decType},
            {"price", info.price},
            {"free", info.price == 0},
            {"icon",
             {{"object", "Icon"},
              {"sprite", Resource(stem + "_Icon.svg")},
              {"size",
               {std::lround(style::kIconSize * style::kPixelsPerUnit),
                std::lround(style::kIconSize * style::kPixelsPerUnit)}},
              {"pivot", {0.5, 0.5}},
              {"localPosition", {0, 0}},
              {"sortingOrder", 0}}},
            {"looks", looks}};
}

nlohmann::ordered_json Wardrobe::Table() const {
    // Starts as an empty object so that a character without slots yields {} and not null; the
    // items array below does the same with [].
    nlohmann::ordered_json slots = nlohmann::ordered_json::object();
    for (const std::string& kind : character_.kinds) {
        if (!canvases_.contains(kind)) continue;
        const SlotCanvas& c = canvases_.at(kind);
        const KindData& k = *data_.FindKind(kind);
        nlohmann::ordered_json slot{
            {"decType", k.decType}, {"position", Point(c.position)}, {"orderInLayer", k.order}};
        if (k.backOrder) slot["backOrder"] = *k.backOrder;
        // The offset runs from the slot to the middle of the drop area: an area from y = 0 to 4
        // with the slot at 3 gives -1.
        slot["collider"] = {{"offset", Point(c.collider.Centre() - c.position)},
                            {"size", Point({c.collider.Width(), c.collider.Height()})}};
        slot["spriteSize"] = {std::lround(c.frame.Width() * style::kPixelsPerUnit),
                              std::lround(c.frame.Height() * style::kPixelsPerUnit)};
        slots[kind] = slot;
    }
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const DrawnItem& item : items_)
        items.push_back(ItemEntry(item));
    const Box& f = figureFrame_;
    const Box bounds = figure_.Bounds();
    const Box reach = reach_.Snapped(0.01);  // outwards, so that it never falls short
    // The height is the top of the bare figure above the ground, without items, whereas reach
    // includes them and is listed as left, bottom, right, top.
    return {
        {"name", character_.name},
        {"displayName", character_.displayName},
        {"scene", character_.scene},
        {"templateFolder", "Clothes/" + character_.name},
        {"height", Round(bounds.top, 2)},
        {"reach", {Round(reach.left, 2), Round(reach.bottom, 2), Round(reach.right, 2), Round(reach.top, 2)}},
        {"body",
         {{"object", "Body"},
          {"sprite", Resource(BodyFile(character_))},
          {"size",
           {std::lround(f.Width() * style::kPixelsPerUnit), std::lround(f.Height() * style::kPixelsPerUnit)}},
          {"pivot", Point({-f.left / f.Width(), -f.bottom / f.Height()}, 4)},
          {"sortingOrder", data_.bodyOrder}}},
        {"kinds", character_.kinds},
        {"slots", slots},
        {"items", items}};
}

}  // namespace art
