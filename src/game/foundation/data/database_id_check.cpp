// Database::CheckForIDS. Loading refuses files with these faults; this looks at the tables as they are in memory.
#include "engine/core/log.h"
#include "game/foundation/data/database.h"

namespace polvera {
namespace {

/// The first place whose id comes again, and the last place with that id.
template <typename List, typename GetId>
std::optional<std::pair<std::size_t, std::size_t>> FindConflict(const List& list, GetId getId) {
    // An empty list skips this loop, so size() - 1 below is not reached with a size of 0.
    for (std::size_t first = 0; first < list.size(); ++first) {
        // Searches from the back to find the last duplicate: ids 4, 7, 4, 7, 4 give places 0 and
        // 4. Later conflicts, here that of the 7s, are not reported.
        for (std::size_t last = list.size() - 1; last > first; --last) {
            // std::invoke lets one template take member functions on objects or on shared
            // pointers, as well as std::identity on plain ints.
            if (std::invoke(getId, list[first]) == std::invoke(getId, list[last])) return std::pair(first, last);
        }
    }
    return std::nullopt;
}

// The Turkish text says that several rows of this kind share an ID, then names the two.
std::string ConflictText(std::string_view kind, std::string_view firstName, std::string_view lastName) {
    return fmt::format("Birden fazla ayni ID'de {} var! SO isimleri: {}, {}", kind, firstName, lastName);
}

/// For rows that have no name of their own.
std::string RowName(std::string_view list, std::size_t place) {
    return fmt::format("{}[{}]", list, place);
}

void CheckCarNames(const Tables& tables) {
    for (const Car_SO& car : tables.allCars) {
        if (tables.carIdAndName_SO.itemIDSAndNames.contains(car.Id())) continue;
        // Returns at the first car without a name, so further ones show up only after this one has
        // been added and the check run again.
        return Log::Error("{} is missing from the table of car ids and names: add it from the car object look-up table",
                          car.carProperties.car);
    }
}

// `list` only labels the rows in the message. Quick-play and online tracks are checked in separate
// calls, so an id may occur in both lists.
void CheckTrackIds(std::string_view list, const std::vector<Track_SO>& tracks) {
    const auto conflict = FindConflict(tracks, &Track_SO::Id);
    if (!conflict) return Log::Info("There are no ID conflict in Tracks!");
    Log::Error("Track_SO {}", ConflictText("track", RowName(list, conflict->first), RowName(list, conflict->second)));
}

void CheckSeasonIds(const std::vector<Career_Season_SO>& seasons) {
    const auto conflict = FindConflict(seasons, &Career_Season_SO::Id);
    if (!conflict) return Log::Info("There are no ID conflict in Seasons!");
    const auto name = [&](std::size_t place) { return EnumName(seasons[place].season.seasonName); };
    Log::Error("{}", ConflictText("season", name(conflict->first), name(conflict->second)));
}

void CheckCareerTrackIds(const std::vector<Career_Season_SO>& seasons) {
    // Ids of all seasons go into one list, so a track id repeated in another season is a conflict
    // too.
    std::vector<int> ids;
    for (const Career_Season_SO& season : seasons) {
        for (const Track_Career_SO& track : season.careerTracks) ids.push_back(track.Id());
    }
    if (const auto conflict = FindConflict(ids, std::identity())) {
        Log::Error("Birden fazla ayni ID'de season track var! SO id'leri: {}, {}", ids[conflict->first],
                   conflict->first);
    }
}

void CheckModificationIds(const Car_SO& car) {
    Log::Info("Checking Car ID {}", car.Id());
    // Ids need to be unique only within one kind of modification on one car; the same id under
    // another kind or car is no conflict.
    for (const auto& [mod, modifications] : car.specificModificationLists) {
        const std::string_view kind = EnumName(mod);
        if (const auto conflict = FindConflict(modifications->list, &Modification::Id)) {
            // Ends the check for this car, leaving the kinds that come later in the map unchecked.
            return Log::Error("{}",
                              ConflictText(kind, RowName(kind, conflict->first), RowName(kind, conflict->second)));
        }
        Log::Info("There are no ID conflict in {}", kind);
    }
}

void CheckCarIds(const std::vector<Car_SO>& cars) {
    const auto conflict = FindConflict(cars, &Car_SO::Id);
    // With a conflict between places 2 and 5, only cars 0 and 1 have their modifications checked;
    // without one, every car does.
    for (const Car_SO& car : cars | std::views::take(conflict ? conflict->first : cars.size()))
        CheckModificationIds(car);
    if (!conflict) return Log::Info("There are no ID conflict in Cars!");
    Log::Error("{}",
               ConflictText("car", cars[conflict->first].carProperties.car, cars[conflict->second].carProperties.car));
}

}  // namespace

// The checks log and change nothing, and a conflict found by one doesn't keep the next from
// running.
void Database::CheckForIDS() const {
    Log::Info("ID Check Started");
    CheckCarNames(*this);
    CheckTrackIds("quickPlay", allTracks);
    CheckTrackIds("online", multiplayerTracks);
    CheckSeasonIds(allCareerSeasons);
    CheckCareerTrackIds(allCareerSeasons);
    CheckCarIds(allCars);
}

}  // namespace polvera
