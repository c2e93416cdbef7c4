#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/enums.h"

namespace polvera {

class Button;
class StateMachine_MainMenu;
class Track_SO;
class TrackListManager;

/// A race type on the quick-play screen: its name and prize, and the way to its tracks.
class GameTypeButtonManager : public Component {
public:
    RaceType raceType = RaceType::CLASSIC;
    Ref<Label> gameTypeNameText;
    Ref<Image> gameTypeIcon;
    Ref<Label> priceNameText;
    Ref<Image> prizeIcon;
    Ref<TrackListManager> trackListmanager;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;

    void SetGameTypeInfo();
    void OpenTrackListPanel();

private:
    void OnCreate() override;
    void OnEnable() override { SetGameTypeInfo(); }
};

/// A tile of the quick-play track list.
class TrackButton : public Component {
public:
    /// The tile's number for the distribution channel.
    int levelId = 0;
    int trackIndex = -1;
    Ref<Label> worldNameNameText, trackNameNameText;
    Ref<Image> mapRectImage, krokiImage;
    Ref<SceneObject> lockPanel;
    Ref<Label> priceText;
    Ref<Image> currencyIcon;
    Ref<SceneObject> dailyTrackPanel;
    const Track_SO* track_SO = nullptr;
    RaceType raceType = RaceType::CLASSIC;

    /// An unknown id shows the first track.
    void Init(int trackID);
    void HandleStatus();
    void SetPriceInfo();
    void SetTrackInfo();
    void OpenTrackPanel();
};

/// The quick-play tracks of one race type, a tile each.
class TrackListManager : public Component {
public:
    Ref<Image> raceTypeIcon;
    Ref<Label> gameTypeNameText, gameTypeInfoText;
    /// Of the tracks shown, in tile order.
    std::vector<int> trackIDs;
    std::vector<Ref<TrackButton>> buttons;
    Ref<ScrollView> scrollRect;

    /// With a daily track's id the list opens at its tile; -1 for none.
    void Init(RaceType raceType, int dailyTrackId);
    void SetTrackButtons(RaceType raceType);
    void SetRaceTypeInfo(RaceType raceType);
    void SetSliderStartPosition(int dailyTrackId);

private:
    void OnEnable() override;

    bool hasInit = false;
};

/// The detail of one track: its figures and prizes, and the button that buys it or chooses it.
class TrackSelector : public Component {
public:
    const Track_SO* trackSO = nullptr;
    Ref<SceneObject> startText;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;
    Ref<SceneObject> lockPanel;
    Ref<Label> priceText;
    Ref<Image> currencyIcon, raceTypeImage, trackImage, krokiImage;
    Ref<Label> trackNameText, tarckLengthText, lapText, tireSpendText, raceTypeText, bestScoreText;
    Ref<SceneObject> prizePanel, dailyTrackPanel, watchVideoButton;
    /// Optional: the screen's title, which names the list that the track is from.
    Ref<Label> screenTitleText;

    virtual ~TrackSelector() = default;
    virtual void Init(const Track_SO& track);
    /// Disables the panel's other controller, the career's, and enables this one.
    virtual void DeactivateOtherTrackSelectScript();
    virtual void HandleScreen();
    virtual void BuyOrSelect();
    virtual void Back();

    void SetTrackInfo();
    void SetBestScore();
    void ShowLockedPanel(bool locked);
    void ShowWatchVideoButton(bool show);
    void ShowDailyTrackPanel(bool value) { dailyTrackPanel->SetActive(value); }
    void TryBuy();
    void Purchase(int itemPrice);
    void SelectTrack();
    /// The locked daily track is raced once, without being bought, after its advert.
    void SelectTrackFromDailyRewardVideoButton() { SelectTrack(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// By its key.
    void SetScreenTitle(std::string key);

    bool IsDailyTrack() const;
};

}  // namespace polvera
