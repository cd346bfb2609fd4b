#pragma once

#include <map>
#include <string>

#include "Draft.h"

namespace scenes {

// A part of a scene: lays out its objects in the draft. The scene table lists a scene's parts by
// name, in the order they are built; a part may use what an earlier one kept.
using Part = void (*)(Draft& draft);

// Every part the builder knows, by name.
const std::map<std::string, Part>& Parts();

// The parts, one function each; grouped in files by what they are about.
namespace part {
void Camera(Draft& d);       // the main camera
void Background(Draft& d);   // the character's background picture
void Input(Draft& d);        // the gesture detector and the tap picker
void Economy(Draft& d);      // what a rewarded advertisement pays
void Panels(Draft& d);       // the holder of the sliding panels, with their controller
void Character(Draft& d);    // the figure with its body slots and clash rules
void ItemPanels(Draft& d);   // the item templates, a panel per kind, the items in their cells
void CameraDrift(Draft& d);  // the camera controller on the main camera
void Backgrounds(Draft& d);  // the backgrounds, their panel of buttons and the button that opens it
void Palette(Draft& d);      // the drawing mode: its controller, the palette of pencils, the draw button
}  // namespace part

}  // namespace scenes
