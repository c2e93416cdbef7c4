/*
 * Opens an information button's bubble and checks where it stands, what it says and what closes
 * it. The fixture builds a canvas with a holder and one button in it; a click is a direct call of
 * OnClickInfo(), while touches go through Input. The bubble appears under the holder beside the
 * button, with its canvas off until the next frame, so its position is read a frame after the
 * click.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tool_tip_system.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// An information button on a screen canvas of its own, over the real menu.
class ToolTips : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        SceneObject& canvas = CreateObject("Tip Canvas");
        canvas.Add<Canvas>(CanvasMode::Overlay, 90);
        holder = canvas.AddChild("Holder");
        RectTransform::Of(*holder);
        SceneObject& button = holder->AddChild("Info Button");
        button.Add<RectTransform>(Placement{.sizeDelta = Vec2(96)});
        tip = button.Add<ToolTipSystem>();
        // A text key: the label is checked for its words, "Back".
        tip->text = "BACK";
        RunFrames(1);
    }

    /// Puts the button's centre this many pixels from the middle of the screen.
    void PutButton(Vec2 fromMiddle) {
        // The canvas counts 1080 units to the screen's height, whatever its pixels: on a screen
        // 540 high the scale is 0.5 and 100 pixels become 200 units.
        const float scale = Screen::Height() / 1080.0f;
        RectTransform::Of(tip->object).SetAnchoredPosition(fromMiddle / scale);
    }
    int Bubbles() const {
        const std::vector<SceneObject*> children = holder->Children();
        return int(std::ranges::count_if(children, [](const SceneObject* child) {
            return child->name.starts_with("ToolTip_PopUp") && child->IsActive();
        }));
    }
    static void Touch(int finger, TouchPhase phase) { Input::Get().PushTouch(finger, phase, {50, 50}); }

    Ref<SceneObject> holder;
    Ref<ToolTipSystem> tip;
};

TEST_F(ToolTips, TurnTowardsTheMiddleAndCountTheMiddleLinesAsRightAndTop) {
    struct Case {
        Vec2 fromMiddle;
        std::array<float, 2> sides;  // across and up
    };
    // A button left of or below the middle sends the bubble right or up, the sign 1. Zero counts
    // as right and top, so {0, -200} gives {-1, 1}, while one pixel to the left and below, {-1,
    // -1}, already gives {1, 1}.
    const Case cases[] = {
        {{-300, -200}, {1, 1}}, {{-300, 200}, {1, -1}}, {{300, -200}, {-1, 1}}, {{300, 200}, {-1, -1}},
        {{0, -200}, {-1, 1}},   {{-300, 0}, {1, -1}},   {{0, 0}, {-1, -1}},     {{-1, -1}, {1, 1}},
    };
    for (const auto& [fromMiddle, sides] : cases) {
        PutButton(fromMiddle);
        tip->OnClickInfo();
        EXPECT_EQ((std::array{tip->multiplier1, tip->multiplier2}), (std::array{sides[0], sides[0]})) << fromMiddle.x;
        EXPECT_EQ((std::array{tip->multiplier3, tip->multiplier4}), (std::array{sides[1], sides[1]})) << fromMiddle.y;
        ASSERT_TRUE(tip->panel);
        EXPECT_FALSE(tip->panel->Get<Canvas>().IsEnabled()) << "shown before it is placed";
        RunFrames(1);
        ASSERT_TRUE(tip->panel);
        EXPECT_TRUE(tip->panel->Get<Canvas>().IsEnabled());
        const RectTransform& bubble = RectTransform::Of(*tip->panel);
        const Vec2 offset = bubble.AnchoredPosition() - RectTransform::Of(tip->object).AnchoredPosition();
        // Across, the bubble's near edge is 25 units past the button's centre; upwards it begins
        // 20 units before it. A bubble 200 by 100 to the right and above stands at (125, 30).
        EXPECT_FLOAT_EQ(offset.x, sides[0] * (25 + bubble.Size().x / 2));
        EXPECT_FLOAT_EQ(offset.y, sides[1] * (-20 + bubble.Size().y / 2));
        EXPECT_EQ(tip->panel->Child("Text").Get<Label>().text, "Back");
        tip->OnTouchScreen();
    }
}

TEST_F(ToolTips, ASecondTapReplacesTheBubble) {
    tip->OnClickInfo();
    const Ref<SceneObject> first = tip->panel;
    tip->OnClickInfo();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(tip->panel);
    EXPECT_EQ(Bubbles(), 1);
}

TEST_F(ToolTips, StayWhileTheOpeningFingerLiftsAndCloseAtTheNextTouch) {
    Touch(0, TouchPhase::Began);
    RunFrames(1);
    tip->OnClickInfo();
    RunFrames(3);
    Touch(0, TouchPhase::Ended);
    RunFrames(3);
    EXPECT_EQ(Bubbles(), 1);
    Touch(1, TouchPhase::Began);
    RunFrames(1);
    EXPECT_FALSE(tip->panel);
    // The reference is empty one frame before the count is checked, so the bubble's object gets a
    // frame to go.
    RunFrames(1);
    EXPECT_EQ(Bubbles(), 0);
    Touch(1, TouchPhase::Ended);
    RunFrames(1);
}

TEST_F(ToolTips, OpenedUnderTwoFingersItClosesAtOnce) {
    Touch(0, TouchPhase::Began);
    Touch(1, TouchPhase::Began);
    RunFrames(1);
    tip->OnClickInfo();
    // No frame has run since the click: the bubble is gone by the time OnClickInfo() returns.
    EXPECT_FALSE(tip->panel);
    RunFrames(2);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(ToolTips, HidingTheButtonClosesItsBubble) {
    tip->OnClickInfo();
    RunFrames(1);
    tip->object.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Bubbles(), 0);
}

}  // namespace
}  // namespace polvera
