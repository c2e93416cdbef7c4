#include "game/foundation/data/database.h"
#include "game/garage/modification.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// `fit CAR_INDEX KIND ID`: the player owns that modification of the car and has chosen it, as after buying it in the
/// garage, so that the car comes with it when it next loads.
Step Fit(Arguments& arguments) {
    const int car = arguments.Int("CAR_INDEX", 0);
    const auto kind = arguments.Member<Mods>("KIND");
    const int id = arguments.Int("ID");
    return [=](Session&) {
        GameProgress& progress = LoadedProgress();
        const auto& cars = Database::Instance->allCars;
        if (std::size_t(car) >= cars.size()) throw Failure("there are {} cars", cars.size());
        const auto& list = cars[std::size_t(car)].GetModificationListForSelectedMod(kind);
        if (std::ranges::none_of(list, [&](const auto& each) { return each->Id() == id; })) {
            throw Failure("the car has no {} with the id {}", EnumName(kind), id);
        }
        ModJson& saved = progress.allData.cars.at(std::size_t(car)).mods.at(kind);
        saved.selectedModId = id;
        saved.idAndStatusList.at(std::size_t(GameProgress::GetModIndex(car, kind, id))).status = LockStatus::Purchased;
        progress.SaveAllData();
    };
}

const Command kFit("fit", Fit);

}  // namespace
}  // namespace polvera::playtest
