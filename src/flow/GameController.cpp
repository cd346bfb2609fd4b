/*
 * Runs a dressing level by connecting the events of buttons, dragged items, the timer and the
 * wallet's price tags to the character and the panels. A level moves between two states: StartGame
 * sets GameGoing, the end of the timer sets Paused, and the next-level button leads back to
 * StartGame. Clicked and dropped items meet in TryApplyDecorItemToCharacter, which alone here
 * decides whether an item is put on. Scene parts are looked up at the moment of use and checked
 * for null, so a level lacking one still runs.
 */
#include "flow/GameController.h"

#include "audio_text/AudioController.h"
#include "economy/Chargeable.h"
#include "economy/Superchance.h"
#include "flow/ButtonDecTypeSelect.h"
#include "flow/ButtonNextLevel.h"
#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsEvents.h"
#include "services/ManagerAnalytics.h"
#include "services/ManagerGoogle.h"
#include "ui/PanelAlignController.h"
#include "ui/PanelType.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/OutfitHistory.h"
#include "wardrobe/ParentPlace.h"

namespace game {

namespace {

std::string PanelName(PanelType type) {
    return std::string(platform::EnumName(type));
}

// Empty entries in the list are skipped; the name has to match exactly.
bool HasPanel(const PanelAlignController& panels, const std::string& name) {
    for (const auto& panel : panels.list_Panels) {
        if (panel && panel->name() == name) return true;
    }
    return false;
}

}  // namespace

void GameController::Awake() {
    instance = this;
    character = world().FindObjectOfType<Character>();
}

void GameController::OnEnable() {
    Subscribe(ButtonDecTypeSelect::OnButtonDecTypeSelect, this,
              &GameController::ButtonDecTypeSelect_OnButtonDecTypeSelect);
    Subscribe(ProgressController::OnTimeEnded, this, &GameController::ProgressController_OnTimeEnded);
    Subscribe(ButtonNextLevel::OnNext, this, &GameController::ButtonNextLevel_OnNext);
    Subscribe(MouseClickableItem::OnSSelected, this, &GameController::ClickableItem_OnSSelected);
    Subscribe(MouseDrag::OnSTouchUp, this, &GameController::MouseDrag_OnSTouchUp);
    Subscribe(MouseDrag::OnSTouchDown, this, &GameController::MouseDrag_OnSTouchDown);
}

void GameController::OnStart() {
    ReportMissingParts();
    Invoke(&GameController::WearSavedOutfit, 0.0f);
    StartGame();
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->ShowBanner();
    analytics::Send(analytics::kJoinGroup, analytics::kLevelStart, world().activeScene().name());
}

// A part that belongs to another counts as present when its owner is missing. Without a panel
// controller, for example, one line is logged for the controller and none for its two panels.
void GameController::ReportMissingParts() {
    const PanelAlignController* panels = PanelAlignController::instance.Get();
    const Character* who = character.Get();
    const struct {
        bool present;
        const char* what;
    } parts[] = {
        {ProgressController::instance.IsValid(), "a level timer (ProgressController)"},
        {panels != nullptr, "a sliding-panel controller (PanelAlignController)"},
        {panels == nullptr || HasPanel(*panels, PanelName(PanelType::MenuItems)), "the panel \"MenuItems\""},
        {panels == nullptr || HasPanel(*panels, PanelName(PanelType::MainPanel)), "the panel \"MainPanel\""},
        {PanelLevelCompleted::instance.IsValid(), "a level-completed panel (PanelLevelCompleted)"},
        {who != nullptr, "a character (Character)"},
        {who == nullptr || who->otherDGCRemover.IsValid(), "the character's clash remover (OtherDGCRemover)"},
        {ManagerGoogle::Instance.IsValid(), "the ads manager (ManagerGoogle, made at start-up)"},
    };
    for (const auto& part : parts) {
        if (!part.present)
            world().log().Error("The dressing scene " + world().activeScene().name() + " lacks " + part.what +
                                "; the level goes on without it");
    }
}

void GameController::WearSavedOutfit() {
    if (Character* who = character.Get()) who->WearSavedOutfit();
}

// Asks for a panel only when the controller lists it; otherwise nothing happens, as
// ReportMissingParts has already logged the two panels the level needs.
void GameController::ShowNamedPanel(const std::string& name) {
    PanelAlignController* panels = PanelAlignController::instance.Get();
    if (panels != nullptr && HasPanel(*panels, name)) panels->ShowPanel(name);
}

// Called at scene start and again for each next level, so whatever a new level must reset belongs
// here. Setting GameGoing lets bonus taps count again and makes ButtonNextLevel_OnNext ignore
// further clicks.
void GameController::StartGame() {
    if (ProgressController* progress = ProgressController::instance.Get()) progress->SetTimer(kLevelSeconds);
    currentGameState = GameState::GameGoing;
    ShowNamedPanel(PanelName(PanelType::MenuItems));
    ShowNamedPanel(PanelName(PanelType::MainPanel));
}

void GameController::Update() {
    const platform::Input& input = world().input();
    if (input.GetDebugKeyDown(platform::Key::A)) {
        world().log().Info("<color=black>KeyCode.A)</color>");
        if (PanelAlignController* panels = PanelAlignController::instance.Get())
            panels->ShowPanel(DecType::Hair);
    }
    if (input.GetDebugKeyDown(platform::Key::Z)) {
        world().log().Info("<color=black>KeyCode.Z</color>");
        // Clears the whole store, not just level progress: the coin balance and the purchase flags
        // live there too.
        world().GetService<platform::PreferenceStore>().DeleteAll();
    }
    // Checked against the state so that bonus targets pay nothing between the end of the timer and
    // the next level.
    if (currentGameState == GameState::GameGoing && input.GetMouseButtonDown(platform::Input::kPrimaryButton))
        HitBonusTargetsUnderThePointer();
}

void GameController::HitBonusTargetsUnderThePointer() {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) return;
    // The pointer is in screen coordinates while the colliders are queried in world ones, so the
    // point is converted first and the same world point is handed to each target.
    const platform::Vector2 at = camera->ScreenToWorldPoint(world().input().mousePosition()).xy();
    // Every collider under the press counts, in query order: overlapping targets are all hit.
    for (platform::Collider2D* collider : world().GetService<platform::Physics2D>().OverlapPointAll(at)) {
        if (Superchance* target = collider->GetComponent<Superchance>()) target->Hit(at);
    }
}

// Pressing an item already starts the purchase when it is not bought, before any drag ends; the
// wallet then takes the coins or opens its offer. Objects without an item or a price tag are
// ignored.
void GameController::MouseDrag_OnSTouchDown(MouseDrag& _mouseDrag) {
    DecorItem* item = _mouseDrag.GetComponent<DecorItem>();
    Chargeable* tag = item != nullptr ? item->Chargeable() : nullptr;
    if (tag == nullptr) return;
    if (tag->IsPurchased()) {
        AudioController::Play("drag_Start").Group(StreamGroup::FX).Start();
    } else {
        tag->TryPurchase();
    }
}

void GameController::MouseDrag_OnSTouchUp(MouseDrag& _mouseDrag, const MouseDrag::Hits& _hits) {
    DecorItem* item = _mouseDrag.GetComponent<DecorItem>();
    if (item == nullptr) return;
    for (const platform::RaycastHit2D& hit : _hits) {
        const ParentPlace* slot = hit.collider ? hit.collider->GetComponent<ParentPlace>() : nullptr;
        // Slots of another kind are passed over rather than ending the search: a Hair item dropped
        // on a different slot and a Hair slot is still applied. The return below keeps several
        // matching slots from applying it twice.
        if (slot == nullptr || slot->curDecType != item->curDecType) continue;
        TryApplyDecorItemToCharacter(*item);
        return;
    }
}

void GameController::ClickableItem_OnSSelected(MouseClickableItem& clickableItem) {
    if (DecorItem* item = clickableItem.GetComponent<DecorItem>()) TryApplyDecorItemToCharacter(*item);
}

void GameController::TryApplyDecorItemToCharacter(DecorItem& decorItem) {
    Character* who = character.Get();
    Chargeable* tag = decorItem.Chargeable();
    if (who == nullptr || tag == nullptr) return;
    if (!tag->IsPurchased()) {
        decorItem.TryPurchase();
        // The wallet answers the request during the call above, so a second look at the tag tells
        // whether it was bought; if it was, the item goes on with the same click or drop.
        if (!tag->IsPurchased()) return;
    }
    // Leaving here for an item already worn or still moving also keeps the history free of entries
    // that change nothing.
    if (who->IsHasDecorItem(decorItem) || decorItem.IsInMoveNow) return;
    // The slot first: without one nothing is taken off, recorded or saved, so the item never
    // counts as worn while it stays in its panel.
    ParentPlace* slot = who->GetParentPlaceFor(decorItem);
    if (slot == nullptr) return;
    // Recorded before the clashing items come off, so that the entry holds the outfit with them;
    // saving comes last, once the new item is on.
    if (OutfitHistory* history = who->GetComponent<OutfitHistory>()) history->RecordOutfit();
    who->TryRemoveInterferingDecorItems(decorItem);
    who->RecieveItem(decorItem);
    decorItem.SetInUseByCharacter(*slot);
    AudioController::Play("wear").Group(StreamGroup::FX).Start();
    who->Save();
}

void GameController::ProgressController_OnTimeEnded() {
    // Opens the way for ButtonNextLevel_OnNext, which acts in this state alone.
    currentGameState = GameState::Paused;
    // The level just finished: the number goes up only when the next-level button is clicked, so
    // panel and analytics both name the completed one.
    const int level = ProgressController::CurrentLevel();
    const std::string coins = std::to_string(ProgressController::currentLevelCollectedCoins);
    if (PanelLevelCompleted* panel = PanelLevelCompleted::instance.Get()) {
        panel->ShowHide(true);
        panel->SetTextLevel("Level: " + std::to_string(level)).SetTextCoinsCollected(coins + " Collected!");
    }
    ManagerAnalytics::Log_level_up(world().activeScene().name(), "Level_" + std::to_string(level));
    ManagerAnalytics::Log_earn_virtual_currency(
        coins, std::string(platform::EnumName(ManagerAnalytics::ParamType::TotalMoneyPerLevel)));
}

void GameController::ButtonNextLevel_OnNext() {
    // The panel still takes taps while it hides; only the first one after the time end counts.
    if (currentGameState != GameState::Paused) return;
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->ShowInterstitialAd();
    // Advanced before StartGame, so the new run already belongs to the new level. StartGame then
    // leaves Paused, which is why a second tap cannot skip a level.
    ProgressController::SetCurrentLevel(ProgressController::CurrentLevel() + 1);
    if (PanelLevelCompleted* panel = PanelLevelCompleted::instance.Get()) panel->ShowHide(false);
    StartGame();
}

void GameController::ButtonDecTypeSelect_OnButtonDecTypeSelect(DecType curDecType,
                                                               ButtonBase& /*buttonBase*/) {
    PanelAlignController* panels = PanelAlignController::instance.Get();
    if (panels == nullptr) return;
    // Hiding comes first; in the opposite order the panel just shown for the kind could be hidden
    // again.
    panels->HideAllPanels({PanelName(PanelType::MenuItems)});
    panels->ShowPanel(curDecType);
}

}  // namespace game
