#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../wardrobe/WardrobeFixture.h"
#include "audio_text/AudioController.h"
#include "flow/ButtonDecTypeSelect.h"
#include "flow/ButtonNextLevel.h"
#include "flow/ButtonTrash.h"
#include "flow/DebugPrepareForScreenshots.h"
#include "flow/GameController.h"
#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "input/MouseClickController.h"
#include "input/Swipe.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/Expect.h"
#include "ui/PanelAlignController.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vector2;
using State = PanelAlign::PanelState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the wallet: buys a price tag that is asked for while the balance suffices.
struct StandInWallet {
    int coins = 0;
    platform::Subscription asks = Chargeable::OnTryPurchase.Subscribe([this](Chargeable& tag) {
        if (coins < tag.price) return;
        coins -= tag.price;
        tag.SetPurchased();
    });
};

// A small dressing scene: Mia on the left with four slots and a dress that takes off trousers and
// tops; hats in a head panel on the right, other items on a shelf below it; the named panels;
// the level timer; the level-completed window over the whole screen with its next-level button.
class GameControllerTest : public ::testing::Test {
  protected:
    explicit GameControllerTest(bool complete = true) : t(1.0f / 30.0f) {
        AudioController::Preload();
        t.Make<Swipe>("Swipe");
        t.Make<MouseClickController>("Clicks");
        if (complete) {
            figure = testing::MakeFigure(t, "Mia", {-3, -4, 0},
                                         {DecType::Head, DecType::Dress, DecType::Pants, DecType::Tshirt}, {},
                                         {0, 2.1f, 0});
            figure.remover->list_ToExchange = {{DecType::Dress, {DecType::Pants, DecType::Tshirt}}};
        }
        SceneObject& holder = t.Create("Panels");
        for (const char* name : {"MenuItems", "MainPanel"}) {
            if (!complete && std::string(name) == "MenuItems") continue;
            SceneObject& o = t.Create(name, {}, &holder.transform());
            o.AddComponent<PanelAlign>().curDecType = DecType::NONE;
        }
        SceneObject& headPanel = t.Create("Panel_Head", {}, &holder.transform());
        headPanel.SetActive(false);
        auto& panel = headPanel.AddComponent<PanelAlign>();
        panel.curDecType = DecType::Head;
        panel.currentPanelType = PanelAlign::PanelType::right;
        panel.currentPanelState = State::show;
        hats = {Item("Cap", DecType::Head, 0, headPanel, {0, 2}),
                Item("Crown", DecType::Head, 100, headPanel, {0, -1})};
        headPanel.SetActive(true);
        SceneObject& shelf = t.Create("Shelf", {0.5f, -3, 0});
        dress = Item("Dress1", DecType::Dress, 0, shelf, {-1.5f, 0});
        jeans = Item("Jeans", DecType::Pants, 0, shelf, {1, 0});
        tee = Item("Tee", DecType::Tshirt, 0, shelf, {1, 2.5f});
        boots = Item("Boots", DecType::Foot, 0, shelf, {-1.5f, 2.5f});
        t.Make<PanelAlignController>("PanelAlignController");
        t.Make<ProgressController>("Progress");
        if (complete) LevelCompletedWindow();
        controller = &t.Make<GameController>("GameController");
        t.StepSeconds(3.0f);  // the head panel slides in
    }

    DecorItem* Item(const std::string& name, DecType kind, int price, SceneObject& parent, Vector2 at) {
        SceneObject& cell =
            t.Create("Item (" + name + ")", parent.transform().position() + platform::Vector3{at.x, at.y, 0},
                     &parent.transform());
        return testing::MakeItem(t, name, kind, price, cell.transform()).item;
    }
    void LevelCompletedWindow() {
        SceneObject& canvas = t.Create("ModalCanvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::GraphicRaycaster>();
        canvas.AddComponent<platform::Canvas>();
        SceneObject& panel = t.Create("PanelLevelCompleted", {}, &canvas.transform());
        panel.SetActive(false);
        panel.AddComponent<platform::RectTransform>();
        SceneObject& window = t.Create("PanelObj", {}, &panel.transform());
        window.AddComponent<platform::RectTransform>().sizeDelta = {800, 600};
        for (const char* name : {PanelLevelCompleted::kLevelTextName, PanelLevelCompleted::kCoinsTextName}) {
            SceneObject& o = t.Create(name, {}, &window.transform());
            o.AddComponent<platform::RectTransform>();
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
    void ClickNextLevel() {
        const Vector2 centre{400, 300};
        t.PointerDown(centre);
        t.Step();
        t.PointerUp(centre);
        t.Step();
    }
    Vector2 At(const DecorItem* item) const { return item->transform().position().xy(); }
    Vector2 SlotOf(DecType kind) const {
        for (ParentPlace* p : figure.character->GetComponentsInChildren<ParentPlace>())
            if (p->curDecType == kind) return p->transform().position().xy();
        return {};
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& item : figure.character->list_decorItem)
            names.push_back(item->name());
        return names;
    }
    std::vector<std::string> Saved() const {
        std::vector<std::string> names;
        for (const auto& c : JsonData::LoadFile<CharacterSavedParams>(figure.character->_path).list_Clothes)
            names.push_back(c.clothName);
        return names;
    }
    bool Playing(const char* sound) const { return AudioController::IsSoundPlaying(sound); }

    platform::testing::TestWorld t;
    testing::FigureParts figure;
    std::vector<DecorItem*> hats;
    DecorItem *dress = nullptr, *jeans = nullptr, *tee = nullptr, *boots = nullptr;
    GameController* controller = nullptr;
};

TEST_F(GameControllerTest, ALevelStartsWithItsTimerAndTheMenuPanels) {
    EXPECT_EQ(GameController::instance.Get(), controller);
    EXPECT_EQ(controller->character.Get(), figure.character);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_TRUE(ProgressController::instance->_isTimerEnabled);
    EXPECT_EQ(ProgressController::instance->_defaultTimer, 60.0f);
    EXPECT_EQ(t->FindObject("MenuItems")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_EQ(t->FindObject("MainPanel")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_THAT(t.gameLines(), IsEmpty());
}

TEST_F(GameControllerTest, ATapOnABoughtItemPutsItOnAndSavesTheOutfit) {
    t.TapAt(At(hats[0]));
    EXPECT_TRUE(Playing("wear"));
    EXPECT_THAT(Worn(), ElementsAre("Cap"));
    EXPECT_THAT(Saved(), ElementsAre("Cap"));
    t.StepSeconds(0.7f);
    platform::testing::ExpectNear(hats[0]->transform().position(), {-3, -4, 0});
}

TEST_F(GameControllerTest, ATapOnAnUnboughtItemBuysItWhenTheCoinsSufficeAndLeavesItOtherwise) {
    StandInWallet wallet;
    t.TapAt(At(hats[1]));
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_FALSE(hats[1]->isInUseByCharacter);
    EXPECT_FALSE(std::filesystem::exists(figure.character->_path + ".json"));

    wallet.coins = 100;
    t.TapAt(At(hats[1]));
    EXPECT_TRUE(hats[1]->Chargeable()->IsPurchased());
    EXPECT_THAT(Worn(), ElementsAre("Crown"));
    EXPECT_EQ(wallet.coins, 0);
}

TEST_F(GameControllerTest, ADraggedUnboughtItemIsAskedForAtTheTouchAndAgainAtTheDrop) {
    StandInWallet wallet;
    int asked = 0;
    auto counting = Chargeable::OnTryPurchase.Subscribe([&](Chargeable&) { ++asked; });
    const Vector2 home = At(hats[1]);
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);  // the item hangs one unit left of the finger
    EXPECT_EQ(asked, 2);
    t.StepSeconds(1.0f);
    EXPECT_THAT(Worn(), IsEmpty());
    platform::testing::ExpectNear(hats[1]->transform().position(), {home.x, home.y, 0});

    wallet.coins = 100;
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);
    EXPECT_EQ(asked, 3);  // bought at the touch, so the drop no longer asks
    EXPECT_THAT(Worn(), ElementsAre("Crown"));
}

TEST_F(GameControllerTest, ADropOnASlotOfAnotherKindDoesNothingAndTheItemGoesHome) {
    const Vector2 home = At(jeans);
    t.DragAt(home, SlotOf(DecType::Head) + Vector2{1, 0}, 6);
    t.StepSeconds(1.0f);
    EXPECT_THAT(Worn(), IsEmpty());
    platform::testing::ExpectNear(jeans->transform().position(), {home.x, home.y, 0});
}

TEST_F(GameControllerTest, ATapOnAWornOrAFlyingItemDoesNothing) {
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
    EXPECT_THAT(Worn(), ElementsAre("Dress1"));
    EXPECT_THAT(Saved(), ElementsAre("Dress1"));
    t.StepSeconds(1.0f);
    EXPECT_FALSE(jeans->isInUseByCharacter);
    EXPECT_FALSE(tee->isInUseByCharacter);
}

TEST_F(GameControllerTest, AnItemWithoutASlotStaysInItsPanelAndIsNeverRecorded) {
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

TEST_F(GameControllerTest, TheTrashTakesEverythingOffWithoutSaving) {
    t.TapAt(At(jeans));
    t.TapAt(At(tee));
    t.StepSeconds(1.0f);
    t.Make<ButtonTrash>("Trash").OnButton();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Saved(), ElementsAre("Jeans", "Tee"));
    t.StepSeconds(1.0f);
    EXPECT_FALSE(jeans->isInUseByCharacter);
}

TEST_F(GameControllerTest, TheTimeEndShowsTheLevelAndItsCoinsAndTheNextLevelFollowsOnce) {
    t.StepSeconds(57.1f);
    EXPECT_EQ(GameController::currentGameState, GameState::Paused);
    auto& panel = *PanelLevelCompleted::instance;
    EXPECT_TRUE(panel.PanelObj->activeSelf());
    EXPECT_EQ(panel.TextLevel->text, "Level: 0");
    EXPECT_EQ(panel.TextCoinsCollected->text, "0 Collected!");

    ClickNextLevel();
    ClickNextLevel();  // the window still takes taps while it hides
    EXPECT_EQ(ProgressController::CurrentLevel(), 1);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_FLOAT_EQ(ProgressController::instance->_defaultTimer, 60.0f);
    t.StepSeconds(0.3f);
    EXPECT_FALSE(panel.PanelObj->activeSelf());
}

TEST_F(GameControllerTest, AKindButtonShowsItsPanelAloneBesideTheMenu) {
    PanelAlign::ShowPanel(std::string_view("Panel_Head"))->HidePanel();
    t.Make<ButtonDecTypeSelect>("Hats").curDecType = DecType::Head;
    ButtonDecTypeSelect::OnButtonDecTypeSelect.Raise(DecType::Head,
                                                     *t->FindObjectOfType<ButtonDecTypeSelect>());
    EXPECT_EQ(t->FindObject("Panel_Head")->GetComponent<PanelAlign>()->currentPanelState, State::show);
    EXPECT_EQ(t->FindObject("MenuItems")->GetComponent<PanelAlign>()->currentPanelState, State::shownNow);
    EXPECT_EQ(t->FindObject("MainPanel")->GetComponent<PanelAlign>()->currentPanelState, State::hide);
    EXPECT_TRUE(Playing(PanelAlignController::kAppearSound));
}

TEST_F(GameControllerTest, TheZKeyWipesCoinsLevelAndPurchasesAtOnce) {
    auto& store = t->GetService<platform::PreferenceStore>();
    store.SetInt("money", 300);
    ProgressController::SetCurrentLevel(4);
    hats[1]->Chargeable()->SetPurchased();
    t.PressKey(platform::Key::Z);
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>KeyCode.Z</color>"));
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(ProgressController::CurrentLevel(), 0);
    EXPECT_FALSE(hats[1]->Chargeable()->IsPurchased());
}

TEST_F(GameControllerTest, TheAKeyShowsTheHairPanel) {
    t.PressKey(platform::Key::A);
    EXPECT_THAT(t.gameLines(),
                ElementsAre("<color=black>KeyCode.A)</color>", "Панель с типом Hair не найдена!"));
}

// The same scene without its character, its "MenuItems" panel and its level-completed window.
class GameControllerWithoutPartsTest : public GameControllerTest {
  protected:
    GameControllerWithoutPartsTest() : GameControllerTest(false) {}
};

TEST_F(GameControllerWithoutPartsTest, NamesEachMissingPartOnceAndTheLevelStillRuns) {
    EXPECT_THAT(
        t.gameLines(),
        ElementsAre("The dressing scene Main lacks the panel \"MenuItems\"; the level goes on without it",
                    "The dressing scene Main lacks a level-completed panel (PanelLevelCompleted); the level "
                    "goes on without it",
                    "The dressing scene Main lacks a character (Character); the level goes on without it"));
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
    t.PressKey(platform::Key::Alpha1);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FALSE(coins.activeSelf());
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>KeyCode.A)</color>"));

    auto& console = debug.sceneObject().AddComponent<CustomConsole>();
    t.PressKey(platform::Key::Alpha1);
    EXPECT_FALSE(console.enabled());
}

}  // namespace
}  // namespace game
