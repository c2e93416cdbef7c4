/*
 * These tests work buttons, toggles and sliders by touch and by code, and check what their
 * listeners are told. Listeners write short notes, and TakeNotes joins them with spaces, so one
 * string shows which events came, in what order and how often. Looks are checked apart from that,
 * through the painted vertices, the rectangles and the objects a control shows or hides.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/widget_test.h"

namespace polvera {
namespace {

class Controls : public WidgetTest {
protected:
    Toggle& AddToggle(const std::string& name, float left) {
        auto& toggle = AddPanel(root, name, {{left, 0}, {left + 100, 100}}).Add<Toggle>();
        toggle.onValueChanged.Bind(&root, [this, name](bool on) { Note(name + (on ? "+" : "-")); });
        return toggle;
    }
    // Speaks for the button only while nothing else is painted before it.
    static Vertex FirstPainted() { return Interface::Get().Paint().front().mesh.vertices.front(); }

    Button& button = AddPanel(root, "Button", {{800, 0}, {900, 100}}, {1, 0, 0}).Add<Button>();
    const Vec2 onButton{850, 50};
};

TEST_F(Controls, BoundListenersRunFirstAndOutlastAddedOnes) {
    button.onClick.Add(&root, [&] { Note("added"); });
    button.onClick.Bind(&root, [&] {
        Note("bound");
        // Removes the added listener while the click is still being delivered: it still hears this
        // click but not the next, and the bound one stays.
        button.onClick.RemoveAll();  // as a popup does when it closes
    });
    Tap(onButton);
    Tap(onButton);
    EXPECT_EQ(TakeNotes(), "bound added bound");
}

TEST_F(Controls, AButtonOutOfUseSwallowsTheTap) {
    // Sits on the parent, where a tap would end up if the unusable button let it through.
    root.Add<Button>().onClick.Bind(&root, [&] { Note("behind"); });
    button.onClick.Bind(&root, [&] { Note("click"); });
    button.interactable = false;
    Tap(onButton);
    button.interactable = true;
    // The group on the parent also puts the button below it out of use.
    root.Add<CanvasGroup>().interactable = false;
    Tap(onButton);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Controls, APressShowsOnlyInThePaintAndWearsOffWhilePaused) {
    Time::SetScale(0);
    const Vertex atRest = FirstPainted();
    Down(onButton);
    // The corner moves as if the button shrank to 0.95 about its centre: 850 - 47.5 = 802.5. The
    // transform keeps its scale of 1.
    EXPECT_THAT(Vec2(FirstPainted().position), IsNear(Vec2(802.5f, 2.5f), 0.01f));
    EXPECT_LT(FirstPainted().color.r, atRest.color.r);
    EXPECT_EQ(button.transform.LocalScale(), Vec3(1));
    Up(onButton);
    // Game time stands still here, so the effect must wear off in real time.
    RunFor(0.2);
    EXPECT_EQ(FirstPainted().position, atRest.position);
    EXPECT_EQ(FirstPainted().color.r, atRest.color.r);

    button.interactable = false;
    EXPECT_NEAR(FirstPainted().color.r, FirstPainted().color.g, 30);
}

TEST_F(Controls, ALoneToggleFlipsAndShowsItsState) {
    Toggle& toggle = AddToggle("A", 0);
    toggle.shownWhenOn = {root.AddChild("On")};
    toggle.shownWhenOff = {root.AddChild("Off")};
    Tap({50, 50});
    EXPECT_TRUE(FindObject("On") && !FindObject("Off"));
    Tap({50, 50});
    EXPECT_TRUE(!FindObject("On") && FindObject("Off"));
    // The toggle is off already, so this makes no note; the next line changes what is shown but
    // stays silent too.
    toggle.SetOn(false);
    toggle.SetOnWithoutNotify(true);
    EXPECT_TRUE(FindObject("On"));
    EXPECT_EQ(TakeNotes(), "A+ A-");
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& group = root.Add<ToggleGroup>();
    Toggle &a = AddToggle("A", 0), &b = AddToggle("B", 100);
    a.SetGroup(&group);
    b.SetGroup(&group);
    // The second tap on B cannot switch it off, yet it notifies again, hence the repeated "B+".
    for (const float x : {50.0f, 150.0f, 150.0f}) Tap({x, 50});
    EXPECT_EQ(TakeNotes(), "A+ A- B+ B+");
    EXPECT_TRUE(!a.IsOn() && b.IsOn());

    // Switches B off just as silently. From code the group may then be left with no toggle on.
    a.SetOnWithoutNotify(true);
    EXPECT_FALSE(b.IsOn());
    a.SetOn(false);
    EXPECT_EQ(TakeNotes(), "A-");
}

TEST_F(Controls, ASliderFollowsTheFingerOnlyWithAnInput) {
    auto& slider = AddPanel(root, "Slider", {{100, 0}, {300, 40}}).Add<Slider>(10.0f, 20.0f);
    slider.fill = RectTransform::Of(slider.object.AddChild("Fill"));
    slider.handle = AddRect(slider.object, "Handle", {{0, 0}, {10, 40}}).Get<RectTransform>();
    slider.wholeNumbers = true;
    // Ten times the value, so that a fraction would show up in the note.
    slider.onValueChanged.Bind(&root, [&](float value) { Note(std::to_string(int(value * 10))); });
    Tap({200, 20});
    EXPECT_EQ(TakeNotes(), "");

    slider.object.Add<SliderInput>();
    // 55 of 200 units along a range of 10 to 20 is 12.75, rounded to 13; fill and handle go to the
    // rounded place, 160.
    Down({155, 20});
    EXPECT_NEAR(slider.fill->WorldRect().max.x, 160, 0.01f);
    EXPECT_NEAR(slider.handle->transform.Position().x, 160, 0.01f);
    // This gives 12.85, which rounds to 13 again, so there is no note. Letting go far to the right
    // then clamps to 20.
    Move({157, 20});
    Up({700, 300});
    slider.SetValueWithoutNotify(18);
    // The silently set 18 lies outside the new range; being clamped to 15 counts as a change and
    // is notified.
    slider.SetRange(0, 15);
    EXPECT_EQ(TakeNotes(), "130 200 150");
}

TEST_F(Controls, ASliderFillsAnImageAndSurvivesAnEmptyRange) {
    auto& ring = AddPanel(root, "Ring", {{0, 0}, {50, 50}}).Get<Image>();
    ring.fillMethod = FillMethod::Clockwise;
    auto& slider = ring.object.Add<Slider>();
    // For an image with a fill method the slider sets the fill amount.
    slider.fill = ring.rect;
    slider.SetValue(0.25f);
    EXPECT_EQ(ring.fillAmount, 0.25f);
    // The share of an empty range would be 0 / 0, and the next line sets a value that is not a
    // number; both must come out as 0.
    slider.SetRange(0, 0);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(ring.fillAmount, 0);
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace polvera
