#pragma once

#include "engine/core/time.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/database.h"
#include "support/game_test.h"

namespace polvera {

/// The real race scene of the first circuit, with the first car, from a fresh install.
class RaceTest : public GameTest, public Tracked {
protected:
    /// Quick-play tracks on the first circuit: a classic race, and a free drive.
    static constexpr int kClassic = 0, kFree = 2;

    /// Runs from the menu until the player's car is in the race scene.
    void StartRace(int trackIndex = kClassic) {
        BootToMenu();
        EventManager::OnCarLoaded.Add(this, [this](VehicleController& loaded) {
            if (loaded.object.tag == "Player") car = loaded;
        });
        GameManager::Instance->selectedTrack_SO = &Database::Instance->allTracks.at(std::size_t(trackIndex));
        GameManager::Instance->LoadLevel(0);
        ASSERT_TRUE(RunUntil([this] { return bool(car); }, 30));
    }
    /// Game seconds until the event, or nullopt at the limit.
    template <typename... Args>
    std::optional<double> SecondsUntil(Event<Args...>& event, double limit) {
        bool isRaised = false;
        event.Add(this, [&](Args...) { isRaised = true; });
        const double start = Time::PreciseNow();
        const bool arrived = RunUntil([&] { return isRaised; }, limit);
        event.RemoveAll(this);
        return arrived ? std::optional(Time::PreciseNow() - start) : std::nullopt;
    }

    Ref<VehicleController> car;
};

}  // namespace polvera
