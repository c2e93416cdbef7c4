#include "scenes/race/race_rules.h"

#include "engine/ui/canvas.h"
#include "game/race/rules/race_timers.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of the 1920 by 1080 layout. The clock stands in the top left corner, clear of the buttons on the
// right, with the lap and the counter of cones or flags under it.
constexpr float kScreenEdge = 48;
constexpr Vec2 kClockSize{420, 150};
constexpr Vec2 kLapSize{300, 70};
constexpr Vec2 kCounterSize{300, 70};
constexpr float kStackGap = 12;

/// The texts that each clock writes, wherever it is on the panel.
struct ClockTexts {
    Label *minutes, *seconds, *hundredths, *lowSeconds, *countdown, *rivalFinished, *added, *explanation;
    Slider* slider;
};

/// Starts hidden: its animation shows it.
CanvasGroup& Transparent(SceneObject& object) {
    auto& group = object.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksPointer = false;
    return group;
}

/// From the normal look to the last ten seconds, when the slider gives way to large seconds in the warning colour,
/// and back; a pop of the seconds that a flag has just added.
void AnimateClock(SceneObject& panel, SceneObject& normal, SceneObject& slider, SceneObject& low, SceneObject& added) {
    auto& animator = panel.Add<Animator>();
    animator.State("Idle");
    const Clip toLow = Clip()
                           .Fade(normal, {{0, 1}, {0.25f, 0, Ease::OutQuad}})
                           .Fade(slider, {{0, 1}, {0.25f, 0, Ease::OutQuad}})
                           .Fade(low, {{0, 0}, {0.2f, 1, Ease::OutQuad}})
                           .Scale(low, {{0, 1.4f}, {0.35f, 1, Ease::OutBack}});
    const Clip toNormal = Clip()
                              .Fade(low, {{0, 1}, {0.2f, 0, Ease::OutQuad}})
                              .Fade(normal, {{0, 0}, {0.25f, 1, Ease::OutQuad}})
                              .Fade(slider, {{0, 0}, {0.25f, 1, Ease::OutQuad}});
    animator.State("Low", toLow);
    animator.State("Normal", toNormal);
    // Each look has two triggers, fired together; the second only starts the same change again at once.
    for (const char* trigger : {"sliderFadeOut", "leftFadeIn"}) animator.AnyState().On(trigger, "Low");
    for (const char* trigger : {"sliderFadeIn", "leftFadeOut"}) animator.AnyState().On(trigger, "Normal");
    animator.Triggered("timerAdd", Clip()
                                       .Fade(added, {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.3f, 0}})
                                       .Slide(added, {{0, {0, -30}}, {0.3f, {0, 0}, Ease::OutBack}})
                                       .Scale(added, {{0, 1.5f}, {0.3f, 1, Ease::OutBack}}));
}

ClockTexts AddClock(SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Timer Panel", TopLeft(kClockSize, {kScreenEdge, 24}), Look::Glass);
    SceneObject& panel = plate.object;
    panel.SetActive(false);  // until the race's clock starts
    AddIcon(panel, "Icon", Left({44, 44}, {30, 12}), "timer", Colors().mutedText);

    SceneObject& normal = AddBox(panel, "Normal Look");
    constexpr float kDigitSize = 76;
    Label& minutes = AddLabel(normal, "Minutes", Left({110, 96}, {84, 12}), Type::Number, "00",
                              {.align = Align::Right, .size = kDigitSize});
    AddLabel(normal, "Colon", Left({26, 96}, {196, 16}), Type::Number, ":", {.align = Align::Center, .size = 64});
    Label& seconds = AddLabel(normal, "Seconds", Left({110, 96}, {224, 12}), Type::Number, "00",
                              {.align = Align::Left, .size = kDigitSize});
    Slider& slider = AddProgressBar(panel, "Time Slider", BottomBand(10, {.left = 34, .right = 34, .bottom = 16}), 1);
    Image& glow = AddPicture(slider.object, "Handle", Center({44, 44}), GlowSprite(), Colors().text);
    glow.object.SetActive(false);
    slider.handle = glow.rect;

    Label& low = AddLabel(panel, "Left Seconds", Left({214, 130}, {84, 6}), Type::Number, "",
                          {.align = Align::Right, .color = Colors().warning, .size = 120, .hasShadow = true});
    Transparent(low.object);
    Label& hundredths = AddLabel(panel, "Hundredths", Left({80, 70}, {308, 6}), Type::Number, "00",
                                 {.align = Align::Left, .color = Colors().mutedText, .size = 46});
    Label& added = AddLabel(panel, "Add Time Text", Right({140, 80}, {-150, 0}), Type::Number, "",
                            {.align = Align::Left, .color = Colors().success, .size = 64, .hasShadow = true});
    Transparent(added.object);
    AnimateClock(panel, normal, slider.object, low.object, added.object);

    SceneObject& countdown = AddBox(interface, "Pre Timer Panel", Center({900, 300}, {0, 120}));
    countdown.SetActive(false);
    Label& number = AddLabel(countdown, "Pre Timer Text", Fill(), Type::Title, "",
                             {.align = Align::Center, .color = Colors().text, .size = 220, .hasShadow = true});
    Animate(countdown, PopIn(number));

    SceneObject& rival = AddBox(interface, "Rival Finished", Center({1100, 90}, {0, 320}));
    Label& rivalFinished =
        AddLabel(rival, "Text", Fill(), Type::Heading, "", {.align = Align::Center, .hasShadow = true});
    rivalFinished.object.SetActive(false);

    Plate& explanation = AddPlate(interface, "Explanation Panel", Center({900, 110}, {0, -120}), Look::Glass);
    explanation.object.SetActive(false);
    Label& explanationText = AddLabel(explanation.object, "Game Type Explanation Text", Fill(24, 0), Type::Heading, "",
                                      {.align = Align::Center, .color = Colors().accent});

    return {&minutes, &seconds, &hundredths, &low, &number, &rivalFinished, &added, &explanationText, &slider};
}

void BindClock(Timer_Base& clock, const ClockTexts& texts) {
    clock.timerMinText = texts.minutes;
    clock.timerSecText = texts.seconds;
    clock.timerMiliText = texts.hundredths;
    clock.leftTimerSecText = texts.lowSeconds;
    clock.preTimerText = texts.countdown;
    clock.rivalFinishedRaceText = texts.rivalFinished;
    // The race's set-up enables the one clock its race type runs.
    clock.SetEnabled(false);
}

void AddClocks(SceneObject& panel, const ClockTexts& texts) {
    BindClock(panel.Add<TimerEndOnZero>(), texts);
    BindClock(panel.Add<TimerSlalom>(), texts);
    auto& perfect = panel.Add<TimerPerfectDrift>();
    BindClock(perfect, texts);
    perfect.gameTypeExplanationText = texts.explanation;
    BindClock(panel.Add<TimerFree>(), texts);
    auto& flags = panel.Add<TimerCaptureFlag>();
    BindClock(flags, texts);
    flags.addTimeText = texts.added;
    for (TimerClassic* clock : panel.FindAll<TimerClassic>()) clock->_timerSlider = texts.slider;
    panel.Get<TimerSlalom>()._timerSlider = texts.slider;
    flags._timerSlider = texts.slider;
}

void AddLap(SceneObject& interface, InGameUIManager& display) {
    Plate& lap =
        AddPlate(interface, "Lap Panel", TopLeft(kLapSize, {kScreenEdge, 24 + kClockSize.y + kStackGap}), Look::Glass);
    Localizing(AddLabel(lap.object, "Header", Left({90, 40}, {30, 0}), Type::Caption), "LAP");
    display.lapText = AddLabel(lap.object, "Lap Text", Right({120, 60}, {24, 0}), Type::Number, "1/1",
                               {.align = Align::Right, .size = 48});
}

/// Cone and capture-flag races count here: what is down or captured, of how many.
void AddCounter(SceneObject& interface) {
    const float top = 24 + kClockSize.y + kStackGap + kLapSize.y + kStackGap;
    Plate& counter = AddPlate(interface, "Cone Count", TopLeft(kCounterSize, {kScreenEdge, top}), Look::Glass);
    counter.object.SetActive(false);
    Localizing(AddLabel(counter.object, "Header", Left({120, 40}, {30, 0}), Type::Caption), "CONES");
    AddLabel(counter.object, "Count Text", Right({110, 60}, {90, 0}), Type::Number, "0",
             {.align = Align::Right, .color = Colors().accent, .size = 48});
    AddLabel(counter.object, "Total Count Text", Right({80, 60}, {10, 2}), Type::Number, "/0",
             {.align = Align::Left, .color = Colors().mutedText, .size = 38});
}

/// Flashes when the car passes a checkpoint backwards.
void AddWrongWay(SceneObject& panel) {
    Plate& plate = AddPlate(panel, "Wrong Way Panel", Center({620, 130}, {0, 60}), Look::Primary);
    AddIcon(plate.object, "Icon", Left({72, 72}, {40, 0}), "alert-octagon", Colors().text);
    Localizing(
        AddLabel(plate.object, "Text", Fill({.left = 120, .right = 30}), Type::Title, "", {.align = Align::Center}),
        "WRONG_WAY");
    Transparent(plate.object);
    auto& animator = plate.object.Add<Animator>();
    animator.State("Idle");
    animator.Triggered("WrongWay", Clip()
                                       .Fade(plate, {{0, 0}, {0.12f, 1}, {1.4f, 1}, {1.8f, 0}})
                                       .Scale(plate, {{0, 1.25f}, {0.25f, 1, Ease::OutBack}}));
}

}  // namespace

void AddRaceRules(InGameUIManager& display) {
    SceneObject& panel = display.object;
    SceneObject* found = panel.FindChild("UI Interface");
    SceneObject& interface = found ? *found : AddBox(panel, "UI Interface");
    const ClockTexts texts = AddClock(interface);
    AddLap(interface, display);
    AddCounter(interface);
    AddWrongWay(panel);
    AddClocks(panel, texts);
    panel.Add<RaceTypeManager>();
}

}  // namespace polvera
