#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class MultiplayerPauseUI;
class PositionPanel_Multiplayer;
class StateMachine_InGame;
inline namespace Torvane {
class VehicleCameraController;
}

/// The buttons of the race screen: the camera, the pause, and the home and restart buttons once the race is over.
class InGameButtons : public Component {
public:
    /// Between the follow view and the cockpit; from any other view to the follow view.
    void ChangeCamera();
    void Pause();
    void HomeButtonAction();
    /// The rematch of an online race: back to the menu, which then looks for a rival again.
    void MatchmakeButtonAction();
    /// Costs the track's tyres, and is refused without them.
    void RestartButtonAction();

private:
    void OnCreate() override;

    Ref<StateMachine_InGame> stateMachine_InGame;
    Ref<VehicleCameraController> vehicleCameraController;
};

/// The pause menu. Leaving a career race, home or by a restart, asks first, and keeps none of the challenges that the
/// race reached.
class PauseButtons : public Component {
public:
    enum class WantedAction { Home, Restart, None };

    /// The career challenges, shown only in a career race.
    Ref<SceneObject> challangesPanel;
    /// Asks before a career race is left.
    Ref<SceneObject> warningPanel;
    /// The two player rows of an online race, and the position label beside them; their parent's parent is the
    /// block that only an online race shows.
    Ref<MultiplayerPauseUI> multiplayerLocalPanel, multiplayerRivalPanel;
    Ref<PositionPanel_Multiplayer> multiplayerPosition;

    WantedAction WantedActionState() const { return wantedActionState; }

    void Home();
    void Restart();
    void ConfirmWarning();
    void CancelWarning();
    void ShowSettings();
    void ResumeGame();
    void RestartAction();
    void HomeAction();
    void ShowWarningPanel(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    static bool IsCareer();
    static void PutBackTheChallenges();

    Ref<StateMachine_InGame> stateMachine_InGame;
    WantedAction wantedActionState = WantedAction::None;
};

}  // namespace polvera
