/*
 * Two topics that report data instead of the running scene: one lists the game's tables, the other
 * returns the saved documents. Both call LoadedProgress() before they read anything. Each list
 * function turns one kind of table into a JSON array, and DescribeTrack() supplies the part that
 * ordinary and career tracks share.
 */
#include <nlohmann/json.hpp>

#include "game/foundation/data/database.h"
#include "platform/stores.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Report DescribeTrack(const Track_SO& table) {
    return {
        {"id", table.Id()}, {"layout", EnumName(table.track.trackName)}, {"raceType", EnumName(table.track.raceType)}};
}

Report ListTracks(const std::vector<Track_SO>& tables) {
    // Created as an array so that an empty table reports [] and not null.
    Report tracks = Report::array();
    for (const Track_SO& table : tables) {
        // The reference points into the array, so it must not be kept once another element is
        // added.
        Report& track = tracks.emplace_back(DescribeTrack(table));
        track["laps"] = table.track.loopCount;
        track["km"] = std::round(double(table.Length()) * 1e6) / 1e6;  // 1.3, not the float's 1.2999999523
    }
    return tracks;
}

Report ListSeasons(const std::vector<Career_Season_SO>& tables) {
    Report seasons = Report::array();
    for (const Career_Season_SO& season : tables) {
        // A season has no key of its own: the first inner array is the first season in the table.
        Report& tracks = seasons.emplace_back(Report::array());
        for (const Track_Career_SO& table : season.careerTracks) {
            tracks.emplace_back(DescribeTrack(table))["class"] = EnumName(table.CarClassNeeded());
        }
    }
    return seasons;
}

Report ListCars(const std::vector<Car_SO>& tables) {
    Report cars = Report::array();
    for (const Car_SO& car : tables) {
        cars.push_back({{"index", car.carIndex},
                        {"id", car.Id()},
                        {"name", car.GetCarName()},
                        {"class", EnumName(car.carProperties.carClass)}});
    }
    return cars;
}

Report AllTables(Session&) {
    LoadedProgress();
    const Database& database = *Database::Instance;
    return {{"cars", ListCars(database.allCars)},
            {"tracks", ListTracks(database.allTracks)},
            {"multiplayerTracks", ListTracks(database.multiplayerTracks)},
            {"seasons", ListSeasons(database.allCareerSeasons)}};
}

Report StoredDocuments(Session&) {
    LoadedProgress();
    // Parsed so that the documents nest as JSON and not as quoted text. Text that is not valid
    // JSON throws here and fails the whole topic.
    return {{"main", Report::parse(ObscuredStore().GetText("JsonSaveData"))},
            {"career", Report::parse(ObscuredStore().GetText("JsonCareerSaveData"))}};
}

// The table keeps the name as a string_view, so it must outlive the table, as a literal does.
const Topic kTables("tables", AllTables);
const Topic kSave("save", StoredDocuments);

}  // namespace
}  // namespace polvera::playtest
