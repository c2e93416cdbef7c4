/*
 * These tests judge text by the pixels it leaves on a black screen, and go on to the text field
 * and the developer overlay, which draw text as well. Extent is the main tool: it takes a picture
 * and returns the box around the pixels of one colour, so each part under test gets a colour of
 * its own. Typing adds a focused field and records its events. Touches and strokes go through
 * Input and need a frame to be handled, so the helpers run one after each.
 */
#include "engine/ui/label.h"

#include <set>

#include "engine/core/time.h"
#include "engine/ui/dev_overlay.h"
#include "engine/ui/input_field.h"
#include "support/picture_test.h"

namespace polvera {
namespace {

/// A black screen of 400 by 200 pixels on which a canvas unit is half a pixel.
class TextOnScreen : public PictureTest {
protected:
    TextOnScreen() {
        Screen::Resize(400, 200);
        canvas.referenceSize = {800, 400};
        canvas.object.AddChild("Background").Add<Image>(nullptr, kBlack);
        RunFrames(1);
    }

    /// In the middle of the screen: 300 by 100 pixels.
    SceneObject& AddBox() {
        SceneObject& box = canvas.object.AddChild("Box");
        // The anchors are left at their defaults, which centre the box: it covers 50 to 350 by 50
        // to 150 pixels.
        box.Add<RectTransform>(Placement{.sizeDelta = {600, 200}});
        return box;
    }

    /// Round the pixels of this colour.
    Rect Extent(Color color) {
        const Bitmap picture = TakePicture();
        Bounds bounds;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The narrow tolerance leaves out the blended pixels at the edge of a glyph.
                if (testing::Value(ColorAt(picture, {x, y}), IsColor(color, 0.1f))) bounds.Include({x, y, 0});
            }
        }
        // A pixel at x covers x to x + 1, so the far edges lie one beyond the last match. A single
        // pixel at (5, 5) gives a box from 5 to 6.
        return bounds.IsEmpty() ? Rect{} : Rect{bounds.min, bounds.max + 1.0f};
    }

    // Runs a frame for each phase, so that a touch does not begin and end within the same one.
    void Push(TouchPhase phase, Vec2 position) {
        Input::Get().PushTouch(0, phase, position);
        RunFrames(1);
    }
    void Tap(Vec2 position) {
        Push(TouchPhase::Began, position);
        Push(TouchPhase::Ended, position);
    }

    Canvas& canvas = CreateObject("Canvas").Add<Canvas>();
};

TEST_F(TextOnScreen, CapitalsAreAlignedInTheirRectangle) {
    Label& label = AddBox().Add<Label>("HIH", TextStyle{.size = 80, .align = Align::Center});
    const Rect centered = Extent(kWhite);
    EXPECT_THAT(centered.Center(), IsNear(Vec2(200, 100), 1));
    // Size 80 is 40 pixels here, and capitals are 0.71 of that, about 28 pixels.
    EXPECT_NEAR(centered.Height(), 40 * 0.71f, 1);
    // The preferred width includes the blank space beside the outer letters, about 3 pixels on
    // either side. The same space explains 53 and 347 below, against box edges at 50 and 350.
    EXPECT_NEAR(centered.Width(), label.PreferredSize().x / 2 - 6, 2);

    label.style.align = Align::Left;
    label.style.verticalAlign = VerticalAlign::Top;
    EXPECT_THAT(Extent(kWhite).min, IsNear(Vec2(53, 112), 1.5f));
    label.style.align = Align::Right;
    label.style.verticalAlign = VerticalAlign::Bottom;
    EXPECT_THAT(Extent(kWhite).max, IsNear(Vec2(347, 88), 1.5f));
    label.rect.SetSizeDelta({400, 200});
    // The box now ends at 300 pixels, and the text must follow without being set anew.
    EXPECT_NEAR(Extent(kWhite).max.x, 297, 1);
}

TEST_F(TextOnScreen, ColoursShadowAndLinks) {
    Label& label = AddBox().Add<Label>("H<color=#00FF00><link=id>H</link></color>", TextStyle{.size = 80}, kRed);
    label.style.shadow = kWhite;
    const Rect plain = Extent(kRed), linked = Extent(kGreen);
    EXPECT_LT(plain.max.x, linked.min.x);
    EXPECT_LT(linked.min.y, plain.min.y - 3) << "underlined";
    // The shadow reaches two pixels below the underline, the lowest green part.
    EXPECT_EQ(Extent(kWhite).min.y, linked.min.y - 2);
    EXPECT_EQ(label.LinkAt(linked.Center()), "id");
    EXPECT_EQ(label.LinkAt(plain.Center()), std::nullopt);
    // Still inside the box but above the letter: a link covers its own text, not the height of the
    // label.
    EXPECT_EQ(label.LinkAt(linked.Center() + Vec2(0, 35)), std::nullopt);

    label.style.shadow = kClear;
    // The label's alpha also fades text that a tag has coloured. With the shadow gone, half of the
    // green over black gives (0, 0.5, 0).
    label.color.a = 0.5f;
    EXPECT_EQ(Extent({0, 0.5f, 0}).max.y, linked.max.y);
}

TEST_F(TextOnScreen, LevelEdgesStaySharpBetweenPixels) {
    Label& label = AddBox().Add<Label>("T", TextStyle{.size = 75});
    // Half a pixel per unit makes these shifts of 0, 0.35 and 0.55 pixels. The rows just above and
    // just below the ink must stay nearly black, which they would not if an edge fell between two
    // pixels.
    for (const float offset : {0.0f, 0.7f, 1.1f}) {
        label.rect.SetAnchoredPosition(Vec2(offset));
        const Rect ink = Extent(kWhite);
        const Bitmap picture = TakePicture();
        EXPECT_THAT(ColorAt(picture, {ink.Center().x, ink.max.y}), IsColor(kBlack, 0.05f));
        EXPECT_THAT(ColorAt(picture, {ink.Center().x, ink.min.y - 1}), IsColor(kBlack, 0.05f));
    }
}

TEST_F(TextOnScreen, AZoomingTextIsRasterisedAtFewSizes) {
    Label& label = AddBox().Add<Label>("H", TextStyle{.size = 80, .align = Align::Center});
    std::set<std::pair<float, float>> placesInAtlas;
    for (int frame = 0; frame < 100; ++frame) {
        label.transform.SetLocalScale(Vec3(1 + frame / 100.0f));
        RunFrames(1);
        // The label is painted last, so this corner belongs to its glyph. A new rasterisation gets
        // a new place in the atlas, so the number of distinct places bounds the number of sizes
        // used.
        const Vec2 uv = Interface::Get().Paint().back().mesh.vertices.back().uv;
        placesInAtlas.emplace(uv.x, uv.y);
    }
    EXPECT_LE(placesInAtlas.size(), 4u);
    // At the last scale of 1.99 the text is almost 80 pixels in size, and must measure so although
    // few sizes were rasterised.
    EXPECT_NEAR(Extent(kWhite).Height(), 80 * 0.71f, 1.5f);
}

class Typing : public TextOnScreen {
protected:
    Typing() {
        canvas.object.Add<EventSystem>();
        field.onValueChanged.Add(&listener, [this](const std::string& text) { events.push_back("changed " + text); });
        field.onEndEdit.Add(&listener, [this](const std::string& text) { events.push_back("ended " + text); });
    }

    void Type(std::string_view strokes) {
        Input::Get().PushText(strokes);
        RunFrames(1);
    }

    InputField& field = AddBox().Add<Image>(nullptr, kBlack).object.Add<InputField>("Name", TextStyle{.size = 80});
    std::vector<std::string> events;
    Tracked listener;
};

TEST_F(Typing, AFieldTakesCharactersUpToItsLimitWhileItHasTheFocus) {
    field.characterLimit = 5;
    // Without the focus these strokes are dropped, not kept for later.
    Type("lost");
    EXPECT_TRUE(field.placeholder->IsRunning());
    Tap({200, 100});
    // The backspace finds nothing to delete. Six characters follow, and the limit of 5 drops the
    // last; the limit counts characters, not bytes, since the Turkish letters take two bytes each
    // in UTF-8. The whole batch makes one event.
    Type("\b<b>şğü");
    Type("x");
    // Deletes one letter and ignores the line break, which neither enters the text nor ends the
    // edit.
    Type("\b\n");
    // The typed tag shows as plain characters instead of turning the text bold.
    EXPECT_EQ(field.object.Child("Text Area/Text").Get<Label>().PlainText(), "<b>ş");
    EXPECT_FALSE(field.placeholder->IsRunning());
    EXPECT_THAT(events, testing::ElementsAre("changed <b>şğ", "changed <b>ş"));
}

TEST_F(Typing, EachWayOfLeavingEndsTheEditOnceAndFreesTheKeyboard) {
    const std::function<void()> ways[] = {
        [&] {
            Tap({10, 10});
        },
        [&] { Input::Get().PushKey(Key::Enter, true); },
        [&] { field.interactable = false; },
        [&] { field.object.SetActive(false); },
        [&] { field.object.Destroy(); },
    };
    for (const auto& leave : ways) {
        // Undoes what the previous way of leaving did to the field.
        field.object.SetActive(true);
        field.interactable = true;
        Tap({200, 100});
        // A second tap inside the field must not end the edit.
        Tap({210, 100});
        EXPECT_TRUE(Input::WantsText());
        leave();
        RunFrames(2);
        EXPECT_FALSE(Input::WantsText());
        EXPECT_THAT(std::exchange(events, {}), testing::ElementsAre("ended "));
    }
}

TEST_F(Typing, TheCaretBlinksInAPausedGameAndStaysInView) {
    Time::SetScale(0);
    field.Focus();
    Type(std::string(60, 'x'));
    const Rect lit = Extent(kWhite);
    // The caret spans the full 40 pixels, well above the height of the letters, so the height
    // tells whether it is lit.
    EXPECT_NEAR(lit.Height(), 40, 1);
    // The long text has scrolled to keep the caret in view: the ink stays between 70 and 330, 20
    // pixels inside the box on both sides.
    EXPECT_NEAR(lit.max.x, 330, 1);
    EXPECT_GE(lit.min.x, 70);
    RunFor(0.7);
    EXPECT_LT(Extent(kWhite).Height(), 25);
}

using Overlay = TextOnScreen;

TEST_F(Overlay, ShowsWhatThisFrameAskedForAboveTheCanvases) {
    CreateObject("Camera").Add<Camera>().object.tag = "MainCamera";
    // Overlay rectangles are left, top, width and height in pixels, counted from the top left. The
    // square picture keeps its shape in the 100 by 40 area, so it is 40 wide and centred at 60.
    // Extent counts from the bottom, so 20 to 60 becomes 140 to 180.
    DevOverlay::Picture({10, 20, 100, 40}, std::make_shared<BitmapTexture>(Bitmap(4, 4, kRed)));
    DevOverlay::Line({0, 0, 10}, {0, -1, -10}, kGreen);
    DevOverlay::Label({300, 0, 10, 10}, "iW.I", {.size = 30, .fixedPitch = true});
    EXPECT_EQ(Extent(kRed), (Rect{{40, 140}, {80, 180}}));
    EXPECT_EQ(Extent(kGreen), (Rect{{199, 0}, {201, 100}})) << "cut where it passes the camera";
    EXPECT_NEAR(Extent(kWhite).max.x, 300 + 3.5f * 18 + 1, 1.5f);
    // A new frame in which nothing asks for the overlay clears it, while the pictures taken above
    // did not.
    RunFrames(1);
    EXPECT_TRUE(Extent(kRed).IsEmpty());
}

TEST_F(Overlay, AButtonAnswersOnlyATouchThatBeginsAndEndsOnIt) {
    int taps = 0;
    // A button exists just for the frame that asks for it, so it is asked for anew at the start of
    // every frame.
    engine->onFrameStart.Add(&canvas, [&] { taps += DevOverlay::Button({0, 0, 100, 50}, "Go"); });
    // The button covers heights 150 to 200 as touches count them, from the bottom. The point at 20
    // would hit it if the two directions were mixed up.
    const Vec2 on(50, 180), off(50, 20);
    const std::tuple<Vec2, TouchPhase, Vec2, int> cases[] = {{on, TouchPhase::Ended, on, 1},
                                                             {off, TouchPhase::Ended, on, 0},
                                                             {on, TouchPhase::Ended, off, 0},
                                                             {on, TouchPhase::Cancelled, on, 0}};
    for (const auto& [from, ending, to, expected] : cases) {
        Push(TouchPhase::Began, from);
        Push(ending, to);
        EXPECT_EQ(std::exchange(taps, 0), expected);
    }
}

}  // namespace
}  // namespace polvera
