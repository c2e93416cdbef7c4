/*
 * Drives the tutorial through the booted game: the fixture starts a new install in the menu, and
 * the tests jump to a step by its name, press the real buttons or feed the controls, then read the
 * step number, the saved progress and the screen. A second fixture goes on from the welcome into
 * the race. Two parameterised suites repeat the skip and the closed game for the steps of the race
 * and for those of the menu after it. The step number is a table's position in the list, and one
 * past the last means that the tutorial is over.
 */
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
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
        // Positions count from 1, as Step() does: the welcome is step 1 and the last step's
        // position equals Count().
        const auto& list = *TutorialList_SO::Get();
        return list.PositionOf(list.Named(name).get());
    }
    static void GoTo(std::string_view name) {
        // A jump needs none of the steps before it to be played, but a test whose later presses
        // spend cards has to put them into the progress itself.
        Manager().GoToSpecificTutorialStep(*TutorialList_SO::Get()->Named(name));
    }
    static std::vector<ChannelMessage> ProgressEvents() {
        std::vector<ChannelMessage> events;
        // Copied in the order of sending, so back() is the latest event, whatever the boot and the
        // jumps sent before.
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
    // FindObject() passes over what is switched off, which makes a null here the proof that the
    // step is hidden. For an object that may be off, the tests go through Child() or FindChild()
    // of an active parent.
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
    // This changes the number alone; setting a step up is a separate call,
    // DealWithCurrentTutorialStep(), and is not needed to see the number forgotten at the next
    // launch.
    TutorialManager::SetCurrentTutorialStep(7);
    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(GetObject("Tutorial Base List/Welcome").IsActive());
}

TEST_F(TutorialTest, TheLastStepEndsTheTutorialForGood) {
    const int count = TutorialList_SO::Get()->Count();
    GoTo("Career Track");
    ASSERT_EQ(Step(), count);
    Manager().NextTutorialStep();
    EXPECT_EQ(Step(), count + 1);
    EXPECT_EQ(DeviceStore().GetInt(TutorialManager::kFinishedKey), 1);
    EXPECT_FALSE(GameManager::Instance->isTutorialOn);
    const std::vector<ChannelMessage> events = ProgressEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "Duvevu_Click_NewTaskStep");
    // The event carries the step that was finished, not the new number: with 30 steps it would say
    // 30 while Step() already answers 31.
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
    // The checks above ran with no frame in between, so the progress and the finished mark are
    // written before the menu is loaded again.
    ASSERT_TRUE(RunUntilScene("MainMenu"));
}

TEST_F(TutorialTest, TheRaceIsDrivenInTheTutorialCarAndTheFirstCarComesBackToBeBought) {
    TutorialCarManager& cars = GetObject("Tutorial Canvas(Clone)").Get<TutorialCarManager>();
    cars.SetTutorialCar();
    const int index = GameManager::Instance->currentCarIndex;
    EXPECT_EQ(GameManager::Instance->currentCarId, 13);
    // Held by the index read now: the reset below makes the first car current again, and this
    // reference still reads the tutorial's car. Index and id are not the same thing; the id here
    // is 13.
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
    // Unlocked means for sale and not owned: the reset takes the purchase back, so the steps that
    // buy the car and its paint, at(4) being the fifth, have something to buy.
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Unlocked);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).idAndStatusList.at(4).status, LockStatus::Unlocked);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).selectedModId, 2);
}

TEST_F(TutorialTest, AfterTheRaceTheCardsForTheCarAndItsPaintAreAddedNotToppedUp) {
    GameProgress& progress = *GameProgress::Instance;
    const int price = Database::Instance->allCars.at(0).GetModificationListForSelectedMod(Mods::Color).at(4)->Price();
    // The test starts from price - 4 cards and the gift is price - 3, so a price of 3 or less
    // would begin below zero.
    ASSERT_GT(price, 3);
    auto& cards = progress.allData.currencyAndValuesDict;
    cards[CurrencyInGame::Car_Card] = 0;
    cards[CurrencyInGame::Paint_Card] = price - 4;
    Tutorial_OnRaceFinished& finished = GetObject("Tutorial Canvas(Clone)").Add<Tutorial_OnRaceFinished>();
    finished.AddMoneyForCar();
    EXPECT_EQ(progress.Balance(CurrencyInGame::Car_Card), 1);
    // The gift is a fixed sum on top of what is there, not the gap filled: at a price of 10 the
    // player goes from 6 to 6 + 7 = 13. The second call finds 13, enough for the paint, and adds
    // nothing.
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
        // The press starts the loading of the race, and the player's car is waited for apart from
        // its scene. A failed ASSERT in SetUp() keeps GoogleTest from running the test's body.
        GetObject("Container PopUp/Continue Button").Get<Button>().onClick.Invoke();
        ASSERT_TRUE(RunUntilScene("Airport Hangar Tutorial"));
        ASSERT_TRUE(RunUntil([] { return FindWithTag("Player") != nullptr; }));
    }

    static TutorialManager& Race() { return GetObject("Tutorial Canvas").Get<TutorialManager>(); }
    // Hides the base's GoTo(), which looks for "Tutorial Canvas(Clone)": in the race the overlay
    // goes by the plain name "Tutorial Canvas".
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
        // The car is set 1.7 below the zone's position and turned the way the zone faces. The move
        // is a jump with no frame of its own, so the caller has to run frames for the zone to
        // notice the car.
        Car().SetPose(zone.transform.Position() - Vec3(0, 1.7f, 0), zone.transform.Rotation());
    }
};

TEST_F(TutorialRaceTest, TheInputLessonsHoldTheRaceUntilTheWantedInputIsGiven) {
    GoTo("Gas");
    RunFrames(2);
    EXPECT_TRUE(IsPaused()) << "the gas lesson waits";
    EXPECT_EQ(InfoPanelAlpha(), 1);
    // The order matters. Half gas does not start the car, full gas does, and half gas then keeps
    // it running; letting go stops it until full gas comes again. So 0.5 is checked once from a
    // standstill and once on the move.
    for (const auto& [gas, paused] : {std::pair(0.5f, true), std::pair(1.0f, false), std::pair(0.5f, false),
                                      std::pair(0.0f, true), std::pair(1.0f, false)}) {
        Controls().Gas(gas);
        RunFrames(2);
        EXPECT_EQ(IsPaused(), paused) << "gas " << gas;
    }
    EXPECT_EQ(InfoPanelAlpha(), 0) << "the words leave while the car runs";

    GoTo("Steer");
    // Both inputs are wanted at once: full gas with steering at 1. The pointer looks at the
    // steering alone, so with gas 0 and steer 1 it is gone while the race still waits.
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
    // Were Steer step 5, its zone would leave 3 and 5 as they are and turn 4 into 5, so driving
    // through it neither skips a step nor repeats its own.
    for (const auto& [from, expected] :
         {std::pair(steer - 2, steer - 2), std::pair(steer, steer), std::pair(steer - 1, steer)}) {
        TutorialManager::SetCurrentTutorialStep(from);
        Race().DealWithCurrentTutorialStep();
        // From the round before, the car may still be inside the zone, and staying inside is no
        // entering; the frames after this let the physics see it leave.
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
    // CarCrashed() is not raised again before this check: the crash that came too early was put
    // off, not lost.
    EXPECT_LT(glm::distance(Car().Position(), start), 1.0f) << "once the second has passed";

    // Each lesson's bound is its own: the edge lesson's, on the next lap, leaves the first lessons be.
    std::vector<SceneObject*> bound;
    // The two share a name, so they are told apart by their order under the parent: bound[0]
    // belongs to the first lessons, bound[1] to the edge lesson.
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
    // A place of NAN means that nothing may happen: the step stays and the position is left
    // unchecked. The pairs cross over, so each bound is entered once in its own lesson, which goes
    // back to an expected step and place, and once in the other's, which does not.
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
    // No frame has run since the jump, so the speed is given back as the slide step is left, not
    // on a later update.
    EXPECT_FLOAT_EQ(GameManager::Instance->PlayingTimeScale(), 1);
    GoTo("Edge Slide");
    GameManager::Instance->SetPlayingTimeScale(0.5f);  // another part's choice is kept
    GoTo("Edge Score");
    EXPECT_FLOAT_EQ(GameManager::Instance->PlayingTimeScale(), 0.5f);
    // The step takes back only its own 0.3. Finding 0.5 in its place, it left that alone, so the
    // test itself returns to 1 for the frames that follow.
    GameManager::Instance->SetPlayingTimeScale(1);
    GoTo("Drift To Finish");
    RunFrames(1);
    EXPECT_EQ(sensor().Radius(), EdgeOnCar::kSensorRadius) << "as hard as in any race";
}

TEST_F(TutorialRaceTest, TheGraceLessonWaitsForAFullCircleToRunOutAndTheGoalForMoreThanItsPoints) {
    GoTo("Grace Circle");
    Slider& circle = GetObject("Drift Panel/Multiplier Panel/Drift Lose Time Radial").Get<Slider>();
    SceneObject& popUp = GetObject("Tutorial Canvas").Child("PopUp Panel - Tutorial");
    // A first 0 is not a circle that ran out, since it has not been full yet. After the 1 the
    // pop-up still waits at 0.6 and comes at 0.59, so the bound itself does not count.
    for (const auto& [value, shown] :
         {std::pair(0.0f, false), std::pair(1.0f, false), std::pair(0.6f, false), std::pair(0.59f, true)}) {
        GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>().SetDriftLooseTimeRadial(value);
        RunFrames(1);
        EXPECT_EQ(popUp.IsActiveSelf(), shown) << "circle " << circle.Value();
    }

    GoTo("Drift To Finish");
    RunFrames(2);
    InGameUIManager& display = GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>();
    // The score adds up over the drifts: 1500 meets the goal without passing it, and one more
    // point, 1501, ends the step.
    for (const auto& [points, isOver] : {std::pair(1500, false), std::pair(1, true)}) {
        display.OnDriftPointEarned(0, 0);  // a drift begins
        display.EventManager_OnDriftEnded(true, points);
        RunFrames(2);
        EXPECT_EQ(Step() > PositionOf("Drift To Finish"), isOver) << display.TotalDriftScore() << " points";
    }
    const SceneObject& score = GetObject("Tutorial Canvas").Child("Steps/Drift To Finish/Drift Score Panel");
    EXPECT_FALSE(score.IsActiveSelf()) << "the score line goes with the goal";
    // The label keeps its last words while its panel is off, so the final score can still be read
    // through Child().
    EXPECT_EQ(score.Child("Drift Score Text").Get<Label>().text, "<color=#FFCF24>1501</color> / 1500");
}

TEST_F(TutorialRaceTest, TheWordsNameTheKeysOnlyWhereThereIsAKeyboard) {
    const Tutorial_SO& gas = *TutorialList_SO::Get()->Named("Gas");
    EXPECT_EQ(gas.GetLocalizedBodyText(), LocalizationManager::Instance().GetLocalizedText("TUT_GAS_KEYS"));
    // The words are chosen at each call, not stored with the table, so the same table answers
    // differently once the keyboard is gone.
    Platform::Get().RemoveKeyboard();
    EXPECT_EQ(gas.GetLocalizedBodyText(), LocalizationManager::Instance().GetLocalizedText("TUT_GAS"));
    // Keeps the two checks above meaningful: with equal texts they would pass whichever key was
    // chosen.
    EXPECT_NE(LocalizationManager::Instance().GetLocalizedText("TUT_GAS"),
              LocalizationManager::Instance().GetLocalizedText("TUT_GAS_KEYS"));
}

// The race's steps

/// The names of the steps from one to another, both included; to the end for an empty last.
std::vector<std::string> StepNames(std::string_view first, std::string_view last) {
    std::vector<std::string> names;
    // The suites below read the list while GoogleTest registers the tests, before a fixture has
    // booted anything, so TutorialList_SO::Get() must work by then.
    for (const auto& table : TutorialList_SO::Get()->tutorial_SO_list) {
        // The vector stays empty until the first step is met, and from then on this line lets
        // everything through. Of A, B, C, D the call with B and C gives B, C; an unknown first
        // gives an empty list.
        if (names.empty() && table->stepName != first) continue;
        names.push_back(table->stepName);
        if (table->stepName == last) break;
    }
    return names;
}

/// From the race's first words to its result.
std::vector<std::string> RaceSteps() {
    return StepNames("Race Start", "Race Over");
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
    // The question has to sort above the tutorial's overlay, or the overlay would cover it and its
    // buttons.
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
    // Lessons such as Gas and Edge Slide stop or slow the race; a launch in the middle of one has
    // to begin at full speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, TutorialRaceStepTest, testing::ValuesIn(RaceSteps()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest takes only letters, digits and underscores in a test's name, so "Drift To Finish"
    // becomes "DriftToFinish"; two steps must not end up with the same name.
    std::erase(name, ' ');
    return name;
});

// The menu's steps

/// The menu's part of the tutorial, from the first step after the race.
std::vector<std::string> MenuSteps() {
    std::vector<std::string> names = StepNames("Race Over", "");
    // The first name is "Race Over", which belongs to the race's suite. It has to be in the list,
    // as an empty vector has nothing to erase.
    names.erase(names.begin());
    return names;
}

// Jumps straight from the first menu to a step after the race, without driving it, so each step
// must stand up with only what a new install holds.
class TutorialMenuStepTest : public TutorialTest, public testing::WithParamInterface<std::string> {};

TEST_P(TutorialMenuStepTest, ASkipWhereverOfferedHandsOverTheFirstCarAndEndsTheTutorial) {
    GoTo(GetParam());
    RunFrames(3);
    SceneObject* skip = FindObject("Info Panel - Tutorial/Skip Text Button");
    if (!skip) GTEST_SKIP() << "no skip on the screen at this step";
    skip->Get<Button>().onClick.Invoke();
    RunFrames(3);
    // Asked first, above the overlay.
    SceneObject& confirm = GetObject("Confirm Exit Panel/Full Panel/Window/Choices/Confirm Button");
    EXPECT_GT(GetObject("Confirm Exit Panel/Full Panel").Get<Canvas>().sortingOrder, TutorialUIManager::kSortingOrder);
    confirm.Get<Button>().onClick.Invoke();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Purchased);
    EXPECT_EQ(DeviceStore().GetInt(TutorialManager::kFinishedKey), 1);
    EXPECT_FALSE(GameManager::Instance->isTutorialOn);
    EXPECT_EQ(FindObject("Tutorial Canvas(Clone)"), nullptr);
    EXPECT_EQ(GameManager::Instance->currentCarId, 0) << "the first car is the one in the garage";
}

TEST_P(TutorialMenuStepTest, ClosingTheGameLeadsToTheWelcomeAgainWithNothingLeftRaised) {
    GoTo(GetParam());
    RunFrames(3);
    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RunFrames(5);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(GetObject("Tutorial Base List/Welcome").IsActive());
    EXPECT_TRUE(FindObject("Container PopUp/Continue Button"));
    for (const char* element : {"Garage Button", "Left Panel/Crates Button", "Main Buttons/Play Button"}) {
        const Canvas* canvas = GetObject(element).Find<Canvas>();
        // An element with no Canvas of its own passes, as does one whose Canvas no longer
        // overrides the sorting: it is the override that lifts a button over the overlay.
        EXPECT_FALSE(canvas && canvas->overrideSorting) << element << " is still above the overlay";
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialMenuStepTest, testing::ValuesIn(MenuSteps()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, ' ');
    return name;
});

TEST_F(TutorialTest, TheCrateRoomTakesBackOnlyPaintCardsThatTheCrateMakesUpFor) {
    const int price = FirstCarFifthPaintPrice();
    constexpr int kCrate = Tutorial_JustNext_W_VerticalLayout_CrateRoom::kCratePaintCards;
    struct Case {
        int stored, before, after;
    };
    GoTo("Open Crate");
    // The jump comes first because the step's set-up writes paintPrice; each case then puts its
    // own stored price over it.
    auto& step = GetObject("Tutorial Base List/Open Crate").Get<Tutorial_JustNext_W_VerticalLayout_CrateRoom>();
    EXPECT_EQ(step.paintPrice, price) << "known once the step has been set up";
    // The stored price is 0 before the first set-up; a replay of the tutorial may have left the cards of a
    // whole earlier run.
    for (const Case& c : {Case{0, price, price}, Case{price, price - kCrate, price - kCrate},
                          Case{price, price, price - kCrate}, Case{price, 2 * price, price}}) {
        SCOPED_TRACE(fmt::format("stored {}, {} cards", c.stored, c.before));
        GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Paint_Card] = c.before;
        step.paintPrice = c.stored;
        // Take a price of 10 and a crate of 3 cards, for example: 7 cards stay 7, 10 become 7 and
        // 20 become 10. With a stored price of 0 the 10 stay, since there is no price to reckon
        // with yet.
        step.CheckAndSetCardAmount();
        EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Paint_Card), c.after);
        EXPECT_GE(c.after + kCrate, price) << "the crate pays for the paint";
    }
}

TEST_F(TutorialTest, TheBigButtonNarrowsTheWordsAndLiftsThemAboveEverythingUntilItIsPressed) {
    TutorialUIManager& ui = GetObject("Tutorial Canvas(Clone)").Get<TutorialUIManager>();
    RectTransform& text = RectTransform::Of(*ui.text_Info);
    // Measured from the box's left edge, so a move of the whole box does not count as a move of
    // the words.
    const auto leftInBox = [&] {
        return text.WorldRect().min.x - RectTransform::Of(*ui.container_Info).WorldRect().min.x;
    };
    const float width = text.Size().x;
    const float left = leftInBox();
    GoTo("Play");
    auto& step = GetObject("Tutorial Base List/Play").Get<Tutorial_JustNext_BigButton>();
    // The words are narrowed, never widened: at a wanted width of 500 a text 700 wide shrinks to
    // 500, and one 400 wide stays.
    EXPECT_EQ(text.Size().x, std::min(step.wantedWidth, width));
    EXPECT_NEAR(leftInBox(), left, 0.5f) << "narrowed from the right";
    EXPECT_EQ(ui.container_Info->Get<Canvas>().sortingOrder, 102);
    EXPECT_EQ(ui.girl_Info->Get<Canvas>().sortingOrder, 103);
    GetObject("Main Buttons/Play Button").Get<Button>().onClick.Invoke();
    EXPECT_EQ(Step(), PositionOf("Career"));
    // Checked right after the press: leaving the step undoes the width and both raised canvases
    // before any frame runs.
    EXPECT_EQ(text.Size().x, width);
    EXPECT_FALSE(ui.container_Info->Get<Canvas>().overrideSorting);
    EXPECT_FALSE(ui.girl_Info->Get<Canvas>().overrideSorting);
}

TEST_F(TutorialTest, TheArrowBoxCarriesTheWordsAtTheButtonsLeftEdgeWhileTheStepLasts) {
    // The card has to be there before the price button is pressed, since it pays for the car and
    // so brings the tutorial to Modify.
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Car_Card] = 1;
    GoTo("Garage");
    GetObject("Garage Button").Get<Button>().onClick.Invoke();
    RunFrames(30);
    GetObject("Card Price Button").Get<Button>().onClick.Invoke();
    ASSERT_EQ(Step(), PositionOf("Modify"));
    RunFrames(30);
    SceneObject& box = GetObject("Arrow Container Info");
    SceneObject& modify = GetObject("Garage Panel/Modify Button");
    const Rect button = RectTransform::Of(modify).WorldRect();
    EXPECT_NEAR(box.transform.Position().x, button.min.x, 1);
    EXPECT_NEAR(box.transform.Position().y, button.Center().y, 1);
    EXPECT_EQ(box.Child("Box/Text").Get<Label>().text, LocalizationManager::Instance().GetLocalizedText("TUT_MODIFY"));
    EXPECT_FALSE(GetObject("Tutorial Canvas(Clone)").Get<TutorialUIManager>().container_Info->IsActive())
        << "the words are in the box alone";
    modify.Get<Button>().onClick.Invoke();
    EXPECT_FALSE(box.IsActive());
}

TEST_F(TutorialTest, PressingOnlyWhatIsPointedAtBuysTheCarAndItsPaintWithTheWayOutHiddenMeanwhile) {
    auto& cards = GameProgress::Instance->allData.currencyAndValuesDict;
    cards[CurrencyInGame::Car_Card] = 1;
    cards[CurrencyInGame::Paint_Card] = FirstCarFifthPaintPrice();
    const auto press = [this](const char* path) {
        // onClick.Invoke() calls the listeners without asking whether the button can be pressed,
        // so the wait asks for it. A failed ASSERT here leaves only the lambda, not the whole
        // test.
        ASSERT_TRUE(RunUntil([path] { return FindObject(path) && GetObject(path).Get<Button>().IsInteractable(); }))
            << path;
        RunFrames(20);
        GetObject(path).Get<Button>().onClick.Invoke();
    };
    GoTo("Garage");
    for (const char* path :
         {"Garage Button", "Card Price Button", "Garage Panel/Modify Button", "Mod Select Panel/Paint Button"}) {
        press(path);
    }
    constexpr char kPaint[] = "Paint Panel/Mod List/Viewport/Content/Mod Button4";
    // Pressable once the list has settled and the finger points at it.
    ASSERT_TRUE(
        RunUntil([&] { return FindObject("Finger_Left") && GetObject(kPaint).Get<Toggle>().IsInteractable(); }));
    // A paint in the list is a Toggle, so press() does not fit: switching it on is the choice, and
    // Mod Button4 is the fifth, counted from 0.
    GetObject(kPaint).Get<Toggle>().SetOn(true);
    ASSERT_EQ(Step(), PositionOf("Buy Paint"));
    RunFrames(20);

    TutorialUIManager& ui = GetObject("Tutorial Canvas(Clone)").Get<TutorialUIManager>();
    SceneObject& back = *GetObject("Modification Panel").FindChild("Back Button");
    EXPECT_FALSE(back.IsActiveSelf());
    EXPECT_FALSE(GetObject("Paint Item").FindChild("Remove Button")->IsActiveSelf());
    EXPECT_EQ(ui.background_Info->color.a, 0) << "the car shows in its new colour";
    EXPECT_TRUE(GetObject("Info Panel - Tutorial/New Look").IsActive());
    press("Buy Buttons Panel/Buy Button");
    EXPECT_EQ(Step(), PositionOf("Home"));
    EXPECT_TRUE(back.IsActiveSelf());
    EXPECT_FALSE(GetObject("Info Panel - Tutorial").FindChild("New Look")->IsActiveSelf());
    EXPECT_EQ(FirstCar().idAndStatusJson.status, LockStatus::Purchased);
    EXPECT_EQ(FirstCar().mods.at(Mods::Color).idAndStatusList.at(4).status, LockStatus::Purchased);
}

TEST_F(TutorialTest, TheOverlayPicksTheFingerAndTheArrowsCornerByWhereTheTargetStands) {
    GoTo("Garage");  // the fingers are the info panel's
    SceneObject& overlay = GetObject("Tutorial Canvas(Clone)");
    TutorialUIManager& ui = overlay.Get<TutorialUIManager>();
    SceneObject& probe = overlay.AddChild("Probe");
    probe.Add<RectTransform>(Placement{.sizeDelta = {120, 120}});
    const float w = float(Screen::Width()), h = float(Screen::Height());
    // On a screen 1920 wide a seventh is about 274. At x = 192 the target is under it, so the
    // height decides between the second and the third case; at 576 even a high target takes the
    // left finger.
    struct Case {
        float x, y;
        bool isRight;
    };
    // Right of the middle, or high in the far left (under a seventh of the width), takes the right finger.
    for (const Case& c : {Case{0.52f * w, 0.3f * h, true}, Case{0.1f * w, 0.65f * h, true},
                          Case{0.1f * w, 0.28f * h, false}, Case{0.3f * w, 0.7f * h, false}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", c.x, c.y));
        probe.transform.SetPosition({c.x, c.y, 0});
        // Both fingers go off first, so whichever is on afterwards was switched on by this call
        // and not left over from the case before.
        ui.DeactivateFingersandArrow();
        ui.CheckButtonPosition(probe);
        SceneObject& finger = c.isRight ? ui.RightFinger_Info() : ui.LeftFinger_Info();
        EXPECT_TRUE(finger.IsActive());
        EXPECT_FALSE((c.isRight ? ui.LeftFinger_Info() : ui.RightFinger_Info()).IsActive());
        EXPECT_NEAR(finger.transform.Position().x, c.x, 0.5f);
    }
    // Low on the screen the hand points down from above, and stays on the screen.
    probe.transform.SetPosition({0.3f * w, 0.05f * h, 0});
    ui.CheckButtonPosition(probe);
    const Rect hand = RectTransform::Of(GetObject("Finger_Left/Turn")).WorldRect();
    // The finger's own position follows the target, so the lower edge of its turned child is
    // measured instead: that edge must clear the target's centre, at 0.05 of the height.
    EXPECT_GT(hand.min.y, 0.05f * h) << "above the button";
    // The arrow: at the bottom-right corner, turned 45 degrees, under a quarter of the width or right of the middle.
    for (const auto& [x, isBottomRight] : {std::pair{0.2f * w, true}, std::pair{0.36f * w, false}}) {
        probe.transform.SetPosition({x, 0.5f * h, 0});
        ui.MoveArrowToUI(probe, 0, 0);
        const Rect target = RectTransform::Of(probe).WorldRect();
        const Vec3 at = ui.arrow_PopUp->transform.Position();
        EXPECT_NEAR(at.x, isBottomRight ? target.max.x : target.min.x, 0.5f);
        EXPECT_NEAR(at.y, target.min.y, 0.5f);
        // The angle is read between 0 and 360 degrees, so a turn of -45 at the bottom-left corner
        // comes back as 315.
        EXPECT_NEAR(ui.arrow_PopUp->transform.LocalEulerAngles().z, isBottomRight ? 45.0f : 315.0f, 0.1f);
    }
}

TEST_F(TutorialTest, TheGuideGoesToHerSideAndAPointingStepGivesTheDimmingBackWhenItIsLeft) {
    TutorialUIManager& ui = GetObject("Tutorial Canvas(Clone)").Get<TutorialUIManager>();
    for (const auto& [step, trigger] : {std::pair{"Crates", "GirlOnRight"}, std::pair{"Garage", "GirlOnLeft"}}) {
        GoTo(step);
        RunFrames(2);
        EXPECT_TRUE(ui.girl_Info->Get<Animator>().IsIn(trigger)) << step;
        EXPECT_TRUE(ui.container_Info->Get<Animator>().IsIn("PlayAnimation")) << "the words pop";
    }
    GoTo("Open Crate");
    RunFrames(2);  // set up once the home column has placed the button
    EXPECT_EQ(ui.background_Info->color.a, 0);
    EXPECT_FALSE(ui.background_Info->object.Get<Animator>().IsEnabled());
    EXPECT_TRUE(ui.background_Info->object.IsActive()) << "clear, it still keeps the menu from the finger";
    // Closes the step without going to another one, so the dimming comes back from the closing
    // itself and not from the next step's set-up.
    ui.DealWithClosingStep();
    EXPECT_FLOAT_EQ(ui.background_Info->color.a, 0.8f);
    EXPECT_TRUE(ui.background_Info->object.Get<Animator>().IsEnabled());
}

TEST_F(TutorialTest, AStepInTheHomeColumnRaisesItsButtonAndShowsItsWordsAFrameLater) {
    GoTo("Garage");
    GoTo("Crates");
    // Find() may answer null, as a button can be without a Canvas until a step raises it; both
    // that and a Canvas without the override count as not raised.
    const Canvas* before = GetObject("Left Panel/Crates Button").Find<Canvas>();
    EXPECT_FALSE(before && before->overrideSorting) << "not before the column has placed it";
    RunFrames(1);
    EXPECT_TRUE(GetObject("Left Panel/Crates Button").Get<Canvas>().overrideSorting);
    EXPECT_EQ(GetObject("Container Info/Text").Get<Label>().text,
              LocalizationManager::Instance().GetLocalizedText("TUT_CRATES"));
    EXPECT_TRUE(FindObject("Finger_Left")) << "the left finger, on the button's centre";
}

}  // namespace
}  // namespace polvera
