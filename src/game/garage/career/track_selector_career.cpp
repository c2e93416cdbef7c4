/*
 * Fills the shared track detail panel for a career track and makes this controller the active one
 * of the two on the object. Init is the way in: it borrows the panel's references from the
 * quick-play controller, writes the track's texts and rewards, then sets which sub-panels show and
 * swaps the enabled flags. BuyOrSelect and Back test that flag and hand the press to the
 * quick-play controller while this one is disabled.
 */
#include "game/garage/career/track_selector_career.h"

#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/track_reward_ui.h"

namespace polvera {

// The search also returns career selectors, since they derive from TrackSelector, so the cast
// filters them out. Null when no other selector is found.
TrackSelector* TrackSelectorCareer::QuickPlayController() const {
    for (TrackSelector* selector : object.FindAll<TrackSelector>()) {
        if (!dynamic_cast<TrackSelectorCareer*>(selector)) return selector;
    }
    return nullptr;
}

void TrackSelectorCareer::TakeSharedFields() {
    if (const TrackSelector* quickPlay = QuickPlayController()) {
        startText = quickPlay->startText;
        stateMachine_MainMenu = quickPlay->stateMachine_MainMenu;
        lockPanel = quickPlay->lockPanel;
        priceText = quickPlay->priceText;
        currencyIcon = quickPlay->currencyIcon;
        raceTypeImage = quickPlay->raceTypeImage;
        trackImage = quickPlay->trackImage;
        krokiImage = quickPlay->krokiImage;
        trackNameText = quickPlay->trackNameText;
        tarckLengthText = quickPlay->tarckLengthText;
        lapText = quickPlay->lapText;
        tireSpendText = quickPlay->tireSpendText;
        raceTypeText = quickPlay->raceTypeText;
        bestScoreText = quickPlay->bestScoreText;
        prizePanel = quickPlay->prizePanel;
        dailyTrackPanel = quickPlay->dailyTrackPanel;
        watchVideoButton = quickPlay->watchVideoButton;
        screenTitleText = quickPlay->screenTitleText;
    }
}

void TrackSelectorCareer::Init(const Track_SO& track) {
    // The name label stands for the whole set of borrowed references: once it is there, later
    // calls skip the copying. It has to come before SetTrackInfo and HandleScreen, which work on
    // the panel's labels and objects.
    if (!trackNameText) TakeSharedFields();
    trackSO = &track;
    // Null when the given track is not a career track.
    track_Career_SO = dynamic_cast<const Track_Career_SO*>(&track);
    SetTrackInfo();
    SetBestScore();
    if (auto* rewards = object.Find<TrackRewardUI>()) rewards->Init(track, true);
    HandleScreen();
    DeactivateOtherTrackSelectScript();
}

void TrackSelectorCareer::HandleScreen() {
    ShowDailyTrackPanel(false);
    // A career track opens with stars, and is never bought.
    ShowLockedPanel(false);
    prizePanel->SetActive(true);
    if (SceneObject* best = bestScoreText->object.Parent()) best->SetActive(true);
}

void TrackSelectorCareer::DeactivateOtherTrackSelectScript() {
    if (TrackSelector* quickPlay = QuickPlayController()) quickPlay->SetEnabled(false);
    SetEnabled(true);
    SetScreenTitle("CAREER");
}

void TrackSelectorCareer::BuyOrSelect() {
    if (!IsEnabled()) {
        if (TrackSelector* quickPlay = QuickPlayController()) quickPlay->BuyOrSelect();
        return;
    }
    AudioManager::Instance->PlayButtonSFX();
    SelectTrack();
}

void TrackSelectorCareer::Back() {
    if (!IsEnabled()) {
        if (TrackSelector* quickPlay = QuickPlayController()) quickPlay->Back();
        return;
    }
    AudioManager::Instance->PlayButtonSFX();
    object.SetActive(false);
    stateMachine_MainMenu->SeasonTrackSelect_Action();
}

}  // namespace polvera
