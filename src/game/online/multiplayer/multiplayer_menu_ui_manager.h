#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class Realtime_MainMenuManager;

/// The multiplayer screen: the choice of a race type, then the search for a rival, then the rival that was found.
class MultiplayerMenu_UI_Manager : public Component {
public:
    enum class MultiplayerPanelStates { SelectRaceMode = 0, FindRival = 1, RivalFound = 2 };

    Ref<Label> rivalNameTxt, informationTxt;
    Ref<Label> winTxt, loseTxt, winLoseRatioTxt, pilotNameTxt;
    /// The searching view, with its wheel, and the you-against-rival view.
    Ref<SceneObject> searchRivalInfoPanel, spinWheel, playerVsRival;
    Ref<Button> searchRival;
    /// Covers the way out once the rival is found.
    Ref<SceneObject> panelToStopLeavingWhenRivalIsFound;
    Ref<SceneObject> leaderboard;
    /// The race-type badge; its children "Header Text" and "Icon".
    Ref<Image> SelectedRaceTypeIndicator;
    Ref<Image> pilotImage;
    /// The panel of each state; each hides when another state shows.
    std::map<MultiplayerPanelStates, Ref<SceneObject>> multiplayerStatePanelsDict;
    MultiplayerPanelStates multiplayerPanelStates = MultiplayerPanelStates::SelectRaceMode;

    RaceType SelectedRaceType() const { return selectedRaceType; }
    void SelectedRaceType(RaceType raceType) { selectedRaceType = raceType; }

    void Init();
    /// Back to the choice of a race type, with no search showing.
    void ShowSelectRaceType();
    /// The race-type tiles pass the number of CLASSIC or RACE.
    void ShowFindRivalPanel(int _selectedRaceType);
    /// The search button.
    void InitMutiplayer();
    void SearchingForRival();
    void ShowRivalFoundPanel(const std::string& _rivalName);
    void SetCountDownText(int countDown);
    void SearchRivalButtonInteractable(bool interactable);
    void SearchRivalButtonSetActive(bool active);
    void PanelToStopLeavingWhenRivalIsFound(bool setActive);
    void CheckingConnectionPanel(bool activate);
    void SetPilotStats();
    void SetRaceTypeIndicator(RaceType raceType);
    void OnStartedConnection() { SearchRivalButtonInteractable(false); }
    void FailedToConnectUI() { SearchRivalButtonInteractable(true); }
    void ShowPanel(MultiplayerPanelStates state);

    /// Degrees the wheel turns about its z axis at the end of each frame.
    static constexpr float kSpinStep = -10;

private:
    Realtime_MainMenuManager* Lobby() const;
    Routine SpinWheel(int spinNumber);
    void StopSpinning() { ++spinNumber; }

    RaceType selectedRaceType = RaceType::CLASSIC;
    int spinNumber = 0;
};

/// On the multiplayer screen: leaving it before a rival is found closes the connection and forgets the track.
class MultiplayerPanel_OnDisable : public Component {
public:
    Ref<Realtime_MainMenuManager> realtime_MainMenuManager;

private:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace polvera
