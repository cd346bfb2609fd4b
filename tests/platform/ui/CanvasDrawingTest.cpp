/*
 * Checks the pixels a canvas leaves in a rendered frame: partial fill, translucency, anchors and
 * scaling, order against sprites, and text. Tests build elements with the shared helpers, capture
 * a frame and read single pixels back, by offset from the screen's centre, by world point or by
 * raw coordinates. Pixel y grows upwards, and the screen starts at 800 x 600.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/UiText.h"

namespace platform::testing {
namespace {

TEST(CanvasDrawingTest, FillAmountShowsThatShareOfTheBarFromItsOrigin) {
    TestWorld t;
    Canvas& canvas = MakeCanvas(t);
    // The bar spans offsets -200 to 200, so half of it from the left ends at 0, between the probes
    // at -5 and 5.
    UiImage& bar = MakeImage(t, "LoadingBar", canvas.transform(), {400, 40}, {}, Color::red());
    bar.fillAmount = 0.5f;
    Image img = Frame(t);
    EXPECT_EQ(PixelAtScreen(img, Centre({-150, 0})), kRed);
    EXPECT_EQ(PixelAtScreen(img, Centre({-5, 0})), kRed);
    EXPECT_NE(PixelAtScreen(img, Centre({5, 0})), kRed);
    EXPECT_NE(PixelAtScreen(img, Centre({150, 0})), kRed);

    bar.fillOrigin = FillOrigin::Right;
    // A quarter of 400 is 100, so the red part runs from 100 to 200 and begins between the probes
    // at 95 and 105.
    bar.fillAmount = 0.25f;
    img = Frame(t);
    EXPECT_NE(PixelAtScreen(img, Centre({95, 0})), kRed);
    EXPECT_EQ(PixelAtScreen(img, Centre({105, 0})), kRed);

    bar.fillAmount = 0.0f;
    // Only 5 units from the right end, where a fill of little more than 1 percent would already
    // show.
    EXPECT_NE(PixelAtScreen(Frame(t), Centre({195, 0})), kRed);
}

TEST(CanvasDrawingTest, APlainTranslucentImageLetsWhatIsBehindShowThrough) {
    TestWorld t;
    Canvas& canvas = MakeCanvas(t);
    MakeImage(t, "Behind", canvas.transform(), {400, 400}, {}, Color::red());
    // Half of full blue over full red leaves about 127.5 of each; the tolerance of 2 covers
    // rounding.
    MakeImage(t, "Veil", canvas.transform(), {200, 200}, {}, {0, 0, 1, 0.5f});
    const Color32 seen = PixelAtScreen(Frame(t), Centre());
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_NEAR(seen.b, 128, 2);
}

TEST(CanvasDrawingTest, AnchorsFollowTheScreenAndTheScalerScales) {
    TestWorld t;
    Canvas& canvas = MakeCanvas(t);
    auto& scaler = canvas.sceneObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Half the screen in both directions, so width and height agree on a factor of 2.
    scaler.referenceResolution = {400, 300};
    // A strip along the top edge, 20 units high, stretched across the width.
    UiImage& strip = MakeImage(t, "Strip", canvas.transform(), {0, 20}, {0, -10}, Color::green());
    RectTransform& rt = *strip.rectTransform();
    // Anchors start at the parent's centre. Once they span the top edge, the width of 0 means no
    // wider or narrower than that span, and the offset of -10 puts the strip's centre 10 units
    // below the edge.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    Image img = Frame(t);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    EXPECT_EQ(img.PixelAt(5, 595), kGreen);
    EXPECT_EQ(img.PixelAt(795, 565), kGreen) << "20 units are 40 pixels";
    EXPECT_NE(img.PixelAt(400, 555), kGreen);

    t->screen().width = 1000;  // the strip stays stretched over a wider screen
    img = Frame(t);
    EXPECT_EQ(img.PixelAt(995, 595), kGreen);

    rt.transform().SetLocalPosition({0, -100, 0});  // moved through its transform: the move sticks
    img = Frame(t);
    // The local position counts from the canvas centre, and the top anchor lies 300 / factor above
    // it. With a factor of 2 the result would be -250; the factor is read here because the width
    // has changed.
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, -100.0f - 300.0f / canvas.scaleFactor()) << "below the top anchor";
    EXPECT_NE(img.PixelAt(995, 595), kGreen);
}

TEST(CanvasDrawingTest, CameraCanvasSortsAmongSpritesAndOverlaysDrawOverAll) {
    TestWorld t;
    Canvas& panel = MakeCanvas(t, "Panel");
    panel.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    panel.worldCamera = &t.camera();
    panel.sortingLayerName = "UI";
    panel.sortingOrder = 1000;
    MakeImage(t, "Window", panel.transform(), {120, 120}, {}, Color::green());
    // Its order of 5000 beats the panel's 1000, so only the sorting layer can put the panel on
    // top.
    PlaceSprite(t, "Below", {-1, 0}, SolidSprite(kRed), "Default", 5000);
    PlaceSprite(t, "Above", {1, 0}, SolidSprite(kBlue), "UI", 2000);
    Image img = Frame(t);
    // At 0.7 to either side a sprite and the window overlap; at -1.3 there is only the sprite.
    EXPECT_EQ(PixelAtWorld(t, img, {-0.7f, 0}), kGreen) << "the panel covers a Default sprite of any order";
    EXPECT_EQ(PixelAtWorld(t, img, {0.7f, 0}), kBlue) << "a UI sprite of a higher order covers the panel";
    EXPECT_EQ(PixelAtWorld(t, img, {-1.3f, 0}), kRed);

    Canvas& fade = MakeCanvas(t, "CanvasFade");
    fade.sortingOrder = 10000;
    UiImage& cover = MakeImage(t, "AutoFade", fade.transform(), {}, {}, Color(0, 0, 0, 1));
    // With anchors at opposite corners and no size of its own, the image covers the whole screen,
    // which the corner pixel below confirms.
    cover.rectTransform()->anchorMin = {0, 0};
    cover.rectTransform()->anchorMax = {1, 1};
    img = Frame(t);
    EXPECT_EQ(PixelAtWorld(t, img, {0.7f, 0}), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(img.PixelAt(1, 1), (Color32{0, 0, 0, 255}));
}

TEST(CanvasDrawingTest, UiTextIsDrawnInsideItsRectangle) {
    TestWorld t;
    t.camera().backgroundColor = Color::black();
    Canvas& canvas = MakeCanvas(t);
    auto& text =
        MakeRect(t, "TextPercentage", canvas.transform(), {300, 60}).sceneObject().AddComponent<UiText>();
    text.text = "Загрузка 45%";
    text.fontSize = 32;
    text.alignment = TextAnchor::MiddleCenter;
    const Image img = Frame(t);
    int inside = 0, outside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool lit = img.PixelAt(x, y).r > 128;
            // The 300 x 60 rectangle centred on the screen, in pixels: 400 - 150 to 400 + 150
            // across and 300 - 30 to 300 + 30 up.
            const bool in = x >= 250 && x < 550 && y >= 270 && y < 330;
            (in ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace platform::testing
