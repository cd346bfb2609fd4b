/*
 * Draws the sheet of one sprite data file: a preview of the sprites in use at the top, then each
 * family in rows of cells. Draw first lays the cells out, which gives the canvas height, and
 * paints them in a second pass. The preview comes from a painter method chosen by sheet name,
 * which fills a Scene through Put, PutBackground and PutCharacter; the stage then renders it and
 * the captions go on top. A name that the data lacks becomes a line in the caller's problem list,
 * and drawing goes on.
 */
#include "SpriteSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Label.h"

namespace art::sheet {

namespace {

constexpr SDL_Color kDarkCell{74, 44, 64, 255};
constexpr SDL_Color kCanvasLine{214, 206, 214, 255};
constexpr SDL_Color kNoTint{255, 255, 255, 255};
// None of these may be pure white, because Draw takes a white tint to mean an untinted cell.
constexpr SDL_Color kSampleTints[] = {{255, 210, 63, 255}, {255, 112, 166, 255}, {76, 201, 240, 255}};
constexpr int kSheetWidth = 2000;
constexpr int kMargin = 20;
// The preview is the game's screen at 1280 x 720: 72 pixels per world unit.
constexpr int kPreviewWidth = 1280;
// The screen is 10 units high, so at 16:9 it is about 17.78 wide; 1280 / 17.78 gives the 72 pixels
// per unit.
constexpr double kScreenWidth = 10.0 * 16.0 / 9.0;

std::string Title(const std::string& sheet) {
    static const std::map<std::string, std::string> titles{
        {"ui", "Screens: buttons, coins, panels, bars, pencils and the parents' corner"},
        {"effects", "Effects: bonus objects, particles (white, tinted by the game) and the finger hint"},
        {"map", "The map: the home screen, the play buttons and the window icon"},
        {"match3", "Match-3: pieces, board, jelly, effects and buttons"}};
    const auto it = titles.find(sheet);
    // A sheet without an entry is titled with its own name.
    return it == titles.end() ? sheet : it->second;
}

}  // namespace

// Data and table are kept by reference and must outlive this object.
SpriteSheet::SpriteSheet(const ArtData& data, const WardrobeTable& table, std::filesystem::path resources)
    : data_(data), table_(table), resources_(std::move(resources)) {}

// Returns the first sprite of that name. When there is none, it reports the name and returns an
// empty reference, which Put recognises by its empty sprite field.
SpriteRef SpriteSheet::Ref(const std::string& name, std::vector<std::string>& problems) const {
    for (const SpriteData& s : data_.sprites) {
        if (s.name == name) return {"", s.Resource(), s.width, s.height, s.pivot, 0};
    }
    problems.push_back(fmt::format("the preview wants a sprite {} that the data has not", name));
    return {};
}

SurfacePtr SpriteSheet::Draw(const std::string& sheet, std::vector<std::string>& problems) {
    const Label title(22);
    const Label heading(16);
    const Label caption(12);
    // Lay the families out first, so that the sheet's height is known.
    std::vector<std::pair<std::string, int>> headings;
    // The cells keep pointers into data_.sprites, so the painting pass needs no second search.
    std::vector<Cell> cells;
    int y = 50;
    SurfacePtr preview = Preview(sheet, kPreviewWidth, problems);
    // Leaves room for the preview and the line of text beneath it: 50 + 720 + 30 puts the first
    // heading at y = 800.
    if (preview) y += preview->h + 30;
    // The loop has no step of its own: a sprite of another sheet moves i on by one, and a family
    // moves it to the family's end.
    for (std::size_t i = 0; i < data_.sprites.size();) {
        const SpriteData& first = data_.sprites[i];
        if (first.sheet != sheet) {
            ++i;
            continue;
        }
        std::size_t end = i;
        int tallest = 0;
        int widest = 0;
        // A family is a run of neighbouring sprites with the same sheet and family. If the data
        // splits a family up, each run gets its own heading and scale.
        while (end < data_.sprites.size() && data_.sprites[end].sheet == sheet &&
               data_.sprites[end].family == first.family) {
            tallest = std::max(tallest, data_.sprites[end].height);
            widest = std::max(widest, data_.sprites[end].width);
            ++end;
        }
        // One scale for the whole family keeps its sprites' relative sizes true. It is at most 1.5
        // and holds the tallest to 240 pixels and the widest to 640. With a tallest of 480 and a
        // widest of 400 the choices are 1.5, 0.5 and 1.6, so 0.5 is used.
        const double scale = std::min({1.5, 240.0 / tallest, 640.0 / widest});
        headings.push_back({first.family, y});
        y += 26;
        int x = kMargin;
        int rowHeight = 0;
        for (std::size_t k = i; k < end; ++k) {
            const SpriteData& s = data_.sprites[k];
            // A tintable sprite takes four cells: one plain and one for each sample tint.
            std::vector<SDL_Color> tints{kNoTint};
            if (s.tintable) tints.insert(tints.end(), std::begin(kSampleTints), std::end(kSampleTints));
            for (SDL_Color tint : tints) {
                // Adds 8 pixels of padding on each side and 34 below for two caption lines; the
                // minimum of 150 gives narrow sprites room for their names. A 200 x 100 sprite at
                // scale 1.5 gets a cell of 316 x 200.
                const int w = std::max(static_cast<int>(std::lround(s.width * scale)) + 16, 150);
                const int h = static_cast<int>(std::lround(s.height * scale)) + 16 + 34;
                // Starts a new row when the cell would pass the right margin. The scale limits a
                // cell to 656 pixels, so it fits an empty row and one wrap is enough.
                if (x + w > kSheetWidth - kMargin) {
                    x = kMargin;
                    y += rowHeight + 8;
                    rowHeight = 0;
                }
                cells.push_back({&s, tint, x, y, w, h, scale});
                x += w + 8;
                rowHeight = std::max(rowHeight, h);
            }
        }
        // Wrapping adds only the rows already finished, so the last row's height is added here.
        y += rowHeight + 20;
        i = end;
    }

    SurfacePtr canvas = NewCanvas(kSheetWidth, y + 10, kPaper);
    title.Write(canvas.get(), Title(sheet), 16, 12, kText);
    if (preview) {
        // This corner must agree with the starting y of the layout above, or the preview would
        // overlap the first family.
        SDL_Rect target{kMargin, 50, preview->w, preview->h};
        SDL_BlitSurface(preview.get(), nullptr, canvas.get(), &target);
        caption.Write(canvas.get(), "as the game shows them at 1280 x 720", kMargin, 50 + preview->h + 6,
                      kText);
    }
    for (const auto& [name, at] : headings)
        heading.Write(canvas.get(), name, kMargin, at, kText);
    for (const Cell& c : cells) {
        // Tintable sprites stand on the dark ground, where white artwork shows up; the caption
        // strip of 34 pixels stays unpainted.
        FillRect(canvas.get(), c.x, c.y, c.w, c.h - 34, c.sprite->tintable ? kDarkCell : kCellColour);
        const int sw = static_cast<int>(std::lround(c.sprite->width * c.scale));
        const int sh = static_cast<int>(std::lround(c.sprite->height * c.scale));
        const int sx = c.x + (c.w - sw) / 2;
        const int sy = c.y + 8;
        FrameRect(canvas.get(), sx - 1, sy - 1, sw + 2, sh + 2, kCanvasLine, 1);
        // The stage's scale is pixels per world unit; sprites are 100 pixels per unit.
        Stage stage(canvas.get(), {sx + c.sprite->pivot.x * sw, sy + (1 - c.sprite->pivot.y) * sh},
                    c.scale * 100, resources_);
        // The stage's origin is the pivot's pixel within the frame, so the sprite added at (0, 0)
        // fills the frame exactly. For a 200 x 100 picture with pivot (0.5, 0) that is 100 right
        // of and 100 below the top-left corner.
        stage.Add({"", c.sprite->Resource(), c.sprite->width, c.sprite->height, c.sprite->pivot, 0}, {0, 0},
                  0, 1, c.tint);
        for (std::string& e : stage.Draw())
            problems.push_back(std::move(e));
        // Told by colour, since a cell has no flag for it. Tinted copies leave out the name and
        // size, which the plain cell before them already gives.
        const bool tinted = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255;
        caption.Write(canvas.get(), tinted ? "tinted" : c.sprite->name, c.x + 2, c.y + c.h - 32, kText);
        if (!tinted)
            caption.Write(canvas.get(), fmt::format("{} x {}", c.sprite->width, c.sprite->height), c.x + 2,
                          c.y + c.h - 17, kText);
    }
    return canvas;
}

void SpriteSheet::Put(Scene& scene, const std::string& sprite, Vec2 at, int order, double scale,
                      SDL_Color tint) const {
    const SpriteRef ref = Ref(sprite, scene.problems);
    // An empty reference has been reported by Ref already, so it is just left out of the picture.
    if (!ref.sprite.empty()) scene.stage.Add(ref, at, order, scale, tint);
}

// The background goes in at order -1000, far below the orders of 10 and up that the previews give
// their sprites. Only the first match is used.
void SpriteSheet::PutBackground(Scene& scene, const std::string& sceneName, const std::string& name) const {
    for (const BackgroundData& bg : data_.backgrounds) {
        if (bg.scene != sceneName || bg.name != name) continue;
        scene.stage.Add({"",
                         fmt::format("Art/Backgrounds/{}/Background_{}", bg.scene, bg.name),
                         static_cast<int>(bg.width * 100),
                         static_cast<int>(bg.height * 100),
                         {0.5, 0.5},
                         0},
                        {0, 0}, -1000);
        return;
    }
    scene.problems.push_back(fmt::format("the preview wants a background {} that the data has not", name));
}

// The outfit counts from 0 in the character's list. An index past that list gives the bare figure,
// and a character index past the table draws nothing; neither is reported, and nor is an unknown
// item.
void SpriteSheet::PutCharacter(Scene& scene, std::size_t index, std::size_t outfit, Vec2 at,
                               double scale) const {
    if (index >= table_.characters.size()) return;
    const CharacterRef& c = table_.characters[index];
    std::vector<const ItemRef*> items;
    for (const CharacterData& info : data_.characters) {
        if (info.name != c.name || outfit >= info.outfits.size()) continue;
        for (const std::string& name : info.outfits[outfit]) {
            if (const ItemRef* item = c.FindItem(name)) items.push_back(item);
        }
    }
    scene.stage.AddCharacter(c, items, at, scale);
}

SurfacePtr SpriteSheet::Preview(const std::string& sheet, int width,
                                std::vector<std::string>& problems) const {
    using Painter = void (SpriteSheet::*)(Scene&) const;
    static const std::map<std::string, Painter> previews{{"ui", &SpriteSheet::PreviewUi},
                                                         {"effects", &SpriteSheet::PreviewEffects},
                                                         {"map", &SpriteSheet::PreviewMap},
                                                         {"match3", &SpriteSheet::PreviewMatch3}};
    const auto it = previews.find(sheet);
    // Null means that the sheet has no preview; Draw then starts with the families.
    if (it == previews.end()) return nullptr;
    const int height = width * 9 / 16;
    const double scale = width / kScreenWidth;
    SurfacePtr picture = NewCanvas(width, height, kPaper);
    Stage stage(picture.get(), {width / 2.0, height / 2.0}, scale, resources_);
    Scene scene{stage, {}, problems};
    (this->*(it->second))(scene);
    for (std::string& e : stage.Draw())
        problems.push_back(std::move(e));
    // Captions wait until the stage has drawn, so that they lie over the sprites. They are placed
    // in world units like the sprites: at 72 pixels per unit, (3.7, 4.35) becomes pixel (906, 47).
    for (const Caption& c : scene.captions) {
        const Label label(c.size);
        label.WriteCentred(picture.get(), c.text, static_cast<int>(std::lround(width / 2.0 + c.at.x * scale)),
                           static_cast<int>(std::lround(height / 2.0 - c.at.y * scale)), c.colour);
    }
    return picture;
}

namespace {

constexpr SDL_Color kWhiteText{255, 255, 255, 255};

}  // namespace

// A dressing scene: the item panel on the left, the kind buttons on the right, the timer, coins
// and the scene's buttons round the character.
void SpriteSheet::PreviewUi(Scene& scene) const {
    PutBackground(scene, "Game_Character1", "Garden");
    PutCharacter(scene, 0, 1, {0, -4.0}, 1);
    // Half the screen's width, about 8.89; the side panels are placed inwards from it so that they
    // stay against the edges.
    const double edge = kScreenWidth / 2;
    Put(scene, "Panel_Left", {-edge + 1.5, 0}, 100);
    if (!table_.characters.empty()) {
        const CharacterRef& c = table_.characters[0];
        int row = 0;
        for (const ItemRef& item : c.items) {
            // Shows the first four dresses. The row grows only for those, giving y = 3.6, 1.2,
            // -1.2 and -3.6.
            if (item.kind != "Dress" || row >= 4) continue;
            const Vec2 cell{-edge + 1.55, 3.6 - 2.4 * row++};
            Put(scene, "Panel_Cell", cell, 101);
            scene.stage.Add(item.icon, cell, 102, 0.95);
            // An item that costs nothing has no coin badge.
            if (item.price > 0) {
                Put(scene, "Coin_Badge", cell + Vec2{0.3, -0.78}, 103, 0.8);
                scene.captions.push_back(
                    {cell + Vec2{0.3 + 0.34, -0.78}, std::to_string(item.price), 17, kText});
            }
        }
    }
    Put(scene, "Panel_Right", {edge - 1.5, 0}, 100);
    const char* kinds[] = {"Hair",   "Head",  "Face",      "Neck",  "Body",
                           "Tshirt", "Dress", "BodyDress", "Pants", "Foot"};
    // Fills two columns from left to right, five rows down. Button 7 has i % 2 = 1 and i / 2 = 3,
    // so it stands at x = edge - 0.85 and y = -0.95.
    for (int i = 0; i < 10; ++i)
        Put(scene, fmt::format("Button_Kind_{}", kinds[i]),
            {edge - 2.15 + 1.3 * (i % 2), 3.4 - 1.45 * (i / 2)}, 101);
    Put(scene, "Button_Menu", {-edge + 3.7, 4.2}, 110);
    Put(scene, "Bar_Timer_Frame", {-0.9, 4.35}, 110, 0.9);
    // The offset within the bar is multiplied by the same 0.9 as the sprites, so the fill keeps
    // its place in the frame; changing one scale means changing them all. The coin counter's
    // number follows the same rule.
    Put(scene, "Bar_Timer_Fill", {-0.9 + 0.45 * 0.9, 4.35}, 111, 0.9);
    Put(scene, "Coin_Counter", {3.7, 4.35}, 110, 0.9);
    scene.captions.push_back({{3.7 + 0.5 * 0.9, 4.35}, "125", 26, kText});
    const char* buttons[] = {"Button_Trash", "Button_Draw", "Button_Backgrounds"};
    for (int i = 0; i < 3; ++i)
        Put(scene, buttons[i], {-4.6 + 1.4 * i, -4.2}, 110);
    Put(scene, "Button_Camera", {3.0, -4.2}, 110);
    Put(scene, "Button_Undo", {4.4, -4.2}, 110);
}

// Bonus objects wandering over a dressing scene, a burst of particles where one was tapped, and
// the finger showing where to tap.
void SpriteSheet::PreviewEffects(Scene& scene) const {
    PutBackground(scene, "Game_Character1", "Beach");
    PutCharacter(scene, 0, 0, {0, -4.0}, 1);
    Put(scene, "Bonus_Star", {-5.2, 2.2}, 50);
    Put(scene, "Bonus_Butterfly", {4.6, 2.8}, 50);
    Put(scene, "Bonus_Flower", {-4.2, -1.8}, 50);
    Put(scene, "Bonus_Candy", {5.4, -1.2}, 50);
    const SDL_Color colours[] = {{255, 210, 63, 255},
                                 {255, 112, 166, 255},
                                 {76, 201, 240, 255},
                                 {123, 211, 137, 255},
                                 {255, 159, 28, 255}};
    const char* bits[] = {"Particle_Confetti_Strip",
                          "Particle_Confetti_Circle",
                          "Particle_Confetti_Triangle",
                          "Particle_Confetti_Ribbon",
                          "Particle_Star",
                          "Particle_Heart",
                          "Particle_Sparkle"};
    // The same point as the star above, so the two must be moved together.
    const Vec2 burst{-5.2, 2.2};
    Put(scene, "Particle_SoftCircle", burst, 40, 3.0, {255, 240, 180, 255});
    // The second value given to FromAngle grows from 0.8 to 2.2 over the 21 particles. Since 7
    // shapes and 5 colours share no factor, a pairing would repeat only after 35, so all of these
    // differ.
    for (int i = 0; i < 21; ++i) {
        const Vec2 at = burst + FromAngle(137.5 * i, 0.8 + 0.07 * i);
        Put(scene, bits[i % 7], at, 60, 1.0 + 0.3 * (i % 2), colours[i % 5]);
    }
    Put(scene, "Particle_Smoke", {4.0, -3.6}, 55, 1.4, {235, 235, 245, 255});
    Put(scene, "Particle_JellyDrop", {3.4, -3.0}, 56, 1, {255, 112, 166, 255});
    // The ring lies on the flower placed above, and the finger is drawn over it, slightly to the
    // right and down.
    Put(scene, "Finger_TapRing", {-4.2, -1.8}, 70, 1, {255, 255, 255, 255});
    Put(scene, "Finger_Pressed", {-4.0, -1.9}, 71);
}

// The home screen: the three characters on their spots with their play buttons, the third still
// locked.
void SpriteSheet::PreviewMap(Scene& scene) const {
    PutBackground(scene, "Map", "Town");
    const char* states[] = {"Normal", "Normal", "Locked"};
    // The characters stand at x = -5, 0 and 5. Each wears a different place in its outfit list,
    // index 1, 2 and 3, and is drawn bare if its list is shorter.
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = (static_cast<double>(i) - 1) * 5.0;
        PutCharacter(scene, i, i + 1, {x, -4.2}, 0.55);
        Put(scene, fmt::format("Map_ButtonPlay_Character{}_{}", i + 1, states[i]), {x, 0.7}, 200);
    }
    // The x of 5.0 is the third character's, so the text belongs to the locked button.
    scene.captions.push_back({{5.0, 0.7 - 0.62}, "Level 3", 18, kText});
    Put(scene, "Button_Backgrounds", {-7.9, 4.1}, 200);
    Put(scene, "Button_Gallery", {-6.5, 4.1}, 200);
    Put(scene, "Map_Button_Match3", {7.6, 3.8}, 200);
    Put(scene, "Button_Parents", {8.2, -4.3}, 200, 0.8);
}

// A level of the match-3 game: a 7 x 7 board with jelly, a line piece's wave and a universal
// piece's lightning, the back button and level buttons.
void SpriteSheet::PreviewMatch3(Scene& scene) const {
    PutBackground(scene, "Game_Character3", "Castle");
    const char* colours[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
    constexpr int kSide = 7;
    constexpr double kGap = 0.7;
    const Vec2 centre{0, -0.4};
    Put(scene, "Board_Frame_7x7", centre, 10);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // Row 3, column 3 is the middle of the board and row 0 is at the top. The first cell
            // is therefore 2.1 left of and 2.1 above the centre, at (-2.1, 1.7).
            const Vec2 at = centre + Vec2{(c - 3) * kGap, (3 - r) * kGap};
            Put(scene, "Cell", at, 11);
            // Jelly covers columns 1 to 5 of the three lowest rows, with two layers in the bottom
            // row alone: 15 cells in all.
            const int layers = (r >= 4 && c >= 1 && c <= 5) ? (r == 6 ? 2 : 1) : 0;
            if (layers) Put(scene, fmt::format("Jelly_{}", layers), at, 12);
            // The colours look mixed but are computed, so the picture is the same on every run.
            // Row 2, column 3 gives 8 + 15 + 0 + 2 = 25, and 25 % 6 = 1 is Orange.
            std::string piece =
                fmt::format("Piece_{}", colours[(r * 4 + c * 5 + (r * c) % 3 + (c / 2) * 2) % 6]);
            if (r == 2 && c == 1) piece += "_Horizontal";
            if (r == 5 && c == 4) piece += "_Vertical";
            // The universal piece has no colour, so it replaces the whole name where the line
            // pieces only add an ending.
            if (r == 1 && c == 5) piece = "Piece_Universal";
            Put(scene, piece, at, 13);
        }
    }
    // Both effects are tied to the special pieces above. The wave's 0.7 is the height of row 2,
    // where the horizontal piece lies, and the lightning is centred halfway between the universal
    // piece and its upper left neighbour.
    Put(scene, "Wave_Horizontal", centre + Vec2{-1.0, 0.7}, 20);
    Put(scene, "Lightning", centre + Vec2{1.05, 1.4 + 0.35}, 21, 1, {255, 255, 255, 255});
    Put(scene, "Button_Back", {-kScreenWidth / 2 + 1.0, 4.1}, 30);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-6.2, 1.6 - 1.6 * i};
        Put(scene, "Level_Button", at, 30);
        scene.captions.push_back({at + Vec2{0, 0.04}, std::to_string(i + 1), 26, kText});
    }
    scene.captions.push_back({{5.8, 2.0}, "Score : 120", 22, kWhiteText});
    scene.captions.push_back({{5.8, 1.4}, "Jelly : 6", 22, kWhiteText});
}

}  // namespace art::sheet
