#include "Game.h"

#include "audio_text/AudioController.h"
#include "audio_text/AudioHandler.h"
#include "audio_text/DebugSound.h"
#include "audio_text/MusicController.h"
#include "audio_text/TextTranslator.h"
#include "economy/ButtonPurchase.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/ChargeableGO.h"
#include "economy/ChargeableUI.h"
#include "economy/PriceUI.h"
#include "input/MouseAllowedZoneItem.h"
#include "input/MouseClickController.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "input/Swipe.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerTap.h"
#include "tutorial/FingerTutorial.h"
#include "ui/ButtonBase.h"
#include "ui/CameraObserve.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"
#include "ui/LayerSetter.h"
#include "ui/MouseDrag_LayerWorker.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/OtherDGCRemover.h"
#include "wardrobe/ParentPlace.h"

namespace game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    registry.Register<Swipe>();
    registry.Register<MouseDrag>();
    registry.Register<MouseAllowedZoneItem>();
    registry.Register<MouseClickableItem>();
    registry.Register<MouseClickController>();
    registry.Register<ButtonBase>();
    registry.Register<ButtonPurchase>();
    registry.Register<ChargeableGO>();
    registry.Register<ChargeableUI>();
    registry.Register<ChargeableCommonHolder>();
    registry.Register<PriceUI>();
    registry.Register<DecorItem>();
    registry.Register<ParentPlace>();
    registry.Register<Character>();
    registry.Register<OtherDGCRemover>();
    registry.Register<LayerElement>();
    registry.Register<LayerController>();
    registry.Register<MouseDrag_LayerWorker>();
    registry.Register<LayerSetter>();
    registry.Register<CameraObserve>();
    registry.Register<AudioController>();
    registry.Register<AudioHandler>();
    registry.Register<DebugSound>();
    registry.Register<MusicController>();
    registry.Register<TextTranslator>();
    registry.Register<FingerTutorial>();
    registry.Register<FingerTap>();
    registry.Register<FingerDragAndDrop>();
}

void InstallGame(platform::World& world) {
    RegisterGameComponents(world.componentTypes());
    auto& scenes = world.GetService<platform::SceneManager>();
    scenes.AddStartupHook(platform::StartupMoment::BeforeFirstScene, [] { DebugSound::Init(); });
    scenes.AddStartupHook(platform::StartupMoment::AfterFirstScene, [] {
        AudioController::Preload();
        MusicController::Preload();
    });
}

}  // namespace game
