#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace platform {

class DrawContext;
class RectTransform;

// A visible UI element filling its RectTransform: images and texts. With raycastTarget it takes
// pointer presses, hiding whatever lies under it from the pointer.
class Graphic : public ComponentClass<Graphic, Behaviour> {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    static void DeclareFields(Fields<Graphic>& f) {
        f.Add("color", &Graphic::color);
        f.Add("raycastTarget", &Graphic::raycastTarget);
    }

    RectTransform* rectTransform() const;
    // Draws into the context, whose view maps the world to output pixels; tint comes from a button.
    virtual void Populate(DrawContext& context, Color tint) = 0;
};

}  // namespace platform
