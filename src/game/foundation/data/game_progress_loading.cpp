// GameProgress at start: fresh records from the tables, and the save merged into them by id.
#include "engine/core/enum_names.h"
#include "game/economy/daily_goals/daily_goal_list.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_constants.h"
#include "platform/build.h"
#include "platform/clocks.h"

namespace polvera {
namespace {

/// The first with the id, or null.
template <typename Record>
const Record* FindSaved(int id, const std::vector<Record>& records) {
    // With duplicate ids the first record wins. The pointer leads into the caller's vector, so it
    // holds only while that vector is neither changed nor destroyed.
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

// A car keeps its id one level down, in idAndStatusJson, so the &Record::id projection of
// FindSaved does not fit it.
const CarJson* FindSavedCar(int id, const std::vector<CarJson>& cars) {
    const auto found = std::ranges::find(cars, id, [](const CarJson& car) { return car.idAndStatusJson.id; });
    return found == cars.end() ? nullptr : &*found;
}

/// Each fresh record gives way to the saved one with its id.
template <typename Record>
void TakeSaved(std::vector<Record>& fresh, const std::vector<Record>& saved) {
    // The loop runs over the fresh records, so the tables decide which exist and in what order. A
    // saved id that the tables no longer have is dropped, and a new one keeps its table values.
    for (Record& record : fresh) {
        if (const Record* match = FindSaved(record.id, saved)) record = *match;
    }
}

// A kind whose list is empty gets no entry in mods, because the entry is made by the first
// push_back. The stock tune is purchased whatever its table says, so a fresh car has one usable
// tune.
CarJson FreshCar(const Car_SO& table) {
    CarJson car{.idAndStatusJson = table.carProperties.jsonProperties};
    for (const auto& [kind, modifications] : table.specificModificationLists) {
        for (const auto& each : modifications->list) car.mods[kind].idAndStatusList.push_back(each->idAndSatatus);
    }
    for (const auto& [type, tune] : table.tuneLists) {
        car.tunes[type] = type == TuneType::Stock ? TuneJson{LockStatus::Purchased} : tune.tuneJson;
    }
    return car;
}

SeasonJson FreshSeason(const Career_Season_SO& table) {
    SeasonJson season{table.season.jsonProperties};
    for (const Track_Career_SO& track : table.careerTracks) {
        season.trackList.push_back({track.track.jsonProperties, std::vector(kChallangesPerTrack, LockStatus::Locked)});
    }
    return season;
}

// Takes the saved kind by value because it changes the first entry before merging. A selected id
// that is not in the saved list falls back to the first one: with 0 selected and ids 4 and 5
// saved, 4 becomes selected. An empty saved list leaves the fresh kind alone, and front() relies
// on that return.
void MergeMods(ModJson& fresh, ModJson saved) {
    auto& savedList = saved.idAndStatusList;
    if (savedList.empty()) return;
    fresh.selectedModId = FindSaved(saved.selectedModId, savedList) ? saved.selectedModId : savedList.front().id;
    savedList.front().status = LockStatus::Purchased;  // what the car came with
    TakeSaved(fresh.idAndStatusList, savedList);
}

/// The tenth season's saves are under id 10, whatever its table says.
void CorrectTenthSeasonId(std::vector<SeasonJson>& seasons) {
    // Needs at least ten seasons, which the caller's i == 9 inside its size check ensures.
    if (seasons[9].id == 10) return;
    // The table and the record change together, so that later lookups by id agree in both.
    seasons[9].id = Database::Instance->allCareerSeasons[9].season.jsonProperties.id = 10;
    // The ninth season has already been merged at this point, so this is its saved status. A saved
    // season 10 still overrides the result when the caller merges it.
    if (seasons[8].status == LockStatus::Locked) seasons[9].status = LockStatus::Locked;
}

}  // namespace

// The order matters: fresh records first, then the first grants, then the merges, and the stars
// once the saved challenges are in place. The version is not taken from the save, so the document
// written at the end carries that of the running build.
void GameProgress::OnCreate() {
    if (!KeepAsInstance()) return;
    // Both are read before anything is written: a lost main document must not take a good career with it.
    const std::optional<AllData> saved = SaveManager::GetAllJson();
    const std::optional<AllCareerData> savedCareer = SaveManager::GetAllCareerDataJson();

    CreateAllData();
    if (!saved) GrantFirstStart();
    // A copy, since the merges read it while they write allData. Without a save it equals the
    // fresh data with the grants, and merging it changes no balance.
    const AllData main = saved.value_or(allData);
    MergeSavedCarsWithNewMods(main);
    MergeSavedTracksWithNewTracks(main);
    MergeSavedCareerDataWithNewData(savedCareer.value_or(allCareer_Data));
    CalculateSeasonStars();
    SetMoney(main);
    SetDailyGoal(main);
    allData.isAdsRemoved = main.isAdsRemoved;
    allData.isMechanic = main.isMechanic;
    allData.lastClaimedDailyRewardDay = main.lastClaimedDailyRewardDay;
    SaveAllData();
    SaveAllCareerData();
}

void GameProgress::CreateAllData() {
    const Database& database = *Database::Instance;
    allData = {.version = std::string(Build::Version())};
    allCareer_Data = {};
    for (const Car_SO& car : database.allCars) allData.cars.push_back(FreshCar(car));
    for (const Track_SO& track : database.allTracks) allData.tracks.push_back(track.track.jsonProperties);
    for (const Career_Season_SO& season : database.allCareerSeasons)
        allCareer_Data.seasonList.push_back(FreshSeason(season));
    for (const CurrencyInGame currency : EnumValues<CurrencyInGame>()) allData.currencyAndValuesDict[currency] = 0;
    for (int day = 0; day < kDailyGoalDays; ++day) {
        // One record for each goal in that day's table; SetDailyGoal later relies on this count.
        allData.dailyGoalLists.emplace_back().dailyGoalsJsons.resize(Daily_Goal_List_SO::OfDay(day)->dailyGoals.size());
    }
    // Gives an index from 0 to 29: the 17th gives 17, the 30th gives 0 and the 31st gives 1.
    allData.currentDayOfDailyGoal = Clocks::DeviceNow().Day() % kDailyGoalDays;
}

void GameProgress::GrantFirstStart() {
    DeviceStore().SetInt("TrackSpentEarnedValuesWithInterval", 1);
    DeviceStore().SetInt("TutorialUser", 1);
    DeviceStore().Flush();  // ahead of the documents, after which no start is the first again
    ChangeTireHealth(GameConstants::MaxFreeTires, CurrencySource::EndGame, {}, true);
    if (TDebug::DebugModeOn()) {
        allData.currencyAndValuesDict[CurrencyInGame::Money] = 1;
        allData.currencyAndValuesDict[CurrencyInGame::Gold] = 10000;
    }
}

// Cars missing from the save stay as the tables made them. For the others, the contains checks
// keep operator[] from adding a kind or tune that the car's table does not offer, and a selected
// tune that is gone leaves the fresh selection.
void GameProgress::MergeSavedCarsWithNewMods(const AllData& saved) {
    for (CarJson& car : allData.cars) {
        const CarJson* savedCar = FindSavedCar(car.idAndStatusJson.id, saved.cars);
        if (!savedCar) continue;
        car.idAndStatusJson = savedCar->idAndStatusJson;
        for (const auto& [kind, mods] : savedCar->mods) {
            if (car.mods.contains(kind)) MergeMods(car.mods[kind], mods);
        }
        for (const auto& [type, tune] : savedCar->tunes) {
            if (car.tunes.contains(type)) car.tunes[type] = tune;
        }
        if (car.tunes.contains(savedCar->selectedTune)) car.selectedTune = savedCar->selectedTune;
        car.xpEarnedWithThisCar = savedCar->xpEarnedWithThisCar;
    }
    // Ids are above 0, so 0 means that no car was ever selected.
    allData.selectedCarID = saved.selectedCarID != 0 ? saved.selectedCarID : GetCarID(0);
}

void GameProgress::MergeSavedTracksWithNewTracks(const AllData& saved) {
    TakeSaved(allData.tracks, saved.tracks);
    allData.selectedTrackID = saved.selectedTrackID != 0 ? saved.selectedTrackID : GetTrackID(0);
}

void GameProgress::MergeSavedCareerDataWithNewData(const AllCareerData& saved) {
    allCareer_Data.generalInfo = saved.generalInfo;
    std::vector<SeasonJson>& seasons = allCareer_Data.seasonList;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        // Must come before the lookup below, which goes by the corrected id.
        if (i == 9) CorrectTenthSeasonId(seasons);
        const SeasonJson* savedSeason = FindSaved(seasons[i].id, saved.seasonList);
        if (!savedSeason) continue;
        seasons[i].status = savedSeason->status;
        TakeSaved(seasons[i].trackList, savedSeason->trackList);
        // A saved list may be missing or of another length. CalculateSeasonStars subtracts the
        // locked entries from 3, so an empty list would earn 3 - 0 = 3 stars.
        for (CareerTrackJson& track : seasons[i].trackList) track.challanges.resize(kChallangesPerTrack);
    }
}

// Currencies that the save does not mention keep the 0 from CreateAllData.
void GameProgress::SetMoney(const AllData& saved) {
    for (const auto& [currency, balance] : saved.currencyAndValuesDict)
        allData.currencyAndValuesDict[currency] = balance;
}

void GameProgress::SetDailyGoal(const AllData& saved) {
    if (saved.dailyGoalLists.empty()) return;
    // Keeps the index below kDailyGoalDays; reading has already refused negative numbers.
    allData.currentDayOfDailyGoal = saved.currentDayOfDailyGoal % kDailyGoalDays;
    for (std::size_t day = 0; day < std::min(saved.dailyGoalLists.size(), allData.dailyGoalLists.size()); ++day) {
        DailyGoalListJson& list = allData.dailyGoalLists[day];
        // The count comes from the table and is taken before the saved list replaces the fresh
        // one. With 4 goals in the table and 3 saved, the fourth starts from its defaults; surplus
        // saved goals are cut off.
        const std::size_t goalCount = list.dailyGoalsJsons.size();
        list = saved.dailyGoalLists[day];
        list.dailyGoalsJsons.resize(goalCount);
    }
}

// The needed stars add up across seasons, so the tables must be walked in order. If the first
// season's second and third tracks need 2 and 3, its tracks open at 0, 2 and 5; the next season
// opens at 5 + 1 = 6, while its first track, which adds nothing, is given 5.
void GameProgress::CalculateSeasonStars() {
    totalMaximumAvailableStars = 0;
    int starsNeeded = 0;
    for (const Career_Season_SO& table : Database::Instance->allCareerSeasons) {
        SeasonJson& season = allCareer_Data.seasonList.at(table.seasonIndex);
        season.starsToUnlockThisSeason = table.seasonIndex == 0 ? 0 : starsNeeded + 1;
        season.starsEarnedOnThisSeason = 0;
        for (std::size_t t = 0; t < season.trackList.size(); ++t) {
            CareerTrackJson& track = season.trackList[t];
            // Indexing the table with t holds because merging replaces tracks in place and never
            // changes their number.
            if (t > 0) starsNeeded += table.careerTracks[t].neededStarsToUnlockTrack;
            track.starsNeededToUnlockTrack = starsNeeded;
            // Any status but Locked counts as a star, paid or not: one Unlocked, one
            // UnlockedAndNotSeen and one Locked give 3 - 1 = 2.
            season.starsEarnedOnThisSeason +=
                kChallangesPerTrack - int(std::ranges::count(track.challanges, LockStatus::Locked));
        }
        season.totalStarsMaxAvailableOnThisSeason = kChallangesPerTrack * int(season.trackList.size());
        totalMaximumAvailableStars += season.totalStarsMaxAvailableOnThisSeason;
    }
}

}  // namespace polvera
