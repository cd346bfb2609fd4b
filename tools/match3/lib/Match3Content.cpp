/*
 * Generates the match-3 assets in a headless world: object trees are built in memory, then
 * ContentWriter turns them into JSON files and notes each path. The order matters. Templates go
 * first, because scenes and plain pieces load them back from the resource folder; the build list
 * follows, because the level select names its buttons by build index; the scenes come last. Error
 * lines logged by the world end up in the result's errors, and the list of written paths then
 * decides which files of earlier runs are removed.
 */
#include "Match3Content.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "EffectTemplates.h"
#include "Game.h"
#include "Match3Art.h"
#include "match3/BackButton.h"
#include "match3/ColumnManager.h"
#include "match3/ColumnStructure.h"
#include "match3/GameManager.h"
#include "match3/GameOperations.h"
#include "match3/GamePrefabs.h"
#include "match3/LevelButton.h"
#include "match3/LevelStructure.h"
#include "match3/MainCameraScript.h"
#include "match3/PlayingObject.h"
#include "match3/PlayingObjectTouch.h"
#include "match3/SoundFxManager.h"
#include "match3/SpecialPlayingObject.h"
#include "match3/SwapSpecialObjects.h"
#include "match3/SwapTwoObject.h"
#include "match3/SwapUniversalAndHorizontal.h"
#include "platform/anim/Ease.h"
#include "platform/app/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneWriter.h"
#include "platform/storage/Resources.h"

namespace match3content {
namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Vector3;
using TemplateRef = std::shared_ptr<SceneObject>;

constexpr platform::Color kInk = platform::Color::FromBytes(0x4a, 0x2c, 0x40);
constexpr platform::Color kSky = platform::Color::FromBytes(0xe3, 0xd4, 0xff);
// Marks the scenes that belong to this generator, both in the build list and in the scenes folder.
// Entries and files with this prefix are dropped once they are no longer made, so no other scene
// may start with it.
constexpr const char* kScenePrefix = "Match3_";
constexpr const char* kSoundFolder = "Sounds/NonLanguage/";
// Undoes the 90 degree turn about x that the board gives a template's root, so that the drawing
// faces the camera again.
constexpr Vector3 kUnflat{-90.0f, 0.0f, 0.0f};
constexpr float kLevelButtonScale = 2.0f / 1.4f;

platform::Resources& ResourcesOf(platform::World& world) {
    return world.GetService<platform::Resources>();
}

// The position is local: relative to the parent where there is one, otherwise to the scene. The
// object is created in the scene, so the returned reference carries no ownership.
SceneObject& Make(platform::Scene& scene, const std::string& name, SceneObject* parent = nullptr,
                  Vector3 at = {}) {
    SceneObject& o = scene.CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    o.transform().SetLocalPosition(at);
    return o;
}

// The sprite is a path below the resource folder. Within one layer the order decides what covers
// what: on "Background" the frame has -1, the cells 0 and the two jellies 1 and 2.
platform::SpriteRenderer& Draw(platform::World& world, SceneObject& o, const std::string& sprite,
                               const std::string& layer, int order) {
    auto& r = o.AddComponent<platform::SpriteRenderer>();
    r.sprite = ResourcesOf(world).Load<platform::Sprite>(sprite);
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

// Left-anchored text is also left-aligned, so a score that grows longer extends to the right from
// a fixed edge; any other anchor gets centred lines. Order 1 puts the text over the "UI" drawings,
// which this file gives order 0.
platform::TextMesh& Write(SceneObject& o, const std::string& text, float size, platform::TextAnchor anchor) {
    auto& t = o.AddComponent<platform::TextMesh>();
    t.text = text;
    t.characterSize = size;
    t.anchor = anchor;
    t.alignment = anchor == platform::TextAnchor::MiddleLeft ? platform::TextAlignment::Left
                                                             : platform::TextAlignment::Center;
    t.color = kInk;
    t.sortingLayerName = "UI";
    t.sortingOrder = 1;
    return t;
}

// The art is drawn for cells 0.7 units apart: this scale fits it to the board's spacing.
float ArtScale(const Match3Data& data) {
    // A gap of 0.7 gives 1, a gap of 0.84 gives 1.2.
    return data.board.gap / kArtCell;
}

// A template whose drawing lies flat under a root that the board turns by 90 degrees about x.
SceneObject& FlatDrawing(platform::World& world, platform::Scene& holder, const std::string& name,
                         const std::string& sprite, float scale, const std::string& layer, int order) {
    SceneObject& root = Make(holder, name);
    // The child must carry the name PlayingObject declares for its image, so the constant is used
    // and not a literal. Turn and scale go on this child, which leaves the root's own transform
    // free for the board to set.
    SceneObject& image = Make(holder, game::PlayingObject::kImageName, &root);
    image.transform().SetLocalEulerAngles(kUnflat);
    image.transform().SetLocalScale({scale, scale, 1.0f});
    Draw(world, image, sprite, layer, order);
    return root;
}

// A piece: the board shrinks its root to the pieces' rest scale, so the drawing and the collider
// are sized against that to fill their cell as the art means them to.
SceneObject& Piece(platform::World& world, platform::Scene& holder, const Match3Data& data,
                   const std::string& name, game::ObjectType type, const std::string& sprite) {
    // Dividing by the rest scale cancels the shrinking of the root: at rest the drawing is back at
    // ArtScale, whatever value kRestScale has.
    const float scale = ArtScale(data) / game::PlayingObject::kRestScale;
    SceneObject& root = Make(holder, name);
    root.AddComponent<game::PlayingObject>().objectType = type;
    // Only line pieces and the universal piece get the special component; a plain piece has the
    // type None and goes without it.
    if (type != game::ObjectType::None) root.AddComponent<game::SpecialPlayingObject>();
    root.AddComponent<game::PlayingObjectTouch>();
    // The collider sits on the root, not on the scaled image, so the scale has to be multiplied in
    // by hand. At rest the box is 0.95 of the gap wide: with a gap of 0.7 that is 0.665, which
    // leaves a thin strip between neighbours so that their boxes do not overlap.
    const float touch = kArtCell * scale * 0.95f;
    root.AddComponent<platform::BoxCollider2D>().SetSize({touch, touch});
    SceneObject& image = Make(holder, game::PlayingObject::kImageName, &root);
    image.transform().SetLocalScale({scale, scale, 1.0f});
    // Seen only over the board, so that a refill drops in from behind its top edge.
    Draw(world, image, sprite, "Default", 10).maskInteraction =
        platform::SpriteMaskInteraction::VisibleInsideMask;
    return root;
}

// Saves texts, templates and scenes below the assets folder and keeps the record of what was
// saved. It holds references to the world and to the result, so both must outlive it;
// WriteMatch3Content declares it after them for that reason.
class ContentWriter {
  public:
    ContentWriter(platform::World& world, fs::path assetsDir, WrittenContent& out)
        : world_(world),
          assets_(std::move(assetsDir)),
          out_(out),
          holder_(world.NewScene("Match3 Builder")) {}

    void Text(const std::string& relative, const std::string& text) {
        // Only a successful save is recorded. The path is kept relative and with forward slashes,
        // since the clean-up in WriteMatch3Content compares it as text with the paths it finds on
        // disk.
        if (platform::SceneWriter::SaveText(assets_ / relative, text, world_.log()))
            out_.files.push_back(relative);
    }
    void Template(const std::string& path, const SceneObject& root) {
        Text("Resources/" + path + ".json", platform::SceneWriter(world_).WriteTemplate(root));
    }
    void Scene(const platform::Scene& scene) {
        Text("Scenes/" + scene.name() + ".json", platform::SceneWriter(world_).WriteScene(scene));
    }
    platform::Scene& holder() { return *holder_; }
    // Goes through the resource folder, so a template written by this class can be loaded by the
    // same path that was given to Template, without "Resources/" and ".json".
    TemplateRef Load(const std::string& path) { return ResourcesOf(world_).Load<SceneObject>(path); }

  private:
    platform::World& world_;
    fs::path assets_;
    WrittenContent& out_;
    // A workbench for template objects. It is not written as a scene itself: Template saves one
    // root at a time out of it.
    std::unique_ptr<platform::Scene> holder_;
};

void WriteTemplates(platform::World& world, const Match3Data& data, ContentWriter& w, WrittenContent& out) {
    const effects::BuiltEffects built = effects::BuildEffectTemplates(world, data.effects);
    // A missing sprite is reported but does not stop the run; the effects that were built are
    // still written.
    out.errors.insert(out.errors.end(), built.errors.begin(), built.errors.end());
    for (const auto& [file, text] : built.files)
        w.Text("Resources/" + file, text);
    platform::Scene& h = w.holder();
    const float scale = ArtScale(data);
    w.Template(kCellTemplate, FlatDrawing(world, h, "Cell Back", kCellSprite, scale, "Background", 0));
    // Sprite, template and sorting order advance together: k = 0 pairs Jelly_1 with Jelly1 at
    // order 1, k = 1 pairs Jelly_2 with Jelly2 at order 2. Both lie over the cell at order 0.
    for (int k = 0; k < 2; ++k) {
        w.Template(kJellyTemplates[k], FlatDrawing(world, h, fmt::format("Jelly {}", k + 1), kJellySprites[k],
                                                   scale, "Background", 1 + k));
    }
    w.Template(kWaveHorizontalTemplate,
               FlatDrawing(world, h, "Horizontal Wave", kWaveHorizontalSprite, scale, "Foreground", 0));
    w.Template(kWaveVerticalTemplate,
               FlatDrawing(world, h, "Vertical Wave", kWaveVerticalSprite, scale, "Foreground", 0));
    // The lightning is one unit long: its root's x scale is the distance it spans.
    SceneObject& bolt = Make(h, "Electric Field");
    SceneObject& image = Make(h, game::PlayingObject::kImageName, &bolt);
    // Only the height follows the board's spacing. Scaling x here as well would make the bolt
    // longer or shorter than the distance set on its root.
    image.transform().SetLocalScale({1.0f, scale, 1.0f});
    Draw(world, image, kLightningSprite, "Foreground", 1);
    w.Template(kElectricFieldTemplate, bolt);
    w.Template(kUniversalTemplate,
               Piece(world, h, data, "Universal Object", game::ObjectType::Universal, kUniversalSprite));
    for (const PieceColour& c : data.colours) {
        // Two templates per colour, for example "Horizontal_R" and "Vertical_R" for the letter R.
        // LineTemplate gives the path both here and wherever they are loaded, so the two sides
        // cannot drift apart.
        for (bool horizontal : {true, false}) {
            const auto type = horizontal ? game::ObjectType::Horizontal : game::ObjectType::Vertical;
            const std::string name = fmt::format("{} {}", horizontal ? "Horizontal" : "Vertical", c.letter);
            w.Template(LineTemplate(c.letter, horizontal),
                       Piece(world, h, data, name, type, LineSprite(c, horizontal)));
        }
    }
    // Plain pieces name the line pieces of their colour, so those are written first.
    for (const PieceColour& c : data.colours) {
        SceneObject& piece = Piece(world, h, data, fmt::format("Playing Object {}", c.letter),
                                   game::ObjectType::None, PieceSprite(c));
        auto* po = piece.GetComponent<game::PlayingObject>();
        // Set before the piece is written, so that the links to both line pieces are part of its
        // template.
        po->horizontalPowerPrefab = w.Load(LineTemplate(c.letter, true));
        po->verticalPowerPrefab = w.Load(LineTemplate(c.letter, false));
        w.Template(PieceTemplate(c.letter), piece);
    }
}

// Level scenes pass true and get the MainCameraScript; the level select passes false and has a
// bare camera.
SceneObject& AddCamera(platform::Scene& scene, bool forwardsTouches) {
    SceneObject& o = Make(scene, "Main Camera", nullptr, {0.0f, 0.0f, -10.0f});
    o.SetTag(platform::Camera::kMainCameraTag);
    auto& camera = o.AddComponent<platform::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = kSky;
    if (forwardsTouches) o.AddComponent<game::MainCameraScript>();
    return o;
}

SceneObject& AddBackButton(platform::World& world, platform::Scene& scene) {
    SceneObject& o = Make(scene, "Back Button", nullptr, {-7.7f, 4.0f, 0.0f});
    o.AddComponent<game::BackButton>();
    o.AddComponent<platform::CircleCollider2D>().SetRadius(0.65f);
    Draw(world, o, kBackSprite, "UI", 0);
    return o;
}

// A row of pieces, one of each colour given, centred on a point: a picture for a title, so that
// no words need translating.
void AddColourRow(platform::World& world, platform::Scene& scene, const Match3Data& data,
                  const std::string& colours, Vector3 centre, float spacing) {
    SceneObject& row = Make(scene, "Title", nullptr, centre);
    // Kept as a float so that the centring below works with fractions and negative numbers, which
    // an unsigned size would not allow.
    const auto n = static_cast<float>(colours.size());
    // Makes each piece fill 90% of its spacing. With a spacing of 0.7 the scale is 0.63 / 0.64,
    // about 0.98, and the piece is 0.63 units wide.
    const float scale = 0.9f * spacing / kArtPiece;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Offsets are symmetric about the row's centre: five pieces 0.7 apart stand at -1.4, -0.7,
        // 0, 0.7 and 1.4, four at -1.05, -0.35, 0.35 and 1.05.
        SceneObject& piece = Make(scene, std::string("Piece ") + colours[i], &row,
                                  {(static_cast<float>(i) - (n - 1.0f) / 2.0f) * spacing, 0.0f, 0.0f});
        piece.transform().SetLocalScale({scale, scale, 1.0f});
        // The lookup is dereferenced without a test, so each letter must be a colour of the data.
        // LoadMatch3Data refuses levels with unknown letters, and the level select takes its
        // letters from the colours themselves.
        Draw(world, piece, PieceSprite(*data.Colour(colours[i])), "UI", 0);
    }
}

// The area in which pieces are seen: the board's cells, with room for a piece that swells a little.
void AddBoardMask(platform::Scene& scene, const Match3Data& data, const LevelRow& level, Vector3 centre) {
    auto& mask = Make(scene, "Board Mask", nullptr, centre).AddComponent<platform::SpriteMask>();
    // The margin is shared by both sides, so each edge gains a tenth of a gap. For 8 columns at a
    // gap of 0.7 the mask is 5.6 + 0.14 = 5.74 units wide.
    const float margin = 0.2f * data.board.gap;
    mask.size = {data.board.gap * static_cast<float>(level.columns()) + margin,
                 data.board.gap * static_cast<float>(level.rows()) + margin};
}

// The frame round the board, where the art has one of the board's size.
void AddBoardFrame(platform::World& world, platform::Scene& scene, const Match3Data& data,
                   const LevelRow& level, Vector3 centre) {
    const std::string sprite = BoardFrameSprite(level.columns(), level.rows());
    // A board size without a frame drawing is not an error: the scene simply has no "Board Frame"
    // object.
    if (sprite.empty()) return;
    SceneObject& frame = Make(scene, "Board Frame", nullptr, centre);
    frame.transform().SetLocalScale({ArtScale(data), ArtScale(data), 1.0f});
    // Order -1 keeps the frame behind the cells, which share the layer at order 0.
    Draw(world, frame, sprite, "Background", -1);
}

std::shared_ptr<const platform::AudioClip> Clip(platform::World& world, const std::string& name) {
    return ResourcesOf(world).Load<platform::AudioClip>(kSoundFolder + name);
}

void AddSounds(platform::World& world, platform::Scene& scene) {
    SceneObject& root = Make(scene, "Sound Fx");
    auto& fx = root.AddComponent<game::SoundFxManager>();
    // One name serves as the object's name and as the clip's file name below the sound folder, so
    // renaming a sound means renaming its file too. Each sound gets its own child object with its
    // own source.
    auto source = [&](const std::string& name) {
        auto& s = Make(scene, name, &root).AddComponent<platform::AudioSource>();
        s.SetClip(Clip(world, name));
        return platform::Ref<platform::AudioSource>(s);
    };
    fx.objectPickSound = source("objectPickSound");
    fx.whopSound = source("whopSound");
    fx.tickSound = source("tickSound");
    fx.electricZapSound = source("electricZapSound");
    fx.wrongMoveSound = source("wrongMoveSound");
    for (int i = 0; i < 3; ++i)
        fx.objectFall.push_back(source(fmt::format("objectFall_{}", i)));
}

void AddGameManager(platform::World& world, platform::Scene& scene, const Match3Data& data,
                    const LevelRow& level) {
    auto& resources = ResourcesOf(world);
    auto load = [&](const std::string& path) { return resources.Load<SceneObject>(path); };
    SceneObject& o = Make(scene, "Game Manager");
    auto& gm = o.AddComponent<game::GameManager>();
    // The three lists run in parallel: the same index means the same colour in each, in the order
    // of the level's letters. For the letters "RGB", index 1 is the plain, the horizontal and the
    // vertical G. Anything added to one list must be added to the others.
    for (char letter : level.colours) {
        gm.playingObjectPrefabs.push_back(load(PieceTemplate(letter)));
        gm.horizontalPrefabs.push_back(load(LineTemplate(letter, true)));
        gm.verticalPrefabs.push_back(load(LineTemplate(letter, false)));
    }
    gm.universalPlayingObjectPrefab = load(kUniversalTemplate);
    // Keeps the order of kJellyTemplates: index 0 is Jelly1, index 1 is Jelly2.
    for (const char* jelly : kJellyTemplates)
        gm.jellyPrefab.push_back(load(jelly));
    gm.gapBetweenObjects = data.board.gap;
    gm.swappingTime = data.board.swappingTime;
    gm.objectFallingDuration = data.board.fallingDuration;
    // An ease name that is not known falls back to OutQuad without an error, so a misspelt name in
    // the data shows only in how the pieces fall.
    gm.objectfallingEase = platform::EaseFromName(data.board.fallingEase).value_or(platform::Ease::OutQuad);
    auto& prefabs = o.AddComponent<game::GamePrefabs>();
    prefabs.horWavePrefab = load(kWaveHorizontalTemplate);
    prefabs.verWavePrefab = load(kWaveVerticalTemplate);
    prefabs.electricFieldPrefab = load(kElectricFieldTemplate);
    prefabs.playingObjectBackPrefab = load(kCellTemplate);
    // The next three have no drawing made in WriteTemplates. Their files come from the effects of
    // the data table, so an effect's path has to match the constant used here.
    prefabs.starParticles = load(kStarParticlesTemplate);
    prefabs.smokeParticles = load(kSmokeParticlesTemplate);
    prefabs.jellyParticles = load(kJellyParticlesTemplate);
    o.AddComponent<game::GameOperations>();
    o.AddComponent<game::SwapTwoObject>();
    o.AddComponent<game::SwapSpecialObjects>();
    o.AddComponent<game::SwapUniversalAndHorizontal>();
}

}  // namespace

std::string PieceTemplate(char letter) {
    return fmt::format("Match3/Pieces/Piece_{}", letter);
}

std::string LineTemplate(char letter, bool horizontal) {
    return fmt::format("Match3/Pieces/{}_{}", horizontal ? "Horizontal" : "Vertical", letter);
}

// Expects data that passed LoadMatch3Data and templates already in the resource folder. The caller
// owns the scene.
std::unique_ptr<platform::Scene> BuildLevelScene(platform::World& world, const Match3Data& data,
                                                 const LevelRow& level, LevelSceneOptions options) {
    auto scene = world.NewScene(level.scene);
    if (options.withCamera) AddCamera(*scene, true);
    SceneObject& layout = Make(*scene, "Level");
    layout.AddComponent<game::LevelStructure>().numberOfRows = level.rows();
    for (int i = 0; i < level.columns(); ++i) {
        auto& column =
            Make(*scene, fmt::format("Layout Column {}", i), &layout).AddComponent<game::ColumnStructure>();
        column.itemAvailability = level.ColumnCells(i);
        // A level without jelly leaves the column's list as the component made it; otherwise the
        // list has one entry per row, in step with itemAvailability.
        if (!level.jelly.empty()) column.jelly = level.ColumnJelly(i);
    }
    // Distance from the board's middle to the centre of an outer row. With 8 rows at a gap of 0.7
    // it is 0.7 * 7 / 2 = 2.45, so the "Board" object stands at y = 2.65, while the frame and the
    // mask are centred at 0.2.
    const float half = data.board.gap * static_cast<float>(level.rows() - 1) / 2.0f;
    // A little above the screen's middle, clear of the banner along the bottom edge.
    const float middle = 0.2f;
    Make(*scene, "Board", nullptr, {data.board.boardX, middle + half, 0.0f})
        .AddComponent<game::ColumnManager>();
    AddBoardFrame(world, *scene, data, level, {data.board.boardX, middle, 0.0f});
    AddBoardMask(*scene, data, level, {data.board.boardX, middle, 0.0f});
    AddGameManager(world, *scene, data, level);
    AddSounds(world, *scene);
    AddColourRow(world, *scene, data, level.colours, {-5.7f, 2.6f, 0.0f}, 0.7f);
    // Both texts take their object names from GameManager's constants, so a rename there carries
    // over to the next generated scenes.
    Write(Make(*scene, game::GameManager::kScoreTextName, nullptr, {-7.4f, 0.9f, 0.0f}), "Score : 0", 0.6f,
          platform::TextAnchor::MiddleLeft);
    Write(Make(*scene, game::GameManager::kJellyTextName, nullptr, {-7.4f, -0.1f, 0.0f}), "Jelly : 0", 0.6f,
          platform::TextAnchor::MiddleLeft);
    AddBackButton(world, *scene);
    return scene;
}

// The build list must already hold the level scenes, because their indices are written into the
// buttons; a list that is reordered later makes these scenes out of date.
std::unique_ptr<platform::Scene> BuildLevelSelectScene(platform::World& world, const Match3Data& data,
                                                       const platform::BuildList& buildList) {
    auto scene = world.NewScene(data.levelSelect);
    AddCamera(*scene, false);
    std::string colours;
    for (const PieceColour& c : data.colours)
        colours += c.letter;
    AddColourRow(world, *scene, data, colours, {0.0f, 2.8f, 0.0f}, 1.4f);
    const auto n = static_cast<float>(data.levels.size());
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        // Used twice: as the button's object name and as the number shown on it. It is the place
        // in the whole build list, not the level's place in the data, so the first level need not
        // read 0 or 1.
        const std::string index = std::to_string(buildList.IndexOf(data.levels[i].scene));
        // Buttons stand 2.8 units apart, centred on x = 0: three levels give -2.8, 0 and 2.8.
        SceneObject& button =
            Make(*scene, index, nullptr, {(static_cast<float>(i) - (n - 1.0f) / 2.0f) * 2.8f, -0.4f, 0.0f});
        // The button's art is 1.4 units wide; shown 2 units wide, its number on the plate it has for it.
        button.transform().SetLocalScale({kLevelButtonScale, kLevelButtonScale, 1.0f});
        button.AddComponent<game::LevelButton>();
        // Given in the button's own units: the scale of 2 / 1.4 on the same object turns 1.4 into
        // the 2 units seen. The number below is a child, so its size and offset grow by the same
        // factor.
        button.AddComponent<platform::BoxCollider2D>().SetSize({1.4f, 1.4f});
        Draw(world, button, kLevelButtonSprite, "UI", 0);
        Write(Make(*scene, game::LevelButton::kTextName, &button, {0.0f, 0.04f, 0.0f}), index, 0.55f,
              platform::TextAnchor::MiddleCenter);
    }
    AddBackButton(world, *scene);
    return scene;
}

// For example, the list Boot, Match3_Old, Match3_1 with the scenes Match3_Select and Match3_1
// becomes Boot, Match3_1, Match3_Select. Running it again on that result changes nothing.
std::vector<std::string> BuildListWithMatch3(const std::vector<std::string>& current,
                                             const Match3Data& data) {
    std::vector<std::string> ours{data.levelSelect};
    for (const LevelRow& level : data.levels)
        ours.push_back(level.scene);
    const auto isOurs = [&](const std::string& name) {
        return std::find(ours.begin(), ours.end(), name) != ours.end();
    };
    // The scenes keep their places (the scene builder's tables may have put the levels right after
    // the map); match-3 scenes no longer made go, and new ones follow at the end.
    std::vector<std::string> out;
    for (const std::string& name : current) {
        if (!name.starts_with(kScenePrefix) || isOurs(name)) out.push_back(name);
    }
    for (const std::string& name : ours) {
        // Looks in the growing output, so a scene already kept above is not added a second time.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

// The run goes on after a logged error, so the caller has to look at the errors of the result as
// well as at its files.
WrittenContent WriteMatch3Content(const Match3Data& data, const fs::path& assetsDir) {
    WrittenContent out;
    std::random_device rd;
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("match3gen-{}", rd());
    {
        // The world lives only in this block. It has to be gone before its data folder is deleted
        // below, and the writer, declared after it, goes before it does.
        platform::WorldSettings settings;
        settings.seedFromClock = false;
        settings.fixedDeltaTime = 1.0f / 60.0f;
        platform::World world(settings);
        auto log = std::make_shared<platform::CaptureLogSink>();
        // Added before the modules are installed, so that their error lines are captured too.
        world.log().AddSink(log);
        platform::ModuleSettings modules = platform::ModuleSettings::Headless();
        modules.assetsDir = assetsDir;
        modules.dataDir = dataDir;
        platform::InstallModules(world, modules);
        game::RegisterGameComponents(world.componentTypes());
        ContentWriter w(world, assetsDir, out);

        WriteTemplates(world, data, w, out);

        const fs::path listFile = assetsDir / "Scenes" / "BuildList.json";
        // The list is read before it is overwritten, so scenes of other origin keep their places.
        // The same object then supplies the indices for the level select, which keeps the buttons
        // and the file in agreement.
        const platform::BuildList list(
            BuildListWithMatch3(platform::BuildList::Read(listFile, world.log()).names(), data));
        nlohmann::ordered_json listJson{{"scenes", list.names()}};
        w.Text("Scenes/BuildList.json", listJson.dump(2) + "\n");

        w.Scene(*BuildLevelSelectScene(world, data, list));
        for (const LevelRow& level : data.levels)
            w.Scene(*BuildLevelScene(world, data, level));

        // Runs last in the block, when everything has been built and saved but the log is still in
        // scope.
        for (const auto& line : log->lines()) {
            if (line.level == platform::LogLevel::Error) out.errors.push_back(line.text);
        }
    }
    std::error_code ec;
    // With the error code, a folder that cannot be removed does not throw and does not spoil the
    // result.
    fs::remove_all(dataDir, ec);

    // Files of earlier runs that are no longer made.
    const std::set<std::string> made(out.files.begin(), out.files.end());
    // Paths are collected first and deleted afterwards, since deleting entries while a directory
    // iterator walks over them gives unspecified results.
    std::vector<fs::path> stale;
    for (const auto& e : fs::recursive_directory_iterator(assetsDir / "Resources" / "Match3", ec)) {
        // The generic form uses forward slashes on every platform, as the recorded paths do; with
        // native separators nothing would match on Windows and fresh files would count as stale.
        if (e.is_regular_file() && !made.contains(fs::relative(e.path(), assetsDir).generic_string()))
            stale.push_back(e.path());
    }
    for (const auto& e : fs::directory_iterator(assetsDir / "Scenes", ec)) {
        const std::string name = e.path().filename().string();
        // Only names with the prefix are considered, so BuildList.json and the scenes of other
        // origin stay.
        if (name.starts_with(kScenePrefix) && !made.contains("Scenes/" + name)) stale.push_back(e.path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
    return out;
}

}  // namespace match3content
