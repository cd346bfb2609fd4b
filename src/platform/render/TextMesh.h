#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextAlignment.h"

namespace platform {

// Text in the world (price tags, scores): one or more lines at the object's place, turning and
// scaling with it. The font's em is fontSize x characterSize / 10 world units, so font size 10 at
// character size 1 makes letters about one unit tall. Without a font it uses the engine's default font
// (DejaVu Sans, Latin and Cyrillic). Glyphs are drawn at the size the text shows on screen.
class TextMesh : public ComponentClass<TextMesh, Renderer> {
  public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 10;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::white();

    static void DeclareFields(Fields<TextMesh>& f) {
        f.Add("text", &TextMesh::text);
        f.Add("font", &TextMesh::font);
        f.Add("fontSize", &TextMesh::fontSize);
        f.Add("characterSize", &TextMesh::characterSize);
        f.Add("lineSpacing", &TextMesh::lineSpacing);
        f.Add("anchor", &TextMesh::anchor);
        f.Add("alignment", &TextMesh::alignment);
        f.Add("color", &TextMesh::color);
    }

    // The world box of the text as it was last drawn.
    Bounds bounds() const override;
    void Draw(DrawContext& context, SortKey key) override;

  private:
    Rect lastLocalRect_;
};

}  // namespace platform
