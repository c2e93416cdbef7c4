/*
 * Registers the `race` command, which starts a single-player race from the menu without going
 * through the garage. Its step checks the scene, car and track before it changes ownership or
 * selection, then saves the progress and has GameManager load the level.
 */
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// What a player would have bought and chosen in the garage before pressing the start button.
void OwnAndSelect(GameProgress& progress, int carIndex, TuneType tune) {
    CarJson& car = progress.allData.cars.at(std::size_t(carIndex));
    car.idAndStatusJson.status = LockStatus::Purchased;
    car.tunes.at(tune).status = LockStatus::Purchased;
    car.selectedTune = tune;
    // The manager keeps the chosen car as both an index and an id, so the two are set together.
    GameManager& manager = *GameManager::Instance;
    manager.currentCarIndex = carIndex;
    manager.currentCarId = GameProgress::GetCarID(carIndex);
}

Step Race(Arguments& arguments) {
    const int trackId = arguments.Int("TRACK_ID");
    const int carIndex = arguments.Int("CAR_INDEX", 0);
    const auto tune = arguments.Member<TuneType>("TUNE");
    return [=](Session& session) {
        GameProgress& progress = LoadedProgress();
        if (!GameManager::IsMenuScene()) throw Failure("a race starts from the menu");
        const Database& database = *Database::Instance;
        // The cast turns a negative index into a huge number, so this one comparison refuses it
        // too.
        if (std::size_t(carIndex) >= database.allCars.size()) {
            throw Failure("there is no car {}; there are {}", carIndex, database.allCars.size());
        }
        const auto track = std::ranges::find(database.allTracks, trackId, &Track_SO::Id);
        if (track == database.allTracks.end()) throw Failure("there is no quick-play track with id {}", trackId);

        OwnAndSelect(progress, carIndex, tune);
        // Saved tracks are matched by position in allTracks, not by id: the third track there uses
        // entry 2.
        TrackJson& owned = progress.allData.tracks.at(std::size_t(track - database.allTracks.begin()));
        owned.status = LockStatus::Purchased;
        progress.SaveAllData();

        GameManager& manager = *GameManager::Instance;
        manager.isMultiplayer = false;
        manager.selectedTrack_SO = const_cast<Track_SO*>(&*track);
        manager.SpendTireForRace();
        // Drops what was raised before the load, so that a later `until event` can't be met by it.
        session.Bus().Forget();
        manager.LoadLevel(carIndex);
    };
}

const Command kRace("race", Race);

}  // namespace
}  // namespace polvera::playtest
