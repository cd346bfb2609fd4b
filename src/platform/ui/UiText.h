#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Text in a UI element's rectangle: one or more lines (breaking at spaces to fit the width unless
// told to overflow), aligned in the rectangle by the anchor. The font size is in canvas units;
// glyphs are drawn at the size they show on screen. Without a font it uses DejaVu Sans.
class UiText : public ComponentClass<UiText, Graphic> {
  public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    static void DeclareFields(Fields<UiText>& f) {
        f.Add("text", &UiText::text);
        f.Add("font", &UiText::font);
        f.Add("fontSize", &UiText::fontSize);
        f.Add("lineSpacing", &UiText::lineSpacing);
        f.Add("alignment", &UiText::alignment);
        f.Add("wrap", &UiText::wrap);
    }

    void Populate(DrawContext& context, Color tint) override;
};

}  // namespace platform
