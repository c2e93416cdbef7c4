/*
 * Copies the profile, star count and play time into the panel's labels. Each setter skips a label
 * that is not assigned and a manager that does not exist, so a partly wired panel still fills what
 * it can. The values are read once per call, so a change made while the panel is open needs
 * another call.
 */
#include "game/online/pilot_panel_manager.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/online/pilot_manager.h"

namespace polvera {

std::string PilotPanelManager::PlayTimeText(float seconds) {
    // Negative time counts as zero and leftover seconds are dropped, not rounded: 3725 s gives 62
    // minutes, shown as "01:02".
    const auto minutes = static_cast<long long>(std::max(seconds, 0.0f) / 60);
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

// Leaves the picture out; SetPilotPicture has to be called separately once an image is available.
void PilotPanelManager::SetTexts() {
    SetPilotNameText();
    SetWinLoseText();
    SetCareerProgressText();
    SetPlayTimeText();
    SetRanksText();
}

void PilotPanelManager::SetPilotPicture() {
    // Without a picture the placeholder icon stays visible, because it is hidden only after the
    // sprite has been replaced.
    if (!pilotImage || !PilotManager::Instance || !PilotManager::Instance->PilotImage) return;
    pilotImage->sprite = std::make_shared<Sprite>(*PilotManager::Instance->PilotImage);
    pilotImage->preserveAspect = false;
    pilotImage->color = kWhite;
    if (SceneObject* icon = pilotImage->object.FindChild("Icon")) icon->SetActive(false);
}

void PilotPanelManager::SetPilotNameText() {
    // The name is the backend's display name, which the player may have typed: shown as it stands.
    if (pilotNameText && PilotManager::Instance)
        pilotNameText->text = Label::Literal(PilotManager::Instance->PilotName());
}

void PilotPanelManager::SetWinLoseText() {
    if (!PilotManager::Instance) return;
    const PilotManager& pilot = *PilotManager::Instance;
    if (winText) winText->text = std::to_string(pilot.Win);
    if (loseText) loseText->text = std::to_string(pilot.Lose);
    // The ratio is printed in the default float format, with no fixed number of decimals.
    if (winLoseRatioText) winLoseRatioText->text = fmt::format("{}", pilot.WinLoseRatio);
}

void PilotPanelManager::SetCareerProgressText() {
    if (!careerProgressText || !GameProgress::Instance) return;
    careerProgressText->text = fmt::format("{}/{}", GameProgress::Instance->TotalStarsEarned(),
                                           GameProgress::Instance->TotalMaximumAvailableStars());
}

void PilotPanelManager::SetPlayTimeText() {
    if (playTimeText) playTimeText->text = PlayTimeText(GameManager::TotalPlayTime());
}

void PilotPanelManager::SetRanksText() {
    if (!PilotManager::Instance) return;
    if (worldRankText) worldRankText->text = std::to_string(PilotManager::Instance->WorldRank());
    if (multiplayerRankText) multiplayerRankText->text = std::to_string(PilotManager::Instance->MultiplayerRank());
}

}  // namespace polvera
