#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "RenderFixture.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

// A picture whose red grows from left to right and whose green grows from top to bottom, so that
// any pixel on screen tells which texel was drawn there.
std::shared_ptr<Sprite> GradientSprite(int width, int height) {
    Image img{width, height, {}};
    img.rgba.reserve(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            img.rgba.insert(img.rgba.end(), {static_cast<std::uint8_t>(x * 255 / (width - 1)),
                                             static_cast<std::uint8_t>(y * 255 / (height - 1)), 128, 255});
        }
    }
    return Sprite::FromPixels("gradient", std::move(img));
}

// Large sprites on the software renderer: a triangle this big, with texels this far into its
// texture, is past what SDL's triangle filler can address, so the batch has to send it in pieces.
struct LargeSpriteCase {
    const char* name;
    int width, height;  // pixels, at 100 per unit
    float turnDegrees;
    bool packedAfterAnother;  // placed beside another picture, deep into an atlas page
    bool coversTheScreen;
};

class LargeSpriteTest : public ::testing::TestWithParam<LargeSpriteCase> {};

TEST_P(LargeSpriteTest, EveryPartOfThePictureLandsWhereItBelongs) {
    const LargeSpriteCase c = GetParam();
    TestWorld t;
    if (c.packedAfterAnother) {
        // Drawn first and tiny, so that it takes the page's first corner.
        auto& filler = PlaceSprite(t, "Filler", {-6, -4}, SolidSprite(kBlue, 1000), "Default", -1);
        filler.transform().SetLocalScale({0.5f, 0.5f, 1});
    }
    auto& big = PlaceSprite(t, "Big", {0, 0}, GradientSprite(c.width, c.height));
    big.transform().SetLocalEulerAngles({0, 0, c.turnDegrees});
    const Image img = Frame(t);
    if (c.packedAfterAnother) {
        EXPECT_EQ(t->GetService<RenderService>().lastFrame().textures, 1) << "both share one page";
    }

    if (c.coversTheScreen) {
        constexpr int kRight = TestWorld::kScreenWidth - 1, kTop = TestWorld::kScreenHeight - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {kRight, 0}, {0, kTop}, {kRight, kTop}})
            EXPECT_EQ(img.PixelAt(x, y).b, 128)
                << c.name << ": the picture reaches the corner " << x << ", " << y;
    }
    const Vector2 size = big.sprite->size();
    const float turn = c.turnDegrees * 3.14159265f / 180.0f;
    for (const float s : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        for (const float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            // (s, u): fractions of the picture from its left and from its bottom.
            const Vector2 local{(s - 0.5f) * size.x, (u - 0.5f) * size.y};
            const Vector2 world{local.x * std::cos(turn) - local.y * std::sin(turn),
                                local.x * std::sin(turn) + local.y * std::cos(turn)};
            const Color32 got = PixelAtWorld(t, img, world);
            EXPECT_LE(std::abs(got.r - static_cast<int>(255 * s)), 4) << c.name << " at " << s << ", " << u;
            EXPECT_LE(std::abs(got.g - static_cast<int>(255 * (1 - u))), 4)
                << c.name << " at " << s << ", " << u;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeSpriteTest,
    ::testing::Values(
        LargeSpriteCase{"a background wider than the screen, in its own texture", 2048, 1024, 0, false, true},
        LargeSpriteCase{"the same turned a quarter", 2048, 1024, 90, false, false},
        LargeSpriteCase{"a picture in the far half of an atlas page", 1000, 1000, 0, true, false}),
    NamedBy(&LargeSpriteCase::name));

}  // namespace
}  // namespace platform::testing
