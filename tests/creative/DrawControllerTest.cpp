/*
 * Plays the drawing mode through its buttons in a small world that the fixture builds in its
 * constructor. PutOn makes an item the last worn one, the draw button opens the palette for it, a
 * pencil starts a fade to its colour, and OK or Cancel leads back to the item panel. Presses are
 * direct OnButton calls, so panel states and the saved file can be checked at once, while a tint
 * on screen needs steps to arrive. Objects are mostly filled while inactive and switched on last,
 * so that their components wake with siblings and fields in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "creative/ButtonColor.h"
#include "creative/ButtonDraw.h"
#include "creative/ButtonDrawCancel.h"
#include "creative/ButtonDrawOK.h"
#include "creative/ButtonShowBackgrounds.h"
#include "creative/DrawController.h"
#include "creative/DrawableItem.h"
#include "economy/ChargeableUI.h"
#include "flow/GameController.h"
#include "input/MouseDrag.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"
#include "ui/CameraController.h"
#include "ui/PanelAlign.h"
#include "ui/PanelAlignController.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/OutfitHistory.h"

namespace game {
namespace {

using platform::Color;
using platform::SceneObject;
using ::testing::ElementsAre;
using State = PanelAlign::PanelState;

const Color kPink{1, 0.4f, 0.7f, 1};
const Color kBlue{0.2f, 0.5f, 1, 1};

// A dressing scene cut down to the drawing mode: a character with a hair slot, a colourable bow
// and a plain cap, the item panel and the palette with two pencils and OK and Cancel, a draw button
// with a price, and the drawing controller. Frames of 0.1 s.
class DrawControllerTest : public ::testing::Test {
  protected:
    DrawControllerTest() {
        AudioController::Preload();
        // The camera comes first, as in the scenes: its late tick moves it before the panels follow.
        camera = &t.camera().sceneObject().AddComponent<CameraController>();
        panelRoot = &t.Create("UI");
        SceneObject& figure = t.Create("Mia");
        // Inactive until the slot child and the three components are there, so none of them starts
        // on a half-built figure.
        figure.SetActive(false);
        t.Create("HairSlot", {}, &figure.transform()).AddComponent<ParentPlace>().curDecType = DecType::Hair;
        character = &figure.AddComponent<Character>();
        figure.AddComponent<OtherDGCRemover>();
        history = &figure.AddComponent<OutfitHistory>();
        figure.SetActive(true);
        // The scene's game controller names the character; asleep, so no level runs.
        SceneObject& game = t.Create("GameController");
        game.SetActive(false);
        // The static is set by hand because this object stays inactive for the whole test.
        GameController::instance = &game.AddComponent<GameController>();
        GameController::instance->character = character;
        bow = &Item("Bow", true);
        cap = &Item("Cap", false);
        items = &Panel("MenuItems", State::show);
        palette = &Panel("Colors", State::hide);
        backgrounds = &Panel("UIBackrounds", State::hide);
        // Made only after the three panels exist with their first states set.
        t.Make<PanelAlignController>("Panels");
        pink = &Pencil("Pink", kPink);
        blue = &Pencil("Blue", kBlue);
        ok = &Button<ButtonDrawOK>("OK");
        cancel = &Button<ButtonDrawCancel>("Cancel");
        // The price of 30 is never asked for while isPurchasedByDefault is true, so the button
        // works in the other tests; the locked test flips that one flag.
        draw = &Button<ButtonDraw>("Draw", [](SceneObject& o) {
            auto& lock = o.AddComponent<ChargeableUI>();
            lock.price = 30;
            lock.isPurchasedByDefault = true;
        });
        t.Make<DrawController>("Drawing");
        // One frame lets the new components start before a test presses anything.
        t.Step();
    }

    // Both items use the Hair type, matching the single slot on the figure. The looks are created
    // before DrawableItem is added. With colourable false the item gets no DrawableItem at all,
    // which is what makes the cap unfit for drawing.
    DecorItem& Item(const std::string& name, bool colourable) {
        SceneObject& o = t.Create(name, {4, 0, 0});
        o.SetActive(false);
        o.AddComponent<MouseDrag>();
        auto& item = o.AddComponent<DecorItem>();
        item.curDecType = DecType::Hair;
        if (colourable) {
            for (const char* look : {"Img", "ImgEditable"})
                t.Create(look, {}, &o.transform()).AddComponent<platform::SpriteRenderer>();
            o.AddComponent<DrawableItem>();
        }
        o.SetActive(true);
        return item;
    }
    // The starting state is written before the panel is switched on, so it wakes already knowing
    // whether it is shown or hidden.
    PanelAlign& Panel(const std::string& name, State state) {
        SceneObject& o = t.Create(name, {}, &panelRoot->transform());
        o.SetActive(false);
        auto& panel = o.AddComponent<PanelAlign>();
        panel.currentPanelState = state;
        o.SetActive(true);
        return panel;
    }
    // The extra step runs after B is added but before activation, so it can fetch B and set its
    // fields in time for the wake-up. It is called before this method returns, so lambdas passed
    // in may capture locals by reference.
    template <class B>
    B& Button(const std::string& name, const std::function<void(SceneObject&)>& extra = {}) {
        SceneObject& o = t.Create(name);
        o.SetActive(false);
        o.AddComponent<platform::UiButton>();
        auto& button = o.AddComponent<B>();
        if (extra) extra(o);
        o.SetActive(true);
        return button;
    }
    ButtonColor& Pencil(const std::string& name, Color color) {
        return Button<ButtonColor>(name, [&](SceneObject& o) {
            auto& anim = o.AddComponent<platform::Animator>();
            // The pencil's raised state is this Bool, and Raised reads it back; it has to be
            // declared before the pencil is used.
            anim.parameters.push_back({"show", "Bool"});
            o.GetComponent<ButtonColor>()->color = color;
            // For "Pink" the child is "PinkDrawable". It exists before activation, and its image
            // is the one entry expected in list_imagePencil.
            t.Create(name + "Drawable", {}, &o.transform()).AddComponent<platform::UiImage>();
        });
    }
    // Interfering items come off first, then the new one goes on. The item passed in the latest
    // call is the one the drawing mode works on.
    void PutOn(DecorItem& item) {
        character->TryRemoveInterferingDecorItems(item);
        character->RecieveItem(item);
    }
    bool Raised(ButtonColor& pencil) { return pencil._anim->GetBool("show"); }
    // Both show and shownNow count, so the answer is right straight after a press, without a step
    // for the panel to arrive. The order is fixed, items before palette, and the backgrounds panel
    // is not included.
    std::vector<std::string> Panels() const {
        std::vector<std::string> shown;
        for (const PanelAlign* p : {items, palette}) {
            if (p->currentPanelState == State::show || p->currentPanelState == State::shownNow)
                shown.push_back(p->name());
        }
        return shown;
    }
    // For colourable items only: the cap has no DrawableItem to dereference. Tint has the same
    // precondition.
    DrawableItem& Drawable(DecorItem& item) { return *item.GetComponent<DrawableItem>(); }
    Color Tint(DecorItem& item) { return Drawable(item).ImgEditable->color; }

    platform::testing::TestWorld t;
    CameraController* camera = nullptr;
    SceneObject* panelRoot = nullptr;
    Character* character = nullptr;
    OutfitHistory* history = nullptr;
    DecorItem* bow = nullptr;
    DecorItem* cap = nullptr;
    PanelAlign* items = nullptr;
    PanelAlign* palette = nullptr;
    PanelAlign* backgrounds = nullptr;
    ButtonColor* pink = nullptr;
    ButtonColor* blue = nullptr;
    ButtonDrawOK* ok = nullptr;
    ButtonDrawCancel* cancel = nullptr;
    ButtonDraw* draw = nullptr;
};

TEST_F(DrawControllerTest, TwoPencilsInTurnTintTheLastWornItemAndOkSavesTheLastOne) {
    PutOn(*bow);
    draw->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("Colors"));
    EXPECT_TRUE(Drawable(*bow).ImgEditable->sceneObject().activeSelf());
    pink->OnButton();
    // Ten frames of fading; the check below asks only that the tint has left white, not that it
    // has reached pink.
    t.StepSeconds(1.0f);
    EXPECT_TRUE(Raised(*pink));
    EXPECT_NE(Tint(*bow), Color::white());
    blue->OnButton();
    EXPECT_FALSE(Raised(*pink));
    EXPECT_TRUE(Raised(*blue));
    // A single frame, so the fade to blue has barely begun when OK is pressed. The file must still
    // hold exactly kBlue: the colour aimed at is saved, not the one on screen.
    t.Step();
    ok->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(Drawable(*bow).path).color, kBlue);
    // The pencils stay as they were until the next drawing mode lowers them all.
    EXPECT_TRUE(Raised(*blue));
    draw->OnButton();
    EXPECT_FALSE(Raised(*blue));
}

TEST_F(DrawControllerTest, WithNothingWornTheModeReturnsToTheItemsAndNothingIsTinted) {
    draw->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
    pink->OnButton();
    EXPECT_TRUE(Raised(*pink));
    ok->OnButton();
    t.Step(5);
    EXPECT_EQ(Tint(*bow), Color::white());
    // The path carries no extension; the file on disk is the path plus ".json".
    EXPECT_FALSE(std::filesystem::exists(Drawable(*bow).path + ".json"));
    const auto lines = t.gameLines();
    // Three presses with nothing worn, three lines in all. A message repeated in each of the five
    // frames would break the count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "НЕТ НИКАКИХ ШМОТОК"), 3);
}

TEST_F(DrawControllerTest, ALastItemThatCannotBeColouredLeavesTheModeAtOnce) {
    PutOn(*bow);
    // The bow is colourable but the cap went on after it, and the last item decides.
    PutOn(*cap);
    draw->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
}

TEST_F(DrawControllerTest, OnlyTheCharacterOfTheGameControllerIsColoured) {
    PutOn(*bow);
    // The bow is still worn; only the link from the game controller to the character is cut.
    GameController::instance->character = nullptr;
    draw->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
    pink->OnButton();
    t.Step(5);
    EXPECT_EQ(Tint(*bow), Color::white());
}

TEST_F(DrawControllerTest, CancelDropsUnsavedTintsAndFadesBackToTheSavedOne) {
    PutOn(*bow);
    draw->OnButton();
    pink->OnButton();
    ok->OnButton();
    draw->OnButton();
    blue->OnButton();
    // Three frames towards blue that are never saved, so Cancel has a half-done fade to turn
    // round.
    t.Step(3);
    cancel->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
    // Two hundred frames for the fade back, and an approximate comparison because the tint gets
    // there by steps.
    t.StepSeconds(20.0f);
    EXPECT_TRUE(Color::Approximately(Tint(*bow), kPink));
}

TEST_F(DrawControllerTest, ALockedDrawButtonOpensNothing) {
    PutOn(*bow);
    draw->GetComponent<ChargeableUI>()->isPurchasedByDefault = false;
    draw->OnButton();
    EXPECT_THAT(Panels(), ElementsAre("MenuItems"));
}

TEST_F(DrawControllerTest, TheBackgroundsButtonOpensItsPanel) {
    Button<ButtonShowBackgrounds>("Backgrounds").OnButton();
    // No frame has run since the press, so the state is still the request itself.
    EXPECT_EQ(backgrounds->currentPanelState, State::show);
}

TEST_F(DrawControllerTest, PencilsTintTheirDrawableImagesWhenCreated) {
    ASSERT_EQ(pink->list_imagePencil.size(), 1u);
    EXPECT_EQ(pink->list_imagePencil[0]->color, kPink);
}

TEST_F(DrawControllerTest, ThePaletteStaysOnItsEdgeWhileTheCameraDrifts) {
    draw->OnButton();
    t.StepSeconds(3.0f);
    // Measured on the screen, not in the world: as the camera drifts the world position has to
    // change, and only the screen position should hold, here within one pixel in every frame.
    const platform::Vector2 settled = t.ToScreen(palette->transform().position().xy());
    camera->SetTarget(3, 1).SetSpeedMove(0.5f).AllowMove(true);
    for (int frame = 0; frame < 50; ++frame) {
        t.Step();
        const platform::Vector2 now = t.ToScreen(palette->transform().position().xy());
        ASSERT_NEAR(now.x, settled.x, 1.0f) << frame;
        ASSERT_NEAR(now.y, settled.y, 1.0f) << frame;
    }
}

TEST_F(DrawControllerTest, UndoTakesBackEachSavedColouringDownToTheItemsOwnLook) {
    PutOn(*bow);
    // Two rounds saved with OK give two undo steps: the first undo leads from blue to pink, the
    // second from pink to no colouring, and a third finds nothing and returns false.
    for (ButtonColor* pencil : {pink, blue}) {
        draw->OnButton();
        pencil->OnButton();
        t.StepSeconds(1.5f);
        ok->OnButton();
    }
    draw->OnButton();
    cancel->OnButton();  // a colouring not saved is no step
    const std::string file = Drawable(*bow).path;

    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(file).color, kPink);
    EXPECT_EQ(Drawable(*bow).drawableItemParams.color, kPink);  // fading back to it
    EXPECT_TRUE(Drawable(*bow).ImgEditable->sceneObject().activeSelf());
    EXPECT_TRUE(history->Undo());
    // An empty activeObjName is how the file says that no colouring is chosen, so the editable
    // look must be off as well.
    EXPECT_FALSE(JsonData::LoadFile<DrawableItemParams>(file).activeObjName.has_value());
    EXPECT_FALSE(Drawable(*bow).ImgEditable->sceneObject().activeSelf());
    EXPECT_FALSE(history->Undo());
}

}  // namespace
}  // namespace game
