#pragma once

#include "engine/scene/singleton.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/lookup_tables.h"
#include "game/foundation/data/season_table.h"

namespace polvera {

class GameConstants;

/// The tables that designers fill. A place in one of these lists is the index that the progress and the menus use.
struct Tables {
    /// From assets/tables/. The tracks need the GameConstants' layouts.
    static Tables Load(const GameConstants& constants);
    /// The cars alone, with their tunes and modifications.
    static std::vector<Car_SO> LoadCars();

    std::vector<Car_SO> allCars;
    std::vector<Track_SO> allTracks;
    std::vector<Track_SO> multiplayerTracks;
    std::vector<Career_Season_SO> allCareerSeasons;
    ID_String_LUT_SO carIdAndName_SO;
};

/// Holds the tables for the whole run, numbers them, and works out what each challenge asks and pays.
class Database : public Singleton<Database>, public Tables {
public:
    explicit Database(Tables tables) : Tables(std::move(tables)) {}

    const std::map<int, std::string>& CarIdAndName() const { return carIdAndName_SO.itemIDSAndNames; }
    /// The place of the first quick-play track on the same layout, or -1.
    int GetTrackIndexFromTrackId(const Track& track) const;
    /// Throws when no online track has the race type.
    int GetRandomMapIDForMultiplayer(RaceType raceType) const;

    int CalculateHowMuchShouldAChallangeGiveInTrack(int seasonIndex, int trackIndex) const;
    /// Does nothing if either is 0.
    void SetChallengeMoneyAccourdingToRemoteConfig(int firstMoney, int moneyPerTrack);

    /// For designers: logs an error for an id that is used twice, and for a car that has no name.
    void CheckForIDS() const;

private:
    void OnCreate() override;
    void NumberSeasonsAndSetChallangeMoney();
    void SetAmountValuesToAchieveInChallange();

    int firstChallangeMoney = 600;
    int challangeMoneyMultiplierBasedOnTrack = 30;
};

}  // namespace polvera
