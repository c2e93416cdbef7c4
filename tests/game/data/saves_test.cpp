/*
 * Follows the stored documents through restarts of the game: their exact form, their move into
 * changed tables, absent or damaged content, and the limits of balances. A typical test starts the
 * game, changes progress and saves it, alters the tables or the stored text, starts again and
 * compares what came back. The main and career documents are saved separately, and the main one
 * has a previous copy to fall back on. The seeded tests at the end repeat this with random damage.
 */
#include <climits>

#include "game/data/data_test.h"
#include "game/foundation/data/save_json.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "support/mutations.h"

namespace polvera {
namespace {

class Saves : public DataTest {
protected:
    // Saves at once, so each call replaces the stored main document and makes the text before it
    // the previous copy.
    static void Earn(int money) {
        Progress().MoneyChange(money, CurrencyInGame::Money, CurrencySource::EndGame);
        Progress().SaveAllData();
    }
    // Stars belong to the career document, which SaveAllData in Earn is not relied on to write.
    static void WinAStar() {
        Data().allCareerSeasons[0].careerTracks[0].SetStatusOfChallange(0, LockStatus::Unlocked);
        Progress().SaveAllCareerData();
    }
    static int Money() { return Progress().Balance(CurrencyInGame::Money); }
    static int Tyres() { return Progress().Balance(CurrencyInGame::Tire); }
};

/// In alphabetical order.
std::string MembersOf(const Json& object) {
    std::string names;
    // The library keeps an object's members sorted by byte value, so capitals come before small
    // letters: SelectedTrackID stands before cars.
    for (const auto& member : object.items()) names += (names.empty() ? "" : " ") + member.key();
    return names;
}

// Pins the stored names and number formats. Saves are read back by these names, so a renamed
// member would count as absent and its value would be lost.
TEST_F(Saves, TheDocumentsHaveExactlyTheirMembers) {
    Start();
    const Json main = Stored(kMain), career = Stored(kCareer);
    EXPECT_EQ(MembersOf(main),
              "CurrentDayOfDailyGoal DailyGoalLists IsAdsRemoved IsMechanic SelectedCarID SelectedTrackID cars "
              "currencyAndValuesDict lastClaimedDailyRewardDay tracks version");
    const std::pair<Json, const char*> records[] = {
        {main["cars"][0], "acTune mods st tn xp"},
        {main["cars"][0]["st"], "id st"},
        {main["cars"][0]["mods"], "Caliper_Color Camber Color Glass_Color Rim Side_Decal Spoiler Suspension"},
        {main["cars"][0]["mods"]["Rim"], "list sel"},
        {main["cars"][0]["mods"]["Rim"]["list"][0], "id st"},
        {main["tracks"][0], "bs bt id st"},
        {main["DailyGoalLists"][29], "agc cc dgl di st"},
        {main["DailyGoalLists"][0]["dgl"][0], "cc st"},
        {career, "GeneralInfo SeasonList"},
        {career["SeasonList"][0], "id st trackList"},
        {career["SeasonList"][0]["trackList"][0], "bs bt ch id pc st"},
    };
    for (const auto& [record, members] : records) EXPECT_EQ(MembersOf(record), members);
    EXPECT_EQ(main["cars"][0]["tn"].dump(),
              R"({"Control":{"st":0},"Pro_Drift":{"st":0},"Race":{"st":0},"Stock":{"st":2}})");
    EXPECT_EQ(main["DailyGoalLists"].size(), 30);
    EXPECT_EQ(main["DailyGoalLists"][0]["cc"].dump(), "false");
    EXPECT_EQ(main["CurrentDayOfDailyGoal"], 15);
    EXPECT_EQ(career["GeneralInfo"].dump(), R"({"lps":1,"lpt":1})");
    EXPECT_EQ(career["SeasonList"][0]["trackList"][0]["ch"].dump(), "[0,0,0]");

    Data().allTracks[1].SetBestTime(61.37f);
    Progress().SaveAllData();
    // Compares the raw text, since parsing would hide the order of members and the spelling of
    // numbers. The float 61.37f must be written as 61.37, without the digits of its inexact binary
    // value, and a zero time as 0.0.
    for (const char* text : {R"("bs":0,"bt":0.0})", R"("bt":61.37})",
                             R"({"Money":0,"Gold":0,"Car_Card":0,"Paint_Card":0,"Decal_Card":0,"Rim_Card":0,)"
                             R"("Window_Card":0,"Caliper_Card":0,"Camber_Card":0,"Suspension_Card":0,)"
                             R"("Spoiler_Card":0,"NA":0,"Tire":10,"Ticket":0})"}) {
        EXPECT_THAT(ObscuredStore().GetText(kMain), HasSubstr(text));
    }
    // No save call follows, because this setter stores its document by itself.
    EventRewardData().SetMultiplayerRewardNumber(2);
    EXPECT_EQ(ObscuredStore().GetText(kEventReward),
              R"({"MultiplayerRewardNumber":2,"LockStatusMultiplayerWinReward":0})");
}

// Between the two editions 902 is dropped, 904 is new, and 903 moves from the last place to the
// first. Progress must follow the ids, as any value kept by position would land on the wrong row.
TEST_F(Saves, FollowTheirIdsIntoAnEditionThatAddsDropsAndReorders) {
    // Copies of the list's last row, under these ids.
    const auto rowsWith = [](const Json& list, std::vector<int> ids) {
        Json rows;
        for (const int id : ids) rows.emplace_back(list.back())["id"] = id;
        return rows;
    };
    const auto useEdition = [&](std::vector<int> ids) {
        Edit("tables/cars.json", [&](Json& file) { file["cars"] = rowsWith(file["cars"], ids); });
        Edit("tables/tracks.json", [&](Json& file) { file["quickPlay"] = rowsWith(file["quickPlay"], ids); });
        Edit("tables/modifications.json", [&](Json& file) {
            // This changes the lambda's own list, so the season's tracks below start with 900 as
            // well. The edits of cars and quick play tracks must therefore come before it.
            ids.insert(ids.begin(), 900);  // the one that a car comes with
            file["rims"]["items"] = rowsWith(file["rims"]["items"], ids);
        });
        Json tracks;
        for (const int id : ids) tracks.push_back({{"id", id}});
        UseSeasons(Json::array({tracks}));
    };
    useEdition({901, 902, 903});
    Start();
    Progress().BuyCar(903);
    GameManager::Instance->currentCarIndex = 2;
    Data().allCars[2].SetCurrentTotalCarXP(4500);
    Data().allCars[2].tuneLists.at(TuneType::Race).SaveAsSelected();
    // The rims are 900, 901, 902 and 903, so these indices buy 902, which the next edition drops,
    // and 903, which it keeps.
    for (const int rim : {2, 3}) Data().allCars[2].GetModificationListForSelectedMod(Mods::Rim)[rim]->SaveAsPurchased();
    Data().allCars[2].GetModificationListForSelectedMod(Mods::Rim)[3]->SaveAsSelected();
    // Each track's score is its own id, so the scores read later show which row each value came
    // from.
    for (const Track_SO& track : Data().allTracks) track.SetBestScore(track.Id());
    // Index 3 is track 903, since the season starts with 900. In the next edition the same track
    // is at index 1.
    Data().allCareerSeasons[0].careerTracks[3].SetStatusOfChallange(1, LockStatus::Unlocked);
    Progress().SaveAllCareerData();
    // Comes last, so that its save takes in the changes made above to the main document.
    Earn(700);

    useEdition({903, 904, 901});
    Start();
    const Json main = Stored(kMain), car = main["cars"][0];
    EXPECT_EQ(main["SelectedCarID"], 903);
    EXPECT_EQ(car["st"].dump(), R"({"id":903,"st":2})");
    EXPECT_EQ(main["cars"][1]["st"].dump(), R"({"id":904,"st":1})");
    EXPECT_EQ(main["cars"].size(), 3);
    // The bought 903 keeps its status and selection, the new 904 starts with status 1, and the
    // purchase of 902 is gone with its row.
    EXPECT_EQ(car["mods"]["Rim"].dump(),
              R"({"list":[{"id":900,"st":2},{"id":903,"st":2},{"id":904,"st":1},{"id":901,"st":1}],"sel":903})");
    EXPECT_EQ(car["acTune"], int(TuneType::Race));
    EXPECT_EQ(car["tn"]["Race"]["st"], int(LockStatus::UnlockedAndNotSeen));
    EXPECT_EQ(car["xp"], 4500);
    EXPECT_EQ(Data().allCars[0].GetCarLevel(), 4) << "the first car's levels end at 3999";
    std::vector<int> scores;
    for (const Track_SO& track : Data().allTracks) scores.push_back(track.GetBestScore());
    // 903 and 901 bring their scores along to their new places, and 904 has none yet.
    EXPECT_THAT(scores, ElementsAre(903, 0, 901));
    EXPECT_EQ(Stored(kCareer)["SeasonList"][0]["trackList"][1]["ch"].dump(), "[0,1,0]");
    EXPECT_EQ(Progress().TotalStarsEarned(), 1);
    EXPECT_EQ(Money(), 700);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Saves, WhatEitherSideLacksTakesTheFreshValue) {
    Start();
    const Json fresh = Stored(kMain);
    // Works in both directions: members taken out stand for a save that lacks them, and added ones
    // for names that the game does not know. The selected rim 987654 is an id that the list does
    // not hold.
    Json older = fresh;
    older.erase("DailyGoalLists");
    older["Unheard"] = {1, 2};
    older["currencyAndValuesDict"].erase("Gold");
    older["currencyAndValuesDict"]["Doubloon"] = 4;
    older["cars"][0]["tn"].erase("Race");
    older["cars"][0]["mods"].erase("Rim");
    older["cars"][0]["mods"]["Color"]["list"].clear();
    older["cars"][0]["mods"]["Neon"] = fresh["cars"][0]["mods"]["Rim"];
    older["cars"][1]["mods"]["Rim"]["sel"] = 987654;
    older["cars"][1]["mods"]["Rim"]["list"][0]["st"] = 0;
    ObscuredStore().SetText(kMain, older.dump());
    Start();
    Json expected = fresh;
    // A kind whose record or list was gone gets its items back, but with a selection of 0.
    for (const char* kind : {"Rim", "Color"}) expected["cars"][0]["mods"][kind]["sel"] = 0;
    // The difference of equal documents is an empty list. On a failure it names just the paths
    // that differ, where comparing the documents would print both in full.
    EXPECT_EQ(Json::diff(expected, Stored(kMain)).dump(), "[]");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Saves, ADamagedDocumentIsKeptAsideAndThePreviousCopyGoesOn) {
    Start();
    Earn(500);
    const std::string good = ObscuredStore().GetText(kMain);
    // Covers broken syntax, missing or mistyped members and values out of range. The last number
    // is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    const std::string damaged[] = {good.substr(0, 100),
                                   "",
                                   "null",
                                   R"({"cars":[]})",
                                   R"({"cars":{},"tracks":[]})",
                                   R"({"cars":[],"tracks":[{"id":1,"st":7}]})",
                                   R"({"cars":[],"tracks":[],"currencyAndValuesDict":{"Gold":4294967297}})"};
    for (int n = 1; const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Makes the text with 500 the previous copy and stores 501 over it. The damage then hits
        // the 501, so the start must come back with 500, which also sets up the next round.
        Earn(1);
        ObscuredStore().SetText(kMain, text);
        warnings.clear();
        Start();
        EXPECT_EQ(Money(), 500);
        // Copies kept aside are numbered and never overwritten: the first round leaves .damaged1,
        // the seventh .damaged7, each with the exact text.
        EXPECT_EQ(ObscuredStore().GetText(fmt::format("{}.damaged{}", kMain, n++), "absent"), text);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("kept aside"), HasSubstr("previous copy")));
    }
}

TEST_F(Saves, WithoutAGoodCopyTheGameStartsFreshButKeepsTheCareer) {
    Start();
    Earn(500);
    WinAStar();
    // A number where text is expected counts as damage too. With the previous copy broken as well,
    // there is nothing to fall back on.
    ObscuredStore().SetInt(kMain, 7);
    ObscuredStore().SetText(std::string(kMain) + ".previous", "{");
    Start();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Tyres(), 10);
    // The star survives because the career is a document of its own.
    EXPECT_EQ(Progress().TotalStarsEarned(), 1);
    EXPECT_EQ(ObscuredStore().GetText(std::string(kMain) + ".previous.damaged1"), "{");
    EXPECT_THAT(warnings, Contains(HasSubstr("kept aside")).Times(2));
}

TEST_F(Saves, BalancesStopAtBothEndsAndCountWhatReallyChanged) {
    Start();
    std::vector<int> announced;
    EventManager::OnMoneyChange.Add(&Progress(), [&](int total, CurrencyInGame) { announced.push_back(total); });
    // 100 - 150 stops at 0, INT_MAX + 1 stays at INT_MAX, and INT_MIN goes back to 0 without
    // overflowing. Each change is announced, even one that leaves the total as it was.
    for (const int change : {100, -150, INT_MAX, 1, INT_MAX, INT_MIN}) Earn(change);
    EXPECT_THAT(announced, ElementsAre(100, 0, INT_MAX, INT_MAX, INT_MAX, 0));
    // The running total of money earned stops at the top as well, since 100 + INT_MAX does not
    // fit.
    EXPECT_EQ(ObscuredStore().GetInt("MoneyEarned"), INT_MAX);

    Progress().MoneyChange(100, CurrencyInGame::Gold, CurrencySource::InApp);
    // Only the 100 that were there count as spent, not the 150 asked for. The gold from InApp is
    // not counted as earned.
    Progress().MoneyChange(-150, CurrencyInGame::Gold, CurrencySource::Car);
    EXPECT_EQ(ObscuredStore().GetInt("GoldEarned"), 0);
    EXPECT_EQ(ObscuredStore().GetInt("GoldSpent"), 100);
    Progress().MoneyChange(2, CurrencyInGame::Ticket, CurrencySource::FreeRewards);
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Ticket), 0) << "until the backend answers";

    // The fields are the count before, the change, whether it is free, whether it is accepted, and
    // the count after. Free tyres stop at 10 and others at 30. A change is refused whole if it
    // costs more than there is, if a free gain finds 10 already, or if the count starts above 30.
    const std::tuple<int, int, bool, bool, int> tyreCases[] = {
        {9, 5, true, true, 10},       {10, 5, true, false, 10}, {30, -2, false, true, 28},
        {31, -2, false, false, 31},   {1, -2, false, false, 1}, {5, INT_MAX, false, true, 30},
        {5, INT_MIN, false, false, 5}};
    for (const auto& [before, change, isFree, isAccepted, after] : tyreCases) {
        Progress().allData.currencyAndValuesDict[CurrencyInGame::Tire] = before;
        EXPECT_EQ(Progress().ChangeTireHealth(change, CurrencySource::TireShop, {}, isFree), isAccepted) << before;
        EXPECT_EQ(Tyres(), after) << before;
    }
    // The listener writes to a local vector, so the game is closed while that vector still exists.
    Close();
}

/// One member or item, at a random depth, removed, doubled or replaced by something hostile.
std::string WithChangedStructure(const std::string& text, Random& random) {
    constexpr int kDeep = 100'000;
    // Wrong types and empty containers, then numbers at the edges: 2147483648 is one past a 32-bit
    // int, 18446744073709551616 is 2^64, 1e39 exceeds a float and 1e999 a double. The last is
    // nested 100,000 deep.
    static const std::string kHostile[] = {"null",
                                           "true",
                                           "\"text\"",
                                           "[]",
                                           "{}",
                                           "[null]",
                                           "[[]]",
                                           "[{}]",
                                           "0",
                                           "1",
                                           "3",
                                           "6",
                                           "29",
                                           "30",
                                           "-1",
                                           "0.5",
                                           "2147483647",
                                           "2147483648",
                                           "-2147483649",
                                           "18446744073709551616",
                                           "1e39",
                                           "1e999",
                                           std::string(kDeep, '[') + std::string(kDeep, ']')};
    Json document = Json::parse(text);
    Json* parent = &document;
    // The upper bound is exclusive, so the index stays inside. The parent must not be empty, which
    // the loop below checks before it goes down a level.
    const auto anyChild = [&] { return std::next(parent->begin(), random.Int(0, int(parent->size()))); };
    auto child = anyChild();
    // Goes one level deeper with a chance of 85 per cent, so about 61 per cent of the walks pass
    // three levels where the document is that deep.
    while (child->is_structured() && !child->empty() && random.Chance(0.85f)) {
        parent = &*child;
        child = anyChild();
    }
    if (random.Chance(0.2f)) {
        parent->erase(child);
    } else if (parent->is_array() && random.Chance(0.3f)) {
        // The copy is made first because the child lies in the array that is about to grow and may
        // move its items.
        parent->push_back(Json(*child));
    } else {
        *child = "@";
        // The hostile text is put in after the dump, as a value like 1e999 could not be held by
        // the document itself. The marker takes three characters with its quotes.
        std::string changed = document.dump();
        return changed.replace(changed.find("\"@\""), 3, kHostile[random.Int(0, int(std::size(kHostile)))]);
    }
    return document.dump();
}

std::string WithChangedBytes(std::string text, Random& random) {
    // Cuts the text at a random length below its full size. The text must not be empty here or in
    // the loop below.
    if (random.Chance(0.1f)) return text.substr(0, random.Int(0, int(text.size())));
    // Half of the rounds change only digits, which leaves a text that parses.
    const bool isDigitsOnly = random.Chance(0.5f);
    for (int count = random.Int(1, 6); count > 0; --count) {
        const std::size_t at = random.Int(0, int(text.size()));
        const std::size_t digit = text.find_first_of("0123456789", at);
        if (!isDigitsOnly) text[at] = char(random.Next());
        // Changes the next digit at or after the chosen place; if none follows, this step changes
        // nothing.
        if (isDigitsOnly && digit != std::string::npos) text[digit] = char('0' + random.Int(0, 10));
    }
    return text;
}

/// The parameter is the seed.
class MutatedSaves : public Saves, public testing::WithParamInterface<int> {
protected:
    static void MutateADocument(Random& random) {
        // Repeated entries are weights: half of the picks are the main document, a third the
        // career and a sixth the event reward.
        const char* key = std::array{kMain, kMain, kMain, kCareer, kCareer, kEventReward}[random.Int(0, 6)];
        const std::string text = ObscuredStore().GetText(key);
        ObscuredStore().SetText(
            key, random.Chance(0.7f) ? WithChangedStructure(text, random) : WithChangedBytes(text, random));
    }

    /// What screens index without asking must be there, and the next start must be able to read what was saved.
    static void ExpectSoundProgress() {
        // The lookups use at(), which throws on a missing index or key, so a gap in the records
        // fails the test instead of reading outside a list.
        const AllData& data = Progress().allData;
        for (const Car_SO& car : Data().allCars) {
            const CarJson& record = data.cars.at(car.carIndex);
            EXPECT_EQ(record.idAndStatusJson.id, car.Id());
            EXPECT_TRUE(car.tuneLists.contains(record.selectedTune));
            EXPECT_GT(car.CeilXPToShowInCurrentLevel(), 0);
            for (const auto& [kind, mods] : car.specificModificationLists) {
                // Equal lengths let one index serve both the saved statuses and the list of
                // modifications.
                EXPECT_EQ(record.mods.at(kind).idAndStatusList.size(), mods->list.size());
            }
        }
        for (const Track_SO& track : Data().allTracks) EXPECT_EQ(data.tracks.at(track.trackIndex).id, track.Id());
        for (const CareerTrackJson& track : Progress().allCareer_Data.seasonList.at(0).trackList) {
            EXPECT_EQ(track.challanges.size(), 3);
        }
        EXPECT_FALSE(data.dailyGoalLists.at(data.currentDayOfDailyGoal).dailyGoalsJsons.empty());
        // Reads back what the start itself has stored, which must be whole again after the damage.
        EXPECT_NO_THROW(ReadDocument<AllData>(ObscuredStore().GetText(kMain)));
        EXPECT_NO_THROW(ReadDocument<AllCareerData>(ObscuredStore().GetText(kCareer)));
        EXPECT_NO_THROW(SaveManager::GetEventRewardData());
    }
};

TEST_P(MutatedSaves, AllReachTheMenu) {
    Start();
    Earn(500);
    WinAStar();
    EventRewardData().SetMultiplayerRewardNumber(2);
    // The game has to be closed before its database files are read as the starting point for each
    // round.
    Close();
    const std::pair<std::string, std::string> files[] = {{"obscured.db", ReadFile(dataDir / "obscured.db")},
                                                         {"device.db", ReadFile(dataDir / "device.db")}};
    // All rounds draw from this one generator, so a failure comes back with the same seed,
    // provided that the earlier rounds run too.
    Random random(GetParam());
    for (int round = 0; round < Rounds(100); ++round) {
        SCOPED_TRACE(round);
        // Rounds 0, 3, 6 and so on damage the bytes of the database files; the others damage one
        // document inside intact files.
        const bool isFileMutated = round % 3 == 0;
        // Both files are written anew each round, so damage does not add up from one round to the
        // next.
        for (const auto& [name, bytes] : files) dataDir.Write(name, isFileMutated ? Mutated(bytes, random) : bytes);
        Open();
        // Must come between Open and the first frame: the store can be written by then, but
        // progress has not yet been loaded from it.
        if (!isFileMutated) MutateADocument(random);
        ASSERT_TRUE(HurryUntil(
            [] { return Scenes::ActiveName() == "MainMenu" && !GameManager::Instance->IsLoadingPanelShown(); }));
        ExpectSoundProgress();
        Close();
        ASSERT_THAT(TakeErrors(), IsEmpty());
    }
}

// Ten seeds, 0 to 9, each a test of its own.
INSTANTIATE_TEST_SUITE_P(Seed, MutatedSaves, testing::Range(0, 10));

// A reader that calls itself for each level would need 500,000 stack frames here. The nested value
// belongs to an unknown member, and the member after it must still be read.
TEST_F(Saves, DeepNestingDoesNotOverflowTheStack) {
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    const auto read = ReadDocument<EventRewardData>(R"({"Unheard":)" + deep + R"(,"MultiplayerRewardNumber":2})");
    EXPECT_EQ(read.multiplayerRewardNumber, 2);
}

}  // namespace
}  // namespace polvera
