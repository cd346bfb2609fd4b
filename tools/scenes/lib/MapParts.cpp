// The map, the game's home screen, from its own table (map.json): the characters in their saved
// outfits, the play buttons locked by level, the corner buttons, the panel of backgrounds, the
// gallery of pictures, the way to the parents' corner and the loading screen of the scene loader.
#include "Parts.h"
#include "flow/ButtonOpenWindow.h"
#include "flow/MapButtonPlay.h"
#include "flow/MapButtonScene.h"
#include "flow/MapController.h"
#include "flow/MapTextLevel.h"
#include "flow/MapUIButtonBackgrounds.h"
#include "flow/SceneLoader.h"
#include "flow/Scenes.h"
#include "input/MouseDrag.h"
#include "parents/ButtonParents.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"
#include "ui/PanelAlign.h"
#include "ui/PanelGallery.h"
#include "ui/PanelType.h"
#include "ui/PanelUICamera.h"
#include "wardrobe/CharacterPositionSaverInMenu.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// A canvas that fills the main camera's view, drawn on its layer (the controls' "UI" unless told)
// at its order and laid out on a reference screen matched on its height, so that a canvas unit is
// a hundredth of a world unit whatever the screen's width.
RectTransform& ScreenCanvas(Draft& d, const std::string& name, const std::string& section,
                            const char* layer = "UI") {
    // An overload of the ScreenCanvas in Parts.h: a call with a section comes here, takes its
    // numbers from the map table and gets the RectTransform, while a call with just a name gets
    // the shared one and its SceneObject.
    SceneObject& root = d.Object(name);
    auto& rect = root.AddComponent<RectTransform>();
    auto& scaler = root.AddComponent<platform::CanvasScaler>();
    scaler.uiScaleMode = platform::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = d.tables().map.Pair(section + "/referenceResolution");
    // 1 means that height alone sets the scale. With a reference height of 1000, a screen 500 high
    // draws at half size however wide it is.
    scaler.matchWidthOrHeight = 1.0f;
    root.AddComponent<platform::GraphicRaycaster>();
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &d.camera();
    canvas.sortingLayerName = layer;
    canvas.sortingOrder = d.tables().map.Whole(section + "/canvasOrder");
    return rect;
}

// An element placed by a map table entry ("at" and "size", canvas units), pinned to a corner of its
// parent when the entry names one ("corner", fractions of the parent).
RectTransform& MapPlaced(Draft& d, const std::string& name, platform::Transform& parent,
                         const std::string& entry) {
    const Layout& m = d.tables().map;
    RectTransform& rect = d.Element(name, parent, m.Pair(entry + "/size"), m.Pair(entry + "/at"));
    // Both anchors go to the same point, so the element keeps its size and "at" counts from that
    // corner: {1, 1} holds it to the upper right in a wide window and a narrow one. With no corner
    // the anchors stay as Element set them.
    if (m.At(entry).contains("corner")) rect.anchorMin = rect.anchorMax = m.Pair(entry + "/corner");
    return rect;
}

// The sprite is an argument and not read from the entry, so the caller decides where its name
// comes from.
RectTransform& MapButton(Draft& d, const std::string& name, platform::Transform& parent,
                         const std::string& entry, const std::string& sprite) {
    RectTransform& button = MapPlaced(d, name, parent, entry);
    d.Button(button, sprite, platform::Color::white());
    return button;
}

// A play button, and over it its padlock look with the line that names the level it opens at.
void PlayButton(Draft& d, platform::Transform& canvas, const std::string& character,
                const std::string& entry) {
    const Layout& m = d.tables().map;
    // The art is found by name: the table's common prefix, the character's name, then "_Normal" or
    // "_Locked". A new character therefore needs both pictures, named to match its row.
    const std::string sprite = m.Text("controls/playButton/sprite") + character;
    RectTransform& button = d.Element("ButtonPlay_" + character, canvas, m.Pair("controls/playButton/size"),
                                      m.Pair(entry + "/at"));
    d.Button(button, sprite + "_Normal", platform::Color::white());
    auto& play = button.sceneObject().AddComponent<game::MapButtonPlay>();
    const std::string target = m.Text(entry + "/targetScene");
    const auto scene = platform::EnumFromName<game::Scenes>(target);
    // The enum has to know the scene's name. A misspelt one stops the build here, with the entry
    // and the name in the message, before a button without a scene can be written.
    if (!scene) throw DataError("map.json " + entry + ": no scene \"" + target + "\"");
    play.targetScene = *scene;
    play.targetLevel = m.Whole(entry + "/targetLevel");

    // The padlock look is a child that covers the button and takes no presses, so a press on a
    // locked button still reaches the button itself.
    RectTransform& locked = d.Filling("Locked", button.transform());
    d.Image(locked, sprite + "_Locked", platform::Color::white()).raycastTarget = false;
    play.lockedLook = locked.sceneObject();
    const std::string line = "controls/playButton/levelText";
    // The line hangs under the padlock look, so switching lockedLook off hides both together.
    RectTransform& text =
        d.Element("TextLevel", locked.transform(), m.Pair(line + "/size"), m.Pair(line + "/at"));
    // The text's size is the map's own, but its colour comes from the common layout, as the
    // loading screen's does.
    d.Text(text, "", m.Whole(line + "/fontSize"), d.layout().Colour("textColor"));
    text.sceneObject().AddComponent<game::MapTextLevel>();
}

}  // namespace

// Makes a figure for each row of the table's characters. MapButtons goes through the same rows for
// the play buttons, so one new row adds both a figure and its button.
void MapCharacters(Draft& d) {
    const Layout& m = d.tables().map;
    // One controller serves the whole map; the figures below each get a LayerElement.
    d.Object("Layers").AddComponent<game::LayerController>().layerStep = m.Whole("character/layerStep");
    for (std::size_t i = 0; i < m.At("characters").size(); ++i) {
        const std::string entry = "characters/" + std::to_string(i);
        // Only the name and the position belong to the row; the scale is common to the characters.
        // The false leaves out the slots' drop areas, as the thing dragged here is the figure
        // itself.
        SceneObject& figure = Figure(d, m.Text(entry + "/name"), m.Pair(entry + "/position"),
                                     m.Number("character/scale"), false);
        auto& area = figure.AddComponent<platform::BoxCollider2D>();
        // The box is the same for each character, so it has to suit the largest of them.
        area.SetOffset(m.Pair("character/dragArea/offset"));
        area.SetSize(m.Pair("character/dragArea/size"));
        auto& drag = figure.AddComponent<game::MouseDrag>();
        drag.isDragEnabled = true;
        drag.isStay = m.Flag("character/stayWhereReleased");
        figure.AddComponent<game::CharacterPositionSaverInMenu>();
        figure.AddComponent<game::LayerElement>();
    }
}

// Keeps its canvas as "mapCanvas", which the backgrounds panel, the gallery and the parents'
// button all put a button on. This part has to be listed before those three.
void MapButtons(Draft& d) {
    const Layout& m = d.tables().map;
    RectTransform& canvas = ScreenCanvas(d, "MapCanvas", "controls");
    d.Keep("mapCanvas", canvas.sceneObject());
    for (std::size_t i = 0; i < m.At("characters").size(); ++i) {
        const std::string entry = "characters/" + std::to_string(i);
        PlayButton(d, canvas.transform(), m.Text(entry + "/name"), entry + "/playButton");
    }
    // The scene goes in as text here, not as a game::Scenes value like a play button's.
    MapButton(d, "ButtonMatch3", canvas.transform(), "controls/match3Button",
              m.Text("controls/match3Button/sprite"))
        .sceneObject()
        .AddComponent<game::MapButtonScene>()
        .sceneName = m.Text("controls/match3Button/scene");
}

// Needs the panel holder and the map's canvas to be kept already. The panel slides, while the
// button that opens it stands on the map's canvas and so stays in view when the panel is away.
void BackgroundsPanel(Draft& d) {
    const Layout& m = d.tables().map;
    const std::string section = "backgroundsPanel";
    // The object takes its name from the enum value itself, so the two cannot drift apart.
    SceneObject& o = d.Object(std::string(platform::EnumName(game::PanelType::UIBackrounds)),
                              &d.Kept("panels").transform());
    auto& panel = o.AddComponent<game::PanelAlign>();
    panel.curDecType = game::DecType::NONE;
    // The table's edge has to be spelt exactly as a PanelType value.
    panel.currentPanelType = *platform::EnumFromName<game::PanelAlign::PanelType>(m.Text(section + "/edge"));
    panel.currentPanelState = game::PanelAlign::PanelState::hide;
    panel.deltaStepShow = m.Number(section + "/deltaStepShow");
    panel.deltaStepHide = m.Number(section + "/deltaStepHide");
    panel.deltaStepOtherAxis = m.Number(section + "/deltaStepOtherAxis");
    SceneObject& canvas = d.Object("Canvas", &o.transform());
    d.AddWorldCanvas(canvas, m.Pair(section + "/size"), "UI", m.Whole(section + "/canvasOrder"), true);
    d.Image(d.Filling("Frame", canvas.transform()), m.Text(section + "/frameSprite"),
            platform::Color::white())
        .raycastTarget = false;
    // A picture of each background the map has, top first.
    Vector2 at = m.Pair(section + "/firstAt");
    for (const BackgroundRow& row : d.tables().backgrounds) {
        // Rows of other scenes are passed over before `at` moves, so they leave no gap. With a
        // first y of 300 and a pitch of 200, the map's own pictures stand at 300, 100 and -100
        // wherever their rows are in the table.
        if (row.scene != d.row().name) continue;
        RectTransform& thumbnail =
            d.Element("Background_" + row.name, canvas.transform(), m.Pair(section + "/thumbnailSize"), at);
        // The thumbnails are plain pictures, not buttons, and let presses through.
        d.Image(thumbnail, row.sprite, platform::Color::white()).raycastTarget = false;
        at.y -= m.Number(section + "/thumbnailPitch");
    }

    MapButton(d, "ButtonBackgrounds", d.Kept("mapCanvas").transform(), "controls/backgroundsButton",
              m.Text("controls/backgroundsButton/sprite"))
        .sceneObject()
        .AddComponent<game::MapUIButtonBackgrounds>()
        .panelAlignBG = panel;
}

void MapGallery(Draft& d) {
    const Layout& m = d.tables().map;
    // The map's modal windows draw over its controls, bound to the camera as a dressing scene's are.
    SceneObject& modal = ScreenCanvas(d, "ModalCanvas");
    modal.AddComponent<game::PanelUICamera>();
    // Kept under the same name as a dressing scene's modal canvas, so a later part can ask for it
    // in the same way in either scene.
    d.Keep("modalCanvas", modal);
    game::PanelGallery& gallery = GalleryWindow(d, modal.transform());
    MapButton(d, "ButtonGallery", d.Kept("mapCanvas").transform(), "controls/galleryButton",
              m.Text("controls/galleryButton/sprite"))
        .sceneObject()
        .AddComponent<game::ButtonOpenWindow>()
        .window = &gallery;
}

// Makes the button alone. The gate and the corner come from their own parts, which the map has to
// list as well.
void MapParentsButton(Draft& d) {
    const Layout& m = d.tables().map;
    MapButton(d, "ButtonParents", d.Kept("mapCanvas").transform(), "controls/parentsButton",
              m.Text("controls/parentsButton/sprite"))
        .sceneObject()
        .AddComponent<game::ButtonParents>();
}

// Builds the loading screen, hides it, then hands its pieces to the SceneLoader, which is made
// last because it refers to them.
void LoadingPanel(Draft& d) {
    const Layout& m = d.tables().map;
    // Over everything, the windows too, and holding the room while a scene loads.
    RectTransform& canvas = ScreenCanvas(d, "LoadingCanvas", "loading", game::PanelUICamera::kSortingLayer);
    RectTransform& panel = d.Filling("PanelLoading", canvas.transform());
    d.Image(panel, "", m.Colour("loading/veilColor"));
    panel.sceneObject().AddComponent<platform::ModalBlocker>();
    d.Image(MapPlaced(d, "Picture", panel.transform(), "loading/panel"), m.Text("loading/panel/sprite"),
            platform::Color::white())
        .raycastTarget = false;
    RectTransform& text = MapPlaced(d, "TextPercentage", panel.transform(), "loading/text");
    auto& percentage = d.Text(text, "", m.Whole("loading/text/fontSize"), d.layout().Colour("textColor"));
    RectTransform& bar = MapPlaced(d, "LoadingBarFrame", panel.transform(), "loading/bar");
    d.Image(bar, m.Text("loading/bar/sprite"), platform::Color::white()).raycastTarget = false;
    // The fill is a child of the bar's frame, so its "at" counts from the frame and moves with it.
    // It starts empty and grows from the left: a fillAmount of 0.25 shows the left quarter.
    auto& fill = d.Image(MapPlaced(d, "LoadingBar", bar.transform(), "loading/fill"),
                         m.Text("loading/fill/sprite"), platform::Color::white());
    fill.raycastTarget = false;
    fill.fillAmount = 0.0f;
    fill.fillOrigin = platform::FillOrigin::Left;
    panel.sceneObject().SetActive(false);

    // The loader stands on an object of its own, because on the panel it would be switched off
    // along with it.
    auto& loader = d.Object("SceneLoader").AddComponent<game::SceneLoader>();
    loader.goPanelObj = panel.sceneObject();
    loader.LoadingBar = fill;
    loader.textPourcentage = percentage;
}

// The component gets no references here and the part uses nothing kept by another, so its place in
// the scene's list is free as far as building goes. The function has the component's name, hence
// the game:: in front.
void MapController(Draft& d) {
    d.Object("MapController").AddComponent<game::MapController>();
}

}  // namespace scenes::part
