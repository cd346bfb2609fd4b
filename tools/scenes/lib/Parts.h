#pragma once

#include <map>
#include <string>

#include "Draft.h"

namespace platform {
class RectTransform;
}
namespace game {
class PanelGallery;
}

namespace scenes {

// A part of a scene: lays out its objects in the draft. The scene table lists a scene's parts by
// name, in the order they are built; a part may use what an earlier one kept.
using Part = void (*)(Draft& draft);

// Every part the builder knows, by name.
const std::map<std::string, Part>& Parts();

// The parts, one function each; grouped in files by what they are about.
namespace part {
void Camera(Draft& d);            // the main camera
void Background(Draft& d);        // the character's background picture
void Input(Draft& d);             // the gesture detector and the tap picker
void Economy(Draft& d);           // what a rewarded advertisement pays
void Panels(Draft& d);            // the holder of the sliding panels, with their controller
void Character(Draft& d);         // the figure with its body slots and clash rules
void ItemPanels(Draft& d);        // the item templates, a panel per kind, the items in their cells
void GameLoop(Draft& d);          // the game controller and the level timer
void KindMenu(Draft& d);          // "MenuItems": a button per item kind, and the trash button
void MainPanel(Draft& d);         // "MainPanel": the menu button, the level text and the timer bar
void LevelCompleted(Draft& d);    // the modal canvas and the level-completed window
void ScreenshotKey(Draft& d);     // the developer key that hides the controls for screenshots
void Wallet(Draft& d);            // "MoneyController", the wallet that decides purchases
void CoinCounter(Draft& d);       // the coin counter with its "+" on the top bar
void RewardedVideo(Draft& d);     // the rewarded-video offer on the modal canvas
void BonusTargets(Draft& d);      // the bonus targets and the area they wander in
void CameraDrift(Draft& d);       // the camera controller on the main camera
void Backgrounds(Draft& d);       // the backgrounds, their panel of buttons and the button that opens it
void Palette(Draft& d);           // the drawing mode: its controller, the palette of pencils, the draw button
void MapCharacters(Draft& d);     // the map's characters, dressed from their outfit files, draggable
void MapButtons(Draft& d);        // the map's play buttons, the match-3 button, the backgrounds button
void BackgroundsPanel(Draft& d);  // the map's sliding panel of backgrounds
void LoadingPanel(Draft& d);      // the scene loader and its loading screen with bar and percentage
void MapController(Draft& d);     // the map's controller: outfits, draw order, banner
void ParentalGate(Draft& d);      // the grown-ups' canvas and the parental gate on it
void ParentsCorner(Draft& d);     // the parents' corner, on the grown-ups' canvas
void ParentsButton(Draft& d);     // the way into the parents' corner, on the top bar
void FingerHints(Draft& d);       // the tutorial controller and the finger template it clones
void PannedPicture(Draft& d);     // a picture larger than the view, panned by the camera observer
void KeepsakeMenu(Draft& d);      // "KeepsakeMenu": undo and camera buttons, the undo steps, the camera
void Lookbook(Draft& d);          // the lookbook window and its button on the keepsake menu
void Gallery(Draft& d);           // the gallery window and its button on the keepsake menu
void MapGallery(Draft& d);        // the map's modal canvas, a gallery window on it and its button
void MapParentsButton(Draft& d);  // the way into the parents' corner, on the map's controls canvas

// The gallery window "PanelGallery" on a modal canvas: its frame, count, leafing and close buttons.
game::PanelGallery& GalleryWindow(Draft& d, platform::Transform& modalCanvas);

// A character's figure, named as in the art's wardrobe table (the key of its outfit file): its body,
// a slot "Slot_<Kind>" per kind it wears (with the slot's drop area when asked) and its Character.
platform::SceneObject& Figure(Draft& d, const std::string& name, platform::Vector2 position, float scale,
                              bool dropAreas);

// A screen canvas of the modal windows' reference size, matched on height, that takes presses.
platform::SceneObject& ScreenCanvas(Draft& d, const std::string& name);
// A modal window on the modal canvas: the veil "PanelObj" (hidden until shown, with its
// entrance) and on it the window of the section's art, whose element it gives.
platform::RectTransform& ModalWindow(Draft& d, platform::RectTransform& panel, const std::string& section);
// A sliding panel of controls under the panel holder, kept under its section: its edge, factors
// and scale from the layout section, its controls on a canvas in the world that takes presses,
// over its frame (none for an empty "frameSprite"). Gives the canvas's root element.
platform::RectTransform& ControlPanel(Draft& d, const std::string& name, const std::string& section);
// A price on a button: its purchasable lock and the coin badge with the price, itself a button that
// buys; a price of 0 is bought from the start.
void PriceTag(Draft& d, platform::RectTransform& button, int price);
// The place of the n-th cell of a grid laid out by a layout entry ("columns", "first" and "pitch",
// canvas units), rows from the top.
platform::Vector2 GridPlace(const Layout& l, const std::string& grid, int n);
}  // namespace part

}  // namespace scenes
