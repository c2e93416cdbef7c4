/*
 * These tests check the sizes and places that layout groups and fitters give to rectangles. The
 * fixture has a panel of 400 by 200 in the corner of the root, so world coordinates are also the
 * panel's own. A test changes a style, a child or a text and then arranges, mostly through
 * ExpectBoxes, which compares the active children in sibling order. No frame is needed for this,
 * as the arrangement is called directly.
 */
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "support/widget_test.h"

namespace polvera {
namespace {

class Layouts : public WidgetTest {
protected:
    static SceneObject& AddBox(SceneObject& parent, Vec2 size) { return AddRect(parent, "Box", {Vec2(0), size}); }
    static Vec2 SizeOf(const SceneObject& object) { return object.Get<RectTransform>().Size(); }

    /// Left, bottom, width and height of each active child of the panel.
    void ExpectBoxes(const std::vector<Vec4>& expected) {
        Interface::Get().Arrange();
        std::vector<Vec4> boxes;
        for (const SceneObject* child : panel.Children()) {
            const Rect rect = child->Get<RectTransform>().WorldRect();
            if (child->IsActive()) boxes.emplace_back(rect.min, rect.Size());
        }
        EXPECT_EQ(boxes, expected);
    }

    SceneObject& panel = AddBox(root, {400, 200});
    LayoutStyle& style = panel.Add<LayoutGroup>().style;
};

TEST_F(Layouts, ARowNoticesEveryKindOfChange) {
    // The padding reads left, bottom, right, top. With 40 at the top, the first box of height 50
    // starts at 200 - 40 - 50 = 110.
    style = {.padding = {10, 20, 30, 40}, .spacing = 10, .alignment = {0, 1}};
    SceneObject &a = AddBox(panel, {100, 50}), &b = AddBox(panel, {50, 100});
    ExpectBoxes({{10, 110, 100, 50}, {120, 60, 50, 100}});
    // To the right and bottom the row ends at 400 - 30 = 370 and stands on the padding of 20.
    style.alignment = {1, 0};
    ExpectBoxes({{210, 20, 100, 50}, {320, 20, 50, 100}});
    b.SetSiblingIndex(0);
    ExpectBoxes({{210, 20, 50, 100}, {270, 20, 100, 50}});
    a.Get<RectTransform>().SetSize({20, 20});
    ExpectBoxes({{290, 20, 50, 100}, {350, 20, 20, 20}});
    // The item takes the width left over: 400 - 40 for padding, 10 for spacing and 50 for the
    // other box leave 300.
    auto& item = a.Add<LayoutItem>(1.0f);
    ExpectBoxes({{10, 20, 50, 100}, {70, 20, 300, 20}});
    panel.Get<RectTransform>().SetSize({300, 200});
    ExpectBoxes({{10, 20, 50, 100}, {70, 20, 200, 20}});
    b.SetActive(false);
    ExpectBoxes({{10, 20, 260, 20}});
    b.SetActive(true);
    // An ignored child keeps its last rectangle and takes up no room, so the other box is aligned
    // as if alone.
    item.isIgnored = true;
    ExpectBoxes({{220, 20, 50, 100}, {10, 20, 260, 20}});
    a.DestroyNow();
    AddBox(panel, {10, 10});
    ExpectBoxes({{200, 20, 50, 100}, {260, 20, 10, 10}});
}

TEST_F(Layouts, AGridWrapsAndFitsItsHeight) {
    // Two cells and a gap make exactly 190 + 20 + 190 = 400, so the third box wraps. The panel
    // then shrinks to 30 + 20 + 30 = 80, which puts the first row at 50.
    style = {.flow = Flow::Grid, .spacing = 20, .alignment = {0, 1}, .fit = Fit::Height, .cellSize = {190, 30}};
    for (int i = 0; i < 3; ++i) AddBox(panel, {1, 1});
    ExpectBoxes({{0, 50, 190, 30}, {210, 50, 190, 30}, {0, 0, 190, 30}});
    style.columns = 1;
    ExpectBoxes({{0, 100, 190, 30}, {0, 50, 190, 30}, {0, 0, 190, 30}});
}

TEST_F(Layouts, WidthsGoDownAndHeightsComeUpInOneArrangement) {
    style = {.flow = Flow::Column, .padding = Padding::All(10), .stretches = true, .fit = Fit::Height};
    SceneObject& card = AddBox(panel, {1, 1});
    card.Add<LayoutGroup>(style).style.fit = Fit::Both;  // its width is the panel's to set
    auto& label = AddBox(card, {1, 1}).Add<Label>("Hi");
    label.object.Add<LabelFitter>();

    for (const char* text : {"Hi", "A text that is long enough to need several lines at this width"}) {
        label.text = text;
        Interface::Get().Arrange();
        // The label's width is 400 less 10 on both sides for the panel and again for the card. Its
        // height depends on that width through the line breaks, and then grows by 20 per level on
        // the way up, hence the 40 below.
        const float height = std::ceil(label.PreferredSize(360).y);
        EXPECT_EQ(SizeOf(label.object), Vec2(360, height));
        EXPECT_EQ(SizeOf(panel), Vec2(400, height + 40));
    }

    // Settled layouts write nothing, so this stays where it is put.
    label.rect.SetAnchoredPosition({7, 7});
    RunFrames(2);
    EXPECT_EQ(label.rect.AnchoredPosition(), Vec2(7, 7));
}

TEST_F(Layouts, ABubbleGrowsWithItsTextUpToItsLimitEvenWhileHidden) {
    SceneObject& bubble = AddBox(root, {1, 1});
    bubble.SetActive(false);
    auto& label = bubble.AddChild("Text").Add<Label>("Short");
    bubble.Add<LabelFitter>(Fit::Both, Padding::Sides(10, 5)).maxWidth = 200;
    // Works on an inactive object, so a bubble can have its size before it is shown.
    Layout::ArrangeNow(bubble);
    const Vec2 oneLine = SizeOf(bubble);
    EXPECT_THAT(oneLine, IsNear(label.PreferredSize() + Vec2(20, 10), 1.5f));

    label.text = "Rather more than a line";
    Layout::ArrangeNow(bubble);
    // The limit includes the padding. The text has to wrap inside it, which makes the bubble
    // higher.
    EXPECT_EQ(SizeOf(bubble).x, 200);
    EXPECT_GT(SizeOf(bubble).y, oneLine.y * 1.5f);
}

TEST_F(Layouts, AnAspectRatioHoldsOnAWiderScreen) {
    auto& rect = root.AddChild("Frame").Add<AspectRatioFitter>(1.5f).rect;
    Screen::Resize(1300, 500);
    RunFrames(1);
    // The full height of 500 allows a width of 750, which leaves 275 free on either side.
    EXPECT_EQ(rect.WorldRect(), (Rect{{275, 0}, {1025, 500}}));
}

}  // namespace
}  // namespace polvera
