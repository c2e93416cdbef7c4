/*
 * Shows the points of an edge drift while it lasts, then plays them out as a gain or a loss.
 * During the drift SetActiveTextScore and SetTextPos keep the live label current.
 * EdgeEndedSuccessfully or Crash hands the result to the animated label and raises
 * isPositiveAnimOn, which holds the live label still until PositiveAnimOff lowers it.
 */
#include "game/race/ui/in_game_ui_3d_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {

void InGameUI_3D_Manager::OnCreate() {
    if (SceneObject* total = FindObject(kTotalTextPath)) totalEdgeDriftScoreText = total->Find<Label>();
    // Transparent until SetAciveScoreTextColor gives it an alpha.
    if (edgeDriftScoreText) edgeDriftScoreText->color = colorOff;
}

void InGameUI_3D_Manager::OnFirstFrame() {
    if (edgeDriftScoreText) edgeDriftScoreText->text.clear();
    if (animatedDriftScoreText) animatedDriftScoreText->text.clear();
    totalEdgeDriftScorePreText = "<b><size=60%><color=#FFCA1EFF>" + Localized("EDGE") + "</color></size></b><br>";
    if (totalEdgeDriftScoreText) totalEdgeDriftScoreText->text = Strings::Score(totalEdgeScore);
}

void InGameUI_3D_Manager::Fire(std::string_view trigger) {
    if (driftAnimator) driftAnimator->SetTrigger(trigger);
}

void InGameUI_3D_Manager::SetActiveTextScore(int score) {
    if (!edgeDriftScoreText) return;
    // Clearing works even during a result's animation, while new points are held back until it is
    // over.
    if (score == 0) {
        edgeDriftScoreText->text.clear();
    } else if (!isPositiveAnimOn) {
        edgeDriftScoreText->text = totalEdgeDriftScorePreText + Strings::Score(score);
    }
}

void InGameUI_3D_Manager::SetTextPos(Vec3 linePosition) {
    if (isPositiveAnimOn || !scoreRect) return;
    edgeTextToPos = linePosition + kUp * 1.0f;
    Transform& holder = scoreRect->transform;
    const Vec3 from = holder.Position();
    // Covers a share of the remaining way each frame: at 0.02 s per frame that is a tenth. The
    // clamp stops a frame longer than 0.2 s from overshooting the target.
    holder.SetPosition(from + (edgeTextToPos - from) * Clamp01(5 * Time::Delta()));
}

void InGameUI_3D_Manager::SetAciveScoreTextColor(float alpha) {
    if (edgeDriftScoreText) edgeDriftScoreText->color = kWhite.WithAlpha(alpha);
}

void InGameUI_3D_Manager::EdgeEndedSuccessfully(int score) {
    SetAciveScoreTextColor(0);
    // An edge drift without points plays no animation, so the flag stays down and nothing has to
    // reset it.
    if (score == 0) return;
    if (animatedDriftScoreText) animatedDriftScoreText->text = Strings::Score(score);
    Fire("PositiveDrift");
    isPositiveAnimOn = true;
    totalEdgeScore += score;
    if (totalEdgeDriftScoreText) totalEdgeDriftScoreText->text = Strings::Score(totalEdgeScore);
}

// The loss is only shown: totalEdgeScore keeps what earlier edge drifts earned.
void InGameUI_3D_Manager::Crash(int crashScore) {
    if (edgeDriftScoreText) edgeDriftScoreText->text.clear();
    if (crashScore == 0) return;
    if (animatedDriftScoreText) animatedDriftScoreText->text = Strings::Score(crashScore);
    Fire("NegativeDrift");
    isPositiveAnimOn = true;
}

void InGameUI_3D_Manager::PositiveAnimOff() {
    if (scoreRect) scoreRect->transform.SetLocalPosition(kRestingPosition);
    isPositiveAnimOn = false;
}

void InGameUI_3D_Manager::EdgeReady() {
    Log::Info("EdgeReady");
}

}  // namespace polvera
