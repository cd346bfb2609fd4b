#pragma once

#include <array>
#include <memory>

#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class FillOrigin { Left, Right };
constexpr auto EnumMembers(FillOrigin) {
    return std::to_array<EnumMember<FillOrigin>>({{"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}});
}

// A sprite stretched over the element's rectangle (or a plain rectangle of its colour without
// one). The fill amount shows only that fraction of it, measured from the fill origin: 0.5 fills
// half of a loading bar.
class UiImage : public ComponentClass<UiImage, Graphic> {
  public:
    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;

    static void DeclareFields(Fields<UiImage>& f) {
        f.Add("sprite", &UiImage::sprite);
        f.Add("fillAmount", &UiImage::fillAmount);
        f.Add("fillOrigin", &UiImage::fillOrigin);
        f.Add("preserveAspect", &UiImage::preserveAspect);
    }

    void Populate(DrawContext& context, Color tint) override;
};

}  // namespace platform
