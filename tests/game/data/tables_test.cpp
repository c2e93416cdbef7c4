/*
 * Checks the data tables against the values that cars, tracks, seasons and challenges work out
 * from them. Most tests first rewrite a JSON table through Edit or UseSeasons and then call Start,
 * because a table changed after loading would not be seen. Results are read back through Data()
 * for the tables and Progress() for what the player has earned, so several tests also prove that
 * the two stay in step. The last two tests turn to faulty data: conflicts reported by the id
 * check, and faults that stop the game while it loads.
 */
#include "engine/core/fatal_error.h"
#include "game/data/data_test.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/race/challenges/challange_targets.h"

namespace polvera {
namespace {

using DataTables = DataTest;

// The step between levels is 1000 + 100 * index, so the car at index 5 needs 1500, 3000, 4500 and
// 6000 for levels 2 to 5. The most a car can hold is one point short of the last threshold, 5999
// here, which means that level 5 is never reached.
TEST_F(DataTables, ExperienceThresholdsGrowWithTheCarsPlace) {
    for (const auto& [index, step] : {std::pair(0, 1000), {1, 1100}, {5, 1500}, {10, 2000}}) {
        Car_SO car;
        car.SetCar_SO(index);
        EXPECT_EQ(car.carXPAndLevelDict,
                  (ExperienceTable{{0, 1}, {step, 2}, {2 * step, 3}, {3 * step, 4}, {4 * step, 5}}));
        EXPECT_EQ(Tools::GetMaxCarXP(car.carXPAndLevelDict), 4 * step - 1);
    }
    // The same rule would give 1000 + 100 * 153 = 16300 for level 2. The table holds 16299, so
    // working in double precision or rounding the product would move this threshold.
    Car_SO car;
    car.SetCar_SO(153);
    EXPECT_TRUE(car.carXPAndLevelDict.contains(16299)) << "single precision";
}

TEST_F(DataTables, ExperienceGivesLevelsAndUnlocksTunes) {
    Start();
    struct Case {
        int carIndex, xp;
        std::array<int, 6> storedLevelFloorCeilingShownOf;
        std::string tunes;
    };
    // Car 2 has a step of 1200, so 2500 points lie in level 3, between 2400 and 3600, and the
    // screen shows 100 of 1200. Totals outside the range are clamped before they are stored: 9000
    // becomes 4 * 1200 - 1 = 4799, and -5 becomes 0.
    for (const Case& each :
         {Case{2, 2500, {2500, 3, 2400, 3600, 100, 1200}, "2330"},
          Case{2, 9000, {4799, 4, 3600, 4800, 1199, 1200}, "2333"}, Case{0, -5, {0, 1, 0, 1000, 0, 1000}, "2000"},
          Case{0, 2000, {2000, 3, 2000, 3000, 0, 1000}, "2330"},
          Case{0, 3999, {3999, 4, 3000, 4000, 999, 1000}, "2333"}}) {
        GameManager::Instance->currentCarIndex = each.carIndex;
        const Car_SO& car = Data().allCars[each.carIndex];
        car.SetCurrentTotalCarXP(each.xp);
        EXPECT_EQ((std::array{Progress().allData.cars[each.carIndex].xpEarnedWithThisCar, car.GetCarLevel(),
                              car.GetFloorXPofCurrentLevel(), car.GetCeilXPofCurrentXP(), car.XpToShowInCurrentLevel(),
                              car.CeilXPToShowInCurrentLevel()}),
                  each.storedLevelFloorCeilingShownOf);
        // One digit for the status of each tune, in the order of tuneLists. One tune is open at
        // level 1, three at level 3 and four at level 4.
        std::string tunes;
        for (const auto& [type, tune] : car.tuneLists) tunes += std::to_string(int(tune.Status()));
        EXPECT_EQ(tunes, each.tunes) << each.xp;
    }
}

TEST_F(DataTables, ATuneIsItsLayersWithTheLaterWinning) {
    Edit("tables/cars.json", [](Json& file) {
        file["cars"][0]["tunes"] = R"({"all": {"antiRoll": 0.11, "aeroBalance": 0.22, "tractionControl": 0.33},
                                       "Race": {"antiRoll": 0.44, "steeringLimit": false}})"_json;
    });
    Start();
    GameManager::Instance->currentCarIndex = 0;
    const Car_SO& car = Data().allCars[0];
    // The two settings are filled at different moments: stock before the Race tune is selected,
    // race after it. steeringLimit starts as true so that the false from the Race layer shows as a
    // change.
    VehicleSettings stock, race;
    race.steeringLimit = true;
    car.ApplySelectedTune(stock);
    car.tuneLists.at(TuneType::Race).SaveAsSelected();
    car.ApplySelectedTune(race);
    // With Race selected, antiRoll comes from its own layer (0.44 over 0.11), while aeroBalance,
    // which that layer leaves out, keeps the 0.22 from "all".
    EXPECT_EQ(std::tie(stock.antiRoll, race.antiRoll, race.aeroBalance), std::tuple(0.11f, 0.44f, 0.22f));
    // One number in the table fills two members: tractionControl 0.33 switches the aid on and
    // becomes its ratio.
    EXPECT_EQ(std::tie(race.tractionControl, race.tractionControlRatio, race.steeringLimit),
              std::tuple(true, 0.33f, false));
}

TEST_F(DataTables, ATracksLengthGivesItsTimeScoreAndMoney) {
    Start();
    Track_SO track = Data().allTracks[0];
    // A reference into the shared table, not a copy. Writing to km changes the length that the
    // track's own calculations use, here and in the second loop.
    float& km = GameConstants::Instance->trackInfoDict.at(track.track.trackName).length;
    km = 2;
    // At the same length a CONE race gets 15 seconds less than the other three types. Tyres are
    // worn by CONE and CLASSIC but not by FREE or RACE.
    for (const auto& [type, seconds, tyres] : {std::tuple(RaceType::CONE, 94.7867, 1),
                                               {RaceType::FREE, 109.7867, 0},
                                               {RaceType::RACE, 109.7867, 0},
                                               {RaceType::CLASSIC, 109.7867, 1}}) {
        track.track.raceType = type;
        EXPECT_NEAR(track.StartTimer(), seconds, 0.0001);
        EXPECT_EQ(track.TiresNeededForTrack(), tyres);
    }
    // The score is 700 points for each kilometre driven: 2 laps of 1.5 km give 2100. 3 laps of 1.3
    // km come to 2729 and not 2730, because the float product falls just short and is cut off.
    // Money equals the score offline and is twice the score online, and a call with false pays
    // nothing.
    for (const auto& [laps, length, isOnline, score, money] :
         {std::tuple(2, 1.5f, true, 2100, 4200), {3, 1.3f, false, 2729, 2729}}) {
        std::tie(track.track.loopCount, km, GameManager::Instance->isMultiplayer) = std::tie(laps, length, isOnline);
        EXPECT_EQ(track.EndGameScore(true), score);
        EXPECT_EQ(track.EndGameMoneyReward(true), money);
        EXPECT_EQ(track.EndGameMoneyReward(false), 0);
        // The type is still CLASSIC from the loop above, which costs a tyre offline, so the 0 is
        // due to playing online.
        EXPECT_EQ(track.TiresNeededForTrack(), isOnline ? 0 : 1);
    }
    // The last case left the game offline with one tyre needed, so the mechanic alone brings this
    // to 0.
    Progress().SetMechanic(1);
    EXPECT_EQ(track.TiresNeededForTrack(), 0);
}

TEST_F(DataTables, TracksKeepBestResultsAndNameTheirReward) {
    UseSeasons(R"([[{"type": "SLALOM"}]])"_json);
    Edit("tables/constants.json", [](Json& file) { file["raceTypes"]["SLALOM"]["endGameReward"] = "Pro_Crate"; });
    Start();
    const Track_Career_SO& career = Data().allCareerSeasons[0].careerTracks[0];
    // The career track and this quick play track share one track id, which is what lets their best
    // scores meet below.
    Track_SO& quick = Data().allTracks.at(Data().GetTrackIndexFromTrackId(career.track));
    // A time must be above 0 and below the best so far, and with nothing stored the bar stands at
    // 5000. That is why 5000 itself fails, 4999.9 passes, and a repeated 60 is no new best.
    for (const auto& [time, isBest] :
         {std::pair(0.0f, false), {5000, false}, {4999.9f, true}, {60, true}, {60, false}, {0, false}}) {
        EXPECT_EQ(career.SetBestTime(time), isBest) << time;
    }
    // Best times are kept apart for career and quick play, whereas the best score is shared: 100
    // set in quick play already stops the career from claiming 100.
    EXPECT_EQ(std::pair(career.GetBestTime(), quick.GetBestTime()), std::pair(60.0f, 0.0f));
    EXPECT_TRUE(quick.SetBestScore(100));
    EXPECT_FALSE(career.SetBestScore(100));
    EXPECT_TRUE(career.SetBestScore(101));
    EXPECT_EQ(quick.GetBestScore(), 101);
    EXPECT_EQ(Progress().allCareer_Data.seasonList[0].trackList[0].bestScore, 101);

    // Even with its type set to SLALOM, the quick play track pays the CLASSIC reward. The career
    // track pays by its type, which the edited constants map to Pro_Crate.
    quick.track.raceType = RaceType::SLALOM;
    GameManager& manager = *GameManager::Instance;
    // The tutorial and the daily track are switched off first, as -1 matches no track index.
    // Further down, the daily reward wins even over the multiplayer one.
    manager.isTutorialOn = false;
    manager.dailyTrackIndex = -1;
    EXPECT_EQ(career.GetRewardType(), RewardTypes::Pro_Crate);
    EXPECT_EQ(quick.GetRewardType(), GameConstants::Instance->raceTypeDict[RaceType::CLASSIC].endGameReward);
    manager.isMultiplayer = true;
    EXPECT_EQ(quick.GetRewardType(), RewardTypes::Amateur_Crate);
    manager.dailyTrackIndex = quick.trackIndex;
    EXPECT_EQ(quick.GetRewardType(), RewardTypes::Daily_Track_Reward);
}

TEST_F(DataTables, StarsAddUpAcrossSeasons) {
    UseSeasons(R"([[{"stars": 0}, {"stars": 2}, {"stars": 3}], [{"stars": 1}, {"stars": 2}, {"stars": 2}]])"_json);
    Start();
    std::vector<int> thresholds;
    for (const Career_Season_SO& season : Data().allCareerSeasons) {
        thresholds.push_back(season.GetStarsToUnlockThisSeason());
        for (const Track_Career_SO& track : season.careerTracks) thresholds.push_back(track.GetStarsToUnlock());
    }
    // Each row is a season's own threshold followed by those of its tracks. The first season runs
    // 0, 2, 5. The second opens at 5 + 1 = 6, but its tracks count on from 5 without that 1,
    // giving 5, 7 and 9.
    EXPECT_THAT(thresholds, ElementsAre(0, 0, 2, 5, 6, 5, 7, 9));
    // Two seasons of three tracks with three challenges each.
    EXPECT_EQ(Progress().TotalMaximumAvailableStars(), 18);

    const Track_Career_SO& track = Data().allCareerSeasons[1].careerTracks[2];
    for (const int n : {0, 2}) track.SetStatusOfChallange(n, LockStatus::Unlocked);
    // A challenge won in a race that never reached game over stays UnlockedAndNotSeen. The reset
    // locks it again, which leaves two stars out of three.
    track.SetStatusOfChallange(1, LockStatus::UnlockedAndNotSeen);
    track.ResetStatusOfChallangesWhichDidNotReachGameOverToLockedAgain();
    EXPECT_EQ(track.GetStarsEarnedOnThisTrack(), 2);
    Progress().SaveAllCareerData();
    // Starting again makes the count come from the saved career data. Locking the season then
    // hides its stars from the sum.
    Start();
    EXPECT_EQ(Data().allCareerSeasons[1].GetStarsEarnedOnThisSeason(), 2);
    Data().allCareerSeasons[1].SetStatus(LockStatus::Locked);
    EXPECT_EQ(Data().allCareerSeasons[1].GetStarsEarnedOnThisSeason(), 0);
}

TEST_F(DataTables, ChallengesPayAndAskMoreAlongTheCareer) {
    Json seasons = std::vector(10, std::vector(11, Json::object()));
    seasons[0][2]["challenges"] = R"([{"needs": "DriftPointsContinuous", "reward": {"Gold": 2}}])"_json;
    seasons[3][0]["challenges"] = R"([[{"DriftPointsContinuous": 77}, "DriftPointsContinuous"]])"_json;
    UseSeasons(seasons);
    Start();
    const auto first = [](int season, int track) {
        return Data().allCareerSeasons[season].careerTracks[track].challanges[0];
    };
    // The money is 600 + 300 * season + 30 * track, so season 9, track 9 pays 600 + 2700 + 270 =
    // 3570. A reward written in the table replaces the formula, as the 2 Gold on track 2 do.
    for (const auto& [season, track, amount] :
         {std::tuple(0, 0, 600), {0, 1, 630}, {1, 0, 900}, {0, 10, 900}, {9, 9, 3570}, {0, 2, 2}}) {
        EXPECT_EQ(first(season, track).reward.amount, amount);
    }
    EXPECT_EQ(first(0, 2).requirements[0].AmountToAchieve(), 250);
    EXPECT_EQ(first(3, 0).requirements[0].AmountToAchieve(), 77);
    // Targets are drawn in career order from one series that begins 250, 270, 290. The first draw
    // went to season 0, and the written 77 does not hold the series back, so this requirement gets
    // the third value.
    EXPECT_EQ(first(3, 0).requirements[1].AmountToAchieve(), 290);

    // A base of 0 is ignored and the old amounts stay. With 700 and 40, track 1 pays 700 + 40 =
    // 740.
    Data().SetChallengeMoneyAccourdingToRemoteConfig(0, 50);
    EXPECT_EQ(first(0, 1).reward.amount, 630);
    Data().SetChallengeMoneyAccourdingToRemoteConfig(700, 40);
    EXPECT_EQ(first(0, 1).reward.amount, 740);
}

TEST_F(DataTables, EachKindOfChallengeHasItsSeriesOfTargets) {
    using enum ChallangeType;
    // The number after the type tells how many draws to skip, so late parts of a long series can
    // be checked without listing all of it.
    const std::tuple<ChallangeType, int, std::vector<float>> cases[] = {
        {DriftPointsContinuous, 0, {250, 270, 290, 310, 330, 360}},
        {EdgeDriftPointsContinuous, 0, {150, 150, 150, 150, 200, 200}},
        {FinishTime, 0, {3, 4, 4, 5, 5, 6}},
        {SuccessfulDriftScore, 0, {900, 950, 1000, 1050, 1150, 1250}},
        {SuccessfulEdgeDriftScore, 0, {250, 250, 250, 300, 400, 450}},
        {MaxCrashAllowed, 0, {3, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 3}},
        {DriftFinishAngle, 0, {15, 17, 19, 21, 22, 24}},
        {DriftFinishAngle, 48, {62}},
        {DriftFinishAngle, 103, {2, 0, 0, 0, 0, 0, 0, 0}},
        {MissAtLeastSlalomFlags, 0, {1, 1, 2, 2, 2, 2}},
        {CollideAtLeastCones, 0, {5, 6, 7, 8, 9, 9}},
        {SpendSecondsInCockpit, 0, {10, 11, 12, 13, 14, 15}},
        {ReachDriftAngle, 0, {35, 36, 37, 37, 38, 39}},
        {SpeedOnFinishLine, 0, {11, 12, 12, 13, 13, 14}},
        {ReverseFinish, 0, {0, 0}},
    };
    for (const auto& [type, from, expected] : cases) {
        // Assign moves the series on, so each case needs fresh targets to begin at the first
        // value.
        ChallangeTargets targets;
        ChallangeRequirement requirement;
        requirement.challangeType = type;
        std::vector<float> drawn;
        for (int x = 0; drawn.size() < expected.size(); ++x) {
            targets.Assign(requirement);
            if (x >= from) drawn.push_back(requirement.AmountToAchieve());
        }
        EXPECT_EQ(drawn, expected) << EnumName(type);
    }
}

TEST_F(DataTables, TheIdCheckPassesTheShippedTablesAndNamesEachConflict) {
    Start();
    Data().CheckForIDS();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The copy is damaged in five places and then assigned back through the base class, which
    // replaces the tables but leaves the rest of the database as it was.
    Tables tables = Data();
    tables.allTracks.insert(tables.allTracks.begin(), 2, Data().allTracks[0]);
    tables.allCareerSeasons.push_back(Data().allCareerSeasons[0]);
    tables.allCars.push_back(Data().allCars[1]);
    tables.carIdAndName_SO.itemIDSAndNames.erase(tables.allCars[0].Id());
    // Copied by value, since the list it comes from is replaced on the next line.
    const auto rim = tables.allCars[0].GetModificationListForSelectedMod(Mods::Rim)[0];
    tables.allCars[0].specificModificationLists[Mods::Rim] = std::make_shared<Mod_List_SO>(Mod_List_SO{{rim, rim}});
    static_cast<Tables&>(Data()) = tables;
    Data().CheckForIDS();
    // Five changes give six errors, because the repeated season brings its tracks along and their
    // ids clash too. ElementsAre also fixes the order of the reports.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is missing from"), HasSubstr("quickPlay[0], quickPlay[2]"),
                                          HasSubstr("SEASON_01, SEASON_01"), HasSubstr("season track var!"),
                                          HasSubstr("Rim[0], Rim[1]"), HasSubstr("car var!")));
}

TEST_F(DataTables, AFaultEndsTheGameNamingFileAndMember) {
    // Reads the table from disk, so a duplicate id in the cases below is always one that the table
    // really contains.
    const auto table = [&](const std::string& name) {
        return Json::parse(ReadFile(assets / "tables" / (name + ".json")));
    };
    // A null removes the member.
    const std::tuple<std::string, const char*, Json, const char*> faults[] = {
        {"constants", "/currencyIcons/Ticket", nullptr, "currencyIcons.Ticket: is missing"},
        {"constants", "/rewardTypes/Pro_Crate", nullptr, "rewardTypes.Pro_Crate: is missing"},
        {"constants", "/raceTypes/CLASSIC", nullptr, "raceTypes.CLASSIC: is missing"},
        {"constants", "/carClassColors/A", nullptr, "carClassColors.A: is missing"},
        {"challenge_targets", "/FinishTime", nullptr, "FinishTime: is missing"},
        {"cars", "/cars/1/id", table("cars")["cars"][0]["id"], "cars[1].id: is used twice"},
        {"cars", "/cars/0/id", -1, "cars[0].id: must not be below 0"},
        {"cars", "/cars/0/prices/Money", -1, "cars[0].prices.Money: cannot be negative"},
        {"modifications", "/paints/items/1/id", table("modifications")["paints"]["items"][0]["id"],
         "paints.items[1].id: is used twice"},
        {"modifications", "/paints/currency", "NA", "paints.currency: is no currency"},
        {"tracks", "/quickPlay/1/id", table("tracks")["quickPlay"][0]["id"], "quickPlay[1].id: is used twice"},
        {"tracks", "/online/0/type", "EDGE", "online[0].type: cannot be raced"},
        {"tracks", "/quickPlay/0/type", "PRECISION", "quickPlay[0].type: cannot be raced"},
        {"seasons", "/1/id", table("seasons")[0]["id"], "[1].id: is used twice"},
        {"seasons", "/1/tracks/0/id", table("seasons")[0]["tracks"][0]["id"], "[1].tracks[0].id: is used twice"},
        {"seasons", "/0/reward", Json{{"NA", 1}}, "[0].reward: is no type of reward"},
    };
    for (const auto& fault : faults) {
        // The file's text is kept and written back after each case, so that faults do not pile up
        // and the message can only come from the one just made.
        const std::string file = "tables/" + std::get<0>(fault) + ".json", sound = ReadFile(assets / file);
        Edit(file, [&](Json& json) {
            const Json::json_pointer place(std::get<1>(fault));
            json[place] = std::get<2>(fault);
            if (json[place].is_null()) json[place.parent_pointer()].erase(place.back());
        });
        // The whole message has to match, not a part of it: the file, the path to the member in
        // dotted form, and the complaint.
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<FatalError>("assets/" + file + ": " + std::get<3>(fault)));
        application.reset();
        assets.Write(file, sound);
    }
}

}  // namespace
}  // namespace polvera
