/*
 * Checks who wins an online race, when that is decided, and what it does to rating, tickets and
 * saved records. The decision rules are tested as plain functions; the rest runs a race manager in
 * the menu, built by StartRace() and fed with client events. The first over the line is named by
 * the room property "W", the rival's result comes through SetRivalScore() or the rival's leaving,
 * and once both are in, the race is decided and recorded. The manager acts within the raised
 * events, while the backend answers only as time runs on, so those results are waited for.
 */
#include "game/foundation/data/database.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/pilot_manager.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/realtime/realtime_client.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using Record = RealtimeInRaceManager::PlayerProperties;
using enum WinLoseEnum;

// A finish position of 0 means that the player has not crossed the line, so the defaults describe
// a player without finish or progress.
Record Scored(int finalScore, int position = 0, int counter = 0) {
    return Record{.FinalTotalScore = finalScore, .RaceFinishPosition = position, .CheckPointCounter = counter};
}

TEST(OnlineRaceDecision, ClassicGoesToTheHigherScoreAndRaceToTheFirstOverTheLineOrTheOneWhoGotFurther) {
    struct Case {
        RaceType raceType;
        Record local, rival;
        WinLoseEnum localOutcome, rivalOutcome;
    };
    // CLASSIC compares scores alone, and the -1 of a rival who left loses even to 0. RACE ignores
    // scores: position 1 beats a rival with 5000 points and a counter of 40, and position 2 loses
    // although the other has no position. With both positions 0 the higher checkpoint counter
    // wins, 12 against 9.
    const Case cases[] = {
        {RaceType::CLASSIC, Scored(1200), Scored(900), WINNER, LOSER},
        {RaceType::CLASSIC, Scored(900), Scored(1200), LOSER, WINNER},
        {RaceType::CLASSIC, Scored(700), Scored(700), TIE, TIE},
        {RaceType::CLASSIC, Scored(0), Scored(-1), WINNER, LOSER},  // a rival who left
        {RaceType::RACE, Scored(0, 1), Scored(5000, 0, 40), WINNER, LOSER},
        {RaceType::RACE, Scored(5000, 2), Scored(0), LOSER, WINNER},
        // Nobody crossed the line in time: progress decides, and a counter of 1 or 2 is no finish position.
        {RaceType::RACE, Scored(0, 0, 12), Scored(0, 0, 9), WINNER, LOSER},
        {RaceType::RACE, Scored(0, 0, 1), Scored(0, 0, 4), LOSER, WINNER},
        {RaceType::RACE, Scored(0, 0, 2), Scored(0, 0, 1), WINNER, LOSER},
        {RaceType::RACE, Scored(0, 0, 5), Scored(0, 0, 5), TIE, TIE},
    };
    for (const Case& each : cases) {
        // Decide() writes the outcome into both records, so it gets copies and the table stays as
        // it is.
        Record local = each.local, rival = each.rival;
        ASSERT_TRUE(RealtimeInRaceManager::Decide(each.raceType, local, rival));
        EXPECT_EQ(local.Winlose, each.localOutcome)
            << EnumName(each.raceType) << " " << each.local.FinalTotalScore << " " << each.local.CheckPointCounter;
        EXPECT_EQ(rival.Winlose, each.rivalOutcome);
    }
}

TEST(OnlineRaceDecision, TheWeeklyRatingGainsFiveForAWinAndLosesTwoButNeverGoesBelowZero) {
    struct Case {
        bool won;
        int rating, change;
    };
    // A loss takes 2 points or whatever is left: a rating of 1 changes by -1, and 0 does not
    // change. A win adds 5 at each rating tried, up to 300, and is not cut.
    for (const Case& each : {Case{false, 1, -1}, Case{false, 2, -2}, Case{false, 0, 0}, Case{false, 40, -2},
                             Case{true, 0, 5}, Case{true, 1, 5}, Case{true, 300, 5}}) {
        EXPECT_EQ(RealtimeInRaceManager::WeeklyRatingChange(each.won, each.rating), each.change)
            << each.won << " at " << each.rating;
    }
}

/// An online race's manager in the menu, fed what the real-time client would report. Its first frame would find no
/// connection and leave for the menu, so each case acts before a frame runs and looks at the backend afterwards.
class OnlineRaceTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        BootToMenu();
        RunFor(0.5);  // the login and the balance
        EventManager::OnShowPopUp.Add(this, [this](PopUpType type, const PopUpArguments& arguments) {
            if (const auto* info = dynamic_cast<const PopUpInfoMessage*>(arguments.get());
                info && type == PopUpType::InfoMessage) {
                messages.push_back(info->header + ": " + info->message);
                // Keeps the action of the last message's button, so a test can press it by calling
                // leave().
                leave = info->confirmAction;
            }
        });
        // Stores one entry for each time the event is raised, so the list shows repeated
        // game-overs as well as their success.
        EventManager::OnGameOver.Add(this, [this](bool success, RaceFinishDetail) { gameOvers.push_back(success); });
    }

    RealtimeInRaceManager& StartRace(RaceType raceType) {
        GameManager& game = *GameManager::Instance;
        game.isMultiplayer = true;
        for (Track_SO& track : Database::Instance->multiplayerTracks) {
            // Takes the last track of the wanted type. This happens before the manager is
            // activated, so it starts with the right race type.
            if (track.track.raceType == raceType) game.selectedTrack_SO = &track;
        }
        SceneObject& holder = CreateObject("Realtime In Race Manager");
        holder.SetActive(false);
        auto& manager = holder.Add<RealtimeInRaceManager>();
        holder.SetActive(true);
        return manager;
    }

    static int Tickets() { return GameProgress::Instance->Balance(CurrencyInGame::Ticket); }
    static MultiplayerState State() { return MultiplayerStates::Instance->CurrentMultiplayerState(); }
    // Plays the server's part: it reports that the room now holds this actor number as the winner.
    // The local client makes no such claim by itself, it waits for this update.
    static void Winner(int actor) {
        RealtimeClient::Get().RoomPropertiesUpdate.Raise(NetProperties{{"W", std::int32_t(actor)}});
    }
    static int LocalActor() { return RealtimeClient::Get().LocalPlayer().actorNumber; }
    // Its number has to differ from LocalActor(), or a "W" naming the rival would be taken for the
    // local player.
    static const NetPlayer kRival;

    std::vector<std::string> messages;
    std::vector<bool> gameOvers;
    std::function<void()> leave;
};

const NetPlayer OnlineRaceTest::kRival{.actorNumber = 7, .nickName = "Rival"};

TEST_F(OnlineRaceTest, TheFirstOverTheLineIsSettledByTheRoomsCompareAndSet) {
    // The success value is checked only where finished is true. Position 0 in the fifth case is
    // expected: a CLASSIC player who crossed but lost the write gets no place, yet the race still
    // ends as a success.
    struct Case {
        const char* what;
        RaceType raceType;
        bool localCrossed;
        bool localWins;
        int position;
        bool finished, success;
    };
    const Case cases[] = {
        {"won the write", RaceType::CLASSIC, true, true, 1, true, true},
        {"won the write", RaceType::RACE, true, true, 1, true, true},
        // The other crossed: CLASSIC drives five seconds more, RACE is lost at once.
        {"the rival crossed", RaceType::CLASSIC, false, false, 2, false, false},
        {"the rival crossed", RaceType::RACE, false, false, 2, true, false},
        // Both crossed together and the room took the rival's write: CLASSIC still ends on its own score.
        {"lost the write", RaceType::CLASSIC, true, false, 0, true, true},
        {"lost the write", RaceType::RACE, true, false, 2, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", each.what, EnumName(each.raceType)));
        RealtimeInRaceManager& race = StartRace(each.raceType);
        // The list is shared by the cases, so the game-overs of the previous one must go.
        gameOvers.clear();
        // Crossing the line only asks for first place. The record stays unfinished and no
        // game-over is raised until the update of "W" arrives.
        if (each.localCrossed) race.GameOverForLocalPlayer(true, RaceFinishDetail::NONE);
        EXPECT_FALSE(race.LocalPlayer().IsRaceFinished) << "the room decides first";
        EXPECT_TRUE(gameOvers.empty());
        Winner(each.localWins ? LocalActor() : kRival.actorNumber);
        EXPECT_EQ(race.LocalPlayer().RaceFinishPosition, each.position);
        EXPECT_EQ(race.LocalPlayer().IsRaceFinished, each.finished);
        if (each.finished) {
            EXPECT_THAT(gameOvers, ElementsAre(each.success));
        }
        // Names the local player this time, so a second update that was obeyed would turn a
        // position of 2 or 0 into 1.
        Winner(LocalActor());  // a later change of "W" changes nothing
        EXPECT_EQ(race.LocalPlayer().RaceFinishPosition, each.position);
        // A manager left alive would hear the next case's events as well and add its own
        // game-overs.
        race.object.Destroy();
        RunFrames(0);
    }
}

TEST_F(OnlineRaceTest, BothFinishedDecideTheRaceOnceAndRecordIt) {
    RealtimeInRaceManager& race = StartRace(RaceType::RACE);
    // Once the rival's car is there, leaving counts as a loss. The flag is saved at once, so even
    // a closed application is counted at its next start; deciding the race clears it again.
    race.OpponentCarLoaded();
    EXPECT_TRUE(SaveManager::LoadIsUserLeftTheMultiplayerRace());
    // In RACE this already finishes the local player, with position 1. The rival's result is then
    // the missing half, and its arrival decides the race.
    Winner(LocalActor());
    race.GameOverForLocalPlayer(true, RaceFinishDetail::NONE);  // the finish line too: nothing more
    race.SetRivalScore(3000, 95.5f);
    EXPECT_EQ(race.LocalPlayer().Winlose, WINNER);
    EXPECT_EQ(race.Rival().Winlose, LOSER);
    EXPECT_EQ(race.Rival().FinishTime, 95.5f);
    EXPECT_EQ(State(), MultiplayerState::RaceOver);
    EXPECT_FALSE(SaveManager::LoadIsUserLeftTheMultiplayerRace());
    race.SetRivalScore(3000, 95.5f);  // a repeated score records nothing more
    // First waits for a win to be recorded, then gives a second one time to arrive. Checking for
    // exactly 1 straight away would miss a duplicate caused by the repeated score.
    ASSERT_TRUE(RunUntil([] { return PilotManager::Instance->Win > 0; }, 3));
    RunFor(1);
    EXPECT_EQ(PilotManager::Instance->Win, 1);
    EXPECT_EQ(PilotManager::Instance->Lose, 0);
}

TEST_F(OnlineRaceTest, ARivalWhoLeavesBeforeTheStartReturnsTheTicketOnlyIfItsCarHadLoaded) {
    struct Case {
        bool carLoaded, rivalLeaves;
        int ticketChange;
    };
    // The ticket is taken when the rival's car has loaded. With the car loaded and the rival gone,
    // -1 and +1 cancel out. Without the car nothing was taken, so nothing may be given back, or
    // the change would be +1; the message is the same in both cases.
    for (const Case& each : {Case{true, false, -1}, Case{true, true, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(fmt::format("loaded {}, leaves {}", each.carLoaded, each.rivalLeaves));
        // Each case starts from a fresh menu, as running time makes the previous manager leave its
        // race. The balance is read after half a second, when it has arrived.
        BootToMenu();
        RunFor(0.5);
        const int before = Tickets();
        messages.clear();
        RealtimeInRaceManager& race = StartRace(RaceType::CLASSIC);
        if (each.carLoaded) race.OpponentCarLoaded();
        if (each.rivalLeaves) {
            RealtimeClient::Get().PlayerLeftRoom.Raise(kRival);
            EXPECT_THAT(messages, ElementsAre("Rival Left: Rival has left, we have given your ticket back"));
            EXPECT_EQ(State(), MultiplayerState::RaceOver);
            EXPECT_FALSE(SaveManager::LoadIsUserLeftTheMultiplayerRace());
            EXPECT_EQ(race.Rival().Winlose, NA) << "nothing is decided";
        }
        // The ticket's way to the backend and back takes time, so the balance is compared only
        // after a wait.
        RunFor(1.5);
        EXPECT_EQ(Tickets() - before, each.ticketChange);
    }
}

TEST_F(OnlineRaceTest, ARivalWhoLeavesAfterTheStartLosesInBothRaceTypes) {
    for (const RaceType raceType : {RaceType::CLASSIC, RaceType::RACE}) {
        SCOPED_TRACE(EnumName(raceType));
        RealtimeInRaceManager& race = StartRace(raceType);
        // This event is what separates the case from the one above: from here on a rival who
        // leaves has lost, and no ticket comes back.
        EventManager::RaceStarted();
        // The local player is finished without success, and the race stays open because the
        // rival's result is missing. The rival's leaving supplies it as a score of -1, which also
        // gives the local player first place and turns the game-over into a success.
        race.GameOverForLocalPlayer(false, RaceFinishDetail::TimeIsUp);  // over, the rival's score not yet here
        // Removes the failed game-over of the line above, so that the one expected below is the
        // new one.
        gameOvers.clear();
        RealtimeClient::Get().PlayerLeftRoom.Raise(kRival);
        EXPECT_EQ(race.LocalPlayer().Winlose, WINNER);
        EXPECT_EQ(race.LocalPlayer().RaceFinishPosition, 1);
        EXPECT_EQ(race.Rival().FinalTotalScore, -1);
        EXPECT_TRUE(race.Rival().IsQuitBeforeRaceOver);
        EXPECT_THAT(gameOvers, ElementsAre(true)) << "raised once more, now a success";
        race.object.Destroy();
        RunFrames(0);
    }
}

TEST_F(OnlineRaceTest, ALostConnectionOffersOnlyTheWayOutAndALeftRaceIsNoError) {
    RealtimeInRaceManager& race = StartRace(RaceType::CLASSIC);
    // Sets the saved flag for a left race. The way out after a lost connection has to clear it, or
    // the next menu would count a loss.
    race.OpponentCarLoaded();
    RealtimeClient::Get().Disconnected.Raise(DisconnectCause::ServerTimeout);
    EXPECT_EQ(State(), MultiplayerState::Disconnected);
    EXPECT_THAT(messages, ElementsAre(Localized("OOPS") + ": " + Localized("CONNECTION_FAILED_MESSAGE")));
    // Calling an empty std::function throws, so the test stops here if the message brought no
    // action.
    ASSERT_TRUE(leave);
    leave();
    EXPECT_FALSE(SaveManager::LoadIsUserLeftTheMultiplayerRace());
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(PilotManager::Instance->Lose, 0) << "no result is recorded";

    // Quitting from the pause menu is a loss, and the disconnection that follows it is asked for.
    messages.clear();
    RealtimeInRaceManager& quitter = StartRace(RaceType::CLASSIC);
    // Sets the state to RageQuit before the disconnection is reported, which is how the manager
    // can tell a wanted one from a failure and shows no message.
    quitter.QuitHomeWhileRacing();
    EXPECT_EQ(State(), MultiplayerState::RageQuit);
    RealtimeClient::Get().Disconnected.Raise(DisconnectCause::DisconnectByClient);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(RunUntil([] { return PilotManager::Instance->Lose == 1; }, 3));
}

TEST_F(OnlineRaceTest, AnOnlineTrackKeepsItsBestScoreAndTimeWithItsOwnLayout) {
    auto& records = GameProgress::Instance->allData.tracks;
    const Database& tables = *Database::Instance;
    // Looks for an online track whose layout has an index above 0. With index 0 its record would
    // be the first track's own, and the last two checks could not tell them apart. It also keeps
    // the conversion to an unsigned index below valid.
    const auto online = std::ranges::find_if(tables.multiplayerTracks, [&tables](const Track_SO& track) {
        return tables.GetTrackIndexFromTrackId(track.track) > 0;
    });
    ASSERT_NE(online, tables.multiplayerTracks.end());
    const std::size_t layout = std::size_t(tables.GetTrackIndexFromTrackId(online->track));
    // A copy, not a reference, so it still holds the old values after the new records are set.
    const TrackJson first = records.at(0);
    // Adding 777 to the stored best makes the score a new record whatever the save holds.
    EXPECT_TRUE(online->SetBestScore(records.at(layout).bestScore + 777));
    EXPECT_TRUE(online->SetBestTime(12.5f));
    // The online track and the quick-play track of the same layout share one record, found by the
    // layout index, so a best score set through one is read through the other.
    EXPECT_EQ(tables.allTracks.at(layout).GetBestScore(), online->GetBestScore());
    EXPECT_EQ(records.at(layout).bestTime, 12.5f);
    EXPECT_EQ(records.at(0).bestScore, first.bestScore) << "the first quick-play track keeps its own record";
    EXPECT_EQ(records.at(0).bestTime, first.bestTime);
}

}  // namespace
}  // namespace polvera
