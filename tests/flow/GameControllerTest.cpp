/*
 * Plays a whole dressing level through taps, drags, buttons and keys, and compares what the
 * character wears, what the outfit file holds, the coins, the level and the log. The fixture
 * builds the scene first and the GameController last, lets it run, sets the start-up log aside and
 * hands over a clean one. Derived fixtures change only the constructor's arguments: a saved
 * outfit, failing advertisements or missing parts. The level timer is 60 seconds and the usual
 * start uses up 3 of them, which is why tests that wait for the end step about 57 more. Taps and
 * drags take world positions, while ClickNextLevel presses a screen point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "../wardrobe/WardrobeFixture.h"
#include "audio_text/AudioController.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/MoneyController.h"
#include "economy/PanelRewardedVideo.h"
#include "economy/Superchance.h"
#include "flow/ButtonDecTypeSelect.h"
#include "flow/ButtonNextLevel.h"
#include "flow/ButtonTrash.h"
#include "flow/ButtonUndo.h"
#include "flow/DebugPrepareForScreenshots.h"
#include "flow/GameController.h"
#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "input/MouseClickController.h"
#include "input/Swipe.h"
#include "parents/ParentSettings.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "services/ManagerAnalytics.h"
#include "services/ManagerGoogle.h"
#include "support/Expect.h"
#include "ui/PanelAlignController.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/OutfitHistory.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vector2;
using State = PanelAlign::PanelState;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A small dressing scene: Mia on the left with four slots and a dress that takes off trousers and
// tops; hats in a head panel on the right, other items on a shelf below it; the named panels;
// the wallet and its rewarded-video offer; the level timer; the level-completed window over the
// whole screen with its next-level button; the ads manager and analytics as at start-up.
class GameControllerTest : public ::testing::Test {
  protected:
    // `savedOutfit`: the names in Mia's outfit file as the scene starts; `startSeconds`: how long
    // the scene runs before a test takes over.
    explicit GameControllerTest(bool complete = true,
                                platform::DesktopAdsMode adsMode = platform::DesktopAdsMode::Ok,
                                const std::vector<std::string>& savedOutfit = {}, float startSeconds = 3.0f)
        : t(1.0f / 30.0f) {
        AudioController::Preload();
        // Set before the ads manager comes up, so that its first loads already run under this
        // mode; the fixture with failing advertisements depends on that.
        t->GetService<platform::Advertising>().As<platform::DesktopAds>()->SetMode(adsMode);
        ManagerGoogle::Preload();
        ManagerAnalytics::Preload();
        t.Make<ChargeableCommonHolder>("ChargeableCommonHolder");
        t.Make<MoneyController>("MoneyController");
        t.Make<Swipe>("Swipe");
        t.Make<MouseClickController>("Clicks");
        if (complete) {
            // The slots follow the order of the kinds, each 2.1 above the one before, from (-3,
            // -4): Head at y -4, Dress at -1.9, Pants at 0.2, Tshirt at 2.3. Tests compute landing
            // points from this order, so a new kind belongs at the end. There is deliberately no
            // Foot slot, which the boots need for their test.
            figure = testing::MakeFigure(t, "Mia", {-3, -4, 0},
                                         {DecType::Head, DecType::Dress, DecType::Pants, DecType::Tshirt}, {},
                                         {0, 2.1f, 0});
            figure.remover->list_ToExchange = {{DecType::Dress, {DecType::Pants, DecType::Tshirt}}};
            // The history sits on the character's own object. It exists only in the complete scene
            // and stays null otherwise, as do the figure's parts.
            history = &figure.character->sceneObject().AddComponent<OutfitHistory>();
        }
        SceneObject& holder = t.Create("Panels");
        for (const char* name : {"MenuItems", "MainPanel"}) {
            // The name is turned into a std::string because comparing two const char pointers
            // would compare addresses, not text.
            if (!complete && std::string(name) == "MenuItems") continue;
            SceneObject& o = t.Create(name, {}, &holder.transform());
            o.AddComponent<PanelAlign>().curDecType = DecType::NONE;
        }
        SceneObject& headPanel = t.Create("Panel_Head", {}, &holder.transform());
        // The panel is filled while inactive and switched on once its kind, side, state and hats
        // are set. New setup belongs between the two SetActive calls.
        headPanel.SetActive(false);
        auto& panel = headPanel.AddComponent<PanelAlign>();
        panel.curDecType = DecType::Head;
        panel.currentPanelType = PanelAlign::PanelType::right;
        panel.currentPanelState = State::show;
        // Tests pick the hats by index: 0 is the free Cap, 1 the Crown for 100 coins, the only
        // item here that must be bought.
        hats = {Item("Cap", DecType::Head, 0, headPanel, {0, 2}),
                Item("Crown", DecType::Head, 100, headPanel, {0, -1})};
        headPanel.SetActive(true);
        // Items are placed relative to the shelf, so the dress lies at (-1, -3), jeans at (1.5,
        // -3), tee at (1.5, -0.5) and boots at (-1, -0.5). Keep them apart, since a tap is aimed
        // at an item's centre.
        SceneObject& shelf = t.Create("Shelf", {0.5f, -3, 0});
        dress = Item("Dress1", DecType::Dress, 0, shelf, {-1.5f, 0});
        jeans = Item("Jeans", DecType::Pants, 0, shelf, {1, 0});
        tee = Item("Tee", DecType::Tshirt, 0, shelf, {1, 2.5f});
        boots = Item("Boots", DecType::Foot, 0, shelf, {-1.5f, 2.5f});
        t.Make<PanelAlignController>("PanelAlignController");
        t.Make<ProgressController>("Progress");
        // Must come before the two windows: both look the canvas up by name and use the result
        // without a null check.
        ModalCanvas();
        if (complete) LevelCompletedWindow();
        RewardedVideoOffer();
        // The file has to exist before the GameController is made, because the outfit is put on as
        // the level starts. Its path is read from the character, so a saved outfit may be passed
        // only with a complete scene.
        if (!savedOutfit.empty()) {
            CharacterSavedParams outfit;
            for (const std::string& name : savedOutfit)
                outfit.list_Clothes.push_back({name});
            JsonData::Save(figure.character->_path, outfit);
        }
        // Cleared here so that startLines holds just what was logged from the making of the
        // GameController on, and cleared again after the start so that tests can match their own
        // lines exactly.
        t.log().Clear();
        controller = &t.Make<GameController>("GameController");
        t.StepSeconds(startSeconds);  // the head panel slides in, the advertisements load
        startLines = t.gameLines();
        t.log().Clear();
    }

    // Puts the item into a cell of its own under the parent. The place is an offset from the
    // parent's position, and the returned pointer is not owned by the caller.
    DecorItem* Item(const std::string& name, DecType kind, int price, SceneObject& parent, Vector2 at) {
        SceneObject& cell =
            t.Create("Item (" + name + ")", parent.transform().position() + platform::Vector3{at.x, at.y, 0},
                     &parent.transform());
        return testing::MakeItem(t, name, kind, price, cell.transform()).item;
    }
    void ModalCanvas() {
        SceneObject& canvas = t.Create("ModalCanvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::GraphicRaycaster>();
        canvas.AddComponent<platform::Canvas>();
    }
    void LevelCompletedWindow() {
        SceneObject& panel = t.Create("PanelLevelCompleted", {}, &t->FindObject("ModalCanvas")->transform());
        panel.SetActive(false);
        panel.AddComponent<platform::RectTransform>();
        SceneObject& window = t.Create("PanelObj", {}, &panel.transform());
        // Window and button are both 800 by 600, so the point (400, 300) that ClickNextLevel
        // presses falls on the button.
        window.AddComponent<platform::RectTransform>().sizeDelta = {800, 600};
        for (const char* name : {PanelLevelCompleted::kLevelTextName, PanelLevelCompleted::kCoinsTextName}) {
            SceneObject& o = t.Create(name, {}, &window.transform());
            o.AddComponent<platform::RectTransform>();
            // The labels share the window with the button. Without pointer hits of their own they
            // cannot take the press meant for it.
            o.AddComponent<platform::UiText>().raycastTarget = false;
        }
        SceneObject& next = t.Create("ButtonNextLevel", {}, &window.transform());
        next.AddComponent<platform::RectTransform>().sizeDelta = {800, 600};
        next.AddComponent<platform::UiImage>();
        next.AddComponent<platform::UiButton>();
        next.AddComponent<ButtonNextLevel>();
        panel.AddComponent<PanelLevelCompleted>();
        panel.SetActive(true);
    }
    void RewardedVideoOffer() {
        SceneObject& panel =
            t.Create("PanelRewardedVideo", {}, &t->FindObject("ModalCanvas", true)->transform());
        panel.SetActive(false);
        panel.AddComponent<platform::RectTransform>();
        // Tests tell whether the offer is open by this inner object's activeSelf; the outer panel
        // stays active to run the component.
        offer = &t.Create("PanelObj", {}, &panel.transform());
        offer->AddComponent<platform::RectTransform>();
        SceneObject& message = t.Create("TextMessage", {}, &offer->transform());
        message.AddComponent<platform::RectTransform>();
        message.AddComponent<platform::UiText>();
        panel.AddComponent<PanelRewardedVideo>();
        panel.SetActive(true);
    }
    // Hiding takes a moment, and an open offer keeps taps from the room, so the wait is part of
    // closing: a tap made too early would not reach an item.
    void CloseOffer() {
        PanelRewardedVideo::instance->ShowHide(false);
        t.StepSeconds(0.3f);
    }
    // A bonus target with a round tap area of radius 1.
    Superchance& BonusTarget(const std::string& name, Vector2 at) {
        SceneObject& o = t.Create(name, {at.x, at.y, 0});
        // Inactive until the collider, the visual child and the component are all in place.
        // Callers run a frame before the first tap.
        o.SetActive(false);
        o.AddComponent<platform::CircleCollider2D>();
        t.Create(Superchance::kVisualName, {at.x, at.y, 0}, &o.transform());
        auto& target = o.AddComponent<Superchance>();
        o.SetActive(true);
        return target;
    }
    void SetCoins(int coins) {
        // Writes the stored balance itself instead of calling AddMoney, so a test sets an exact
        // amount whatever was there before.
        t->GetService<platform::PreferenceStore>().SetInt(MoneyController::kMoneyKey, coins);
    }
    platform::DesktopAds& ads() { return *t->GetService<platform::Advertising>().As<platform::DesktopAds>(); }
    void ClickNextLevel() {
        const Vector2 centre{400, 300};
        // Press and release fall into separate frames at the same point, as in a real click. The
        // point is in screen pixels, not in world units as for TapAt.
        t.PointerDown(centre);
        t.Step();
        t.PointerUp(centre);
        t.Step();
    }
    Vector2 At(const DecorItem* item) const { return item->transform().position().xy(); }
    // Gives the first slot of the kind, or the origin if there is none, which a caller cannot tell
    // from a slot lying at (0, 0). Ask only for kinds the figure was built with.
    Vector2 SlotOf(DecType kind) const {
        for (ParentPlace* p : figure.character->GetComponentsInChildren<ParentPlace>())
            if (p->curDecType == kind) return p->transform().position().xy();
        return {};
    }
    // Names in the order the items were put on. Tests compare it with Saved, which should give the
    // same names in the same order after each change.
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& item : figure.character->list_decorItem)
            names.push_back(item->name());
        return names;
    }
    // Reads the file anew at each call, so it shows what was really written and not what the
    // character holds in memory.
    std::vector<std::string> Saved() const {
        std::vector<std::string> names;
        for (const auto& c : JsonData::LoadFile<CharacterSavedParams>(figure.character->_path).list_Clothes)
            names.push_back(c.clothName);
        return names;
    }
    bool Playing(const char* sound) const { return AudioController::IsSoundPlaying(sound); }
    // Reads the analytics file itself, one JSON event to a line, and keeps whole lines so that
    // tests can compare the score too. A file that cannot be opened gives an empty list, just like
    // one without such events.
    std::vector<std::string> AnalyticsLevelUps() {
        std::ifstream in(t->GetService<platform::AnalyticsSdk>().file());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.find("level_up") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    // Declared first and so destroyed last among the members; the raw pointers below refer to
    // objects made in this world and own nothing.
    platform::testing::TestWorld t;
    testing::FigureParts figure;
    OutfitHistory* history = nullptr;
    std::vector<DecorItem*> hats;
    DecorItem *dress = nullptr, *jeans = nullptr, *tee = nullptr, *boots = nullptr;
    SceneObject* offer = nullptr;
    GameController* controller = nullptr;
    std::vector<std::string> startLines;  // what the game logged as the level started
};

TEST_F(GameControllerTest, ALevelStartsWithItsTimerTheMenuPanelsAndTheBanner) {
    EXPECT_EQ(GameController::instance.Get(), controller);
    EXPECT_EQ(controller->character.Get(), figure.character);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_TRUE(ProgressController::instance->_isTimerEnabled);
    // The tests that wait for the level's end rest on this value: 3 seconds of start plus 57.1
    // make 60.1, just past it.
    EXPECT_EQ(ProgressController::instance->_defaultTimer, 60.0f);
    EXPECT_EQ(t->FindObject("MenuItems")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_EQ(t->FindObject("MainPanel")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_TRUE(ads().bannerVisible());
}

TEST_F(GameControllerTest, ATapOnABoughtItemPutsItOnAndSavesTheOutfit) {
    t.TapAt(At(hats[0]));
    // Sound, worn list and file are checked straight after the tap, before the flight is over;
    // only the position needs the wait. The head slot is the first one, so the Cap lands at (-3,
    // -4).
    EXPECT_TRUE(Playing("wear"));
    EXPECT_THAT(Worn(), ElementsAre("Cap"));
    EXPECT_THAT(Saved(), ElementsAre("Cap"));
    t.StepSeconds(0.7f);
    platform::testing::ExpectNear(hats[0]->transform().position(), {-3, -4, 0});
}

TEST_F(GameControllerTest, ATapOnAnUnboughtItemBuysItWhenTheCoinsSufficeAndOffersAVideoOtherwise) {
    // One coin below the Crown's price of 100.
    SetCoins(99);
    t.TapAt(At(hats[1]));
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_FALSE(hats[1]->isInUseByCharacter);
    // A refused item must not even create the file. The stored path has no extension, so it is
    // added here.
    EXPECT_FALSE(std::filesystem::exists(figure.character->_path + ".json"));

    SetCoins(100);
    t.TapAt(At(hats[1]));
    EXPECT_FALSE(hats[1]->Chargeable()->IsPurchased()) << "the offer holds the room: the tap is its";
    CloseOffer();
    t.TapAt(At(hats[1]));
    EXPECT_TRUE(hats[1]->Chargeable()->IsPurchased());
    EXPECT_THAT(Worn(), ElementsAre("Crown"));
    EXPECT_EQ(MoneyController::Money(), 0);
}

TEST_F(GameControllerTest, ADraggedUnboughtItemIsAskedForAtTheTouchAndAgainAtTheDrop) {
    int asked = 0;
    // Counts the requests themselves, whatever their outcome: two for the first drag, at touch and
    // at drop, and one more for the second, since the Crown then belongs to the player. That makes
    // 3.
    auto counting = Chargeable::OnTryPurchase.Subscribe([&](Chargeable&) { ++asked; });
    const Vector2 home = At(hats[1]);
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);  // the item hangs one unit left of the finger
    EXPECT_EQ(asked, 2);
    t.StepSeconds(1.0f);
    EXPECT_THAT(Worn(), IsEmpty());
    // After the failed drop the item is back where the drag began, not left under the finger or on
    // the slot.
    platform::testing::ExpectNear(hats[1]->transform().position(), {home.x, home.y, 0});

    SetCoins(100);
    CloseOffer();
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);
    EXPECT_EQ(asked, 3);  // bought at the touch, so the drop no longer asks
    EXPECT_THAT(Worn(), ElementsAre("Crown"));
}

TEST_F(GameControllerTest, ADropOnASlotOfAnotherKindDoesNothingAndTheItemGoesHome) {
    const Vector2 home = At(jeans);
    // The jeans would have a slot of their own, but the drop is on the head slot. They must go
    // home rather than jump to the fitting one.
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);
    t.StepSeconds(1.0f);
    EXPECT_THAT(Worn(), IsEmpty());
    platform::testing::ExpectNear(jeans->transform().position(), {home.x, home.y, 0});
}

TEST_F(GameControllerTest, ATapOnAWornOrAFlyingItemDoesNothing) {
    // The position is read again for each tap, so the second press meets the dress in the air and
    // the third one on the character.
    t.TapAt(At(dress));
    t.TapAt(At(dress));  // still flying
    t.StepSeconds(1.0f);
    t.TapAt(At(dress));  // worn
    EXPECT_THAT(Worn(), ElementsAre("Dress1"));
    EXPECT_THAT(Saved(), ElementsAre("Dress1"));
    EXPECT_FALSE(dress->IsInMoveNow);
}

TEST_F(GameControllerTest, ADressTakesOffTheTopAndTheTrousersAndTheFileFollows) {
    t.TapAt(At(jeans));
    t.TapAt(At(tee));
    EXPECT_THAT(Saved(), ElementsAre("Jeans", "Tee"));
    t.StepSeconds(1.0f);
    t.TapAt(At(dress));
    // The list and the file change with the tap itself. The flags of the two removed pieces are
    // checked a second later, when they have had time to fly home.
    EXPECT_THAT(Worn(), ElementsAre("Dress1"));
    EXPECT_THAT(Saved(), ElementsAre("Dress1"));
    t.StepSeconds(1.0f);
    EXPECT_FALSE(jeans->isInUseByCharacter);
    EXPECT_FALSE(tee->isInUseByCharacter);
}

TEST_F(GameControllerTest, AnItemWithoutASlotStaysInItsPanelAndIsNeverRecorded) {
    // With the jeans on first there is already a file, so the check can show that the boots
    // neither enter it nor disturb it. The expected message says that there is no ParentPlace for
    // Foot.
    t.TapAt(At(jeans));
    t.StepSeconds(1.0f);
    t.TapAt(At(boots));
    EXPECT_THAT(t.gameLines(), ::testing::Contains("Нет ParentPlace для Foot"));
    EXPECT_THAT(Worn(), ElementsAre("Jeans"));
    EXPECT_THAT(Saved(), ElementsAre("Jeans"));
    EXPECT_FALSE(boots->isInUseByCharacter);
    t.TapAt(At(boots));  // and it can be tapped again, with the same answer
    EXPECT_FALSE(boots->isInUseByCharacter);
}

// The outfit file follows the scene: emptied, it is saved empty, so the map shows the character bare.
TEST_F(GameControllerTest, TheTrashTakesEverythingOffAndSavesTheEmptyOutfit) {
    t.TapAt(At(jeans));
    t.TapAt(At(tee));
    // Lets both pieces land, so that the trash takes off worn items and not flying ones.
    t.StepSeconds(1.0f);
    EXPECT_THAT(Saved(), ElementsAre("Jeans", "Tee"));
    t.Make<ButtonTrash>("Trash").OnButton();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Saved(), IsEmpty());
    t.StepSeconds(1.0f);
    EXPECT_FALSE(jeans->isInUseByCharacter);
}

// A second visit: the scene opens with the outfit of the file on, as the child left it.
class GameControllerReturnTest : public GameControllerTest {
  protected:
    // Each name is a case of its own: Tee and Jeans can be worn, Gone is no item of the scene and
    // Crown is not bought. The run lasts 1/30 second, exactly one frame, so that tests see the
    // scene before a flight could have ended.
    GameControllerReturnTest()
        : GameControllerTest(true, platform::DesktopAdsMode::Ok, {"Tee", "Gone", "Crown", "Jeans"},
                             1.0f / 30.0f) {}
};

TEST_F(GameControllerReturnTest, TheSavedOutfitIsOnFromTheFirstFrameWithoutFlightsSoundsOrUndoSteps) {
    // The file's order is kept and the two names that cannot be worn drop out.
    EXPECT_THAT(Worn(), ElementsAre("Tee", "Jeans"));
    for (const DecorItem* item : {tee, jeans}) {
        EXPECT_TRUE(item->isInUseByCharacter) << item->name();
        EXPECT_FALSE(item->IsInMoveNow) << item->name();
        EXPECT_FALSE(item->mouseDrag->isDragEnabled) << item->name();
        EXPECT_TRUE(item->transform().IsChildOf(figure.character->transform())) << item->name();
        // Already on the slots after one frame: the tee at (-3, 2.3) and the jeans at (-3, 0.2).
        platform::testing::ExpectNear(item->transform().position(),
                                      {SlotOf(item->curDecType).x, SlotOf(item->curDecType).y, 0});
        const DecorItemLayer* layer = item->GetComponent<DecorItemLayer>();
        // The worn look is at full size and the panel look at zero at once, with no growing or
        // shrinking to wait for.
        EXPECT_EQ(layer->CharacterTransform->localScale().x, 1.0f) << item->name();
        EXPECT_EQ(layer->UITransform->localScale().x, 0.0f) << item->name();
    }
    EXPECT_FALSE(Playing("wear"));
    EXPECT_FALSE(Playing("drag_Start"));
    EXPECT_EQ(history->stepCount(), 0u);
    // The item that is not bought stays in its panel; the name no item bears is reported.
    EXPECT_FALSE(hats[1]->isInUseByCharacter);
    EXPECT_THAT(startLines, Contains("Mia: the saved item \"Gone\" is not in this scene; it is left out"));
}

TEST_F(GameControllerReturnTest, TheNextPutOnSavesTheWholeOutfitAndTheDressStillTakesTheRestOff) {
    t.TapAt(At(hats[0]));
    // The file is written from what is worn, so Gone and Crown disappear from it at this first
    // change, and the new Cap comes last.
    EXPECT_THAT(Saved(), ElementsAre("Tee", "Jeans", "Cap"));
    t.StepSeconds(1.0f);
    t.TapAt(At(dress));
    // The dress removes only the kinds listed for it: Tee and Jeans go, the Cap stays in front and
    // the dress is added at the end.
    EXPECT_THAT(Saved(), ElementsAre("Cap", "Dress1"));
    t.StepSeconds(1.0f);
    EXPECT_FALSE(tee->isInUseByCharacter);
    // Dragging is off while an item is worn, so it has to come back on with the return, or the tee
    // could not be picked up again.
    EXPECT_TRUE(tee->mouseDrag->isDragEnabled);
}

TEST_F(GameControllerTest, UndoTakesBackEachPutOnWithWhatItsClashTookOff) {
    auto& undo = t.Make<ButtonUndo>("Undo");
    t.TapAt(At(jeans));
    t.TapAt(At(tee));
    t.StepSeconds(1.0f);
    // Remembered before the tap, because the dress then leaves this place and undo must bring it
    // back here.
    const Vector2 dressHome = At(dress);
    t.TapAt(dressHome);
    t.StepSeconds(1.0f);

    undo.OnButton();  // the dress goes, the trousers and the top come back
    EXPECT_THAT(Worn(), ElementsAre("Jeans", "Tee"));
    EXPECT_THAT(Saved(), ElementsAre("Jeans", "Tee"));
    t.StepSeconds(1.0f);
    platform::testing::ExpectNear(dress->transform().position(), {dressHome.x, dressHome.y, 0});
    // Pants is the third slot, two steps of 2.1 above the first: -4 + 4.2 = 0.2.
    platform::testing::ExpectNear(jeans->transform().position(), {-3, -4 + 2 * 2.1f, 0});
    EXPECT_TRUE(jeans->isInUseByCharacter);
    EXPECT_FALSE(dress->isInUseByCharacter);
    for (DecorItem* item : {jeans, tee}) {  // in their worn looks, seen outside the panels
        SCOPED_TRACE(item->name());
        EXPECT_NEAR(item->transform().Find(DecorItemLayer::kWornLookName)->localScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(item->transform().Find(DecorItemLayer::kPanelLookName)->localScale().x, 0.0f, 1e-3f);
        for (auto* sprite : item->GetComponentsInChildren<platform::SpriteRenderer>())
            EXPECT_EQ(sprite->maskInteraction, platform::SpriteMaskInteraction::None) << sprite->name();
    }

    // Taking off the dress and giving back two pieces was one step, so two more undos remain, in
    // reverse order: first the tee, then the jeans.
    undo.OnButton();
    EXPECT_THAT(Worn(), ElementsAre("Jeans"));
    undo.OnButton();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Saved(), IsEmpty());
    t.StepSeconds(1.0f);
    EXPECT_FALSE(history->Undo());  // nothing left: nothing moves, nothing is written
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_FALSE(jeans->IsInMoveNow);
}

TEST_F(GameControllerTest, UndoAfterTheTrashPutsTheOutfitBackEvenWhileItFliesHome) {
    t.TapAt(At(jeans));
    t.TapAt(At(tee));
    t.StepSeconds(1.0f);
    auto& trash = t.Make<ButtonTrash>("Trash");
    trash.OnButton();
    trash.OnButton();  // nothing worn: no step of its own
    t.Step(3);         // the items are on their way home
    t.Make<ButtonUndo>("Undo").OnButton();
    EXPECT_THAT(Worn(), ElementsAre("Jeans", "Tee"));
    EXPECT_THAT(Saved(), ElementsAre("Jeans", "Tee"));
    // Longer than a flight home, so a leftover landing from the trash would have cleared the flags
    // or turned dragging on by now.
    t.StepSeconds(1.5f);
    for (DecorItem* item : {jeans, tee}) {
        SCOPED_TRACE(item->name());
        EXPECT_TRUE(item->isInUseByCharacter);
        EXPECT_FALSE(item->IsInMoveNow);
        EXPECT_FALSE(item->mouseDrag->isDragEnabled);
    }
    platform::testing::ExpectNear(tee->transform().position(), {-3, -4 + 3 * 2.1f, 0});
    // Jeans, tee and the first trash made three steps, and the undo used up one: 3 - 1 = 2. Had
    // the second trash been recorded, the outfit would not be back after a single undo.
    EXPECT_EQ(history->stepCount(), 2u);  // the two put-ons remain
}

TEST_F(GameControllerTest, TheTimeEndShowsTheLevelAndItsCoinsAndTheNextLevelFollowsAnInterstitial) {
    MoneyController::AddMoney(7);
    // 3 + 57.1 = 60.1 seconds, just past the timer.
    t.StepSeconds(57.1f);
    EXPECT_EQ(GameController::currentGameState, GameState::Paused);
    auto& panel = *PanelLevelCompleted::instance;
    EXPECT_TRUE(panel.PanelObj->activeSelf());
    EXPECT_EQ(panel.TextLevel->text, "Level: 0");
    EXPECT_EQ(panel.TextCoinsCollected->text, "7 Collected!");
    // Both lines are there before the next-level button is pressed, while the window still shows
    // level 0.
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>Log_level_up</color>",
                                           "<color=black>Log_earn_virtual_currency</color>"));

    ClickNextLevel();
    EXPECT_EQ(ads().fullScreenFormat(), "interstitial");
    // The level rises, the collected coins return to zero and the game goes on while the
    // advertisement still covers the screen; only the window's hiding takes more time.
    EXPECT_EQ(ProgressController::CurrentLevel(), 1);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_EQ(ProgressController::currentLevelCollectedCoins, 0);
    t.StepSeconds(0.3f);
    EXPECT_FALSE(panel.PanelObj->activeSelf());
}

// A store that holds the largest int as the level (damaged or edited) must not make the next level
// overflow: the level is bounded, said once, and the game goes on.
TEST_F(GameControllerTest, TheLargestStoredLevelIsBoundedOnceAndTheNextLevelStaysAtTheTop) {
    // Written after the start, so the first level still runs its normal time and the bound is met
    // when the level ends.
    t->GetService<platform::PreferenceStore>().SetInt(ProgressController::kLevelKey,
                                                      std::numeric_limits<int>::max());
    t.StepSeconds(57.1f);
    ClickNextLevel();
    EXPECT_EQ(ProgressController::CurrentLevel(), ProgressController::kMaxLevel);
    // The score is the bounded top level itself, neither the stored number nor one above the top.
    EXPECT_THAT(AnalyticsLevelUps(), ElementsAre(R"({"event":"level_up","params":{"score":999999}})"));
    EXPECT_THAT(t.gameLines(),
                Contains("The stored level 2147483647 is beyond the levels 0 to 999999; the game "
                         "goes on at level 999999"));
    // The match above would also pass with repeated lines; counting pins the message to one,
    // however often the level is read.
    EXPECT_EQ(std::ranges::count_if(t.gameLines(),
                                    [](const std::string& l) { return l.starts_with("The stored level"); }),
              1);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
}

TEST_F(GameControllerTest, InCalmModeNoLevelEndsButBonusCoinsStillCountAndTheTimeGoesOnWhenItIsOff) {
    ParentSettings::SetCalmMode(true);
    Superchance& star = BonusTarget("Star", {2, 3});
    t.Step();
    // Each of the three minutes alone is longer than the 57 seconds left. One tap a minute makes 3
    // coins, so rewards go on although the level does not.
    for (int minute = 0; minute < 3; ++minute) {
        t.StepSeconds(60.0f);
        t.TapAt({2, 3});
    }
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_FALSE(PanelLevelCompleted::instance->PanelObj->activeSelf());
    EXPECT_EQ(ProgressController::currentLevelCollectedCoins, 3);
    EXPECT_EQ(MoneyController::Money(), 3);
    // A target turning faster than its minimum has felt the hit.
    EXPECT_GT(star.rotSpeed, star.rotMin);
    EXPECT_THAT(AnalyticsLevelUps(), IsEmpty());

    // The level goes on from where its time stood.
    ParentSettings::SetCalmMode(false);
    // The timer stood at 3 seconds: 3 + 56 = 59 is still within the level, and 1.2 more make 60.2,
    // past its end. Had the calm minutes counted, the first check would already find the game
    // paused.
    t.StepSeconds(56.0f);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    t.StepSeconds(1.2f);
    EXPECT_EQ(GameController::currentGameState, GameState::Paused);
}

// Without advertisements the level-completed window takes every tap while it hides.
class GameControllerWithoutAdsTest : public GameControllerTest {
  protected:
    GameControllerWithoutAdsTest() : GameControllerTest(true, platform::DesktopAdsMode::FailLoad) {}
};

TEST_F(GameControllerWithoutAdsTest, ADoubleTapOnNextLevelRaisesTheLevelOnce) {
    t.StepSeconds(57.1f);
    // With no interstitial to cover the screen, the second click lands on the window while it is
    // still hiding and must not count, leaving level 1 and not 2.
    ClickNextLevel();
    ClickNextLevel();
    EXPECT_EQ(ProgressController::CurrentLevel(), 1);
    EXPECT_THAT(AnalyticsLevelUps(), ElementsAre(R"({"event":"level_up","params":{"score":1}})"));
}

TEST_F(GameControllerTest, APressHitsEveryBonusTargetUnderItWhileTheLevelRunsAndNoneWhenPaused) {
    Superchance& star = BonusTarget("Star", {2, 3});
    Superchance& flower = BonusTarget("Flower", {2.5f, 3});
    t.Step();
    // The tap areas have radius 1, and the point is 0.2 from the star and 0.3 from the flower, so
    // it lies in both. Each gives one coin, which makes 2.
    t.TapAt({2.2f, 3});
    EXPECT_EQ(MoneyController::Money(), 2);
    EXPECT_EQ(ProgressController::currentLevelCollectedCoins, 2);
    EXPECT_GT(star.rotSpeed, star.rotMin);
    EXPECT_GT(flower.rotSpeed, flower.rotMin);

    // The state is static and set directly, so that the same tap can be tried without waiting for
    // the level to end.
    GameController::currentGameState = GameState::Paused;
    t.TapAt({2.2f, 3});
    EXPECT_EQ(MoneyController::Money(), 2);
}

TEST_F(GameControllerTest, APressOnAButtonOverABonusTargetIsTheButtonsAlone) {
    BonusTarget("Star", {2, 3});
    SceneObject& o = t.Create("ButtonOverTheStar", {}, &t->FindObject("ModalCanvas")->transform());
    auto& rect = o.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {120, 120};
    // The star's world position is turned into screen pixels and then measured from the screen's
    // centre, by taking off half the width and half the height. The button thus lies exactly over
    // the star.
    rect.anchoredPosition =
        t.ToScreen({2, 3}) - platform::Vector2{platform::testing::TestWorld::kScreenWidth / 2.0f,
                                               platform::testing::TestWorld::kScreenHeight / 2.0f};
    o.AddComponent<platform::UiImage>();
    int clicks = 0;
    auto click = o.AddComponent<platform::UiButton>().onClick.Subscribe([&] { ++clicks; });
    t.Step();
    t.TapAt({2, 3});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(MoneyController::Money(), 0);
    EXPECT_EQ(ProgressController::currentLevelCollectedCoins, 0);
}

TEST_F(GameControllerTest, AKindButtonShowsItsPanelAloneBesideTheMenu) {
    // Hidden first, because the scene starts with this panel showing and the test would otherwise
    // prove nothing.
    PanelAlign::ShowPanel(std::string_view("Panel_Head"))->HidePanel();
    t.Make<ButtonDecTypeSelect>("Hats").curDecType = DecType::Head;
    // The event is raised directly, and no frame runs before the checks, so they see the states
    // that the raise itself sets. The menu stays, while the main panel makes room.
    ButtonDecTypeSelect::OnButtonDecTypeSelect.Raise(DecType::Head,
                                                     *t->FindObjectOfType<ButtonDecTypeSelect>());
    EXPECT_EQ(t->FindObject("Panel_Head")->GetComponent<PanelAlign>()->currentPanelState, State::show);
    EXPECT_EQ(t->FindObject("MenuItems")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_EQ(t->FindObject("MainPanel")->GetComponent<PanelAlign>()->currentPanelState, State::hide);
    EXPECT_TRUE(Playing(PanelAlignController::kAppearSound));
}

TEST_F(GameControllerTest, ALockedKindButtonIsBoughtAndOpensItsPanelInOneClickWhenTheCoinsSuffice) {
    PanelAlign::ShowPanel(std::string_view("Panel_Head"))->HidePanel();
    SceneObject& o = t.Create("Button_Head");
    // Badge, price and kind are in place before the button is switched on, and a frame runs before
    // the first click.
    o.SetActive(false);
    t.Create(Chargeable::kCoinBadgeName, {}, &o.transform());
    auto& tag = o.AddComponent<ChargeableGO>();
    tag.price = 50;
    auto& button = o.AddComponent<ButtonDecTypeSelect>();
    button.curDecType = DecType::Head;
    o.SetActive(true);
    t.Step();
    auto& panel = *t->FindObject("Panel_Head")->GetComponent<PanelAlign>();

    SetCoins(30);
    button.OnButton();
    EXPECT_FALSE(tag.IsPurchased());
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(panel.currentPanelState, State::hide);

    SetCoins(50);
    // The offer from the first click is still open. It does not block this one because OnButton is
    // called directly and not through a tap. The same call buys the button and shows the panel,
    // leaving 50 - 50 = 0 coins.
    button.OnButton();
    EXPECT_TRUE(tag.IsPurchased());
    EXPECT_EQ(panel.currentPanelState, State::show);
    EXPECT_EQ(MoneyController::Money(), 0);
}

TEST_F(GameControllerTest, TheZKeyWipesCoinsLevelAndPurchasesAtOnce) {
    auto& store = t->GetService<platform::PreferenceStore>();
    store.SetInt("money", 300);
    ProgressController::SetCurrentLevel(4);
    hats[1]->Chargeable()->SetPurchased();
    t->input().SetDebugKeys(true);
    t.PressKey(platform::Key::Z);
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>KeyCode.Z</color>"));
    // The key is gone, not set to zero; the level then reads as 0 and the Crown counts as
    // unbought, with no restart in between.
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(ProgressController::CurrentLevel(), 0);
    EXPECT_FALSE(hats[1]->Chargeable()->IsPurchased());
}

TEST_F(GameControllerTest, TheAKeyShowsTheHairPanel) {
    t->input().SetDebugKeys(true);
    t.PressKey(platform::Key::A);
    // The scene has a panel for Head and two of kind NONE, so the request for Hair ends in the
    // second line, which says that no panel of that type was found.
    EXPECT_THAT(t.gameLines(),
                ElementsAre("<color=black>KeyCode.A)</color>", "Панель с типом Hair не найдена!"));
}

// The same scene without its character, its "MenuItems" panel and its level-completed window.
class GameControllerWithoutPartsTest : public GameControllerTest {
  protected:
    GameControllerWithoutPartsTest() : GameControllerTest(false) {}
};

TEST_F(GameControllerWithoutPartsTest, NamesEachMissingPartOnceAndTheLevelStillRuns) {
    // The order is part of the check: first the missing panel, then the window, then the
    // character, each once, and only then the loaded advertisements.
    EXPECT_THAT(
        startLines,
        ElementsAre("The dressing scene Main lacks the panel \"MenuItems\"; the level goes on without it",
                    "The dressing scene Main lacks a level-completed panel (PanelLevelCompleted); the "
                    "level goes on without it",
                    "The dressing scene Main lacks a character (Character); the level goes on without it",
                    ::testing::StartsWith("Rewarded interstitial ad loaded"),
                    ::testing::StartsWith("Interstitial ad loaded")));
    // Without a character there is nothing to dress; the tap only has to pass without harm so that
    // the timer can run out.
    t.TapAt(At(jeans));
    t.StepSeconds(61.0f);
    EXPECT_EQ(GameController::currentGameState, GameState::Paused);
    EXPECT_EQ(t->FindObject("MainPanel")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
}

// A console overlay of a debug build, for the screenshot key to switch off.
class CustomConsole : public platform::ComponentClass<CustomConsole, platform::Behaviour> {};

TEST(DebugPrepareForScreenshotsTest, TheDigitOneHidesTheListedObjectsAndTheConsoleIfThereIsOne) {
    platform::testing::TestWorld t;
    SceneObject& banner = t.Create("Banner");
    SceneObject& coins = t.Create("Coins");
    auto& debug = t.Make<DebugPrepareForScreenshots>("Debug");
    debug.list_ObjsToHide = {banner, coins};
    t->input().SetDebugKeys(true);
    // No console exists yet, so this first press also shows that the key works without one.
    t.PressKey(platform::Key::Alpha1);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FALSE(coins.activeSelf());
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>KeyCode.A)</color>"));

    // Added to the same object as the debug component. The key switches the component itself off,
    // which is why enabled is checked and not activeSelf, and pressing it again with the listed
    // objects already hidden is fine.
    auto& console = debug.sceneObject().AddComponent<CustomConsole>();
    t.PressKey(platform::Key::Alpha1);
    EXPECT_FALSE(console.enabled());
}

}  // namespace
}  // namespace game
