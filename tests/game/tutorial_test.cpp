#include "engine/ui/button.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_race_steps.h"
#include "game/ui/tutorial/tutorial_steps.h"
#include "platform/channel.h"
#include "platform/stores.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// A new install, taught from its first menu.
class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        teachesTutorial = true;
        BootToMenu();
        RunFrames(5);
    }

    static TutorialManager& Manager() { return GetObject("Tutorial Canvas(Clone)").Get<TutorialManager>(); }
    static int Step() { return TutorialManager::CurrentTutorialStep(); }
    static int PositionOf(std::string_view name) {
        const auto& list = *TutorialList_SO::Get();
        return list.PositionOf(list.Named(name).get());
    }
    static void GoTo(std::string_view name) {
        Manager().GoToSpecificTutorialStep(*TutorialList_SO::Get()->Named(name));
    }
    static std::vector<ChannelMessage> ProgressEvents() {
        std::vector<ChannelMessage> events;
        for (const ChannelMessage& message : Channel::Get().Sent()) {
            if (message.kind == ChannelMessage::Kind::ProgressEvent) events.push_back(message);
        }
        return events;
    }
    static CarJson& FirstCar() { return GameProgress::Instance->allData.cars.at(0); }
};

TEST_F(TutorialTest, AFreshInstallBeginsAtTheWelcomeWithOnlyThatStepOn) {
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(GameManager::Instance->isTutorialOn);
    EXPECT_TRUE(GetObject("Tutorial Base List/Welcome").IsActive());
    EXPECT_EQ(FindObject("Tutorial Base List/Garage"), nullptr) << "the other steps are off";
    EXPECT_NE(FindObject("Container PopUp/Skip Button"), nullptr);
}

TEST_F(TutorialTest, APressMovesOnOnceAndALaterPressOfTheSameButtonDoesNothing) {
    GoTo("Garage");
    ASSERT_EQ(Step(), PositionOf("Garage"));
    Button& garage = GetObject("Garage Button").Get<Button>();
    garage.onClick.Invoke();
    EXPECT_EQ(Step(), PositionOf("Buy Car"));
    // The step that listened has gone: the same button again neither moves the tutorial nor reaches the old step.
    garage.onClick.Invoke();
    RunFrames(2);
    EXPECT_EQ(Step(), PositionOf("Buy Car"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TutorialTest, AJumpToATableOutsideTheListLeavesTheStepAsItWas) {
    const int before = Step();
    Manager().GoToSpecificTutorialStep(Tutorial_SO{});  // a table that is not in the list
    EXPECT_EQ(Step(), before);
}

TEST_F(TutorialTest, ClosingTheGameMidwayBeginsTheTutorialAgain) {
    TutorialManager::SetCurrentTutorialStep(7);
    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(GetObject("Tutorial Base List/Welcome").IsActive());
}

TEST_F(TutorialTest, TheLastStepEndsTheTutorialForGood) {
    const int count = TutorialList_SO::Get()->Count();
    GoTo("Play");
    ASSERT_EQ(Step(), count);
    Manager().NextTutorialStep();
    EXPECT_EQ(Step(), count + 1);
    EXPECT_EQ(DeviceStore().GetInt(TutorialManager::kFinishedKey), 1);
    EXPECT_FALSE(GameManager::Instance->isTutorialOn);
    const std::vector<ChannelMessage> events = ProgressEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "Duvevu_Click_NewTaskStep");
    EXPECT_EQ(events.back().arguments[0], std::to_string(count));
    RunFrames(2);
    EXPECT_EQ(FindObject("Tutorial Canvas(Clone)"), nullptr);

    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(FindObject("Tutorial Canvas(Clone)"), nullptr) << "never again";
    EXPECT_FALSE(GameManager::Instance->isTutorialOn);
}

TEST_F(TutorialTest, ASkipNamesTheStepItLeftAndHandsOverTheFirstCar) {
    GoTo("Crates");
    Manager().SkipTutorial();
    const std::vector<ChannelMessage> events = ProgressEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "Duvevu_Skip_NewTaskStep");
    EXPECT_EQ(events.back().arguments[0], std::to_string(PositionOf("Crates")));
    EXPECT_EQ(Step(), TutorialList_SO::Get()->Count() + 1);
    EXPECT_EQ(DeviceStore().GetInt(TutorialManager::kFinishedKey), 1);
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Purchased);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).selectedModId, 2) << "the fifth paint is not owned";
    ASSERT_TRUE(RunUntilScene("MainMenu"));
}

TEST_F(TutorialTest, TheRaceIsDrivenInTheTutorialCarAndTheFirstCarComesBackToBeBought) {
    TutorialCarManager& cars = GetObject("Tutorial Canvas(Clone)").Get<TutorialCarManager>();
    cars.SetTutorialCar();
    const int index = GameManager::Instance->currentCarIndex;
    EXPECT_EQ(GameManager::Instance->currentCarId, 13);
    const CarJson& car = GameProgress::Instance->allData.cars.at(std::size_t(index));
    EXPECT_EQ(car.selectedTune, TuneType::Control);
    for (const auto& [kind, id] : std::map<Mods, int>{{Mods::Spoiler, 20},
                                                      {Mods::Rim, 22},
                                                      {Mods::Color, 31},
                                                      {Mods::Side_Decal, 5060312},
                                                      {Mods::Camber, 10},
                                                      {Mods::Caliper_Color, 5}}) {
        EXPECT_EQ(car.mods.at(kind).selectedModId, id) << EnumName(kind);
    }
    // A player who owned the first car and its fifth paint before is led to buy them again.
    FirstCar().idAndStatusJson.status = LockStatus::Purchased;
    FirstCar().mods.at(Mods::Color).idAndStatusList.at(4).status = LockStatus::Purchased;
    cars.ResetTutorialCar();
    EXPECT_EQ(car.selectedTune, TuneType::Stock);
    EXPECT_EQ(car.mods.at(Mods::Rim).selectedModId, 13);
    EXPECT_EQ(GameManager::Instance->currentCarId, 0);
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Unlocked);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).idAndStatusList.at(4).status, LockStatus::Unlocked);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).selectedModId, 2);
}

TEST_F(TutorialTest, AfterTheRaceTheCardsForTheCarAndItsPaintAreAddedNotToppedUp) {
    GameProgress& progress = *GameProgress::Instance;
    const int price = Database::Instance->allCars.at(0).GetModificationListForSelectedMod(Mods::Color).at(4)->Price();
    ASSERT_GT(price, 3);
    auto& cards = progress.allData.currencyAndValuesDict;
    cards[CurrencyInGame::Car_Card] = 0;
    cards[CurrencyInGame::Paint_Card] = price - 4;
    Tutorial_OnRaceFinished& finished = GetObject("Tutorial Canvas(Clone)").Add<Tutorial_OnRaceFinished>();
    finished.AddMoneyForCar();
    EXPECT_EQ(progress.Balance(CurrencyInGame::Car_Card), 1);
    EXPECT_EQ(progress.Balance(CurrencyInGame::Paint_Card), (price - 4) + (price - 3));
    finished.AddMoneyForCar();
    EXPECT_EQ(progress.Balance(CurrencyInGame::Car_Card), 1) << "enough already";
    EXPECT_EQ(progress.Balance(CurrencyInGame::Paint_Card), (price - 4) + (price - 3));
}

TEST_F(TutorialTest, ACrashWhileDrivingForTheGoalPutsTheCarBackOnTheGridOnceASecond) {
    GetObject("Container PopUp/Continue Button").Get<Button>().onClick.Invoke();
    ASSERT_TRUE(RunUntilScene("Airport Hangar Tutorial"));
    TutorialManager& race = GetObject("Tutorial Canvas").Get<TutorialManager>();
    race.GoToSpecificTutorialStep(*TutorialList_SO::Get()->Named("Drift To Finish"));
    ASSERT_TRUE(RunUntil([] { return FindWithTag("Player") != nullptr; }));
    RunFor(1);
    Transform& car = GetWithTag("Player").transform;
    const Vec3 grid = GetObject("Car Reset Drift Normal").transform.Position();
    const auto moveAway = [&] { car.SetPosition(grid + Vec3(0, 0, 25)); };

    moveAway();
    EventManager::CarCrashed();
    RunFrames(2);
    EXPECT_LT(glm::distance(car.Position(), grid), 1.0f) << "put back on the next frame";
    EXPECT_EQ(Step(), PositionOf("Drift To Finish"));

    moveAway();
    EventManager::CarCrashed();
    RunFrames(5);
    EXPECT_GT(glm::distance(car.Position(), grid), 10.0f) << "not within a second of the last";
    RunFor(1.2);
    EXPECT_LT(glm::distance(car.Position(), grid), 1.0f) << "once the second has passed";
}

}  // namespace
}  // namespace polvera
