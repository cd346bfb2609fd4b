#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class PlayingObject;

// The game cycle of the board: link the neighbours, scan for lines, burst them, refill, and
// repeat until the board is at rest; then free it for input, make sure a move is left and show
// a hint after a pause. It also keeps the two pieces the player picked.
class GameOperations : public platform::ComponentClass<GameOperations, platform::Behaviour> {
  public:
    static inline platform::Ref<GameOperations> instance;

    static constexpr float kFirstLinkDelay = 0.5f;
    static constexpr float kHintDelay = 5.0f;
    static constexpr float kColumnRefillStep = 0.05f;
    static constexpr float kLinkAfterRefill = 0.1f;
    // A board without moves starts over this many times in a row, then is reshuffled in place.
    static constexpr int kMaxReloadsInARow = 3;
    static constexpr int kMaxReshuffles = 50;

    // Board reloads in a row for want of a move, and the scene they were for: a reload is a
    // scene change, so the count lives beyond the board.
    static inline int reloadsInARow = 0;
    static inline std::string reloadedScene;

    bool doesHaveBrustItem = false;
    platform::Ref<PlayingObject> item1;
    platform::Ref<PlayingObject> item2;
    std::array<platform::Ref<PlayingObject>, 2> suggestionItems;
    float delay = 0.2f;
    float baseDelay = 0.2f;

    static void DeclareFields(platform::Fields<GameOperations>& f) { f.Add("delay", &GameOperations::delay); }

    void Awake() override { instance = this; }
    void OnStart() override;
    // Frees a board whose cycle has nothing left to run, so that no lost step can lock it.
    void Update() override;

    void AssignNeighbours();
    void CheckBoardState();
    void RemoveBrustItems();
    void AddMissingItems();
    void FreeMachine();
    void CheckForPossibleMove();
    bool IsMovePossible();
    void ShowHint();
    void StopShowingHint();

    // Whether any step of a cycle is still to run: a timed call or routine of the board's parts.
    bool CycleHasPendingWork() const;

  private:
    void LinkAllColumns();
    bool ColumnsStillFilling() const;
    bool AnyColumnShort() const;
    bool Reshuffle();
};

}  // namespace game
