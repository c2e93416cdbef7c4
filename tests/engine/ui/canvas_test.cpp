/*
 * These tests check where interface rectangles land on the screen and which pixels their images
 * colour. AddImage places an image by its corners within a parent, and ExpectColors takes one
 * picture and compares single points of it, so overlaps, masks and fills are judged by the visible
 * result. Sizes, parents and camera visibility are instead read from WorldRect or from the list of
 * shown graphics.
 */
#include "engine/ui/image.h"
#include "support/picture_test.h"

namespace polvera {
namespace {

/// A screen of 200 by 100 pixels on which a canvas unit is a pixel.
class Canvases : public PictureTest {
protected:
    // The canvas is declared below but, as a member, is built before this body runs. Equal screen
    // and reference sizes give a scale of 1, so tests can use the same numbers for placing and for
    // looking.
    Canvases() {
        Screen::Resize(200, 100);
        canvas.referenceSize = {200, 100};
        RunFrames(1);
    }

    /// From the parent's bottom left.
    static Image& AddImage(SceneObject& parent, Rect area, Color color, SpritePtr sprite = nullptr) {
        SceneObject& object = parent.AddChild("Image");
        // With anchors and pivot at zero, the anchored position is the bottom left corner and the
        // size delta is the size itself.
        object.Add<RectTransform>(Placement{Vec2(0), Vec2(0), Vec2(0), area.min, area.Size()});
        return object.Add<Image>(std::move(sprite), color);
    }

    void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap picture = TakePicture();
        for (const auto& [point, color] : expected) {
            EXPECT_THAT(ColorAt(picture, point), IsColor(color, 0.02f)) << "at " << point.x << ", " << point.y;
        }
    }

    Canvas& canvas = CreateObject("Canvas").Add<Canvas>();
};

TEST_F(Canvases, AnchoredRectanglesFollowTheScreen) {
    canvas.referenceSize = {1920, 1080};
    SceneObject& bar = canvas.object.AddChild("Bar");
    bar.Add<RectTransform>(Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 100}});
    // At 960 by 720 the scale is the smaller of 0.5 and 0.67, so the canvas is 1920 by 1440 units.
    // The bar is 40 narrower and centred, ending at 1900; the corner's right edge is 10 further in
    // at 1890, or 945 pixels. At 2340 by 1080 the scale is 1 and the same sum gives 2310.
    const auto& corner =
        bar.AddChild("Corner").Add<RectTransform>(Placement{Vec2(1), Vec2(1), Vec2(1), {-10, 0}, {90, 60}});

    const std::pair<Vec2, Rect> cases[] = {
        {{960, 720}, {{900, 690}, {945, 720}}},       // 4:3 fits the width
        {{2340, 1080}, {{2220, 1020}, {2310, 1080}}}  // a long phone fits the height
    };
    for (const auto& [screen, expected] : cases) {
        Screen::Resize(int(screen.x), int(screen.y));
        RunFrames(1);
        EXPECT_THAT(corner.WorldRect().min, IsNear(expected.min, 0.01f));
        EXPECT_THAT(corner.WorldRect().max, IsNear(expected.max, 0.01f));
    }
}

TEST_F(Canvases, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoredOne) {
    SceneObject& panel = AddImage(canvas.object, {{100, 50}, {150, 90}}, kRed).object;
    RectTransform& stays = AddImage(canvas.object, {{5, 5}, {15, 15}}, kRed).rect;
    RectTransform& moves = AddImage(canvas.object, {{5, 5}, {15, 15}}, kRed).rect;
    stays.object.SetParent(&panel, Keep::WorldPose);
    moves.object.SetParent(&panel, Keep::LocalPose);
    EXPECT_EQ(stays.WorldRect().min, Vec2(5, 5));
    // The anchored (5, 5) now counts from the panel's corner at (100, 50).
    EXPECT_EQ(moves.WorldRect().min, Vec2(105, 55));
}

TEST_F(Canvases, LaterCoversEarlierUnlessASortingOverrideSaysOtherwise) {
    // The order of 1 has no effect until overrideSorting is set, so green covers red at x = 40 at
    // first.
    Canvas& raised = AddImage(canvas.object, {{0, 0}, {60, 100}}, kRed).object.Add<Canvas>(CanvasMode::Overlay, 1);
    AddImage(canvas.object, {{30, 0}, {120, 100}}, kGreen);
    AddImage(canvas.object, {{90, 0}, {150, 100}}, kBlue).object.Add<CanvasGroup>().alpha = 0.5f;
    ExpectColors({{{10, 50}, kRed}, {{40, 50}, kGreen}, {{100, 50}, {0, 0.5f, 0.5f}}});
    // Overlap, nested canvas and group alpha must not split the batch.
    EXPECT_EQ(Graphics::Get().LastFrame().drawCalls, 1);

    raised.overrideSorting = true;
    ExpectColors({{{40, 50}, kRed}});
    raised.SetEnabled(false);
    ExpectColors({{{10, 50}, kBlack}});
}

TEST_F(Canvases, NestedMasksLeaveOnlyWhatIsInsideBoth) {
    SceneObject& outer = AddImage(canvas.object, {{20, 20}, {100, 80}}, kClear).object;
    // On the screen this spans 60 to 180 by 0 to 50, which leaves 60 to 100 by 20 to 50 in common
    // with the outer one. The upper edges are exclusive: the pixel at (99, 49) is in, those at x =
    // 100 or y = 50 are out. Both masks cut although their images are clear.
    SceneObject& inner = AddImage(outer, {{40, -20}, {160, 30}}, kClear).object;
    outer.Add<Mask>();
    inner.Add<Mask>();
    // Large enough to cover both masks even when turned, so the edges seen are those of the masks.
    AddImage(inner, {{-200, -200}, {400, 400}}, kGreen).transform.SetLocalRotation(Euler(0, 0, 10));
    ExpectColors({{{60, 20}, kGreen}, {{99, 49}, kGreen}, {{59, 30}, kBlack}, {{100, 30}, kBlack}, {{80, 50}, kBlack}});
}

TEST_F(Canvases, SlicesKeepTheirBordersAndFillsUncoverTheRightPart) {
    Bitmap framed(12, 12, kRed);
    // Row 0 is the top one: i runs through four rows of 12 pixels.
    for (int i = 0; i < 12 * 4; ++i) framed.At(i % 12, i / 12) = Pixel::From(kBlue);  // the top border
    Image& sliced =
        AddImage(canvas.object, {{0, 0}, {100, 100}}, kWhite, std::make_shared<Sprite>(framed, Border{4, 4, 4, 4}));
    sliced.fillMethod = FillMethod::FromLeft;
    sliced.fillAmount = 0.5f;
    Image& clock = AddImage(canvas.object, {{100, 0}, {200, 100}}, kGreen);
    clock.fillMethod = FillMethod::Clockwise;
    // The fill starts at the top and covers 108 degrees. Seen from the centre (150, 50), the point
    // (195, 45) lies at about 96 degrees and is filled, while (195, 25) lies at about 119 and is
    // not.
    clock.fillAmount = 0.3f;
    ExpectColors({{{20, 98}, kBlue},
                  {{20, 80}, kRed},
                  {{51, 50}, kBlack},
                  {{195, 95}, kGreen},
                  {{195, 45}, kGreen},
                  {{195, 25}, kBlack},
                  {{145, 95}, kBlack}});
}

TEST_F(Canvases, ACameraCanvasShowsOnlyWhileItsCameraDrawsItsLayer) {
    AddImage(canvas.object, {{0, 0}, {50, 50}}, kRed);
    canvas.mode = CanvasMode::Camera;
    canvas.camera = CreateObject("Camera").Add<Camera>();
    EXPECT_EQ(Interface::Get().ShownGraphics().size(), 1u);
    canvas.camera->cullingMask = LayerMask::AllBut({canvas.object.Layer()});
    EXPECT_TRUE(Interface::Get().ShownGraphics().empty());
    // Losing its camera brings the canvas back instead of hiding it for good.
    canvas.camera->object.DestroyNow();
    EXPECT_EQ(Interface::Get().ShownGraphics().size(), 1u);
}

}  // namespace
}  // namespace polvera
