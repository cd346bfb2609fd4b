/*
 * Builds small UI worlds, moves a pointer through them and checks what the UI system, buttons,
 * modal blockers and scroll views make of it. A test sets the pointer, calls Step to run a frame
 * and then reads click counts, hit lists, positions or captured pixels, so the place of each Step
 * decides which events share a frame. Points are offsets from the screen centre, with y growing
 * upwards. Two fixtures hold the button scene and the list scene, and each test builds its own
 * world.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ModalBlocker.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiButton.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

// Members are built in the order they stand, each from those above it, so they cannot be reordered
// freely. The handler captures this to count clicks, so the fixture must not be copied or moved.
// The image covers x from -100 to 100 and y from -50 to 50 around the screen centre.
struct ButtonFixture {
    TestWorld t;
    Canvas& canvas = MakeCanvas(t);
    UiImage& image = MakeImage(t, "ButtonSave", canvas.transform(), {200, 100}, {}, Color::white());
    UiButton& button = image.sceneObject().AddComponent<UiButton>();
    int clicks = 0;
    Subscription sub = button.onClick.Subscribe([this] { ++clicks; });
};

// Where the pointer goes down and comes up, relative to the button's centre.
struct ClickCase {
    const char* name;
    Vector2 down;
    Vector2 up;
    int clicks;
};

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const ClickCase c = GetParam();
    ButtonFixture f;
    // Press, move and release each get a frame of their own; the tap within a single frame is
    // tested further down.
    f.t.PointerDown(Centre(c.down));
    f.t.Step();
    f.t.PointerMove(Centre(c.up));
    f.t.Step();
    f.t.PointerUp(Centre(c.up));
    f.t.Step();
    EXPECT_EQ(f.clicks, c.clicks) << c.name;
}

// The button's edges are at x = -100 and 100, so a point at 150 misses it while -90 and 90 both
// lie on it: 180 pixels of travel between press and release still make a click.
INSTANTIATE_TEST_SUITE_P(Cases, ClickTest,
                         ::testing::Values(ClickCase{"press and release on it", {0, 0}, {5, 5}, 1},
                                           ClickCase{"released outside", {0, 0}, {150, 0}, 0},
                                           ClickCase{"pressed outside", {150, 0}, {0, 0}, 0},
                                           ClickCase{"dragged off and back", {-90, 0}, {90, 0}, 1}),
                         NamedBy(&ClickCase::name));

TEST(EventSystemTest, PressTintsTheButtonAndTheUiTakesThePress) {
    ButtonFixture f;
    UiSystem& ui = f.t->GetService<UiSystem>();
    f.t.PointerDown(Centre());
    f.t.Step();
    EXPECT_TRUE(f.button.isPressed());
    EXPECT_TRUE(ui.pressTakenByUi());
    EXPECT_EQ(ui.pressedObject(), &f.button.sceneObject());
    const Color32 pressed = PixelAtScreen(f.t->GetService<RenderService>().CaptureFrame(), Centre());
    // The image is white, so the grey comes from the pressed tint alone.
    EXPECT_EQ(pressed, (Color32{200, 200, 200, 255}));
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_FALSE(f.button.isPressed());
    EXPECT_EQ(f.clicks, 1);
    // The UI's hold on the press is checked one frame after the frame that handled the release.
    f.t.Step();
    EXPECT_FALSE(ui.pressTakenByUi());

    f.t.TapAt({5, 4});  // a world point far from the button
    EXPECT_EQ(f.clicks, 1);
}

TEST(EventSystemTest, ButtonsThatCannotTakeClicksStaySilent) {
    ButtonFixture f;
    f.button.interactable = false;
    f.t.PointerDown(Centre());
    f.t.PointerUp(Centre());
    f.t.Step();
    // The first switch is restored before the second is turned off, so each is tested on its own.
    f.button.interactable = true;
    f.button.SetEnabled(false);
    f.t.PointerDown(Centre());
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_EQ(f.clicks, 0);
    // The same quick tap now counts, which shows that the silence before came from the switches
    // and not from the shortness of the tap.
    f.button.SetEnabled(true);
    f.t.PointerDown(Centre());
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_EQ(f.clicks, 1) << "a tap within one frame is a click";
}

TEST(EventSystemTest, RaycastFindsElementsTopmostFirst) {
    TestWorld t;
    Canvas& back = MakeCanvas(t, "Back");
    Canvas& front = MakeCanvas(t, "Front");
    front.sortingOrder = 5;
    UiImage& under = MakeImage(t, "Under", back.transform(), {300, 300}, {}, Color::red());
    UiImage& over = MakeImage(t, "Over", front.transform(), {100, 100}, {}, Color::green());
    UiImage& child = MakeImage(t, "Child", under.transform(), {50, 50}, {}, Color::blue());
    // Fully transparent and created last in the front canvas. It is raycastTarget that keeps it
    // out of the hits, not the colour: the clear image in ListFixture does take presses.
    UiImage& glass = MakeImage(t, "Glass", front.transform(), {800, 600}, {}, Color(1, 1, 1, 0));
    glass.raycastTarget = false;
    t.Step();
    UiSystem& ui = t->GetService<UiSystem>();
    const auto hits = ui.RaycastAll(Centre());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic.Get(), &over);
    EXPECT_EQ(hits[1].graphic.Get(), &child);
    EXPECT_EQ(hits[2].graphic.Get(), &under);
    // x = 200 is beyond the edge of Under at 150 but well inside Glass, which reaches to 400, so
    // this fails if Glass is counted.
    EXPECT_FALSE(ui.IsPointerOverUi(Centre({200, 0})));

    // No Step follows this change or the next one, so RaycastAll has to go by the state at the
    // moment of the call.
    front.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(ui.RaycastAll(Centre()).front().graphic.Get(), &child)
        << "a canvas without a raycaster takes no presses";
    child.sceneObject().SetActive(false);
    EXPECT_EQ(ui.RaycastAll(Centre()).size(), 1u);
}

// A press on a button is the UI's alone; one on another element (a picture, a list) still
// reaches the scene's own pointer readers.
TEST(EventSystemTest, APressOnAButtonIsClaimedFromTheSceneAndOneOnAPictureIsNot) {
    ButtonFixture f;
    // Spans x from 250 to 350, clear of the button, whose edge is at 100.
    MakeImage(f.t, "Picture", f.canvas.transform(), {100, 100}, {300, 0}, Color::red());
    f.button.interactable = false;
    const Input& input = f.t->input();
    f.t.PointerDown(Centre());
    f.t.Step();
    EXPECT_FALSE(input.GetMouseButtonDown(0)) << "even a button that takes no clicks now";
    EXPECT_FALSE(input.GetMouseButton(0));
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    f.t.PointerDown(Centre({300, 0}));
    f.t.Step();
    // The UI takes this press as it takes one on a button, so this flag does not tell whether the
    // scene may read the press; Input does.
    EXPECT_TRUE(f.t->GetService<UiSystem>().pressTakenByUi());
    EXPECT_TRUE(input.GetMouseButton(0));
}

// A modal window holds the room: nothing drawn behind it is found or pressed, what is drawn over
// it still is, and every press, even one beside the window, is the UI's alone.
TEST(EventSystemTest, AnOpenModalWindowHoldsTheRoom) {
    ButtonFixture f;  // a button behind the window
    Canvas& front = MakeCanvas(f.t, "Front");
    // Spans x from -350 to -50, so the screen centre, where the button is pressed below, lies
    // beside the window and not under it.
    RectTransform& window = MakeRect(f.t, "Window", front.transform(), {300, 300}, {-200, 0});
    UiImage& inWindow = MakeImage(f.t, "Body", window.transform(), {300, 300}, {}, Color::white());
    UiImage& over = MakeImage(f.t, "Over", front.transform(), {50, 50}, {-200, 0}, Color::green());
    // Closed before the blocker is added, so the test starts with a blocker that exists but holds
    // nothing.
    window.sceneObject().SetActive(false);
    window.sceneObject().AddComponent<ModalBlocker>();
    UiSystem& ui = f.t->GetService<UiSystem>();
    f.t.Step();
    EXPECT_FALSE(ui.modalOpen());
    EXPECT_EQ(ui.RaycastAll(Centre()).size(), 1u);

    window.sceneObject().SetActive(true);
    f.t.Step();
    EXPECT_TRUE(ui.modalOpen());
    EXPECT_TRUE(ui.RaycastAll(Centre()).empty()) << "the button lies behind the window";
    const auto hits = ui.RaycastAll(Centre({-200, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic.Get(), &over);
    EXPECT_EQ(hits[1].graphic.Get(), &inWindow);
    f.t.PointerDown(Centre());
    f.t.Step();
    EXPECT_FALSE(f.t->input().GetMouseButton(0));
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_EQ(f.clicks, 0);

    // Hiding the window is enough to give the button its clicks back; the blocker stays on the
    // object.
    window.sceneObject().SetActive(false);
    f.t.Step();
    EXPECT_FALSE(ui.modalOpen());
    f.t.PointerDown(Centre());
    f.t.PointerUp(Centre());
    f.t.Step();
    EXPECT_EQ(f.clicks, 1);
}

// A vertical list: a 200 x 200 viewport over content 200 x 600, the content's top at the view's top.
struct ListFixture {
    TestWorld t;
    Canvas& canvas = MakeCanvas(t);
    RectTransform& viewRt = MakeRect(t, "Scroll", canvas.transform(), {200, 200});
    ScrollView& scroll = viewRt.sceneObject().AddComponent<ScrollView>();
    RectTransform& content = MakeRect(t, "Content", viewRt.transform(), {200, 600});
    UiImage& item = MakeImage(t, "Item", content.transform(), {200, 100}, {0, 250}, Color::green());
    UiImage& lowest = MakeImage(t, "Lowest", content.transform(), {200, 100}, {0, -250}, Color::blue());

    ListFixture() {
        viewRt.sceneObject().AddComponent<UiImage>().color = Color::clear();  // takes presses between items
        // With pivot and anchors at the top centre, anchoredPosition.y is the distance scrolled: 0
        // at the top, 400 at the bottom (600 of content less 200 of view).
        content.pivot = {0.5f, 1.0f};
        content.anchorMin = content.anchorMax = {0.5f, 1.0f};
        scroll.content = &content;
        scroll.horizontal = false;
        t.Step();
    }
    // Moves in equal parts, one a frame: from 60 to 160 in 5 frames the pointer stands at 80, 100,
    // 120, 140 and 160. Fewer frames make a faster drag, which matters when inertia is on. With
    // frames at 0 there is no move before the release.
    void Drag(Vector2 from, Vector2 to, int frames) {
        t.PointerDown(Centre(from));
        t.Step();
        for (int i = 1; i <= frames; ++i) {
            t.PointerMove(
                Centre(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
            t.Step();
        }
        t.PointerUp(Centre(to));
        t.Step();
    }
};

TEST(ScrollViewTest, ContentFollowsADragAndIsClippedToTheViewport) {
    ListFixture f;
    EXPECT_NEAR(f.scroll.normalizedPosition().y, 1.0f, 1e-4f) << "at the top";
    Image img = f.t->GetService<RenderService>().CaptureFrame();
    EXPECT_EQ(PixelAtScreen(img, Centre({0, 60})), kGreen);
    EXPECT_NE(PixelAtScreen(img, Centre({0, -200})), kBlue) << "the lowest item is clipped away";

    int clicks = 0;
    auto& button = f.item.sceneObject().AddComponent<UiButton>();
    Subscription sub = button.onClick.Subscribe([&] { ++clicks; });
    // Without inertia the content stays where the drag left it, so its position can be compared
    // with the pointer's travel.
    f.scroll.inertia = false;
    f.Drag({0, 60}, {0, 160}, 5);  // drags on the item, up by 100 pixels, a little past the button
    EXPECT_NEAR(f.content.anchoredPosition.y, 100.0f, 0.5f);
    EXPECT_NEAR(f.content.anchoredPosition.x, 0.0f, 1e-4f) << "not a horizontal list";
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    // 1 is the top and 0 the bottom: 100 of the 400 scrollable pixels are used, and 1 - 100 / 400
    // = 0.75.
    EXPECT_NEAR(f.scroll.normalizedPosition().y, 0.75f, 0.01f);

    f.scroll.SetNormalizedPosition({0, 0});
    img = Frame(f.t);
    EXPECT_EQ(PixelAtScreen(img, Centre({0, -50})), kBlue);
    EXPECT_NE(PixelAtScreen(img, Centre({0, 150})), kGreen) << "nothing drawn above the viewport";
}

TEST(ScrollViewTest, AFlickGlidesOnAndThePulledEndSpringsBack) {
    ListFixture f;
    // Only two moves of 50 pixels each, so the pointer is still fast when it lets go.
    f.Drag({0, -50}, {0, 50}, 2);
    const float released = f.content.anchoredPosition.y;
    f.t.Step(3);
    EXPECT_GT(f.content.anchoredPosition.y, released + 1.0f) << "inertia keeps it moving";
    f.t.StepSeconds(5);
    const float settled = f.content.anchoredPosition.y;
    // Rest is shown by two readings five frames apart, as the place where the glide ends is not
    // fixed here.
    f.t.Step(5);
    EXPECT_NEAR(f.content.anchoredPosition.y, settled, 1e-3f) << "and it comes to rest";

    f.scroll.SetNormalizedPosition({0, 1});
    f.Drag({0, 0}, {0, -150}, 3);  // pulled down past the top end
    EXPECT_LT(f.content.anchoredPosition.y, 0.0f);
    EXPECT_GT(f.content.anchoredPosition.y, -150.0f) << "elastic: it gives less than the finger moved";
    f.t.StepSeconds(3);
    EXPECT_NEAR(f.content.anchoredPosition.y, 0.0f, 0.5f);
}

TEST(ScrollViewTest, ADisabledScrollViewIgnoresDrags) {
    ListFixture f;
    f.scroll.SetEnabled(false);
    f.Drag({0, 0}, {0, 100}, 3);
    EXPECT_NEAR(f.content.anchoredPosition.y, 0.0f, 1e-4f);
    f.scroll.SetEnabled(true);
    // Off only for the second drag, so that its 100 pixels can be checked closely; the first must
    // not move the content at all.
    f.scroll.inertia = false;
    f.Drag({0, 0}, {0, 100}, 3);
    EXPECT_NEAR(f.content.anchoredPosition.y, 100.0f, 0.5f);
}

}  // namespace
}  // namespace platform::testing
