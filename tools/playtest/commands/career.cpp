/*
 * Builds the `career` step in two stages: the words are parsed when the step is made, and the
 * returned function does the work when it runs in a session. That function checks the indices
 * against the database, opens the records and saves them, then fills in the game manager and loads
 * the level. The checks come before the first change, so an index they refuse leaves the progress
 * as it was.
 */
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// A career track as a player reaches it: its season and the track are open, and the car and tune are bought.
Step Career(Arguments& arguments) {
    // SEASON and TRACK have no lower bound here. A negative one, cast to std::size_t below,
    // becomes huge and fails the size check.
    const int season = arguments.Int("SEASON");
    const int trackIndex = arguments.Int("TRACK");
    const int carIndex = arguments.Int("CAR_INDEX", 0);
    const auto tune = arguments.Member<TuneType>("TUNE");
    return [=](Session& session) {
        GameProgress& progress = LoadedProgress();
        if (!GameManager::IsMenuScene()) throw Failure("a race starts from the menu");
        Database& database = *Database::Instance;
        if (std::size_t(carIndex) >= database.allCars.size()) {
            throw Failure("there is no car {}; there are {}", carIndex, database.allCars.size());
        }
        if (std::size_t(season) >= database.allCareerSeasons.size()) {
            throw Failure("there is no season {}; there are {}", season, database.allCareerSeasons.size());
        }
        auto& tracks = database.allCareerSeasons[std::size_t(season)].careerTracks;
        if (std::size_t(trackIndex) >= tracks.size()) {
            throw Failure("season {} has no track {}; it has {}", season, trackIndex, tracks.size());
        }

        CarJson& car = progress.allData.cars.at(std::size_t(carIndex));
        car.idAndStatusJson.status = LockStatus::Purchased;
        car.tunes.at(tune).status = LockStatus::Purchased;
        car.selectedTune = tune;
        SeasonJson& seasonRecord = progress.allCareer_Data.seasonList.at(std::size_t(season));
        // The larger status wins, so a season or track that is already further along than Unlocked
        // is not set back. This relies on the order of the LockStatus values.
        seasonRecord.status = std::max(seasonRecord.status, LockStatus::Unlocked);
        CareerTrackJson& trackRecord = seasonRecord.trackList.at(std::size_t(trackIndex));
        trackRecord.status = std::max(trackRecord.status, LockStatus::Unlocked);
        progress.SaveAllData();
        progress.SaveAllCareerData();

        GameManager& manager = *GameManager::Instance;
        manager.currentCarIndex = carIndex;
        manager.currentCarId = GameProgress::GetCarID(carIndex);
        manager.isMultiplayer = false;
        // The manager keeps a pointer into the database's own list, which is why `tracks` has to
        // be a reference and not a copy.
        manager.selectedTrack_SO = &tracks[std::size_t(trackIndex)];
        manager.SpendTireForRace();
        // Forgotten just before the load, so that events noted from here on belong to this race.
        session.Bus().Forget();
        manager.LoadLevel(carIndex);
    };
}

const Command kCareer("career", Career);

}  // namespace
}  // namespace polvera::playtest
