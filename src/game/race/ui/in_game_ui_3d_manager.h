#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace polvera {

/// The points of an edge drift, drawn on the car's own canvas by the line to the wall, and the race's edge total on
/// the screen. The edge scorer feeds it; a result's animation calls PositiveAnimOff when it has played.
class InGameUI_3D_Manager : public Component {
public:
    static constexpr char kTotalTextPath[] =
        "Canvas 2D/Main Panel/UI Interface/Edge Drift Panel/Total Edge Drift Score Text";
    /// Canvas units below the canvas's centre, where the live points wait for the next edge drift.
    static constexpr Vec3 kRestingPosition{0, -130, 0};

    Ref<Label> edgeDriftScoreText;
    Ref<Label> animatedDriftScoreText;
    Ref<RectTransform> scoreRect;
    Ref<Animator> driftAnimator;

    int TotalEdgeScore() const { return totalEdgeScore; }
    bool IsPositiveAnimOn() const { return isPositiveAnimOn; }
    Ref<Label> TotalEdgeDriftScoreText() const { return totalEdgeDriftScoreText; }

    /// Whenever the live edge points change; 0 clears them.
    void SetActiveTextScore(int score);
    /// Every frame of an edge drift: the wall's end of the line, in world space.
    void SetTextPos(Vec3 linePosition);
    void SetAciveScoreTextColor(float alpha);
    void EdgeEndedSuccessfully(int score);
    /// The points that a failed drift loses.
    void Crash(int crashScore);
    void PositiveAnimOff();
    void EdgeReady();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Fire(std::string_view trigger);

    Ref<Label> totalEdgeDriftScoreText;
    std::string totalEdgeDriftScorePreText;
    Vec3 edgeTextToPos{0};
    Color colorOff = kWhite.WithAlpha(0);
    int totalEdgeScore = 0;
    bool isPositiveAnimOn = false;
};

}  // namespace polvera
