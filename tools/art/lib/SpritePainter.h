#pragma once

#include <functional>
#include <map>
#include <string>

#include "ArtData.h"
#include "Drawing.h"
#include "Element.h"

namespace art {

// What an element of a sprite may draw from besides its own fields: the rest of the art data (a
// kind button shows an item of the wardrobe, a play button a character's face).
struct SpriteContext {
    const ArtData& data;
};

using SpriteElementPainter = std::function<void(Drawing&, const Element&, const SpriteContext&)>;

// Paints a sprite of the screens, effects or match-3 board from its list of elements, each a small
// JSON object with a "type": the sprite's own elements (plates, glyphs, panels, pieces, ...) and
// every background element. Coordinates are world units with the origin at the sprite's centre. An
// unknown type or a bad field throws DataError naming the element.
class SpritePainter {
  public:
    static Drawing Paint(const SpriteData& sprite, const ArtData& data);
    // The world box a sprite's picture covers, centred on the origin.
    static Box FrameOf(const SpriteData& sprite);

    void Add(const std::string& type, SpriteElementPainter painter);
    const SpriteElementPainter* Find(const std::string& type) const;

  private:
    static const SpritePainter& Standard();
    std::map<std::string, SpriteElementPainter> painters_;
};

// The element families, each in its own file.
void AddUiPainters(SpritePainter& painter);
void AddEffectPainters(SpritePainter& painter);
void AddMapPainters(SpritePainter& painter);
void AddMatch3Painters(SpritePainter& painter);

}  // namespace art
