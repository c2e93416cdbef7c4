#include "scenes/race/clock_panel.h"

#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout, beside the pause button in the top left corner.
constexpr float kClockLeft = 48 + 128 + 20;
constexpr float kClockTop = 36;
constexpr Vec2 kClockSize{380, 112};

Label& AddDigits(SceneObject& plate, std::string name, float left, float width, std::string text, float size,
                 Align align, std::optional<Color> color = {}) {
    return AddLabel(plate, std::move(name), LeftBand(width, {left, 8, 0, 26}), Type::Number, std::move(text),
                    {.align = align, .color = color, .size = size});
}

/// The two looks of the seconds, and the seconds that a flag adds. Each pair of triggers comes together, so either of
/// a pair makes the whole change, from wherever the other has left it.
void AnimateClock(SceneObject& panel, Slider& slider, Label& seconds, Label& lastSeconds, Label& added) {
    Animator& animator = panel.Add<Animator>();
    animator.State("Normal", Clip().Fade(lastSeconds, {{0, 0}}).Fade(added, {{0, 0}}));
    const auto lowTime = [&] {
        return Clip()
            .Fade(slider, {{0, 1}, {0.3f, 0.25f}})
            .Fade(seconds, {{0, 1}, {0.2f, 0}})
            .Fade(lastSeconds, {{0, 0}, {0.2f, 1}})
            .Scale(lastSeconds, {{0, 1.6f}, {0.35f, 1, Ease::OutBack}});
    };
    const auto normal = [&] {
        return Clip()
            .Fade(slider, {{0, 0.25f}, {0.3f, 1}})
            .Fade(seconds, {{0, 0}, {0.2f, 1}})
            .Fade(lastSeconds, {{0, 1}, {0.2f, 0}});
    };
    animator.Triggered("sliderFadeOut", lowTime());
    animator.Triggered("leftFadeIn", lowTime());
    animator.Triggered("sliderFadeIn", normal());
    animator.Triggered("leftFadeOut", normal());
    animator.Triggered("timerAdd", Clip()
                                       .Fade(added, {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.2f, 0}})
                                       .Scale(added, {{0, 0.5f}, {0.3f, 1.2f, Ease::OutBack}, {1.2f, 1}})
                                       .Slide(added, {{0, Vec2(0)}, {1.2f, {0, -30}}}));
}

/// "READY" and "GO" in the middle of the screen, each time the countdown shows.
Label& AddCountdown(SceneObject& interface, Label*& rivalFinished) {
    SceneObject& panel = AddBox(interface, "Pre Timer Panel", Center({1000, 320}, {0, 80}));
    panel.SetActive(false);
    Label& text = AddLabel(panel, "Pre Timer Text", Fill(), Type::Title, "",
                           {.align = Align::Center, .color = Colors().text, .size = 180, .hasShadow = true});
    Animate(panel, PopIn(text));
    rivalFinished = &AddLabel(interface, "Rival Finished Text", Center({1200, 80}, {0, 290}), Type::Heading, "",
                              {.align = Align::Center, .hasShadow = true});
    rivalFinished->object.SetActive(false);
    return text;
}

Label& AddExplanation(SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Explanation Panel", Center({900, 110}, {0, -60}), Look::Glass);
    plate.object.SetActive(false);
    Animate(plate.object, SlideIn(plate, Edge::Bottom));
    return AddLabel(plate.object, "Game Type Explanation Text", Fill(32, 12), Type::Heading, "",
                    {.align = Align::Center});
}

/// The cones or flags taken so far, beside the camera button in the top right corner.
void AddCounter(SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Cone Count", TopRight({250, 112}, {48 + 128 + 20, kClockTop}), Look::Glass);
    plate.object.SetActive(false);
    // A cone race keeps this header; the flag race's clock writes its own over it.
    Localizing(
        AddLabel(plate.object, "Header", TopBand(30, {0, 10, 0, 0}), Type::Caption, "CONES", {.align = Align::Center}),
        "CONES");
    AddLabel(plate.object, "Count Text", Fill({20, 38, 125, 6}), Type::Number, "0",
             {.align = Align::Right, .color = Colors().accent, .size = 56});
    AddLabel(plate.object, "Total Count Text", Fill({125, 44, 20, 10}), Type::Number, "",
             {.align = Align::Left, .color = Colors().mutedText, .size = 40});
}

}  // namespace

RaceClockPanel AddClockPanel(SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Timer Panel", TopLeft(kClockSize, {kClockLeft, kClockTop}), Look::Glass);
    SceneObject& panel = plate.object;
    panel.SetActive(false);
    constexpr float kDigits = 64, kHundredths = 44;
    // Minutes lean on the colon and seconds on the point, so that the time reads as one figure.
    Label& minus = AddDigits(panel, "Minus Timer Text", 40, 40, "", kDigits, Align::Right);
    Label& minutes = AddDigits(panel, "Timer Min Text", 80, 78, "00", kDigits, Align::Right);
    AddDigits(panel, "Colon", 158, 18, ":", kDigits, Align::Center);
    Label& seconds = AddDigits(panel, "Timer Sec Text", 176, 78, "00", kDigits, Align::Left);
    Label& lastSeconds = AddDigits(panel, "Left Timer Sec Text", 176, 78, "00", kDigits, Align::Left, Colors().warning);
    AddDigits(panel, "Point", 254, 14, ".", kHundredths, Align::Center);
    Label& hundredths =
        AddDigits(panel, "Timer Mili Text", 268, 70, "00", kHundredths, Align::Left, Colors().mutedText);
    hundredths.object.Get<RectTransform>().SetSlide({0, -6});

    Slider& slider = AddProgressBar(panel, "Timer Slider", BottomBand(8, {28, 0, 28, 14}), 1);
    Image& glow = AddPicture(slider.object, "White Glow", Right({44, 44}), GlowSprite(), kWhite);
    slider.handle = glow.rect;
    glow.object.SetActive(false);

    Label& added = AddLabel(interface, "Add Time Text", TopLeft({160, 80}, {kClockLeft + kClockSize.x + 10, kClockTop}),
                            Type::Number, "", {.color = Colors().success, .size = 60, .hasShadow = true});
    Label& penalty = AddLabel(interface, "Time Penalty Text",
                              TopLeft({kClockSize.x, 50}, {kClockLeft, kClockTop + kClockSize.y + 4}), Type::Caption,
                              "", {.align = Align::Center, .color = Colors().warning, .hasShadow = true});
    penalty.object.SetActive(false);
    AnimateClock(panel, slider, seconds, lastSeconds, added);

    Label* rivalFinished = nullptr;
    Label& countdown = AddCountdown(interface, rivalFinished);
    Label& explanation = AddExplanation(interface);
    AddCounter(interface);
    return {panel,      slider, minus,          minutes,   seconds,        lastSeconds,
            hundredths, added,  penalty.object, countdown, *rivalFinished, explanation};
}

}  // namespace polvera
