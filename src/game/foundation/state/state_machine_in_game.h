#pragma once

#include "game/foundation/state/state_machine_base.h"

namespace polvera {

/// On the race canvas: pauses and resumes the race with its pause panel, opens the settings from there, and carries
/// out the ways out of a race, which are a restart from the result or from the pause menu, and the way home.
class StateMachine_InGame : public StateMachine_BASE {
public:
    Ref<SceneObject> pausePanel;

    /// Pauses the game (not in an online race) and the car's engine, and shows the pause panel alone.
    void ShowPausePanel();
    /// Back to the race: unpauses, hides both panels, starts the engine again and plays the button sound.
    void HidePausePanel();
    void disableAll();
    /// True opens the settings in place of the pause panel; false goes back to the pause panel, still paused.
    void ShowSettingsPanel(bool value) override;

    /// Only when the track's tyres can be paid: takes them and loads the track again. Otherwise the shortage popup.
    void ReloadSceneFromGameOver();
    /// Loads the track again, for free.
    void ReloadSceneFromPause();
    void LoadMainMenu();

private:
    void OnFirstFrame() override;
};

}  // namespace polvera
