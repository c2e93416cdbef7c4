#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/car/input/gas_and_steer_control.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_driving_steps.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_race_steps.h"
#include "game/ui/tutorial/tutorial_steps.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "platform/channel.h"
#include "platform/platform.h"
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

/// The tutorial's race, from the welcome's continue, with the player's car on the track.
class TutorialRaceTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        GetObject("Container PopUp/Continue Button").Get<Button>().onClick.Invoke();
        ASSERT_TRUE(RunUntilScene("Airport Hangar Tutorial"));
        ASSERT_TRUE(RunUntil([] { return FindWithTag("Player") != nullptr; }));
    }

    static TutorialManager& Race() { return GetObject("Tutorial Canvas").Get<TutorialManager>(); }
    static void GoTo(std::string_view name) { Race().GoToSpecificTutorialStep(*TutorialList_SO::Get()->Named(name)); }
    static GasAndSteerControl& Controls() { return GetObject("Canvas 2D/Mobile Controls").Get<GasAndSteerControl>(); }
    static bool IsPaused() { return GameManager::Instance->GamePaused(); }
    static float InfoPanelAlpha() {
        return GetObject("Tutorial Canvas/Info Panel - Tutorial").Get<CanvasGroup>().alpha;
    }
    static Transform& Car() { return GetWithTag("Player").transform; }
    /// Drives the car's body through the zone whose step is the given one.
    static void EnterZone(std::string_view stepName) {
        SceneObject& zone = GetObject(fmt::format("Tutorial Zones/Zone {}", stepName));
        Car().SetPose(zone.transform.Position() - Vec3(0, 1.7f, 0), zone.transform.Rotation());
    }
};

TEST_F(TutorialRaceTest, TheInputLessonsHoldTheRaceUntilTheWantedInputIsGiven) {
    GoTo("Gas");
    RunFrames(2);
    EXPECT_TRUE(IsPaused()) << "the gas lesson waits";
    EXPECT_EQ(InfoPanelAlpha(), 1);
    for (const auto& [gas, paused] : {std::pair(0.5f, true), std::pair(1.0f, false), std::pair(0.5f, false),
                                      std::pair(0.0f, true), std::pair(1.0f, false)}) {
        Controls().Gas(gas);
        RunFrames(2);
        EXPECT_EQ(IsPaused(), paused) << "gas " << gas;
    }
    EXPECT_EQ(InfoPanelAlpha(), 0) << "the words leave while the car runs";

    GoTo("Steer");
    for (const auto& [gas, steer, paused] : {std::tuple(1.0f, -1.0f, true), std::tuple(0.0f, 1.0f, true),
                                             std::tuple(1.0f, 1.0f, false), std::tuple(1.0f, 0.0f, true)}) {
        Controls().Gas(gas);
        Controls().Steer(steer);
        RunFrames(2);
        EXPECT_EQ(IsPaused(), paused) << "gas " << gas << ", steer " << steer;
        EXPECT_EQ(GetObject("Tutorial Canvas").Child("Steps/Steer/Steer Pointer").IsActiveSelf(), steer != 1)
            << "steer " << steer;
    }
}

TEST_F(TutorialRaceTest, AZoneMovesTheTutorialOnOnlyFromTheStepBeforeItsOwn) {
    const int steer = PositionOf("Steer");
    Controls().Gas(1);  // the race runs, and with it the zones
    for (const auto& [from, expected] :
         {std::pair(steer - 2, steer - 2), std::pair(steer, steer), std::pair(steer - 1, steer)}) {
        TutorialManager::SetCurrentTutorialStep(from);
        Race().DealWithCurrentTutorialStep();
        Car().SetPosition(Car().Position() + Vec3(0, 50, 0));  // out of every zone first
        RunFrames(3);
        EnterZone("Steer");
        RunFrames(3);
        EXPECT_EQ(Step(), expected) << "from step " << from;
    }
}

TEST_F(TutorialRaceTest, ACrashOrLeavingTheAreaPutsTheCarBackAtItsLessonOnceASecond) {
    GoTo("Drift Score");
    Controls().Gas(1);
    RunFor(1);
    const Vec3 start = GetObject("Car Reset Drift Normal").transform.Position();
    const auto moveAway = [&] { Car().SetPosition(start + Vec3(0, 0, 25)); };

    moveAway();
    EventManager::CarCrashed();
    RunFrames(2);
    EXPECT_LT(glm::distance(Car().Position(), start), 1.0f) << "put back on the next frame";
    EXPECT_EQ(Step(), PositionOf("Gas")) << "the lesson begins again";

    GoTo("Drift Score");
    moveAway();
    EventManager::CarCrashed();
    RunFrames(5);
    EXPECT_GT(glm::distance(Car().Position(), start), 10.0f) << "not within a second of the last";
    RunFor(1.2);
    EXPECT_LT(glm::distance(Car().Position(), start), 1.0f) << "once the second has passed";

    // Each lesson's bound is its own: the edge lesson's, on the next lap, leaves the first lessons be.
    std::vector<SceneObject*> bound;
    std::ranges::copy_if(GetObject("Tutorial Zones").Children(), std::back_inserter(bound),
                         [](const SceneObject* zone) { return zone->name == "Bound"; });
    ASSERT_EQ(bound.size(), 2u);
    const auto enter = [&](const SceneObject& zone) {
        Car().SetPosition(start + Vec3(0, 50, 0));
        RunFrames(3);
        Car().SetPose(zone.transform.Position() - Vec3(0, 1.7f, 0), zone.transform.Rotation());
        RunFrames(3);
    };
    const Vec3 edgeStart = GetObject("Car Reset Drift Edge").transform.Position();
    for (const auto& [step, zone, expected, place] :
         {std::tuple("Drift Score", bound[1], "Drift Score", Vec3(NAN)),
          std::tuple("Drift Score", bound[0], "Gas", start), std::tuple("Edge Gas", bound[0], "Edge Gas", Vec3(NAN)),
          std::tuple("Edge Gas", bound[1], "Edge Drift", edgeStart)}) {
        GoTo(step);
        RunFor(1.2);  // past the last reset's second
        enter(*zone);
        EXPECT_EQ(Step(), PositionOf(expected)) << step;
        if (!std::isnan(place.x)) {
            EXPECT_LT(glm::distance(Car().Position(), place), 1.0f) << step;
        }
    }
}

TEST_F(TutorialRaceTest, TheEdgeLessonSlowsTimeAndWidensOneEdgeSensorForItsSpan) {
    const auto sensor = []() -> CapsuleCollider& {
        return GetWithTag("Player").Child("Colliders/Edge Collider FR").Get<CapsuleCollider>();
    };
    EXPECT_EQ(sensor().Radius(), 0) << "no edges before their lesson";
    GoTo("Edge Drift");
    RunFrames(1);
    EXPECT_EQ(sensor().Radius(), Tutorial_ExpandEdgeDriftColliders::kExpandedRadius);
    GoTo("Edge Slide");
    RunFrames(1);
    EXPECT_FLOAT_EQ(GameManager::Instance->PlayingTimeScale(), 0.3f);
    GoTo("Edge Score");
    EXPECT_FLOAT_EQ(GameManager::Instance->PlayingTimeScale(), 1);
    GoTo("Edge Slide");
    GameManager::Instance->SetPlayingTimeScale(0.5f);  // another part's choice is kept
    GoTo("Edge Score");
    EXPECT_FLOAT_EQ(GameManager::Instance->PlayingTimeScale(), 0.5f);
    GameManager::Instance->SetPlayingTimeScale(1);
    GoTo("Drift To Finish");
    RunFrames(1);
    EXPECT_EQ(sensor().Radius(), EdgeOnCar::kSensorRadius) << "as hard as in any race";
}

TEST_F(TutorialRaceTest, TheGraceLessonWaitsForAFullCircleToRunOutAndTheGoalForMoreThanItsPoints) {
    GoTo("Grace Circle");
    Slider& circle = GetObject("Drift Panel/Multiplier Panel/Drift Lose Time Radial").Get<Slider>();
    SceneObject& popUp = GetObject("Tutorial Canvas").Child("PopUp Panel - Tutorial");
    for (const auto& [value, shown] :
         {std::pair(0.0f, false), std::pair(1.0f, false), std::pair(0.6f, false), std::pair(0.59f, true)}) {
        GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>().SetDriftLooseTimeRadial(value);
        RunFrames(1);
        EXPECT_EQ(popUp.IsActiveSelf(), shown) << "circle " << circle.Value();
    }

    GoTo("Drift To Finish");
    RunFrames(2);
    InGameUIManager& display = GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>();
    for (const auto& [points, isOver] : {std::pair(1500, false), std::pair(1, true)}) {
        display.OnDriftPointEarned(0, 0);  // a drift begins
        display.EventManager_OnDriftEnded(true, points);
        RunFrames(2);
        EXPECT_EQ(Step() > PositionOf("Drift To Finish"), isOver) << display.TotalDriftScore() << " points";
    }
    const SceneObject& score = GetObject("Tutorial Canvas").Child("Steps/Drift To Finish/Drift Score Panel");
    EXPECT_FALSE(score.IsActiveSelf()) << "the score line goes with the goal";
    EXPECT_EQ(score.Child("Drift Score Text").Get<Label>().text, "<color=#FFCF24>1501</color> / 1500");
}

TEST_F(TutorialRaceTest, TheWordsNameTheKeysOnlyWhereThereIsAKeyboard) {
    const Tutorial_SO& gas = *TutorialList_SO::Get()->Named("Gas");
    EXPECT_EQ(gas.GetLocalizedBodyText(), LocalizationManager::Instance().GetLocalizedText("TUT_GAS_KEYS"));
    Platform::Get().RemoveKeyboard();
    EXPECT_EQ(gas.GetLocalizedBodyText(), LocalizationManager::Instance().GetLocalizedText("TUT_GAS"));
    EXPECT_NE(LocalizationManager::Instance().GetLocalizedText("TUT_GAS"),
              LocalizationManager::Instance().GetLocalizedText("TUT_GAS_KEYS"));
}

// The race's steps

/// From the race's first words to its result.
std::vector<std::string> RaceSteps() {
    std::vector<std::string> names;
    bool isRace = false;
    for (const auto& table : TutorialList_SO::Get()->tutorial_SO_list) {
        isRace = isRace || table->stepName == "Race Start";
        if (isRace) names.push_back(table->stepName);
        if (table->stepName == "Race Over") break;
    }
    return names;
}

class TutorialRaceStepTest : public TutorialRaceTest, public testing::WithParamInterface<std::string> {};

TEST_P(TutorialRaceStepTest, ASkipWhereverOfferedAsksFirstThenHandsOverTheFirstCarInTheMenu) {
    GoTo(GetParam());
    RunFrames(3);
    SceneObject* skip = FindObject("Info Panel - Tutorial/Skip Text Button");
    if (!skip) skip = FindObject("Skip Tutorial Button");
    if (!skip) GTEST_SKIP() << "no skip on the screen at this step";
    skip->Get<Button>().onClick.Invoke();
    RunFrames(3);
    EXPECT_GT(GetObject("Canvas 2D/Main Panel/Confirm Exit Panel/Full Panel").Get<Canvas>().sortingOrder,
              TutorialUIManager::kSortingOrder)
        << "asked above the overlay";
    GetObject("Confirm Exit Panel/Full Panel/Window/Choices/Confirm Button").Get<Button>().onClick.Invoke();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Purchased);
    EXPECT_EQ(GameManager::Instance->currentCarId, 0);
    EXPECT_EQ(DeviceStore().GetInt(TutorialManager::kFinishedKey), 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "nothing of the race's lessons is left standing still";
}

TEST_P(TutorialRaceStepTest, ClosingTheGameLeadsToTheWelcomeAgain) {
    GoTo(GetParam());
    RunFrames(3);
    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(FindObject("Container PopUp/Continue Button"));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, TutorialRaceStepTest, testing::ValuesIn(RaceSteps()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace polvera
