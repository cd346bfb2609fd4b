#pragma once

#include "match3/ObjectType.h"
#include "platform/core/Behaviour.h"

namespace game {

class PlayingObject;

// Chooses what a swap with a special piece does, by the kinds of the two pieces: two line pieces
// clear a row and a column; the universal piece with a plain piece strikes that colour; with a
// line piece it turns that colour into line pieces. Two universal pieces have no power together:
// their swap is taken back like a move that makes no line.
class SwapSpecialObjects : public platform::ComponentClass<SwapSpecialObjects, platform::Behaviour> {
  public:
    static constexpr float kRemoveAfterFiring = 0.5f;
    static constexpr float kRefillAfterRemoval = 0.1f;

    platform::Ref<PlayingObject> item1;
    platform::Ref<PlayingObject> item2;
    ObjectType type1 = ObjectType::None;
    ObjectType type2 = ObjectType::None;

    void Swap(PlayingObject& first, PlayingObject& second);

    // A swap goes to Swap when a special piece takes part, except a line piece with a plain one.
    static bool IsSpecialPair(ObjectType a, ObjectType b);
    // A special pair that does something (every one but two universal pieces).
    static bool HasAction(ObjectType a, ObjectType b);

  private:
    void TwoLinePieces();
    void UniversalWithPlain();
    void UniversalWithLine();
    void TakeBack();
};

}  // namespace game
