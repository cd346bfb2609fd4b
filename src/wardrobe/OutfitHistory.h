#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "wardrobe/Outfit.h"

namespace game {

class Character;

// The undo steps of one visit to a dressing scene, on the character. Before each change the child
// makes (a put-on with what it takes off, the trash, a colouring) the change's maker records how
// to take it back; Undo takes back the newest step that still changes something. The oldest steps
// are dropped beyond kMaxSteps; leaving the scene forgets them all.
class OutfitHistory : public platform::ComponentClass<OutfitHistory, platform::Behaviour> {
  public:
    // Takes a change back; false when there was nothing left to take back (the outfit already
    // looks as the step would make it), so that Undo goes on to the step before.
    using TakeBack = std::function<bool()>;

    static constexpr std::size_t kMaxSteps = 30;

    platform::Event<> OnStepsChanged;

    // Records the outfit as it is now, to dress the character in it again on undo.
    void RecordOutfit();
    void Record(TakeBack takeBack);
    // Takes back the newest step; false when there is none.
    bool Undo();
    std::size_t stepCount() const { return steps_.size(); }

    void Awake() override;

  private:
    platform::Ref<Character> character_;
    std::deque<TakeBack> steps_;
};

}  // namespace game
