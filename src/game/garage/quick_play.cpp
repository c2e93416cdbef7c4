/*
 * Carries the player from a race type to its tracks and on to one track's detail, where it is
 * bought or chosen. A step fills the next panel through Init before it asks the menu to open it,
 * and that panel's OnEnable leaves an earlier Init alone. A panel opened without Init picks its
 * own content instead. Status decides what the tiles and the detail show, and the chosen track
 * reaches the garage through GameManager.
 */
#include "game/garage/quick_play.h"

#include "engine/core/enum_names.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/garage/buy_car_button.h"
#include "game/garage/career/track_reward_ui.h"

namespace polvera {
namespace {

/// Where the list's first tile, or the daily track's, stands from the content's origin when it opens.
constexpr float kListStartX = 300;

StateMachine_MainMenu& MenuOf(const Component& component) {
    return component.object.Root().Get<StateMachine_MainMenu>();
}

/// Switches only when the state differs.
void ShowPanel(const Ref<SceneObject>& panel, bool value) {
    if (panel && panel->IsActiveSelf() != value) panel->SetActive(value);
}

// An Unlocked track may be bought but is not yet owned, so it shows the lock and its price as a
// Locked one does. UnlockedAndNotSeen is neither this nor Purchased, and the callers' status
// checks then leave the panel alone.
bool IsLockedStatus(LockStatus status) {
    return status == LockStatus::Locked || status == LockStatus::Unlocked;
}

}  // namespace

// The race types

void GameTypeButtonManager::OnCreate() {
    if (!stateMachine_MainMenu) stateMachine_MainMenu = MenuOf(*this);
    if (!trackListmanager) {
        trackListmanager = stateMachine_MainMenu->PanelOf(MainMenuStates::TrackList)
                               .GetPanelGameObject()
                               .GetInChildren<TrackListManager>(Inactive::Include);
    }
}

void GameTypeButtonManager::SetGameTypeInfo() {
    const GameConstants& constants = *GameConstants::Instance;
    const RaceTypeInfo& info = constants.raceTypeDict.at(raceType);
    gameTypeNameText->text = Localized(info.name);
    gameTypeIcon->sprite = info.icon;
    if (raceType == RaceType::FREE) {
        priceNameText->text = Localized("MAX_FUN");
        if (SceneObject* header = object.FindChild("Prize Panel/Header")) {
            if (auto* localize = header->Find<Localize>()) localize->SetEnabled(false);
            header->Get<Label>().text = Localized("NO_TIME_LIMIT");
        }
        prizeIcon->object.SetActive(false);
        return;
    }
    const RewardInfo& prize = constants.rewardTypeDict.at(constants.raceTypeDict.at(RaceType::CLASSIC).endGameReward);
    priceNameText->text = Localized(prize.name);
    prizeIcon->sprite = prize.bigImage;
    prizeIcon->object.SetActive(true);
}

void GameTypeButtonManager::OpenTrackListPanel() {
    // Init comes first: it marks the list as filled, so OnEnable keeps this race type instead of
    // taking that of the selected track.
    trackListmanager->Init(raceType, -1);
    stateMachine_MainMenu->TrackListButton_Action();
}

// The list

void TrackListManager::OnEnable() {
    // Reached by the way back from a track that the list did not open.
    if (hasInit) return;
    const Track_SO* track = GameManager::Instance->selectedTrack_SO;
    Init(track ? track->track.raceType : RaceType::CLASSIC, -1);
}

void TrackListManager::Init(RaceType raceType, int dailyTrackId) {
    // Set before SetActive, because activating the object can run OnEnable, which would otherwise
    // start a second Init with the selected track's race type. The flag stays set, so showing the
    // list again keeps the tiles it has.
    hasInit = true;
    object.SetActive(true);
    SetTrackButtons(raceType);
    SetRaceTypeInfo(raceType);
    SetSliderStartPosition(dailyTrackId);
}

// The tiles are a fixed pool: all are hidden, then the first ones are filled in table order.
// trackIDs grows in step with them, so entry i belongs to buttons[i]. With 3 tiles and 5 matching
// tracks, the first 3 are shown and the other 2 are left out.
void TrackListManager::SetTrackButtons(RaceType raceType) {
    trackIDs.clear();
    for (auto& button : buttons) ShowPanel(Ref<SceneObject>(button->object), false);
    std::size_t tile = 0;
    for (const Track_SO& track : Database::Instance->allTracks) {
        if (track.track.raceType != raceType || tile >= buttons.size()) continue;
        trackIDs.push_back(track.Id());
        TrackButton& button = *buttons[tile++];
        button.object.SetActive(true);
        button.Init(track.Id());
    }
}

void TrackListManager::SetRaceTypeInfo(RaceType raceType) {
    const RaceTypeInfo& info = GameConstants::Instance->raceTypeDict.at(raceType);
    if (raceTypeIcon) raceTypeIcon->sprite = info.icon;
    gameTypeNameText->text = Localized(info.name);
    gameTypeInfoText->text = Localized(info.info);
}

// Scrolls by moving the content so that the wanted tile lands at kListStartX. A tile standing at x
// = 900 puts the content at 300 - 900 = -600; with no daily track, or one not in the list, x stays
// 0 and the content stands at 300. SetTrackButtons must have filled trackIDs first, and the
// content's children must be in the order of the tiles.
void TrackListManager::SetSliderStartPosition(int dailyTrackId) {
    if (!scrollRect) return;
    RectTransform& content = *scrollRect->content;
    float x = 0;
    if (dailyTrackId != -1) {
        const auto found = std::ranges::find(trackIDs, dailyTrackId);
        const std::size_t place = std::size_t(found - trackIDs.begin());
        if (found != trackIDs.end() && int(place) < content.object.ChildCount()) {
            Layout::ArrangeNow(content.object);  // the tiles that Init has just shown have no place yet
            x = content.object.Child(int(place)).transform.LocalPosition().x;
        }
    }
    content.SetAnchoredPosition({kListStartX - x, content.AnchoredPosition().y});
}

// A tile

void TrackButton::Init(int trackID) {
    trackIndex = GameProgress::GetTrackIndex(trackID);
    track_SO = &Database::Instance->allTracks.at(std::size_t(trackIndex));
    raceType = track_SO->track.raceType;
    // Before SetPriceInfo, which fills in a price only while the lock panel is showing.
    HandleStatus();
    SetPriceInfo();
    SetTrackInfo();
}

// The status has the last word on the lock, so a locked daily track shows both panels. Being the
// daily track settles it only for a status that neither branch handles, such as
// UnlockedAndNotSeen.
void TrackButton::HandleStatus() {
    const bool daily = GameManager::Instance->isDailyTrack(trackIndex);
    if (daily) ShowPanel(lockPanel, false);
    ShowPanel(dailyTrackPanel, daily);
    const LockStatus status = track_SO->GetStatus();
    if (IsLockedStatus(status)) {
        ShowPanel(lockPanel, true);
    } else if (status == LockStatus::Purchased) {
        ShowPanel(lockPanel, false);
    }
}

void TrackButton::SetPriceInfo() {
    if (!lockPanel->IsActiveSelf()) return;
    priceText->text = Strings::Score(track_SO->track.price);
    currencyIcon->sprite = GameConstants::Instance->currencyIconDict.at(track_SO->track.currency);
}

void TrackButton::SetTrackInfo() {
    if (mapRectImage) mapRectImage->sprite = track_SO->MapImage_Square();
    if (krokiImage) krokiImage->sprite = track_SO->KrokiImage();
    worldNameNameText->text = Localized(EnumName(track_SO->track.worldName));
    trackNameNameText->text = Localized(EnumName(track_SO->track.trackName));
}

void TrackButton::OpenTrackPanel() {
    StateMachine_MainMenu& menu = MenuOf(*this);
    // The panel may still be closed, hence Inactive::Include. Init runs before it opens so that
    // TrackSelector::OnEnable finds a track already set and does not fall back to the daily one.
    menu.PanelOf(MainMenuStates::Track_Select)
        .GetPanelGameObject()
        .GetInChildren<TrackSelector>(Inactive::Include)
        .Init(*track_SO);
    menu.TracksButton_Action();
    ChannelBridge::Instance()->levelId = levelId;
}

// The detail

void TrackSelector::OnCreate() {
    if (!stateMachine_MainMenu) stateMachine_MainMenu = MenuOf(*this);
}

void TrackSelector::OnEnable() {
    // Reached without a tile, as from the home screen's daily track: that track, or the first.
    if (trackSO) return;
    const auto& tracks = Database::Instance->allTracks;
    const int daily = GameManager::Instance->dailyTrackIndex;
    // An index outside the table, a negative one included, gives track 0.
    Init(tracks.at(daily >= 0 && std::size_t(daily) < tracks.size() ? std::size_t(daily) : 0));
}

bool TrackSelector::IsDailyTrack() const {
    // The mode is tested too, since a track of another mode could carry the same index.
    return trackSO->gameMode == GameMode::QUICK_PLAY && GameManager::Instance->isDailyTrack(trackSO->trackIndex);
}

void TrackSelector::Init(const Track_SO& track) {
    // Set first, as the steps below read it. Only the address is kept, so the track must outlive
    // this panel's use of it.
    trackSO = &track;
    SetTrackInfo();
    SetBestScore();
    if (auto* rewards = object.Find<TrackRewardUI>()) rewards->Init(track, false);
    HandleScreen();
    DeactivateOtherTrackSelectScript();
}

void TrackSelector::DeactivateOtherTrackSelectScript() {
    for (TrackSelector* other : object.FindAll<TrackSelector>()) {
        if (other != this) other->SetEnabled(false);
    }
    SetEnabled(true);
    SetScreenTitle("QUICK_PLAY");
}

void TrackSelector::SetScreenTitle(std::string key) {
    if (!screenTitleText) return;
    if (auto* localize = screenTitleText->object.Find<Localize>()) {
        localize->targetKey = std::move(key);
        localize->UpdateLocalizeText();
    }
}

void TrackSelector::SetTrackInfo() {
    if (trackImage) trackImage->sprite = trackSO->MapImage_Square();
    if (krokiImage) krokiImage->sprite = trackSO->KrokiImage();
    trackNameText->text =
        Localized(EnumName(trackSO->track.worldName)) + " - " + Localized(EnumName(trackSO->track.trackName));
    tarckLengthText->text = Strings::TrackLength(trackSO->Length() * float(trackSO->track.loopCount));
    if (raceTypeImage) raceTypeImage->sprite = GameConstants::Instance->raceTypeDict.at(trackSO->track.raceType).icon;
    const int tyres = trackSO->TiresNeededForTrack();
    tireSpendText->object.SetActive(tyres != 0);
    if (tyres != 0) tireSpendText->text = "-" + std::to_string(tyres);
    lapText->text = Localized("Number_of_Laps") + ": " + std::to_string(trackSO->track.loopCount);
    raceTypeText->text = trackSO->RaceTypeLocalizedName();
}

void TrackSelector::SetBestScore() {
    bestScoreText->text = Strings::Score(trackSO->GetBestScore());
}

// Runs again after a purchase. ShowLockedPanel is called for the daily track first and for the
// status second, so the status wins: a locked daily track ends with the lock, the price and the
// video button shown.
void TrackSelector::HandleScreen() {
    const bool daily = IsDailyTrack();
    if (daily) ShowLockedPanel(false);
    ShowDailyTrackPanel(daily);
    const LockStatus status = trackSO->GetStatus();
    if (IsLockedStatus(status)) {
        ShowLockedPanel(true);
    } else if (status == LockStatus::Purchased) {
        ShowLockedPanel(false);
    }
    const bool scored = trackSO->track.raceType != RaceType::FREE;
    prizePanel->SetActive(scored);
    if (SceneObject* best = bestScoreText->object.Parent()) best->SetActive(scored);
}

void TrackSelector::ShowLockedPanel(bool locked) {
    startText->SetActive(!locked);
    lockPanel->SetActive(locked);
    tireSpendText->object.SetActive(!locked && trackSO->TiresNeededForTrack() != 0);
    ShowWatchVideoButton(locked);
    if (!locked) return;
    priceText->text = Strings::Score(trackSO->track.price);
    currencyIcon->sprite = GameConstants::Instance->currencyIconDict.at(trackSO->track.currency);
}

void TrackSelector::ShowWatchVideoButton(bool show) {
    if (watchVideoButton) watchVideoButton->SetActive(show && IsDailyTrack());
}

// One button serves for buying and choosing. Buying does not go on to choose the track: Purchase
// only redraws the screen, and racing it takes another press.
void TrackSelector::BuyOrSelect() {
    AudioManager::Instance->PlayButtonSFX();
    switch (trackSO->GetStatus()) {
        case LockStatus::Purchased: SelectTrack(); break;
        case LockStatus::Locked:
        case LockStatus::Unlocked:
        case LockStatus::UnlockedAndNotSeen: TryBuy(); break;
        default: break;
    }
}

void TrackSelector::TryBuy() {
    if (GameProgress::Instance->IsMoneySufficient(trackSO->track.price, trackSO->track.currency, true)) {
        Purchase(trackSO->track.price);
    }
}

// Does not check the money itself; TryBuy does that beforehand. The price goes in as a negative
// change, so 500 becomes -500, and BuyTrack comes before HandleScreen so that the screen reads the
// status after the purchase.
void TrackSelector::Purchase(int itemPrice) {
    PlayPurchaseSFX(trackSO->track.currency);
    GameProgress::Instance->MoneyChange(-itemPrice, trackSO->track.currency, CurrencySource::Track);
    GameProgress::Instance->BuyTrack(trackSO->Id());
    AudioManager::Instance->PlayUnlockCar();
    HandleScreen();
}

// Checks no status, which lets the video button pass on a daily track that is not bought.
void TrackSelector::SelectTrack() {
    AudioManager::Instance->PlayButtonSFX();
    GameManager::Instance->selectedTrack_SO = const_cast<Track_SO*>(trackSO);
    stateMachine_MainMenu->GarageButton_Action();
    object.SetActive(false);
}

void TrackSelector::Back() {
    AudioManager::Instance->PlayButtonSFX();
    object.SetActive(false);
    stateMachine_MainMenu->TrackListButton_Action();
}

}  // namespace polvera
