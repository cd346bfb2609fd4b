#include "tutorial/TutorialController.h"

#include <algorithm>

#include "flow/GameController.h"
#include "platform/core/World.h"
#include "tutorial/FingerTutorial.h"
#include "util/Extensions.h"

namespace game {
namespace {

// The enabled items on an object and below it, in hierarchy order, inactive objects left out.
std::vector<DecorItem*> ActiveItemsUnder(const platform::Component& root) {
    std::vector<DecorItem*> items = root.GetComponentsInChildren<DecorItem>();
    std::erase_if(items, [](const DecorItem* item) { return !item->enabled(); });
    return items;
}

}  // namespace

void TutorialController::OnStart() {
    if (GameController* game = GameController::instance.Get()) Character = game->character;
    StartCoroutine(IeStart());
}

void TutorialController::OnEnable() {
    Subscribe(PanelAlign::OnShownPanel, this, &TutorialController::PanelAlign_OnShowPanel);
}

// The tap hint, on one of the chances that still exist.
platform::Routine TutorialController::IeStart() {
    co_await platform::WaitForSeconds(kTapDelaySeconds);
    std::vector<platform::Transform*> alive;
    for (const auto& chance : list_Chances) {
        if (platform::Transform* t = chance.Get()) alive.push_back(t);
    }
    platform::Transform* spot = Extensions::RandomOne(alive);
    if (spot == nullptr) co_return;
    if (FingerTutorialObj* finger = FingerTutorial::PlayTap(spot))
        finger->SetParent(spot).SetScale(kTapScale).SetLoopCycle(kTapRepeats);
}

// The drag hint: from one of the panel's first items onto the worn item of the panel's kind.
void TutorialController::PanelAlign_OnShowPanel(PanelAlign& panelAlign) {
    if (isShownOnPanel) return;
    DecorItem* worn = WornItemInView(panelAlign.curDecType);
    if (worn == nullptr) return;
    std::vector<DecorItem*> items = ActiveItemsUnder(panelAlign);
    items.resize(std::min<std::size_t>(items.size(), kDragFromFirstItems));
    DecorItem* from = Extensions::RandomOne(items);
    if (from == nullptr) return;
    FingerTutorialObj* finger = FingerTutorial::PlayDragAndDrop(&from->transform(), &worn->transform());
    if (finger == nullptr) return;
    finger->SetLoopCycle(kDragRepeats).SetSpeed(kDragSpeed).SetScale(kDragScale);
    _dragFinger = finger;
    _dragFrom = from;
    _dragTo = worn;
    isShownOnPanel = true;
}

// Once the child has done what the drag hint shows (or taken the worn item off), its ends would
// swap places and the finger would show the drag the other way: it stops instead.
void TutorialController::Update() {
    FingerTutorialObj* finger = _dragFinger.Get();
    if (finger == nullptr) return;
    if (!Wears(_dragFrom.Get()) && Wears(_dragTo.Get())) return;
    finger->Stop();
    world().Destroy(finger->sceneObject());
    _dragFinger = {};
}

bool TutorialController::Wears(const DecorItem* item) const {
    return item != nullptr && Character && item->transform().IsChildOf(Character->transform());
}

DecorItem* TutorialController::WornItemInView(DecType kind) const {
    game::Character* character = Character.Get();
    if (character == nullptr) return nullptr;
    for (DecorItem* item : ActiveItemsUnder(*character)) {
        if (item->curDecType == kind && Extensions::IsVisible(item->transform())) return item;
    }
    return nullptr;
}

}  // namespace game
