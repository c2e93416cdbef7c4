/*
 * Checks what a car in an online race accepts from the network. The first two tests call plain
 * functions for checkpoint counting and position reports. The others boot the menu, build a remote
 * player's car with Copy() and hand calls to its NetworkView with a sender made by From(), then
 * look at the car, the race manager and the logged warnings. A call must have a known name,
 * fitting arguments and, for the race start, the master client as sender; otherwise it is dropped
 * with a warning and changes nothing.
 */
#include "engine/physics/rigid_body.h"
#include "game/foundation/data/database.h"
#include "game/online/realtime/realtime_player_manager.h"
#include "game/online/realtime/realtime_player_scores.h"
#include "game/online/realtime_in_race_manager.h"
#include "platform/realtime/network_view.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(NetworkCar, TheCheckpointCounterCountsLapsAcrossTheStartAndBackward) {
    // Crossing the start counts one step, forward from 12 to 1 and back from 1 to 12. A jump of
    // three checkpoints ahead counts in full, 5 to 8 giving 3, but four ahead, 5 to 9, counts as
    // one step back. Note that CounterStep() takes the new checkpoint first and the old one
    // second.
    struct Case {
        int from, to, step;
    };
    for (const Case& each : {Case{12, 1, 1}, Case{1, 12, -1}, Case{5, 4, -1}, Case{5, 8, 3}, Case{5, 9, -1},
                             Case{0, 1, 1}, Case{7, 7, 0}}) {
        EXPECT_EQ(Realtime_PlayerScores_Race::CounterStep(each.to, each.from), each.step)
            << each.from << " to " << each.to;
    }
}

TEST(NetworkCar, TheOwnerReportsItsPositionAtFourSharesOfTheFirstLapOnly) {
    // Carried from call to call, it is the share of the lap still to be passed. The reports fit
    // thresholds of 0.3, 0.5, 0.7 and 0.9 that must be exceeded: checkpoint 3 of 10 is not enough
    // for the first, checkpoint 4 is. It is not reset for the second lap, which therefore reports
    // nothing.
    float share = 0.3f;
    std::vector<int> reported;
    for (int lap = 0; lap < 2; ++lap) {
        for (int checkpoint = 1; checkpoint <= 10; ++checkpoint) {
            if (MultiplayerPositionCorrection::IsReportDue(checkpoint, 10, share)) reported.push_back(checkpoint);
        }
    }
    EXPECT_THAT(reported, ElementsAre(4, 6, 8, 10));
}

/// Cars as the network places them, in the menu.
class NetworkCarTest : public GameTest {
protected:
    void SetUp() override { BootToMenu(); }

    /// A car of another client: a copy, whose calls come from that client.
    static SceneObject& Copy(Vec3 position) {
        SceneObject& car = CreateObject("Copy");
        car.SetActive(false);
        car.transform.SetPosition(position);
        // Marked as another client's before activation, so the components start up on a car that
        // is not the local player's.
        car.Add<NetworkView>().isMine = false;
        car.Add<MultiplayerPositionCorrection>();
        car.Add<Realtime_RaceStartTimer>();
        car.SetActive(true);
        return car;
    }
    static NetMessageInfo From(bool isMaster) {
        return {.sender = NetPlayer{.actorNumber = 2, .nickName = "Rival", .isMasterClient = isMaster}};
    }
    // Returns the warnings logged since the last call and empties the list, so each check sees
    // just its own.
    std::vector<std::string> Dropped() { return std::exchange(warnings, {}); }
};

TEST_F(NetworkCarTest, ACopyJumpsToItsOwnersReportOnlyWhenMoreThanFiveMetresOff) {
    SceneObject& car = Copy({0, 0, 0});
    NetworkView& view = car.Get<NetworkView>();
    view.ReceiveRpc("SendCarPosition", {Vec3(5, 0, 0)}, From(false));
    EXPECT_EQ(car.transform.Position(), Vec3(0, 0, 0)) << "5 m is close enough";
    // The limit itself does not count as off: exactly 5 m leaves the car alone, 5.01 m moves it.
    view.ReceiveRpc("SendCarPosition", {Vec3(0, 0, 5.01f)}, From(false));
    EXPECT_EQ(car.transform.Position(), Vec3(0, 0, 5.01f));

    // What does not fit the call is dropped and logged, and moves nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One argument of the right type that is not a number, three floats where one vector is due,
    // and no argument at all. The 90 lies far beyond the 5 m limit, so a call let through by
    // mistake would show in the position.
    for (const std::vector<NetValue>& args :
         {std::vector<NetValue>{Vec3(nan, 0, 90)}, std::vector<NetValue>{90.0f, 0.0f, 0.0f}, std::vector<NetValue>{}}) {
        view.ReceiveRpc("SendCarPosition", args, From(false));
        EXPECT_THAT(Dropped(), ElementsAre(HasSubstr("dropped the call SendCarPosition")));
    }
    view.ReceiveRpc("Teleport", {Vec3(90, 0, 0)}, From(false));
    EXPECT_THAT(Dropped(), ElementsAre(HasSubstr("dropped the unknown call Teleport")));
    EXPECT_EQ(car.transform.Position(), Vec3(0, 0, 5.01f));
}

TEST_F(NetworkCarTest, OnlyTheMasterClientStartsTheRace) {
    GameManager::Instance->isMultiplayer = true;
    GameManager::Instance->selectedTrack_SO = &Database::Instance->multiplayerTracks.at(0);
    SceneObject& holder = CreateObject("Realtime In Race Manager");
    holder.SetActive(false);
    auto& race = holder.Add<RealtimeInRaceManager>();
    holder.SetActive(true);
    NetworkView& view = Copy({0, 0, 0}).Get<NetworkView>();

    // Both calls carry fitting arguments, so the sender alone is the reason for dropping them.
    view.ReceiveRpc("StartCountDownRPC", {1.5}, From(false));
    view.ReceiveRpc("CountDownRPC", {std::int32_t(3)}, From(false));
    EXPECT_THAT(Dropped(), ElementsAre(HasSubstr("not the master client"), HasSubstr("not the master client")));
    EXPECT_FALSE(race.AreAllPlayersReady());
    // Now the sender is right but the argument is an integer where a floating-point time is due.
    // The type has to match exactly; 1 is not converted to 1.0.
    view.ReceiveRpc("StartCountDownRPC", {std::int32_t(1)}, From(true));
    EXPECT_THAT(Dropped(), ElementsAre(HasSubstr("do not fit")));
    EXPECT_FALSE(race.AreAllPlayersReady());
    view.ReceiveRpc("StartCountDownRPC", {1.5}, From(true));
    EXPECT_TRUE(race.AreAllPlayersReady());
    EXPECT_TRUE(Dropped().empty());
}

TEST_F(NetworkCarTest, MissingShortOrIllTypedPartsFromTheRivalFitTheDefaults) {
    const int carIndex = 2;
    const int carId = Database::Instance->allCars.at(carIndex).Id();
    const std::size_t kinds = GameProgress::Instance->allData.cars.at(carIndex).mods.size();
    // Two kinds get a part in sent, so a third is needed to show that the rest stay at 0.
    ASSERT_GE(kinds, 3u);
    const std::vector<int> defaults(kinds, 0);
    std::vector<int> sent(kinds, 0);
    sent[0] = 4, sent[1] = 9;
    std::vector<int> shortened(kinds, 0);
    shortened[0] = 4;
    struct Case {
        const char* what;
        NetProperties properties;
        int carIndex;
        std::vector<int> ids;
    };
    const std::vector<std::int32_t> wire(sent.begin(), sent.end());
    // Mods are used only as a list of integers, and a short list is filled up with zeros: {4}
    // becomes 4, 0, 0 and so on. Text such as "4,9" is not parsed and counts as no list. A bad car
    // id does not discard the mods; they are fitted to the car index passed in.
    const Case cases[] = {
        {"whole", {{"CarID", std::int32_t(carId)}, {"Mods", wire}}, carIndex, sent},
        {"short", {{"CarID", std::int32_t(carId)}, {"Mods", std::vector<std::int32_t>{4}}}, carIndex, shortened},
        {"no mods", {{"CarID", std::int32_t(carId)}}, carIndex, defaults},
        {"mods as text", {{"CarID", std::int32_t(carId)}, {"Mods", std::string("4,9")}}, carIndex, defaults},
        // A car that is not known, or not told, is the copy's own model.
        {"unknown car", {{"CarID", std::int32_t(987654)}, {"Mods", wire}}, carIndex, sent},
        {"car as text", {{"CarID", std::string("2")}, {"Mods", wire}}, carIndex, sent},
    };
    for (const Case& each : cases) {
        const auto [index, ids] = Realtime_PlayerManager::RivalModsToFit(each.properties, carIndex);
        EXPECT_EQ(index, each.carIndex) << each.what;
        EXPECT_EQ(ids, each.ids) << each.what;
    }
    // With neither a known car id nor an index of its own, the copy has nothing to look up, and -1
    // is handed back.
    EXPECT_EQ(Realtime_PlayerManager::RivalModsToFit({}, -1).first, -1) << "no car to fit";
}

TEST_F(NetworkCarTest, AnotherClientMayAskOnlyForTheOnlineTracksAndTheCars) {
    const RealtimeClient& client = RealtimeClient::Get();
    // Both checks have to be installed before they can be called below.
    ASSERT_TRUE(client.acceptsScene && client.acceptsResource);
    EXPECT_TRUE(client.acceptsScene(Database::Instance->multiplayerTracks.front().SceneName()));
    for (const char* scene : {"MainMenu", "First Scene", ""}) EXPECT_FALSE(client.acceptsScene(scene)) << scene;
    EXPECT_TRUE(client.acceptsResource("Cars/" + Database::Instance->allCars.front().GetCarName()));
    // A resource needs the folder and a known car name together: the name alone, the folder alone,
    // an unknown car and an existing kind of resource from another folder are each refused.
    for (const std::string& resource : {std::string("Cars/Nope"), std::string("Panels/Daily Goals PopUp"),
                                        Database::Instance->allCars.front().GetCarName(), std::string("Cars/")}) {
        EXPECT_FALSE(client.acceptsResource(resource)) << resource;
    }
}

}  // namespace
}  // namespace polvera
