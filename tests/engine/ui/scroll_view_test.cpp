/*
 * Drags, flings, wheels and jumps a ScrollView, and reads the result from the anchored position of
 * its content. Twenty tiles of 100 in a view of 400 let x rest between 0 and -1600, and most
 * expectations follow from that range. Tapped tiles note their index, which shows what really lies
 * under the finger.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "support/widget_test.h"

namespace polvera {
namespace {

/// A view 400 wide on a row of twenty buttons of 100, in a paused game.
class Scrolling : public WidgetTest {
protected:
    Scrolling() {
        // Scaled time stands still, so coasting and springing back must run on unscaled time.
        Time::SetScale(0);
        view.object.Add<Mask>();
        view.content = content;
        content.object.Add<LayoutGroup>(LayoutStyle{.fit = Fit::Width});
        AddTiles(20);
        // The layout group needs a frame to make the content 2000 wide.
        RunFrames(1);
    }

    void AddTiles(int count) {
        for (int i = 0; i < count; ++i) {
            AddPanel(content.object, "Tile", {{0, 0}, {100, 100}}).Add<Button>().onClick.Bind(&root, [this, i] {
                Note(std::to_string(i));
            });
        }
    }
    void Fling() {
        Down({350, 50});
        for (float x = 320; x >= 200; x -= 30) Move({x, 50});
        Up({200, 50});
    }
    float X() const { return content.AnchoredPosition().x; }

    // Must stay above content, which is created inside this view and so needs it first.
    ScrollView& view = AddPanel(root, "View", {{0, 0}, {400, 100}}).Add<ScrollView>();
    RectTransform& content = AddRect(view.object, "Content", {{0, 0}, {0, 100}}).Get<RectTransform>();
};

TEST_F(Scrolling, FollowsOneFingerAlongItsAxisAtAnyScreenSize) {
    Screen::Resize(2000, 1000);
    RunFrames(1);
    // The screen has two pixels to a unit here: 400 pixels to the left scroll by 200. The 80
    // pixels upwards and the second finger count for nothing, and half a second of rest before the
    // release leaves no fling.
    Down({700, 100});
    Move({300, 180});
    Down({100, 100}, 1);
    Up({500, 100}, 1);
    RunFor(0.5);
    Up({300, 180});
    RunFor(1);
    EXPECT_THAT(content.AnchoredPosition(), IsNear(Vec2(-200, 0), 0.01f));
    // Pixel 100 is unit 50 in the view, so 250 in the content: tile 2.
    Tap({100, 100});
    EXPECT_EQ(TakeNotes(), "2");
}

TEST_F(Scrolling, AFlingCoastsToAFullStopUnlessAFingerCatchesIt) {
    Fling();
    RunFor(0.1);
    Down({200, 50});
    const float caught = X();
    RunFor(0.2);
    Up({200, 50});
    // The finger itself travelled only 150, so the rest is coasting.
    EXPECT_LT(caught, -200);
    EXPECT_EQ(X(), caught);
    EXPECT_EQ(TakeNotes(), "");

    Fling();
    RunFor(2.5);
    const float rest = X();
    RunFrames(1);
    EXPECT_LT(rest, caught - 500);
    EXPECT_EQ(X(), rest);
}

TEST_F(Scrolling, EdgesResistAndSpringBack) {
    Down({100, 50});
    Move({300, 50});
    EXPECT_THAT(X(), testing::AllOf(testing::Gt(20), testing::Lt(100)));
    // The position follows from the whole way since the press, 50 - 100 = -50, so the resistance
    // met on the way leaves no offset.
    Move({50, 50});
    EXPECT_NEAR(X(), -50, 0.01f);
    Up({400, 50});
    RunFor(1);
    EXPECT_EQ(X(), 0);

    // Beyond the far end, which is 400 - 2000 = -1600.
    content.SetAnchoredPosition({-2000, 0});
    RunFor(1);
    EXPECT_EQ(X(), -1600);
}

TEST_F(Scrolling, APositionSetForAListFilledInTheSameFrameHolds) {
    AddTiles(10);
    // Thirty tiles allow -2600, but the content is still laid out for twenty; clamping at once
    // would pull this back to -1600.
    content.SetAnchoredPosition({-2500, 0});
    RunFrames(2);
    EXPECT_EQ(X(), -2500);
}

TEST_F(Scrolling, JumpsStayWithinTheEnds) {
    Input::Get().PushMouseMove({200, 50});
    // A notch is 140 units. Nine notches back would overshoot the start and stop at 0.
    for (const auto& [notches, expected] : {std::pair(-2.0f, -280), {9.0f, 0}}) {
        Input::Get().PushWheel(notches);
        RunFrames(1);
        EXPECT_EQ(X(), expected);
    }
    // Tile 9 ends at 1000 and needs -600 to show its right edge. Tile 7 is then in view already,
    // so nothing moves. Tile 2 starts at 200, left of the view.
    for (const auto& [tile, expected] : {std::pair(9, -600), {7, -600}, {2, -200}}) {
        view.BringIntoView(content.object.Child(tile).Get<RectTransform>());
        EXPECT_NEAR(X(), expected, 0.01f);
    }
    EXPECT_NEAR(view.NormalizedPosition().x, 0.125f, 1e-4f);
    view.SetNormalizedPosition({1, 0});
    EXPECT_EQ(X(), -1600);
}

TEST_F(Scrolling, AColumnHangsFromTheTopAndWheelsDownwards) {
    view.horizontal = false;
    view.vertical = true;
    content.Place({{0, 1}, {1, 1}, {0, 1}});
    content.object.Get<LayoutGroup>().style = {.flow = Flow::Column, .fit = Fit::Height};
    RunFrames(1);
    Input::Get().PushMouseMove({200, 50});
    Input::Get().PushWheel(-1);
    RunFrames(1);
    // The wheel moved the column by 140 and the tap is 10 below the top edge, so it lands at 150:
    // tile 1.
    Tap({200, 90});
    EXPECT_EQ(TakeNotes(), "1");

    content.object.Get<LayoutGroup>().SetEnabled(false);
    // Shorter than the view, the column must still rest against the top and not the bottom.
    content.SetSize({400, 30});
    RunFor(1);
    EXPECT_EQ(content.WorldRect().max.y, 100);
}

}  // namespace
}  // namespace polvera
