/*
 * Joins the game to the platform: it fills the world's component registry and hangs the start-up
 * of the game's services on the scene manager. InstallGame registers the classes at once but
 * starts no service itself; it leaves two hooks, one to run before the first scene and one after
 * it. The hooks call static methods, and those of AudioController and DebugSound find their world
 * through World::Current(), so the installed world has to be the current one when the hooks run.
 * The language list is passed on from ParentSettings.
 */
#include "Game.h"

#include "audio_text/AudioController.h"
#include "audio_text/AudioHandler.h"
#include "audio_text/DebugSound.h"
#include "audio_text/LanguageReload.h"
#include "audio_text/MusicController.h"
#include "audio_text/TextTranslator.h"
#include "creative/BackgroundController.h"
#include "creative/BackgroundItem.h"
#include "creative/ButtonBackground.h"
#include "creative/ButtonColor.h"
#include "creative/ButtonDraw.h"
#include "creative/ButtonDrawCancel.h"
#include "creative/ButtonDrawOK.h"
#include "creative/ButtonShowBackgrounds.h"
#include "creative/DrawController.h"
#include "creative/DrawableItem.h"
#include "creative/OutfitPhoto.h"
#include "economy/Bot2dMovement.h"
#include "economy/ButtonAddMoney.h"
#include "economy/ButtonCancelWatchRewardedVideo.h"
#include "economy/ButtonPurchase.h"
#include "economy/ButtonWatchRewardedVideo.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/ChargeableGO.h"
#include "economy/ChargeableUI.h"
#include "economy/MoneyController.h"
#include "economy/PanelRewardedVideo.h"
#include "economy/PriceUI.h"
#include "economy/Superchance.h"
#include "economy/SuperchanceAnim.h"
#include "economy/SuperchanceMovement.h"
#include "economy/TextMoney.h"
#include "flow/ButtonDecTypeSelect.h"
#include "flow/ButtonLook.h"
#include "flow/ButtonMenu.h"
#include "flow/ButtonNextLevel.h"
#include "flow/ButtonOpenWindow.h"
#include "flow/ButtonPhoto.h"
#include "flow/ButtonTrash.h"
#include "flow/ButtonUndo.h"
#include "flow/DebugPrepareForScreenshots.h"
#include "flow/GameController.h"
#include "flow/MapButtonPlay.h"
#include "flow/MapButtonScene.h"
#include "flow/MapController.h"
#include "flow/MapTextLevel.h"
#include "flow/MapUIButtonBackgrounds.h"
#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "flow/Progressbar.h"
#include "flow/SceneLoader.h"
#include "flow/TextLevel.h"
#include "input/MouseAllowedZoneItem.h"
#include "input/MouseClickController.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "input/Swipe.h"
#include "match3/BackButton.h"
#include "match3/ColumnManager.h"
#include "match3/ColumnStructure.h"
#include "match3/DestroyOnStart.h"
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
#include "parents/ButtonGateKey.h"
#include "parents/ButtonParents.h"
#include "parents/ButtonParentsSetting.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "parents/ParentsCorner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "services/ManagerAnalytics.h"
#include "services/ManagerGoogle.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerTap.h"
#include "tutorial/FingerTutorial.h"
#include "tutorial/TutorialController.h"
#include "ui/ButtonBase.h"
#include "ui/CameraController.h"
#include "ui/CameraObserve.h"
#include "ui/DragGame_Child.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"
#include "ui/LayerSetter.h"
#include "ui/MainGOUI.h"
#include "ui/MouseDrag_LayerWorker.h"
#include "ui/PanelAlign.h"
#include "ui/PanelAlignController.h"
#include "ui/PanelGallery.h"
#include "ui/PanelLookbook.h"
#include "ui/PanelUIBase.h"
#include "ui/PanelUICamera.h"
#include "ui/PanelUIGameEnded.h"
#include "ui/PanelUISave.h"
#include "ui/PanelUISizeParams.h"
#include "ui/ScrollerPanelController.h"
#include "util/ColorLimit.h"
#include "util/TransformItem.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterPositionSaverInMenu.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/DecorItemLayer.h"
#include "wardrobe/Lookbook.h"
#include "wardrobe/OtherDGCRemover.h"
#include "wardrobe/OutfitHistory.h"
#include "wardrobe/ParentPlace.h"

namespace game {

// Adds the classes to the registry it is given and keeps no state of its own, so each world can
// get its own full set. The list is written by hand: a new component class needs its header
// included above and a line here before a scene file can use it. The class is a template argument,
// so a renamed or deleted class stops the build here and does not go unnoticed until a scene
// loads.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
    // The entries stand in runs that largely follow the source folders, flow first. OutfitPhoto,
    // PanelGallery and PanelLookbook come from other folders but sit in this run.
    registry.Register<GameController>();
    registry.Register<ButtonDecTypeSelect>();
    registry.Register<ButtonNextLevel>();
    registry.Register<ButtonTrash>();
    registry.Register<ButtonUndo>();
    registry.Register<ButtonPhoto>();
    registry.Register<OutfitPhoto>();
    registry.Register<PanelGallery>();
    registry.Register<ButtonLook>();
    registry.Register<ButtonOpenWindow>();
    registry.Register<PanelLookbook>();
    registry.Register<ButtonMenu>();
    registry.Register<SceneLoader>();
    registry.Register<MapController>();
    registry.Register<MapButtonPlay>();
    registry.Register<MapButtonScene>();
    registry.Register<MapTextLevel>();
    registry.Register<MapUIButtonBackgrounds>();
    registry.Register<DebugPrepareForScreenshots>();
    registry.Register<ProgressController>();
    registry.Register<Progressbar>();
    registry.Register<TextLevel>();
    registry.Register<PanelLevelCompleted>();
    registry.Register<Swipe>();
    registry.Register<MouseDrag>();
    registry.Register<MouseAllowedZoneItem>();
    registry.Register<MouseClickableItem>();
    registry.Register<MouseClickController>();
    // This one comes from the ui folder, though it stands apart from the ui run, which starts at
    // LayerElement.
    registry.Register<ButtonBase>();
    registry.Register<ButtonPurchase>();
    registry.Register<ChargeableGO>();
    registry.Register<ChargeableUI>();
    registry.Register<ChargeableCommonHolder>();
    registry.Register<PriceUI>();
    registry.Register<MoneyController>();
    registry.Register<TextMoney>();
    registry.Register<PanelRewardedVideo>();
    registry.Register<ButtonAddMoney>();
    registry.Register<ButtonWatchRewardedVideo>();
    registry.Register<ButtonCancelWatchRewardedVideo>();
    registry.Register<Superchance>();
    registry.Register<Bot2dMovement>();
    registry.Register<SuperchanceMovement>();
    registry.Register<SuperchanceAnim>();
    registry.Register<DecorItem>();
    registry.Register<DecorItemLayer>();
    registry.Register<ParentPlace>();
    registry.Register<Character>();
    registry.Register<OutfitHistory>();
    registry.Register<Lookbook>();
    registry.Register<CharacterPositionSaverInMenu>();
    registry.Register<OtherDGCRemover>();
    registry.Register<LayerElement>();
    registry.Register<LayerController>();
    registry.Register<CameraController>();
    registry.Register<MouseDrag_LayerWorker>();
    registry.Register<LayerSetter>();
    registry.Register<CameraObserve>();
    registry.Register<PanelAlign>();
    registry.Register<PanelAlignController>();
    registry.Register<ScrollerPanelController>();
    registry.Register<MainGOUI>();
    registry.Register<PanelUISizeParams>();
    registry.Register<DragGame_Child>();
    registry.Register<PanelUIBase>();
    registry.Register<PanelUIGameEnded>();
    registry.Register<PanelUISave>();
    registry.Register<PanelUICamera>();
    // Registering a class makes no object. AudioController::Preload adds this component in code,
    // to an object of its own, once the first scene has loaded.
    registry.Register<AudioController>();
    // Added in code as well: AudioController::Play puts one on the scene object of each sound it
    // makes.
    registry.Register<AudioHandler>();
    registry.Register<DebugSound>();
    registry.Register<MusicController>();
    registry.Register<TextTranslator>();
    // A mark that MarkActiveScene puts into the running scene; its work is done in OnDestroy, when
    // that scene goes.
    registry.Register<LanguageReload>();
    // ParentSettings, from the same folder, has no entry in this list; this file uses it through
    // static members, for the cut reset and the languages.
    registry.Register<ParentalGate>();
    registry.Register<ButtonGateKey>();
    registry.Register<ParentsCorner>();
    registry.Register<ButtonParentsSetting>();
    registry.Register<ButtonParents>();
    // FingerTutorial also has a static Init, which the second start-up hook in InstallGame calls.
    registry.Register<FingerTutorial>();
    registry.Register<FingerTap>();
    registry.Register<FingerDragAndDrop>();
    registry.Register<TutorialController>();
    registry.Register<TransformItem>();
    registry.Register<ColorLimit>();
    registry.Register<DrawableItem>();
    registry.Register<DrawController>();
    registry.Register<ButtonShowBackgrounds>();
    registry.Register<ButtonColor>();
    registry.Register<ButtonDraw>();
    registry.Register<ButtonDrawOK>();
    registry.Register<ButtonDrawCancel>();
    registry.Register<BackgroundController>();
    registry.Register<BackgroundItem>();
    registry.Register<ButtonBackground>();
    // Both manager classes also have a static Preload, called by the first start-up hook, so they
    // begin their work before a scene exists.
    registry.Register<ManagerAnalytics>();
    registry.Register<ManagerGoogle>();
    // The last run holds the match3 classes, down to DestroyOnStart.
    registry.Register<LevelStructure>();
    registry.Register<ColumnStructure>();
    registry.Register<GameManager>();
    registry.Register<GamePrefabs>();
    registry.Register<ColumnManager>();
    registry.Register<GameOperations>();
    registry.Register<PlayingObject>();
    registry.Register<PlayingObjectTouch>();
    registry.Register<MainCameraScript>();
    registry.Register<SwapTwoObject>();
    registry.Register<SwapSpecialObjects>();
    registry.Register<SwapUniversalAndHorizontal>();
    registry.Register<SpecialPlayingObject>();
    registry.Register<SoundFxManager>();
    registry.Register<LevelButton>();
    registry.Register<BackButton>();
    registry.Register<DestroyOnStart>();
}

// Has to be called before the world's first scene is loaded, or the moments the hooks wait for
// have already passed. The world must already hold a SceneManager, as the service is fetched
// without a test for its absence.
void InstallGame(platform::World& world) {
    // Done right away and not in a hook, so that the classes are known before the first scene file
    // is read.
    RegisterGameComponents(world.componentTypes());
    auto& scenes = world.GetService<platform::SceneManager>();
    // The lambda captures nothing, so it keeps no reference to the world or to the local variables
    // here, which are gone by the time it runs.
    scenes.AddStartupHook(platform::StartupMoment::BeforeFirstScene, [] {
        // A reset of progress that was cut short is finished before anything reads the progress.
        ParentSettings::FinishCutReset();
        // These calls must stay below FinishCutReset: whatever they read from the stored progress
        // is then already settled.
        ManagerGoogle::Preload();
        ManagerAnalytics::Preload();
        // The debug object joins the first scene and goes with it, so its key stops working at the
        // first scene change.
        DebugSound::Init();
    });
    // In a fresh process the clip list is empty until this hook runs. A sound asked for while the
    // first scene is still loading is therefore not found: Play logs its error line and returns an
    // empty PlayedSound.
    scenes.AddStartupHook(platform::StartupMoment::AfterFirstScene, [] {
        // The service object is marked to survive scene changes, so making it once here is enough
        // for the whole run.
        AudioController::Preload();
        // From here on a call to AudioController::Play finds the clip list filled.
        MusicController::Preload();
        FingerTutorial::Init();
    });
}

// Returns a view and not a copy. The list is a static member, so the span stays valid after the
// call, and its const elements keep callers from changing the names.
std::span<const std::string_view> Languages() {
    return ParentSettings::kLanguages;
}

}  // namespace game
