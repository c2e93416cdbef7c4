#include "scenes/race/race_display.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout.
constexpr float kTop = 36;
constexpr Vec2 kScoreSize{460, 120};
/// The rev needle's swing either side of upright, in degrees: the engine turns it from +22 at idle to -22 at the limit.
constexpr float kNeedleSwing = 22;
/// Of the rev counter's arc, about a pivot this far below the bottom of the screen.
constexpr float kDialRadius = 560;
constexpr float kDialPivotDepth = 400;

/// The race's total, at the top in the middle, where a glance finds it.
void AddScore(InGameUIManager& display, SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Score Panel", Top(kScoreSize, {0, kTop}), Look::Glass);
    Localizing(AddLabel(plate.object, "Header", TopBand(34, {0, 12, 0, 0}), Type::Caption, "DRIFT POINTS",
                        {.align = Align::Center}),
               "DRIFT_POINTS");
    display.totalDriftScoreText =
        AddLabel(plate.object, "Total", Fill({20, 40, 20, 6}), Type::Number, "0", {.align = Align::Center, .size = 64});
}

/// The edge points banked so far, beside the total, in the gold of the edge points on the car.
void AddEdgeTotal(SceneObject& interface) {
    constexpr Vec2 size{220, 120};
    Plate& plate =
        AddPlate(interface, "Edge Drift Panel", Top(size, {(kScoreSize.x + size.x) / 2 + 16, kTop}), Look::Glass);
    Localizing(AddLabel(plate.object, "Header", TopBand(34, {0, 12, 0, 0}), Type::Caption, "EDGE",
                        {.align = Align::Center, .color = Colors().gold}),
               "EDGE");
    AddLabel(plate.object, "Total Edge Drift Score Text", Fill({16, 40, 16, 6}), Type::Number, "0",
             {.align = Align::Center, .color = Colors().gold, .size = 52});
}

/// The lap, under the clock; it shows once the race has laps to count.
void AddLap(InGameUIManager& display, SceneObject& interface) {
    Plate& plate = AddPlate(interface, "Lap Panel", TopLeft({220, 90}, {48 + 128 + 20, kTop + 112 + 12}), Look::Glass);
    plate.object.SetActive(false);
    Localizing(AddLabel(plate.object, "Header", LeftBand(80, {24, 0, 0, 0}), Type::Caption, "LAP"), "LAP");
    display.lapText = AddLabel(plate.object, "Lap Text", Fill({100, 8, 24, 8}), Type::Number, "",
                               {.align = Align::Right, .size = 56});
}

struct DriftWidgets {
    SceneObject& instant;
    SceneObject& multiplier;
    Label& instantText;
    Label& bonusText;
};

/// The bonus shows where the multiplier was, then flies up into the total. It has an animator of its own, so that the
/// next drift may begin while it flies.
Animator& AnimateBonus(Label& bonus) {
    Animator& animator = bonus.object.Add<Animator>();
    animator.State("Hidden", Clip().Fade(bonus, {{0, 0}}));
    animator.State("Flying", Clip()
                                 .Fade(bonus, {{0, 0}, {0.1f, 1}, {1.15f, 1}, {1.3f, 0}})
                                 .Scale(bonus, {{0, 0.5f}, {0.3f, 1.15f, Ease::OutBack}, {0.8f, 1}, {1.3f, 0.6f}})
                                 .Slide(bonus, {{0, Vec2(0)}, {0.8f, Vec2(0)}, {1.3f, {0, 190}, Ease::InCubic}}));
    return animator;
}

/// The drift panel's looks, one state a trigger: a drift comes in, its multiplier arrives and grows, and its end
/// sends the bonus up, gold for a drift that was held and red for one that was lost. A trigger may come a frame after
/// another and cut it short, so each state also sets what the one before it would have left.
Animator& AnimateDrift(SceneObject& panel, const DriftWidgets& drift) {
    Animator& bonus = AnimateBonus(drift.bonusText);
    Animator& animator = panel.Add<Animator>();
    animator.State("Hidden", Clip().Fade(drift.instant, {{0, 0}}).Fade(drift.multiplier, {{0, 0}}));
    // The multiplier comes on in the drift's first frame too, and this trigger, pulled after it, would cut it short.
    animator.Triggered("StartDrift", Clip()
                                         .Tint(drift.instantText, {{0, Colors().accent}})
                                         .Fade(drift.instant, {{0, 0}, {0.12f, 1}})
                                         .Scale(drift.instant, {{0, 0.6f}, {0.25f, 1, Ease::OutBack}})
                                         .Fade(drift.multiplier, {{0, 0}, {0.15f, 1}})
                                         .Scale(drift.multiplier, {{0, 0.4f}, {0.3f, 1, Ease::OutBack}}));
    animator.Triggered("MultiplierOn", Clip()
                                           .Fade(drift.instant, {{0, 1}})
                                           .Scale(drift.instant, {{0, 1}})
                                           .Fade(drift.multiplier, {{0, 0}, {0.15f, 1}})
                                           .Scale(drift.multiplier, {{0, 0.4f}, {0.3f, 1, Ease::OutBack}}));
    animator.Triggered("ChangeMultiplier", Clip()
                                               .Fade(drift.instant, {{0, 1}})
                                               .Scale(drift.instant, {{0, 1}})
                                               .Fade(drift.multiplier, {{0, 1}})
                                               .Scale(drift.multiplier, {{0, 1.35f}, {0.3f, 1, Ease::OutBack}}));
    animator.Triggered("PositiveDrift", Clip().Tint(drift.bonusText, {{0, Colors().gold}}));
    animator.Triggered(
        "NegativeDrift",
        Clip().Tint(drift.bonusText, {{0, Colors().warning}}).Tint(drift.instantText, {{0, Colors().warning}}));
    animator.Triggered("EndDrift", Clip()
                                       .Fade(drift.instant, {{0, 1}, {0.2f, 0, Ease::InQuad}})
                                       .Scale(drift.instant, {{0, 1}, {0.2f, 0.8f}})
                                       .Fade(drift.multiplier, {{0, 1}, {0.15f, 0, Ease::InQuad}})
                                       .At(0, bonus, [](Animator& flight) { flight.Play("Flying"); }));
    return animator;
}

/// The drift in progress, under the total: its points, and its multiplier inside the grace radial that empties while
/// the drift may still be picked up again.
void AddDriftInProgress(InGameUIManager& display, SceneObject& interface) {
    SceneObject& panel = AddBox(interface, "Drift Panel", Top({720, 260}, {0, kTop + kScoreSize.y + 8}));

    SceneObject& instant = AddBox(panel, "Instant Panel", TopBand(90));
    Label& instantText = AddLabel(instant, "Instant Drift Score Text", Fill(), Type::Number, "",
                                  {.align = Align::Center, .color = Colors().accent, .size = 84, .hasShadow = true});
    display.instantDriftScoreText = instantText;

    SceneObject& multiplier = AddBox(panel, "Multiplier Panel", Top({150, 150}, {0, 100}));
    AddPicture(multiplier, "Backing", Fill(8, 8), DiscSprite(), kBlack.WithAlpha(0.45f));
    display.driftLoseTimeSlider = AddRadialMeter(multiplier, "Drift Lose Time Radial", Fill(), 1, Colors().accent);
    AddLabel(multiplier, "X", Left({40, 50}, {22, -2}), Type::Number, "x", {.color = Colors().gold, .size = 36});
    display.X_MultiplierText = AddLabel(multiplier, "Multiplier Text", Fill({46, 30, 22, 30}), Type::Number, "",
                                        {.align = Align::Center, .color = Colors().gold, .size = 50});

    Label& bonusText = AddLabel(panel, "Animated Drift Score Text", Top({500, 90}, {0, 130}), Type::Number, "",
                                {.align = Align::Center, .color = Colors().gold, .size = 70, .hasShadow = true});
    display.AnimatedDriftScoreText = bonusText;
    display.driftAnimator = AnimateDrift(panel, {instant, multiplier, instantText, bonusText});
}

/// One mark of the rev counter's arc, at an angle from upright about the needle's pivot; anticlockwise is positive.
void AddTick(SceneObject& pivot, int index, float angle, Color color, float length) {
    SceneObject& turn = AddBox(pivot, fmt::format("Tick {}", index), Center({0, 0}));
    turn.transform.SetLocalRotation(Euler(0, 0, angle));
    SceneObject& mark = AddBox(turn, "Mark", Center({6, length}, {0, kDialRadius + length / 2}));
    mark.Add<Image>(nullptr, color);
}

/// The speed, low in the middle between the thumbs, under the wide arc of the rev counter. The needle turns about a
/// point far below the screen, so its short swing sweeps the whole arc.
void AddRevAndSpeed(InGameUIManager& display, SceneObject& mainPanel) {
    // Across the whole bottom, so that the speed reads on a bright road and the shade shows no sides.
    AddShade(mainPanel, "Bottom Shade", BottomBand(280), Edge::Bottom);
    SceneObject& rev = AddBox(mainPanel, "REV Panel", Bottom({640, 260}, {0, 0}));

    const Placement pivot = Bottom({0, 0}, {0, -kDialPivotDepth});
    SceneObject& dial = AddBox(rev, "Dial", pivot);
    constexpr int kTicks = 32;
    for (int i = 0; i <= kTicks; ++i) {
        const float share = float(i) / kTicks;
        const Color color = share > 0.8f ? Colors().warning : Colors().text.WithAlpha(0.85f);
        AddTick(dial, i, kNeedleSwing - 2 * kNeedleSwing * share, color, i % 4 == 0 ? 30.0f : 16.0f);
    }
    SceneObject& needleParent = AddBox(rev, "Rev Needle Parent", pivot);
    needleParent.transform.SetLocalRotation(Euler(0, 0, kNeedleSwing));
    SceneObject& needle = AddBox(needleParent, "Rev Needle", Center({12, 64}, {0, kDialRadius + 14}));
    needle.Add<Image>(nullptr, Colors().accent);

    SceneObject& speed = AddBox(rev, "Speed Panel", Bottom({300, 150}, {0, 12}));
    display.kmText = AddLabel(speed, "Speed Text", TopBand(104), Type::Number, "0",
                              {.align = Align::Center, .size = 100, .hasShadow = true});
    display.kmHeaderText =
        AddLabel(speed, "Unit Text", BottomBand(40), Type::Caption, "KPH", {.align = Align::Center, .hasShadow = true});
}

}  // namespace

RaceDisplay AddRaceDisplay(SceneObject& canvas) {
    SceneObject& mainPanel = AddBox(canvas, "Main Panel");
    auto& display = mainPanel.Add<InGameUIManager>();
    SceneObject& interface = AddBox(mainPanel, "UI Interface");
    AddScore(display, interface);
    AddEdgeTotal(interface);
    AddLap(display, interface);
    AddDriftInProgress(display, interface);
    AddRevAndSpeed(display, mainPanel);
    return {display, AddClockPanel(interface)};
}

}  // namespace polvera
