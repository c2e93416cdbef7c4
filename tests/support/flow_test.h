#pragma once

#include "engine/ui/slider.h"
#include "game/car/placement/vehicle_load_event.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/loading_panel.h"
#include "game/garage/mod_parts_on_car.h"
#include "support/game_test.h"

namespace polvera {

/// The game in its menu, with empty scenes in place of the tracks.
class FlowTest : public GameTest, public Tracked {
protected:
    void SetUp() override { BootToMenu(); }

    static GameManager& Game() { return *GameManager::Instance; }
    static float LoadingProgress() { return Game().loadingPanel->loadingSlider->Value(); }

    /// Begins the load of a race with the first car.
    static void LoadRace(Track_SO& track) {
        Scenes::Register(track.SceneName(), {.build = [](SceneBuilder&) {}});
        Game().selectedTrack_SO = &track;
        Game().LoadLevel(0);
    }
    void Race(Track_SO& track) {
        LoadRace(track);
        AwaitArrival();
    }
    void AwaitArrival() {
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading(); }));
    }

    static void AddCar(std::string tag) {
        SceneObject& car = CreateObject("Car");
        car.tag = std::move(tag);
        car.Add<VehicleController>();
        car.Add<ModPartsOnCar>();
        car.Add<VehicleLoadEvent>();
    }
};

}  // namespace polvera
