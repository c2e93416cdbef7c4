/*
 * Keeps the race's drift total and writes it, with the speed, lap and multiplier, to the race
 * panel. OnDriftPointEarned adds points frame by frame, and the drift's end adds its own score and
 * plays the result. driftState links the two, so that each drift starts and ends its animation
 * once.
 */
#include "game/race/ui/in_game_ui_manager.h"

#include <cmath>

#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/strings.h"

namespace polvera {

namespace {

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void InGameUIManager::OnEnable() {
    Listen(EventManager::OnDriftEnded, &InGameUIManager::EventManager_OnDriftEnded);
    Listen(EventManager::OnSettingsChanged, &InGameUIManager::SetKPHorMPH);
}

void InGameUIManager::OnFirstFrame() {
    Write(totalDriftScoreText, "0");
    Write(kmText, "0");
    Write(AnimatedDriftScoreText, "");
    // Sets the unit for the start of the race; later changes arrive through OnSettingsChanged.
    SetKPHorMPH();
}

void InGameUIManager::Fire(std::string_view trigger) {
    if (driftAnimator) driftAnimator->SetTrigger(trigger);
}

void InGameUIManager::RecomputeTotals() {
    totalScoreToShow = TotalDriftScore() + totalEdgeScore;
}

void InGameUIManager::OnDriftPointEarned(float realInstantScore, float instantScore) {
    // Only the first points of a drift pass here, so the start animation is not triggered again
    // every frame.
    if (driftState != DriftState::Drifting) {
        driftState = DriftState::Drifting;
        Fire("StartDrift");
    }
    // Summed as a float so that small frames count: four frames of 0.5 make 2 points, where whole
    // numbers would make 0.
    totalDriftScore += realInstantScore;
    RecomputeTotals();
    Write(totalDriftScoreText, Strings::Score(TotalDriftScore()));
    Write(instantDriftScoreText, Strings::Score(int(std::trunc(instantScore))));
}

void InGameUIManager::EventManager_OnDriftEnded(bool success, int instantScore) {
    // A second end for the same drift would add its score twice.
    if (driftState == DriftState::Ended) return;
    driftState = DriftState::Ended;
    // Added whatever success says; success only picks the animation.
    totalDriftScore += float(instantScore);
    RecomputeTotals();
    Write(totalDriftScoreText, Strings::Score(TotalDriftScore()));
    Fire(success ? "PositiveDrift" : "NegativeDrift");
    Write(AnimatedDriftScoreText, Strings::Score(instantScore));
    Fire("EndDrift");
}

void InGameUIManager::Increase_X_MultiplierText(float multiplier, bool firstMultiplier) {
    Write(X_MultiplierText, fmt::format("{:.1f}", multiplier));
    Fire(firstMultiplier ? "MultiplierOn" : "ChangeMultiplier");
}

void InGameUIManager::SetDriftLooseTimeRadial(float value) {
    if (!driftLoseTimeSlider) return;
    Slider& slider = *driftLoseTimeSlider;
    // Near its ends the radial is left alone, so that it is not rewritten every frame.
    if (value > 0.95f) {
        // At 0.97 a radial standing at 0.9 jumps to 1, and further values above 0.95 then leave it
        // there. The lower end does the same with 0.
        if (slider.Value() <= 0.98f) slider.SetValue(1);
    } else if (value < 0.05f) {
        if (slider.Value() >= 0.02f) slider.SetValue(0);
    } else {
        slider.SetValue(value);
    }
}

void InGameUIManager::SetKMText(float value) {
    // The sign is dropped, so reversing at 10.1 m/s shows 36 in KPH. The fraction is cut off, not
    // rounded.
    const int shown = std::abs(int(std::trunc(speedConst * value)));
    // Speed starts at 0, which matches the "0" written on the first frame.
    if (shown == speed) return;
    speed = shown;
    Write(kmText, std::to_string(shown));
}

void InGameUIManager::SetLapText(const std::string& text) {
    if (!lapText) return;
    lapText->text = text;
    // A race without laps never shows the lap's panel.
    if (SceneObject* panel = lapText->object.Parent()) panel->SetActive(true);
}

void InGameUIManager::SetKPHorMPH() {
    const bool km = SaveManager::GetIsKm() == 1;
    // From m/s: 10 m/s is 36 KPH or about 22 MPH. SetKMText uses the new factor from its next
    // call.
    speedConst = km ? 3.6f : 2.237f;
    Write(kmHeaderText, km ? "KPH" : "MPH");
}

}  // namespace polvera
