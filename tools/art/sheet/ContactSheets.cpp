/*
 * Builds each contact sheet as an in-memory surface and, through WriteAll, saves the set as PNG
 * files. A sheet method works out its canvas from the number of cells, paints the cell grounds,
 * then sets up a Stage for each picture, with an origin in pixels and a scale in pixels per world
 * unit. World y points up and surface y points down, so conversions flip the sign. Failures do not
 * stop the work: they gather in problems_, which the sheet methods share and which WriteAll
 * returns at the end.
 */
#include "ContactSheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ArtGenerator.h"
#include "Label.h"
#include "SpriteSheet.h"
#include "Stage.h"

namespace art::sheet {

namespace {

constexpr SDL_Color kSampleTint{120, 200, 255, 255};

// The world box a sprite covers when its pivot sits at `at`.
Box SpriteBox(const SpriteRef& s, Vec2 at, double unitsPerPixel = 0.01) {
    // Converts pixels to world units, then splits the size round the pivot. A sprite 200 pixels
    // wide with pivot x 0.5, placed at x = 0, is 2 units wide and covers -1 to 1.
    const double w = s.width * unitsPerPixel;
    const double h = s.height * unitsPerPixel;
    return Box::FromCorners(at - Vec2{s.pivot.x * w, s.pivot.y * h},
                            at + Vec2{(1 - s.pivot.x) * w, (1 - s.pivot.y) * h});
}

}  // namespace

// The data is kept by reference, so it must outlive this object; the table and the path are taken
// over.
ContactSheets::ContactSheets(const ArtData& data, WardrobeTable table, std::filesystem::path resources)
    : data_(data), table_(std::move(table)), resources_(std::move(resources)) {}

// Table and data are matched by name. The result points into data_, and is null for a character
// that only the table knows, so callers must check it.
const CharacterData* ContactSheets::DataOf(const CharacterRef& character) const {
    for (const CharacterData& c : data_.characters) {
        if (c.name == character.name) return &c;
    }
    return nullptr;
}

void ContactSheets::Draw(Stage& stage) {
    // Stage::Draw returns its errors as strings; moving them here keeps them after the stage is
    // gone.
    for (std::string& e : stage.Draw())
        problems_.push_back(std::move(e));
}

SurfacePtr ContactSheets::Outfits(const CharacterRef& character) {
    const CharacterData* info = DataOf(character);
    // The list starts with one empty outfit, which gives the bare figure. It also makes index i
    // the outfit's number in the caption, counted from 1. A character without data still gets the
    // bare cell.
    std::vector<std::vector<std::string>> outfits{{}};
    if (info) outfits.insert(outfits.end(), info->outfits.begin(), info->outfits.end());
    constexpr double kScale = 60;
    constexpr int kCellW = 300;
    constexpr int kCellH = 500;
    constexpr int kTop = 50;
    // Cells stand side by side with 10 pixels spare at either end: three outfits and the bare
    // figure make 4 * 300 + 20 = 1220 pixels.
    const int width = static_cast<int>(outfits.size()) * kCellW + 20;
    SurfacePtr sheet = NewCanvas(width, kCellH + kTop + 40, kPaper);
    const Label title(22);
    const Label caption(14);
    title.Write(sheet.get(),
                fmt::format("{} ({}): bare, then {} outfits", character.displayName, character.name,
                            outfits.size() - 1),
                16, 12, kText);
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        const int x = 10 + static_cast<int>(i) * kCellW;
        FillRect(sheet.get(), x + 4, kTop, kCellW - 8, kCellH, kCellColour);
        // The origin is the ground point between the feet, so it sits at the middle of the cell
        // and 30 pixels above its bottom edge. That leaves 470 pixels, or about 7.8 units at this
        // scale, for the figure.
        Stage stage(sheet.get(), {x + kCellW / 2.0, kTop + kCellH - 30.0}, kScale, resources_);
        std::vector<const ItemRef*> items;
        for (const std::string& name : outfits[i]) {
            if (const ItemRef* item = character.FindItem(name)) {
                items.push_back(item);
            } else {
                // A wrong item name costs only that item: it is reported and the rest of the
                // outfit is still drawn.
                problems_.push_back(fmt::format("{}: no item {} for an outfit", character.name, name));
            }
        }
        stage.AddCharacter(character, items, {0, 0});
        Draw(stage);
        caption.Write(sheet.get(), i == 0 ? "bare" : fmt::format("outfit {}", i), x + 12, kTop + kCellH + 8,
                      kText);
    }
    return sheet;
}

namespace {

constexpr int kItemCell = 124;

}  // namespace

// One item's block on the items sheet: its worn look, tintable look, tinted look and icon.
void ContactSheets::ItemBlock(SDL_Surface* sheet, const ItemRef& item, int x, int y) {
    // Every item of a kind shares its canvas, so one scale fits the whole row.
    const Box canvas = SpriteBox(item.img.front(), {0, 0});
    // The longer side is fitted to 114 pixels, which leaves 5 pixels free at each end. A canvas of
    // 2 x 3 units gives 114 / 3 = 38 pixels per unit and is drawn 76 x 114. The canvas is measured
    // on the first sprite of img, so img must not be empty.
    const double scale = (kItemCell - 10) / std::max(canvas.Width(), canvas.Height());
    // The second and third looks use the same sprites and differ in tint alone, which shows what
    // tinting does to them.
    const struct {
        const std::vector<SpriteRef>* sprites;
        SDL_Color tint;
    } looks[] = {{&item.img, {255, 255, 255, 255}},
                 {&item.imgEditable, {255, 255, 255, 255}},
                 {&item.imgEditable, kSampleTint}};
    for (int cell = 0; cell < 3; ++cell) {
        const int cx = x + cell * kItemCell;
        FillRect(sheet, cx + 2, y, kItemCell - 4, kItemCell, kCellColour);
        const Vec2 centre = canvas.Centre();
        // Sprites are added with their pivot at the origin, so the origin is shifted to bring the
        // canvas centre to the cell centre. With a centre of (0.5, 1) and scale 38 it moves 19
        // pixels left and 38 pixels down; y is added because pixels run downwards.
        Stage stage(sheet, {cx + kItemCell / 2.0 - centre.x * scale, y + kItemCell / 2.0 + centre.y * scale},
                    scale, resources_);
        for (const SpriteRef& s : *looks[cell].sprites)
            stage.Add(s, {0, 0}, s.sortingOrder, 1, looks[cell].tint);
        Draw(stage);
    }
    const int ix = x + 3 * kItemCell;
    FillRect(sheet, ix + 2, y, kItemCell - 4, kItemCell, {255, 250, 230, 255});
    // The icon is fitted by width alone, at 100 sprite pixels per unit. A 256 pixel icon is 2.56
    // units wide, so the scale is 114 / 2.56, about 44.5.
    Stage icon(sheet, {ix + kItemCell / 2.0, y + kItemCell / 2.0},
               (kItemCell - 10) / (item.icon.width / 100.0), resources_);
    icon.Add(item.icon, {0, 0}, 0);
    Draw(icon);
}

SurfacePtr ContactSheets::Items(const CharacterRef& character) {
    constexpr int kGap = 18;
    constexpr int kLeft = 110;
    constexpr int kRowH = kItemCell + 42;
    constexpr int kTop = 50;
    constexpr int kBlockW = 4 * kItemCell + kGap;
    // The kind with the most items sets the sheet's width, since each kind fills one row. Five
    // items need 110 + 5 * 514 + 10 = 2690 pixels. Items whose kind is not in character.kinds are
    // neither counted nor drawn.
    std::size_t mostItems = 0;
    for (const std::string& kind : character.kinds) {
        mostItems = std::max(mostItems, static_cast<std::size_t>(
                                            std::count_if(character.items.begin(), character.items.end(),
                                                          [&](const ItemRef& i) { return i.kind == kind; })));
    }
    SurfacePtr sheet = NewCanvas(kLeft + static_cast<int>(mostItems) * kBlockW + 10,
                                 kTop + static_cast<int>(character.kinds.size()) * kRowH + 10, kPaper);
    const Label title(22);
    const Label caption(12);
    title.Write(sheet.get(),
                fmt::format("{} ({}): each item as worn (Img), tintable (ImgEditable), tinted, and its icon",
                            character.displayName, character.name),
                16, 12, kText);
    for (std::size_t row = 0; row < character.kinds.size(); ++row) {
        const std::string& kind = character.kinds[row];
        const int y = kTop + static_cast<int>(row) * kRowH;
        caption.Write(sheet.get(), kind, 12, y + kItemCell / 2 - 8, kText);
        int column = 0;
        for (const ItemRef& item : character.items) {
            if (item.kind != kind) continue;
            // The column advances only for items of this row's kind, so the blocks stand without
            // gaps wherever the items are in the list.
            const int x = kLeft + column++ * kBlockW;
            ItemBlock(sheet.get(), item, x, y);
            caption.Write(sheet.get(), fmt::format("{}  ({} coins)", item.name, item.price), x + 4,
                          y + kItemCell + 6, kText);
        }
    }
    return sheet;
}

SurfacePtr ContactSheets::Slots() {
    constexpr double kScale = 70;
    constexpr int kCellW = 520;
    constexpr int kCellH = 640;
    constexpr int kTop = 50;
    SurfacePtr sheet =
        NewCanvas(static_cast<int>(table_.characters.size()) * kCellW + 20, kCellH + kTop + 20, kPaper);
    const Label title(22);
    const Label caption(13);
    title.Write(sheet.get(),
                "Slots: position (cross), drop area (box) and the shared sprite canvas (thin) of each kind",
                16, 12, kText);
    // Ten colours, used in turn by the modulo below; an eleventh kind would share the first one's
    // colour.
    const SDL_Color colours[] = {{255, 90, 95, 255},  {255, 159, 28, 255}, {46, 196, 182, 255},
                                 {58, 134, 255, 255}, {155, 93, 229, 255}, {255, 112, 166, 255},
                                 {123, 180, 60, 255}, {141, 90, 59, 255},  {74, 78, 105, 255},
                                 {200, 160, 0, 255}};
    for (std::size_t i = 0; i < table_.characters.size(); ++i) {
        const CharacterRef& c = table_.characters[i];
        const int x = 10 + static_cast<int>(i) * kCellW;
        FillRect(sheet.get(), x + 4, kTop, kCellW - 8, kCellH, kCellColour);
        const Vec2 origin{x + kCellW / 2.0, kTop + kCellH - 40.0};
        Stage stage(sheet.get(), origin, kScale, resources_);
        stage.AddCharacter(c, {}, {0, 0});
        // The figure must be drawn before the frames and crosses, which are painted straight onto
        // the sheet and would otherwise be covered by it.
        Draw(stage);
        // Does by hand what the stage does for sprites, so the outlines line up with the figure.
        // In the first cell the origin is (270, 650), and the world point (1, 2) lands at (340,
        // 510).
        const auto toPixel = [&](Vec2 p) { return Vec2{origin.x + p.x * kScale, origin.y - p.y * kScale}; };
        int k = 0;
        for (const std::string& kind : c.kinds) {
            const auto slot = c.slots.find(kind);
            // A kind without a slot uses up neither a colour nor a caption row, because k grows
            // only at the end of the loop.
            if (slot == c.slots.end()) continue;
            const SDL_Color colour = colours[k % 10];
            const SlotRef& s = slot->second;
            const Vec2 centre = toPixel(s.position + s.colliderOffset);
            const int w = static_cast<int>(s.colliderSize.x * kScale);
            const int h = static_cast<int>(s.colliderSize.y * kScale);
            // Each box is drawn k pixels further in on every side, so that equal or nearly equal
            // drop areas stay visible side by side. For k = 3 the corner moves 3 pixels in and the
            // size shrinks by 6.
            FrameRect(sheet.get(), static_cast<int>(centre.x - w / 2.0) + k,
                      static_cast<int>(centre.y - h / 2.0) + k, w - 2 * k, h - 2 * k, colour, 2);
            const Vec2 p = toPixel(s.position);
            FillRect(sheet.get(), static_cast<int>(p.x) - 9, static_cast<int>(p.y) - 1, 18, 3, colour);
            FillRect(sheet.get(), static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 9, 3, 18, colour);
            // The canvas is shared by the kind, so its first item is enough and the loop stops
            // there.
            for (const ItemRef& item : c.items) {
                if (item.kind != kind) continue;
                const Box canvas = SpriteBox(item.img.front(), s.position);
                const Vec2 tl = toPixel({canvas.left, canvas.top});
                FrameRect(sheet.get(), static_cast<int>(tl.x), static_cast<int>(tl.y),
                          static_cast<int>(canvas.Width() * kScale),
                          static_cast<int>(canvas.Height() * kScale), colour, 1);
                break;
            }
            caption.Write(sheet.get(), kind, x + 12, kTop + 10 + 18 * k, colour);
            ++k;
        }
        caption.Write(sheet.get(), fmt::format("{} ({})", c.displayName, c.name), x + kCellW - 170, kTop + 10,
                      kText);
    }
    return sheet;
}

SurfacePtr ContactSheets::Backgrounds() {
    constexpr double kScale = 20;
    constexpr int kColumns = 2;
    constexpr int kTop = 50;
    // Each cell allows for a background of 28 x 14 units, 560 x 280 pixels, plus a gap and the
    // caption. A larger background would run into its neighbours.
    const int cellW = static_cast<int>(28 * kScale) + 20;
    const int cellH = static_cast<int>(14 * kScale) + 40;
    // Rounds up, so that an odd last background still gets a row: five need (5 + 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(data_.backgrounds.size()) + kColumns - 1) / kColumns;
    SurfacePtr sheet = NewCanvas(kColumns * cellW + 20, kTop + rows * cellH + 10, kPaper);
    const Label title(22);
    const Label caption(13);
    title.Write(sheet.get(),
                "Backgrounds: the 16:9 view at the centre (white) and where its centre may drift (red)", 16,
                12, kText);
    for (std::size_t i = 0; i < data_.backgrounds.size(); ++i) {
        const BackgroundData& bg = data_.backgrounds[i];
        const int x = 20 + static_cast<int>(i % kColumns) * cellW;
        const int y = kTop + static_cast<int>(i / kColumns) * cellH;
        // The world origin is the centre of the background, which matches the sprite's pivot of
        // (0.5, 0.5) below.
        const Vec2 origin{x + bg.width * kScale / 2, y + bg.height * kScale / 2};
        Stage stage(sheet.get(), origin, kScale, resources_);
        // A background has no table entry, so its reference is built here; its size in units
        // becomes pixels at 100 per unit.
        const SpriteRef sprite{"",
                               fmt::format("Art/Backgrounds/{}/Background_{}", bg.scene, bg.name),
                               static_cast<int>(bg.width * 100),
                               static_cast<int>(bg.height * 100),
                               {0.5, 0.5},
                               0};
        stage.Add(sprite, {0, 0}, 0);
        // Who stands there: the scene's character, or all three on the map.
        for (std::size_t c = 0; c < table_.characters.size(); ++c) {
            const CharacterRef& ch = table_.characters[c];
            const CharacterData* info = DataOf(ch);
            if (bg.scene == "Map") {
                // The index less one spreads three characters to x = -5, 0 and 5, at little over
                // half size.
                stage.AddCharacter(ch, {}, {(static_cast<double>(c) - 1) * 5.0, -4.2}, 0.55);
            } else if (info && info->scene == bg.scene) {
                stage.AddCharacter(ch, {}, {0, -4.0});
            }
        }
        Draw(stage);
        // The view is 10 units high and 10 * 16 / 9 wide, which makes 355 x 200 pixels here,
        // centred on the origin.
        const int viewW = static_cast<int>(10 * 16.0 / 9.0 * kScale);
        const int viewH = static_cast<int>(10 * kScale);
        FrameRect(sheet.get(), static_cast<int>(origin.x) - viewW / 2, static_cast<int>(origin.y) - viewH / 2,
                  viewW, viewH, {255, 255, 255, 255}, 2);
        caption.Write(sheet.get(), fmt::format("{} / {}", bg.scene, bg.name), x,
                      y + static_cast<int>(bg.height * kScale) + 6, kText);
    }
    return sheet;
}

SurfacePtr ContactSheets::Sprites(const std::string& sheet) {
    // The helper lives for this call only and borrows data_ and table_. Handing it problems_ puts
    // its errors in the same list as the other sheets'.
    return SpriteSheet(data_, table_, resources_).Draw(sheet, problems_);
}

// The list is not cleared first, so it also holds problems from sheets drawn earlier on this
// object.
std::vector<std::string> ContactSheets::WriteAll(const std::filesystem::path& folder) {
    std::error_code ec;
    // An existing folder is accepted, and the error_code form does not throw on a filesystem
    // error.
    std::filesystem::create_directories(folder, ec);
    // Takes the surface over, so each sheet can be released before the next is drawn. A null sheet
    // or a failed save adds a line and the remaining sheets are still made.
    const auto save = [&](SurfacePtr sheet, const std::string& name) {
        std::string error;
        if (!sheet) {
            problems_.push_back("cannot make " + name);
        } else if (!SavePng(sheet.get(), folder / name, error)) {
            problems_.push_back(error);
        }
    };
    for (const CharacterRef& c : table_.characters) {
        save(Outfits(c), fmt::format("outfits_{}.png", c.name));
        save(Items(c), fmt::format("items_{}.png", c.name));
    }
    save(Slots(), "slots.png");
    save(Backgrounds(), "backgrounds.png");
    for (const char* sheet : kSpriteSheets) {
        // A sheet without any sprites in the data is left out altogether, rather than written with
        // nothing but a title.
        const bool any = std::any_of(data_.sprites.begin(), data_.sprites.end(),
                                     [&](const SpriteData& s) { return s.sheet == sheet; });
        if (any) save(Sprites(sheet), std::string(sheet) + ".png");
    }
    return problems_;
}

}  // namespace art::sheet
