/*
 * Gives the main panel its rules: a clock for each way of timing a race, the wrong way banner and
 * the RaceTypeManager. It takes the display that AddRaceDisplay returns, so that has to be built
 * first. The clocks all point at the same labels and slider, which is why they start disabled.
 */
#include "scenes/race/race_rules.h"

#include "engine/ui/canvas.h"
#include "game/race/rules/race_timers.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Keeps pointers and copies no text, so the labels have to live as long as the clock.
void BindClock(Timer_Base& clock, const RaceClockPanel& panel) {
    clock.preTimerText = &panel.preTimerText;
    clock.minusTimerText = &panel.minusTimerText;
    clock.rivalFinishedRaceText = &panel.rivalFinishedRaceText;
    clock.timerMinText = &panel.timerMinText;
    clock.timerSecText = &panel.timerSecText;
    clock.timerMiliText = &panel.timerMiliText;
    clock.leftTimerSecText = &panel.leftTimerSecText;
    // The race's set-up enables the one clock its race type runs.
    clock.SetEnabled(false);
}

template <typename Clock>
Clock& AddClock(SceneObject& mainPanel, const RaceClockPanel& panel) {
    auto& clock = mainPanel.Add<Clock>();
    BindClock(clock, panel);
    clock._timerSlider = &panel.timerSlider;
    // A plain if would still compile the assignment for clocks that have no such member, and the
    // build would fail.
    if constexpr (std::is_base_of_v<TimerClassic, Clock>) clock.timePenaltyText = &panel.timePenaltyText;
    return clock;
}

/// Flashes when the car passes a checkpoint backwards, over the middle of the road ahead.
void AddWrongWay(SceneObject& mainPanel) {
    Plate& plate = AddPlate(mainPanel, "Wrong Way Panel", Center({620, 130}, {0, 60}), Look::Primary);
    AddIcon(plate.object, "Icon", Left({72, 72}, {40, 0}), "alert-octagon", Colors().text);
    Localizing(
        AddLabel(plate.object, "Text", Fill({.left = 120, .right = 30}), Type::Title, "", {.align = Align::Center}),
        "WRONG_WAY");
    // The banner stays active but invisible: alpha 0 hides it until the trigger, and the group
    // lets touches through to what lies beneath.
    auto& group = plate.object.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksPointer = false;
    auto& animator = plate.object.Add<Animator>();
    animator.State("Idle");
    // Full after 0.12 seconds, held until 1.4 and gone at 1.8, so the banner hides itself again.
    animator.Triggered("WrongWay", Clip()
                                       .Fade(plate, {{0, 0}, {0.12f, 1}, {1.4f, 1}, {1.8f, 0}})
                                       .Scale(plate, {{0, 1.25f}, {0.25f, 1, Ease::OutBack}}));
}

}  // namespace

void AddRaceRules(const RaceDisplay& display) {
    SceneObject& mainPanel = display.manager.object;
    const RaceClockPanel& panel = display.clock;
    AddWrongWay(mainPanel);
    AddClock<TimerEndOnZero>(mainPanel, panel);
    AddClock<TimerSlalom>(mainPanel, panel);
    // AddClock returns the concrete type, so a text that only one clock has can be bound here.
    AddClock<TimerPerfectDrift>(mainPanel, panel).gameTypeExplanationText = &panel.gameTypeExplanationText;
    AddClock<TimerFree>(mainPanel, panel);
    AddClock<TimerCaptureFlag>(mainPanel, panel).addTimeText = &panel.addTimeText;
    mainPanel.Add<RaceTypeManager>();
}

}  // namespace polvera
