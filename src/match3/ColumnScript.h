#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace game {

class PlayingObject;

// One column of the board: its cells top row first, the jelly under them, and the work of
// filling the column, removing burst pieces, closing the gaps and refilling from above.
class ColumnScript : public platform::ComponentClass<ColumnScript, platform::Behaviour> {
  public:
    using TemplateRef = std::shared_ptr<platform::SceneObject>;

    static constexpr float kPopulateDelay = 0.2f;

    int columnIndex = 0;
    // Entry r is row r; an empty entry is a hole or a cell waiting to be filled.
    std::vector<platform::Ref<PlayingObject>> playingObjectsScriptList;
    std::vector<platform::Ref<platform::SceneObject>> jellyObjects;
    std::vector<int> itemAvailability;
    std::optional<std::vector<int>> jellyAvailability;
    int numberOfRows = 0;
    int numberOfItemsToAdd = 0;
    float fallingDuration = 0.0f;

    void OnStart() override;

    void PopulateInitialColumn();
    void CheckForJelly(int i);
    void AddJelly(int index);
    void AssignNeighbours();
    void ChangeItem(int index, const TemplateRef& newItemPrefab, const std::string& name);
    void DeleteBrustedItems();
    void AddMissingItems();
    void ArrangeColumnItems();
    void StartMovingDownOldPart();
    void StartMovingDownNewPart();
    void AssignBrustToAllItemsOfName(const std::string& itemName);
    // Puts a plain piece of a colour that makes no line in place of a row's plain piece.
    void RecolourPlainPiece(int row);

    // Whether the column has been filled at the start.
    bool populated() const { return populated_; }
    // Takes one layer of jelly off a row; false when the row has none left.
    bool PeelJelly(int row);

    // The layout value of a row; rows the layout does not give are holes.
    int Availability(int row) const;
    // The piece in a row, or none.
    PlayingObject* PieceAt(int row) const;
    // Where a row's piece rests, in the world.
    platform::Vector3 CellPosition(int row) const;

  private:
    float Gap() const;
    PlayingObject* Place(platform::SceneObject& piece, int row);
    TemplateRef ChooseInitialTemplate(int row);
    TemplateRef ChoosePlainWithoutLine(int row);
    TemplateRef ChooseLinePieceWithoutLine(int row, const std::vector<TemplateRef>& candidates);
    // One of the candidates whose clone, named by `nameOf`, would make no line with the pieces
    // around the row; any of them when none fits.
    TemplateRef ChooseWithoutLine(int row, const std::vector<TemplateRef>& candidates,
                                  std::string (*nameOf)(const std::string&));
    void MoveDown(std::size_t from, std::size_t to);
    void StopFallingSound();

    bool populated_ = false;
};

}  // namespace game
