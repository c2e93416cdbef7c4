#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace polvera {

/// The edge-drift texts round the car: the live points beside the wall line, the banked or lost result, and the race's
/// edge total on the 2D display. It keeps the edge total. Any of its widgets may be missing.
class InGameUI_3D_Manager : public Component {
public:
    Ref<Label> totalEdgeDriftScoreText;
    Ref<Label> edgeDriftScoreText;
    Ref<Label> animatedDriftScoreText;
    /// Holds the live text; it follows the wall line.
    Ref<Transform> scoreRect;
    Ref<Animator> driftAnimator;

    int TotalEdgeScore() const { return totalEdgeScore; }

    void SetActiveTextScore(int score);
    /// The wall's end of the line, in world space.
    void SetTextPos(Vec3 linePosition);
    void SetAciveScoreTextColor(float alpha);
    void EdgeEndedSuccessfully(int score);
    void Crash(int crashScore);
    /// At the end of the result's animation.
    void PositiveAnimOff();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::string totalEdgeDriftScorePreText;
    Vec3 edgeTextToPos;
    Color colorOff{1, 1, 1, 0};
    int totalEdgeScore = 0;
    bool isPositiveAnimOn = false;
};

}  // namespace polvera
