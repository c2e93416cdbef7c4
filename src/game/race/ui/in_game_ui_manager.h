#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The in-race display of drift points, multiplier, grace radial and speed on "Canvas 2D/Main Panel". It keeps the
/// race's drift total. Any of its widgets may be missing.
class InGameUIManager : public Component {
public:
    Ref<Label> instantDriftScoreText;
    Ref<Label> totalDriftScoreText;
    Ref<Label> AnimatedDriftScoreText;
    Ref<Label> X_MultiplierText;
    Ref<Label> lapText;
    Ref<Label> kmText;
    Ref<Label> kmHeaderText;
    Ref<Slider> driftLoseTimeSlider;
    Ref<Animator> driftAnimator;

    /// Whole drift points of the race.
    int TotalDriftScore() const { return int(totalDriftScore); }
    /// Whole drift points plus edge points.
    int TotalScoreToShow() const { return totalScoreToShow; }
    float SpeedConst() const { return speedConst; }
    DriftState GetDriftState() const { return driftState; }

    /// Every frame of an active drift: this frame's points and the drift's so far.
    void OnDriftPointEarned(float realInstantScore, float instantScore);
    void EventManager_OnDriftEnded(bool success, int instantScore);
    void Increase_X_MultiplierText(float multiplier, bool firstMultiplier);
    /// The share of the grace window left, 0..1.
    void SetDriftLooseTimeRadial(float value);
    /// m/s.
    void SetKMText(float value);
    void SetLapText(const std::string& text);
    void CalculateTotalEdgeScore(int edgeScore) { totalEdgeScore += edgeScore; }
    void SetKPHorMPH();

private:
    void OnCreate() override { driftState = DriftState::NoDrift; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void RecomputeTotals();
    void Fire(std::string_view trigger);

    int totalScoreToShow = 0;
    int totalEdgeScore = 0;
    float totalDriftScore = 0;
    float speedConst = 3.6f;  ///< m/s to the unit shown
    int speed = 0;
    DriftState driftState = DriftState::NoDrift;
};

}  // namespace polvera
