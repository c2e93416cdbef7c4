/*
 * Checks the race or the player's progress and then disables a button or hides an object. The race
 * widgets decide once, on their first frame; the ownership widgets decide through a shared Init
 * when they are enabled, with the subclass supplying the condition.
 */
#include "game/ui/disabling_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void ButtonInactiveInXX::OnFirstFrame() {
    if (situationForButton != SituationForButton::Multiplayer || !GameManager::Instance->isMultiplayer) return;
    // Without a button neither state is applied, so isActive has no effect on such an object.
    if (Button* button = object.Find<Button>()) {
        button->interactable = isInteractible;
        object.SetActive(isActive);
    }
}

void ButtonInactiveOnDailyTrack::OnFirstFrame() {
    if (GameManager::Instance->IsCurrentPlayingTrackDailyTrack()) {
        object.Get<Button>().interactable = false;
        FadeOut();
    }
    if (hideOnMultiplayer && GameManager::Instance->isMultiplayer) object.SetActive(false);
}

void ButtonInactiveOnDailyTrack::FadeOut() {
    // Taken from a label before anything is changed; the images get this colour too, not a faded
    // version of their own.
    const Color faded = object.GetInChildren<Label>().color.WithAlpha(0.3f);
    for (Label* label : object.FindAllInChildren<Label>()) label->color = faded;
    for (Image* image : object.FindAllInChildren<Image>()) image->color = faded;
}

void DisableButton::Init() {
    if (!disableTrueSituation()) return;
    if (disableStyle == HowToDisable::HideGameObject) {
        object.SetActive(false);
    } else {
        object.Get<Button>().interactable = false;
    }
}

bool DisableOnMechanic::disableTrueSituation() const {
    return GameProgress::Instance->allData.isMechanic != 0;
}

void DisableOnMechanic::OnEnable() {
    Init();
    // The condition can become true while the object is on show, so it is tested again on this
    // event.
    Listen(EventManager::OnUpdateTireSliders, [this] { Init(); });
}

bool DisableOnRemoveAds::disableTrueSituation() const {
    return GameProgress::Instance->allData.isAdsRemoved != 0;
}

Routine DisableSelfInSeconds::HideLater() {
    co_yield Seconds(5);
    object.SetActive(false);
}

}  // namespace polvera
