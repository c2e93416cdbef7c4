#include "scenes/race/race_display.h"

#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

/// The race's total, at the top in the middle, where a glance finds it.
void AddScore(InGameUIManager& display) {
    Plate& plate = AddPlate(display.object, "Score Panel", Top({460, 120}, {0, 24}), Look::Glass);
    AddLabel(plate.object, "Header", TopBand(34, {0, 12, 0, 0}), Type::Caption, "DRIFT POINTS",
             {.align = Align::Center});
    display.totalDriftScoreText =
        AddLabel(plate.object, "Total", Fill({20, 40, 20, 6}), Type::Number, "0", {.align = Align::Center, .size = 64});
}

/// The drift in progress, under the total: its points, its multiplier and the grace left before it ends.
void AddDriftInProgress(InGameUIManager& display) {
    SceneObject& drift = AddBox(display.object, "Drift Panel", Top({620, 150}, {0, 150}));
    display.instantDriftScoreText =
        AddLabel(drift, "Instant", TopBand(70), Type::Number, "",
                 {.align = Align::Center, .color = Colors().accent, .size = 60, .hasShadow = true});
    display.X_MultiplierText =
        AddLabel(drift, "Multiplier", Top({200, 56}, {0, 74}), Type::Number, "",
                 {.align = Align::Center, .color = Colors().gold, .size = 46, .hasShadow = true});
    display.driftLoseTimeSlider = AddProgressBar(drift, "Grace", Bottom({300, 10}, {0, 4}), 0, Colors().accent);
}

/// The speed, low in the middle between the thumbs.
void AddSpeed(InGameUIManager& display) {
    SceneObject& speed = AddBox(display.object, "Speed Panel", Bottom({260, 120}, {0, 20}));
    display.kmText = AddLabel(speed, "Speed", TopBand(84), Type::Number, "0",
                              {.align = Align::Center, .size = 80, .hasShadow = true});
    display.kmHeaderText =
        AddLabel(speed, "Unit", BottomBand(34), Type::Caption, "KPH", {.align = Align::Center, .hasShadow = true});
}

}  // namespace

InGameUIManager& AddRaceDisplay(SceneObject& canvas) {
    auto& display = AddBox(canvas, "Main Panel").Add<InGameUIManager>();
    AddScore(display);
    AddDriftInProgress(display);
    AddSpeed(display);
    return display;
}

}  // namespace polvera
