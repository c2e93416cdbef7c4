/*
 * Shows or hides the loading cover and sets its race-type tip in the same call, so a tip from an
 * earlier race does not linger on a plain load.
 */
#include "game/foundation/loading_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera {

void LoadingPanel::OnCreate() {
    ShowGameTypeTip(false);
    loadingSlider->SetValue(0);
}

void LoadingPanel::ShowLoadingPanel(bool value) {
    object.SetActive(value);
    ShowGameTypeTip(false);
}

void LoadingPanel::ShowLoadingPanel(bool value, RaceType raceType) {
    object.SetActive(value);
    ShowGameTypeTip(true, raceType);
}

void LoadingPanel::ShowGameTypeTip(bool showTip, RaceType raceType) {
    gameTypeTipPanel->SetActive(showTip);
    if (!showTip) return;
    // Reached only when a tip is wanted, so the default race type of the other calls is not looked
    // up. A type without a row throws.
    const RaceTypeInfo& tip = GameConstants::Instance->raceTypeDict.at(raceType);
    gameTypeTip_Icon->sprite = tip.icon;
    gameTypeTip_HeaderText->text = Localized(tip.name);
    gameTypeTip_InfoText->text = Localized(tip.info);
}

}  // namespace polvera
