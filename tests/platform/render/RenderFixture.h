#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderService.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace platform::testing {

// The test world draws 60 pixels to a unit, with the world origin at screen pixel (400, 300).
inline constexpr int kPixelsPerUnit = 60;

// A sprite of one colour, one unit square, with its pivot at the centre.
inline std::shared_ptr<Sprite> SolidSprite(Color32 c, int pixels = 4) {
    Image img{pixels, pixels, {}};
    for (int i = 0; i < pixels * pixels; ++i)
        img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return Sprite::FromPixels("solid", std::move(img), {static_cast<float>(pixels), {0.5f, 0.5f}});
}

// A one-unit sprite whose left half is one colour and right half another.
inline std::shared_ptr<Sprite> TwoToneSprite(Color32 left, Color32 right) {
    Image img{4, 4, {}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Color32 c = x < 2 ? left : right;
            img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Sprite::FromPixels("twotone", std::move(img), {4.0f, {0.5f, 0.5f}});
}

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};

inline SpriteRenderer& PlaceSprite(TestWorld& t, const std::string& name, Vector3 at,
                                   std::shared_ptr<Sprite> sprite, const std::string& layer = "Default",
                                   int order = 0) {
    auto& r = t.Make<SpriteRenderer>(name, at);
    r.sprite = std::move(sprite);
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

// The picture after one more frame, read at a world point.
inline Color32 PixelAtWorld(TestWorld& t, const Image& img, Vector2 world) {
    const Vector2 s = t.ToScreen(world);
    return img.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
}

inline Image Frame(TestWorld& t) {
    t.Step();
    return t->GetService<RenderService>().CaptureFrame();
}

}  // namespace platform::testing
