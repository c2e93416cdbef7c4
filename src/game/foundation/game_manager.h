#pragma once

#include "engine/scene/singleton.h"
#include "game/foundation/enums.h"

namespace polvera {

class Car_SO;
class ModPartsOnCar;
class Track_SO;

enum class SceneState { None, MainMenu, InGame };

/// Moves the game between its scenes, and holds what has been chosen for the next race.
class GameManager : public Singleton<GameManager> {
public:
    /// These look at the active scene.
    static bool IsMenuScene();
    static bool IsFirstScene();

    // The tables belong to the Database, and last for the whole run.
    /// Null while no track is chosen.
    Track_SO* selectedTrack_SO = nullptr;
    Car_SO* SelectedCar_SO() const { return selectedCar_SO; }
    void SetSelectedCarSo(int carIndex);
    /// The car shown in the garage.
    int currentCarIndex = 0;
    int currentCarId = 0;
    Car_SO& CurrentCar_SO() const;

    /// Of the player's car that was loaded last.
    Ref<ModPartsOnCar> modPartsOnCar;

    bool isMultiplayer = false;
    bool isTutorialOn = false;
    /// The arrived scene's permission; the panel also waits for the player's car.
    bool loadingPanelIsReadyToBeHidden = false;

    /// Among the quick-play tracks; -1 for none.
    int dailyTrackIndex = -1;
    bool isDailyTrack(int trackIndex) const { return !isTutorialOn && trackIndex == dailyTrackIndex; }
    bool IsCurrentPlayingTrackDailyTrack() const;

private:
    void OnCreate() override;

    Car_SO* selectedCar_SO = nullptr;
};

}  // namespace polvera
