// What a child keeps of a dressing scene: the undo steps, pictures of the outfit, the lookbook of
// saved outfits and the gallery of pictures, with their buttons on the keepsake menu.
#include <memory>
#include <string>

#include "Parts.h"
#include "creative/OutfitPhoto.h"
#include "flow/ButtonLook.h"
#include "flow/ButtonOpenWindow.h"
#include "flow/ButtonPhoto.h"
#include "flow/ButtonUndo.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/ButtonBase.h"
#include "ui/PanelAlign.h"
#include "ui/PanelGallery.h"
#include "ui/PanelLookbook.h"
#include "wardrobe/Lookbook.h"
#include "wardrobe/OutfitHistory.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// The next button of the keepsake menu, in a column from the top.
RectTransform& MenuButton(Draft& d, const std::string& name, const std::string& sprite) {
    const Layout& l = d.layout();
    platform::Transform& menu = *d.Kept("keepsakeMenu").transform().Find("Canvas");
    // The buttons already on the menu give the next one its place, so the order of the parts is
    // the order of the column. With a frame and two buttons childCount is 3 and n is 2, the third
    // place. The count has to be taken before the new button is added, and any other child of the
    // canvas would shift the column.
    const int n = static_cast<int>(menu.childCount()) - (menu.Find("Frame") != nullptr ? 1 : 0);
    const Vector2 first = l.Pair("keepsakeMenu/first");
    const Vector2 pitch = l.Pair("keepsakeMenu/pitch");
    // The pitch is added on both axes, so a column that goes down needs a negative y in the table;
    // the lookbook's grid below subtracts its own.
    RectTransform& button =
        d.Element(name, menu, l.Pair("keepsakeMenu/buttonSize"),
                  {first.x + static_cast<float>(n) * pitch.x, first.y + static_cast<float>(n) * pitch.y});
    d.Button(button, l.Text("keepsakeMenu/sprites/" + sprite), platform::Color::white());
    return button;
}

// A modal window with its close button "ButtonCancel", which the window base hooks.
RectTransform& Window(Draft& d, RectTransform& panel, const std::string& section) {
    RectTransform& window = ModalWindow(d, panel, section);
    d.PlacedButton("ButtonCancel", window.transform(), section + "/closeButton");
    return window;
}

}  // namespace

// Has to come before the lookbook and gallery parts, which add their buttons to the menu made
// here. It uses the kept character, background and modal canvas itself.
void KeepsakeMenu(Draft& d) {
    RectTransform& canvas = ControlPanel(d, "KeepsakeMenu", "keepsakeMenu");
    // ControlPanel gives the canvas, while the PanelAlign sits on its parent. The state is set to
    // show so that the menu is out from the start.
    canvas.transform().parent()->sceneObject().GetComponent<game::PanelAlign>()->currentPanelState =
        game::PanelAlign::PanelState::show;
    SceneObject& figure = d.Kept("character");
    figure.AddComponent<game::OutfitHistory>();
    MenuButton(d, "ButtonUndo", "undo").sceneObject().AddComponent<game::ButtonUndo>();
    MenuButton(d, "ButtonPhoto", "camera").sceneObject().AddComponent<game::ButtonPhoto>();

    auto& photo = d.Object("Photo").AddComponent<game::OutfitPhoto>();
    photo.character = figure.GetComponent<game::Character>();
    photo.list_InPicture.emplace_back(d.Kept("background"));
    RectTransform& flash = d.Filling("Flash", d.Kept("modalCanvas").transform());
    auto& white = d.Image(flash, "", platform::Color::white());
    // The flash covers the whole modal canvas, so if it took presses it would block the controls
    // under it.
    white.raycastTarget = false;
    photo.flash = &white;
}

// Puts the saved outfits' component on the figure and their window on the modal canvas, then adds
// the button that opens it. The character, the modal canvas and the keepsake menu must have been
// kept by then.
void Lookbook(Draft& d) {
    const Layout& l = d.layout();
    d.Kept("character").AddComponent<game::Lookbook>();
    RectTransform& panel = d.Filling("PanelLookbook", d.Kept("modalCanvas").transform());
    RectTransform& window = Window(d, panel, "lookbook");
    const int columns = l.Whole("lookbook/slots/columns");
    const Vector2 first = l.Pair("lookbook/slots/first");
    const Vector2 pitch = l.Pair("lookbook/slots/pitch");
    const Vector2 iconFirst = l.Pair("lookbook/slots/icons/first");
    const Vector2 iconPitch = l.Pair("lookbook/slots/icons/pitch");
    const int icons = l.Whole("lookbook/slots/icons/count");
    for (int n = 0; n < game::Lookbook::kSlots; ++n) {
        // Slots fill rows from the top. With 3 columns, n = 4 falls in column 1 of row 1, at
        // first.x + pitch.x and first.y - pitch.y. The object is called "Look (5)", counting from
        // 1, while look.slot stays 4.
        const Vector2 at{first.x + static_cast<float>(n % columns) * pitch.x,
                         first.y - static_cast<float>(n / columns) * pitch.y};
        RectTransform& slot = d.Element("Look (" + std::to_string(n + 1) + ")", window.transform(),
                                        l.Pair("lookbook/slots/size"), at);
        d.Button(slot, l.Text("lookbook/slots/free"), platform::Color::white());
        auto& look = slot.sceneObject().AddComponent<game::ButtonLook>();
        look.slot = n;
        look.spriteFree = d.Sprite(l.Text("lookbook/slots/free"));
        look.spriteTaken = d.Sprite(l.Text("lookbook/slots/taken"));
        for (int i = 0; i < icons; ++i) {
            // Icons stand two to a row; this width is fixed here, and only their count comes from
            // the table. Icon i = 3 is the right one of the second row.
            const Vector2 iconAt{iconFirst.x + static_cast<float>(i % 2) * iconPitch.x,
                                 iconFirst.y - static_cast<float>(i / 2) * iconPitch.y};
            RectTransform& icon =
                d.Element(std::string(game::ButtonLook::kIconName) + " (" + std::to_string(i + 1) + ")",
                          slot.transform(), l.Pair("lookbook/slots/icons/size"), iconAt);
            auto& image = d.Image(icon, "", platform::Color::white());
            image.raycastTarget = false;
            image.preserveAspect = true;
            // An icon stays off until there is something to show in it.
            icon.sceneObject().SetActive(false);
        }
    }
    auto& book = panel.sceneObject().AddComponent<game::PanelLookbook>();
    MenuButton(d, "ButtonLookbook", "lookbook").sceneObject().AddComponent<game::ButtonOpenWindow>().window =
        &book;
}

// Shared by the dressing scenes and the map, so it takes the canvas as an argument and leaves the
// button that opens the window to its caller.
game::PanelGallery& GalleryWindow(Draft& d, platform::Transform& modalCanvas) {
    RectTransform& panel = d.Filling("PanelGallery", modalCanvas);
    RectTransform& window = Window(d, panel, "gallery");
    RectTransform& photo = d.Placed("Photo", window.transform(), "gallery/photo");
    auto& picture = d.Image(photo, "", platform::Color::white());
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    platform::UiText& count = d.PlacedText("TextCount", window.transform(), "gallery/count", "0 / 0");
    d.PlacedButton("ButtonNext", window.transform(), "gallery/nextButton");
    // The scale of -1 across mirrors the button, and would mirror anything placed on it as well.
    d.PlacedButton("ButtonBack", window.transform(), "gallery/backButton")
        .transform()
        .SetLocalScale({-1, 1, 1});
    auto& gallery = panel.sceneObject().AddComponent<game::PanelGallery>();
    gallery.photo = &picture;
    gallery.count = &count;
    return gallery;
}

// The window is made first because the button keeps a pointer to its PanelGallery.
void Gallery(Draft& d) {
    game::PanelGallery& gallery = GalleryWindow(d, d.Kept("modalCanvas").transform());
    MenuButton(d, "ButtonGallery", "gallery").sceneObject().AddComponent<game::ButtonOpenWindow>().window =
        &gallery;
}

}  // namespace scenes::part
