#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// `xp CAR_INDEX AMOUNT`: the car gains that much experience, as if earned in races, and the tunes of its new level
/// open.
Step Experience(Arguments& arguments) {
    const int car = arguments.Int("CAR_INDEX", 0);
    const int amount = arguments.Int("AMOUNT");
    return [=](Session&) {
        GameProgress& progress = LoadedProgress();
        const auto& cars = Database::Instance->allCars;
        if (std::size_t(car) >= cars.size()) throw Failure("there are {} cars", cars.size());
        const Car_SO& table = cars[std::size_t(car)];
        // A tune's status is read from the garage's current car.
        int& current = GameManager::Instance->currentCarIndex;
        const int shown = std::exchange(current, car);
        table.SetCurrentTotalCarXP(table.CurrentTotalCarXP() + amount);
        current = shown;
        progress.SaveAllData();
    };
}

const Command kExperience("xp", Experience);

}  // namespace
}  // namespace polvera::playtest
