/*
 * Keeps undo steps as closures in a deque, newest at the back: recording pushes there and trims
 * the front, and undoing pops from the back until a step reports a change.
 */
#include "wardrobe/OutfitHistory.h"

#include "wardrobe/Character.h"

namespace game {

void OutfitHistory::Awake() {
    character_ = GetComponent<Character>();
}

void OutfitHistory::RecordOutfit() {
    Character* who = character_.Get();
    if (who == nullptr) return;
    // Holds a Ref, so a character destroyed meanwhile makes the step return false.
    Record([who = character_, before = Outfit::Worn(*who)] {
        Character* character = who.Get();
        if (character == nullptr || Outfit::Same(Outfit::Worn(*character), before)) return false;
        Outfit::DressIn(*character, before);
        return true;
    });
}

void OutfitHistory::Record(TakeBack takeBack) {
    steps_.push_back(std::move(takeBack));
    while (steps_.size() > kMaxSteps)
        steps_.pop_front();
    OnStepsChanged.Raise();
}

bool OutfitHistory::Undo() {
    bool undone = false;
    while (!undone && !steps_.empty()) {
        TakeBack step = std::move(steps_.back());
        steps_.pop_back();
        undone = step();
    }
    OnStepsChanged.Raise();
    return undone;
}

}  // namespace game
