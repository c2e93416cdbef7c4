/*
 * Opens the pop-ups of a booted game, presses their buttons with simulated touches and checks what
 * is shown, which actions run and how the post-menu queue moves on. Requests reach a pop-up
 * through EventManager::ShowPopUp as a type and a record of arguments; when RunQueue has started
 * the queue first, they wait in it and are shown one by one. Turn actions put in the same queue
 * count the handovers, which exposes a dismissal that hands on twice or not at all.
 */
#include "engine/input/input.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/popups/message_pop_ups.h"
#include "game/ui/popups/rate_us_pop_up.h"
#include "game/ui/popups/shortage_pop_ups.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "scenes/kit/screen.h"
#include "scenes/popups/pop_ups.h"
#include "support/game_test.h"

namespace polvera {
namespace {

class PopUpTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // Lets the menu settle before a test asks for anything.
        RunFor(3);
    }

    // Searches the current scene on each call. A reference kept from it belongs to that scene, so
    // after a scene load the pop-up has to be looked up again.
    template <typename T>
    static T& The() {
        return AllObjects().GetInChildren<T>();
    }
    // Takes the record by value and shares a copy of it, so a test can change its own record
    // afterwards and send it again. The shared pointer carries the record's own type, which lets a
    // test send a pop-up the wrong kind.
    template <typename Record>
    static void Request(PopUpType type, Record record) {
        EventManager::ShowPopUp(type, std::make_shared<Record>(std::move(record)));
    }
    static void Tell(std::string message) { Request(PopUpType::InfoMessage, PopUpInfoMessage(message, "Header")); }
    // Looks at the pop-up's child, not at the object that holds the component.
    static bool IsShown(const PopUpClass& popUp) { return popUp.childTransform->IsActive(); }
    /// What the information popup shows, if it does.
    static std::string Told() {
        // Gives an empty string while the popup is hidden, so text left over from an earlier
        // message is not taken for one on show.
        return IsShown(The<PopUp_InfoMessage>()) ? The<PopUp_InfoMessage>().messageText->text : "";
    }

    /// With a finger, so a button that is hidden or covered does nothing.
    void Press(Ref<Button> button) {
        // Time passes before the touch, so a pop-up requested on the line before has 0.8 seconds
        // to come in and callers need no wait of their own.
        RunFor(0.8);
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            // Each phase gets a frame of its own, so the press and the release are seen separately
            // and the click has been handled on return.
            Input::Get().PushTouch(0, phase, button->rect.WorldRect().Center());
            RunFrames(1);
        }
    }

    /// Runs the post-menu queue on what `request` asks for. The last request is shown first.
    void RunQueue(const std::function<void()>& request) {
        // The queue is started before the requests are made, so they are held in it instead of
        // being shown at once. The 1.1 seconds afterwards let it bring up its first entry.
        StateActionManager::Instance->OnMainMenuLoaded();
        request();
        RunFor(1.1);
    }

    /// Counts how often the queue is handed on.
    struct Turn : StateActionBase {
        explicit Turn(int& turns) : turns(turns) {}
        // Counts and does nothing else: it does not hand on by itself, so the next Turn runs only
        // when something else moves the queue.
        void ReturnToMainMenuAction() override { ++turns; }
        // Refers to the test's own counter, which must live as long as the action is queued.
        int& turns;
    };
};

TEST_F(PopUpTest, EveryDismissalHandsTheQueueOnOnceHoweverOftenThePopUpWasAskedFor) {
    PopUpInfoMessage question("Message", "Header");
    // Brings the deny button up, so that it can be pressed like the others.
    question.showCancelButton = true;
    const std::vector<std::pair<PopUpClass*, PopUpArguments>> popUps{
        {&The<PopUp_InsufficientMoney>(), std::make_shared<PopUpInsufficientArguments>(-5, CurrencyInGame::Gold)},
        {&The<PopUp_InsufficientModCard>(),
         std::make_shared<PopUpInsufficientModCardArguments>(-5, CurrencyInGame::Car_Card)},
        {&The<PopUp_InsufficientTire>(), nullptr},
        {&The<PopUp_ConfirmExit>(), std::make_shared<PopUpBasicArguments>("Message")},
        {&The<PopUp_InfoMessage>(), std::make_shared<PopUpInfoMessage>(question)},
        {&The<PopUp_RewardMessage>(), std::make_shared<PopUpRewardMessage>(RewardTypes::Gold, 5)},
    };
    for (const auto& [popUp, arguments] : popUps) {
        // The pop-ups are still hidden at this point, so their buttons are found only with
        // inactive objects included.
        for (Button* button : popUp->object.FindAllInChildren<Button>(Inactive::Include)) {
            if (button == The<PopUp_InsufficientTire>().confirmButton.Get()) continue;  // it does not dismiss
            SCOPED_TRACE(button->object.Path());
            int turns = 0;
            RunQueue([&] {
                // Starting the queue uses up one Turn. The rest leave spares, so a dismissal that
                // hands on twice counts 2 instead of running out of entries.
                for (int i = 0; i < 4; ++i) {
                    StateActionManager::Instance->AddToActionList(std::make_shared<Turn>(turns), false);
                }
            });
            // Forgets the Turn that ran at the start; from here on only handovers by the pop-up
            // are counted.
            turns = 0;
            // The last argument makes the request bypass the running queue. Asking three times
            // would leave three handovers on the button if each request added its own.
            for (int i = 0; i < 3; ++i) EventManager::ShowPopUp(popUp->popUpType, arguments, true);
            Press(button);
            EXPECT_FALSE(IsShown(*popUp));
            EXPECT_EQ(turns, 1);
            // Ends the queue before `turns` goes out of scope, since the Turns left in it refer to
            // it.
            StateActionManager::Instance->AbortActionList();
        }
    }
}

TEST_F(PopUpTest, QueuedRequestsShowOneAtATimeTheNewestFirst) {
    RunQueue([] {
        Tell("older");
        Request(PopUpType::WaitPanel, PopUpWaitPanelMessage());
        Tell("newer");
        // Requests made while the queue is starting are only noted; nothing appears until time
        // passes.
        EXPECT_EQ(Told(), "");
    });
    // Asked for while "newer" is on show, so it becomes the newest of those waiting. The full
    // order is "newer", "meanwhile", the wait panel, then "older".
    Tell("meanwhile");
    for (const char* expected : {"newer", "meanwhile"}) {
        EXPECT_EQ(Told(), expected);
        Press(The<PopUp_InfoMessage>().confirmButton);
    }

    // The wait panel neither stalls the queue nor covers the popup that its closing request is queued behind.
    EXPECT_TRUE(IsShown(The<PopUp_WaitPanel>()));
    EXPECT_EQ(Told(), "older");
    // Queued behind "older", so the panel closes only once that message is confirmed. That was the
    // last entry, and the queue ends by itself.
    Request(PopUpType::WaitPanel, PopUpWaitPanelMessage(true));
    Press(The<PopUp_InfoMessage>().confirmButton);
    EXPECT_FALSE(IsShown(The<PopUp_WaitPanel>()));
    EXPECT_FALSE(StateActionManager::Instance->IsListActive());
}

TEST_F(PopUpTest, OnlyTheLatestRequestsActionRunsAndItMayAskAgain) {
    auto& exit = The<PopUp_ConfirmExit>();
    std::string answers;
    // Each pass asks twice before answering. Only the second request's action may run, so pressing
    // yes gives "yes2", not "yes1" or "yes1yes2".
    for (const auto& [label, expected] : {std::pair{"YES", "yes2"}, {"NO", "no2"}}) {
        for (const std::string number : {"1", "2"}) {
            // The number is captured by value because it ends with the loop pass, while the
            // answers are shared by all the questions.
            PopUpBasicArguments question("Leave?", [&answers, number] { answers += "yes" + number; });
            question.cancelAction = [&answers, number] { answers += "no" + number; };
            Request(PopUpType::ConfirmExit, question);
        }
        // Finds the button by the text it shows, so the test holds whichever of the two carries
        // the yes.
        const bool isOnConfirm = exit.confirmButton->object.GetInChildren<Label>().text == Localized(label);
        Press(isOnConfirm ? exit.confirmButton : exit.cancelButton);
        // Empties the answers as it reads them, ready for the next pass.
        EXPECT_EQ(std::exchange(answers, {}), expected);
    }

    PopUpInfoMessage first("first", "Header");
    // The action asks the same popup for a new message during its own dismissal. Closing must not
    // hide that second message or wipe its text.
    first.cancelAction = [] { Tell("second"); };
    Request(PopUpType::InfoMessage, first);
    Press(The<PopUp_InfoMessage>().cancelButton);
    EXPECT_EQ(Told(), "second");
}

TEST_F(PopUpTest, AnInformationMessageShowsTheButtonsItWasAskedFor) {
    auto& info = The<PopUp_InfoMessage>();
    PopUpInfoMessage request("Message", "Header");
    // The same popup is reused for all four combinations, and both flags go on and off between
    // them, so whatever a request fails to reset shows in the next one.
    for (const auto& [hide, deny] : {std::pair{true, true}, {false, false}, {false, true}, {true, false}}) {
        request.hideButtons = hide;
        request.showCancelButton = deny;
        // An empty text stands for the default, so the button must go back to "OK" after it has
        // read "Again".
        request.confirmButtonText = deny ? "Again" : "";
        Request(PopUpType::InfoMessage, request);
        EXPECT_EQ(info.confirmButton->object.IsActive(), !hide);
        EXPECT_EQ(info.denyButton->object.IsActive(), deny && !hide);
        // Stays in every combination, so a message without its other buttons can still be
        // dismissed.
        EXPECT_TRUE(info.cancelButton->object.IsActive());
        EXPECT_EQ(info.confirmButtonText->text, deny ? "Again" : "OK");
    }
    // With this flag the request closes the popup instead of showing a message.
    request.closePopUp = true;
    Request(PopUpType::InfoMessage, request);
    EXPECT_FALSE(IsShown(info));

    // A record of another type is refused with an exception, and the popup stays hidden.
    EXPECT_THROW(Request(PopUpType::InfoMessage, PopUpBasicArguments("another kind")), std::invalid_argument);
    EXPECT_FALSE(IsShown(info));
}

TEST_F(PopUpTest, AShortageNamesItsCurrencyAndLeadsToItsTabOfTheStore) {
    using enum CurrencyInGame;
    const GameConstants& constants = *GameConstants::Instance;
    const auto& icons = constants.currencyIconDict;
    auto& popUp = The<PopUp_InsufficientMoney>();
    auto& menu = The<StateMachine_MainMenu>();
    // The two card currencies share one icon, one text and one tab; the others take their icon
    // from the dictionary.
    const std::vector<std::tuple<CurrencyInGame, SpritePtr, std::string, MainMenuStates>> cases{
        {Money, icons.at(Money), "You_Dont_Have_Cash", MainMenuStates::InAppMoney},
        {Gold, icons.at(Gold), "You_Dont_Have_Gold", MainMenuStates::InAppGold},
        {Car_Card, constants.cardsIcon, "INSUFFICIENT_MOD_CARD_POPUP_TEXT", MainMenuStates::InAppCardPacks},
        {Paint_Card, constants.cardsIcon, "INSUFFICIENT_MOD_CARD_POPUP_TEXT", MainMenuStates::InAppCardPacks},
        {Ticket, icons.at(Ticket), "OUT_OF_TICKETS", MainMenuStates::InAppTicket},
    };
    for (const auto& [currency, icon, key, tab] : cases) {
        SCOPED_TRACE(int(currency));
        // The shortage is passed as a negative amount and shown without its sign, with thousands
        // separated: -12500 reads "12,500".
        Request(PopUpType::InsufficientMoney, PopUpInsufficientArguments(-12500, currency));
        EXPECT_EQ(popUp.insufficientCurrencyAmount->text, "12,500");
        EXPECT_EQ(popUp.currencyIcon->sprite, icon);
        EXPECT_EQ(popUp.messageText->text, Localized(key) + "\n" + Localized("Go_to_store"));
        Press(popUp.confirmButton);
        EXPECT_EQ(menu.CurrentOverlayPanelState(), tab);
        // Closes the store again so that it does not stay open over the next case.
        menu.InAppClose();
    }

    // The store does not sell these: only the amount changes, and confirming does nothing.
    RunQueue([] {
        // Asked for first, so it waits behind the shortage. If confirming handed the queue on,
        // "next" would be on show at the end.
        Tell("next");
        Request(PopUpType::InsufficientMoney, PopUpInsufficientArguments(-2, Rim_Card));
    });
    Press(popUp.confirmButton);
    EXPECT_TRUE(IsShown(popUp));
    EXPECT_EQ(popUp.insufficientCurrencyAmount->text, "2");
    // Still the icon of the last case in the loop above.
    EXPECT_EQ(popUp.currencyIcon->sprite, icons.at(Ticket));
    EXPECT_EQ(Told(), "");
}

TEST_F(PopUpTest, ARewardMessageTintsTheMascotAndTurnsTheGarageToAWonCar) {
    auto& reward = The<PopUp_RewardMessage>();
    // The mascot's own colour is read before any request can tint it.
    const Color own = reward.mascot->color, blue{0, 0, 1, 1};
    const int wonCar = 1;
    // If this car were already selected, the turn of the garage could not be seen.
    ASSERT_NE(GameManager::Instance->currentCarIndex, wonCar);

    // Without a sprite the small image is hidden; the car's ID is what turns the garage once the
    // reward is confirmed.
    Request(PopUpType::RewardMessage, PopUpRewardMessage(nullptr, "A car", blue, GameProgress::GetCarID(wonCar)));
    EXPECT_EQ(reward.mascot->color, blue);
    EXPECT_FALSE(reward.smallImage->object.IsActive());
    Press(reward.confirmButton);
    EXPECT_EQ(GameManager::Instance->currentCarIndex, wonCar);

    // Carries no colour and no car, so the tint of the message before has to be undone and the
    // image has to return.
    Request(PopUpType::RewardMessage, PopUpRewardMessage(RewardTypes::Money, 25000));
    EXPECT_EQ(reward.mascot->color, own);
    EXPECT_EQ(reward.messageText->text, "25,000");
    EXPECT_TRUE(reward.smallImage->object.IsActive());
    Press(reward.confirmButton);
    EXPECT_EQ(GameManager::Instance->currentCarIndex, wonCar) << "a reward without a car leaves the garage alone";
}

TEST_F(PopUpTest, TheFirstAdvertGivesOneTyreAndEachFurtherOneTwoUntilThePopUpCloses) {
    auto& offer = The<PopUp_InsufficientTire>();
    int& tires = GameProgress::Instance->allData.currencyAndValuesDict.at(CurrencyInGame::Tire);
    // Four adverts giving 1, 2, 1 and 2 tyres lead from 24 to 30, where the press after them meets
    // the full-capacity message. `tires` refers to the live data, so each gain is read directly.
    tires = 24;
    const auto watch = [&](int amount) {
        const int before = tires;
        EXPECT_EQ(offer.tireAmountText->text, fmt::format("+{}", amount));
        // The mascot goes with the doubled offer only.
        EXPECT_EQ(offer.mascot->object.IsActive(), amount == 2);
        Press(offer.confirmButton);
        EXPECT_EQ(tires, before + amount);
        EXPECT_TRUE(IsShown(The<PopUp_RewardMessage>()));
        // The reward message lies over the offer and has to go before the offer can be pressed
        // again.
        Press(The<PopUp_RewardMessage>().confirmButton);
    };

    RunQueue([] { EventManager::ShowPopUp(PopUpType::InsufficientTire); });
    watch(1);
    watch(2);
    // Closing the offer starts the count over: the next advert is worth one tyre again.
    Press(offer.cancelButton);
    EventManager::ShowPopUp(PopUpType::InsufficientTire);
    watch(1);
    watch(2);

    // The fifth press gives nothing, so the day's count stays at four.
    Press(offer.confirmButton);
    EXPECT_EQ(Told(), Localized("TIRE_CAPACITY_FULL"));
    EXPECT_EQ(SaveManager::GetNumberOfRewardedWatchedTodayForTire(), 4);
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Tire), 30);
}

TEST_F(PopUpTest, OutsideTheMenuARequestShowsAtOnceEvenWhileTheQueueRuns) {
    // A scene with just an event system and the pop-ups, without the menu.
    const auto buildTrack = [](SceneBuilder& scene) {
        kit::AddEventSystem(scene);
        AddPopUps(kit::AddScreen(scene, "Canvas 2D"));
    };
    Scenes::Register("Track", {.build = buildTrack});
    // This message is never answered, so the queue is still running when the scene changes.
    RunQueue([] { Tell("left unanswered"); });
    Scenes::Load("Track");
    RunFrames(2);
    // Without a running queue the rest of the test would prove nothing.
    ASSERT_TRUE(StateActionManager::Instance->IsListActive());

    EventManager::ShowPopUp(PopUpType::InsufficientTire);
    // Looked up after the load, so this is the pop-up of the new scene.
    Press(The<PopUp_InsufficientTire>().confirmButton);
    EXPECT_TRUE(IsShown(The<PopUp_RewardMessage>()));
}

TEST_F(PopUpTest, TheGameQuitsOnlyWhenThatIsConfirmed) {
    auto& quit = The<PopUp_ConfirmQuitGame>();
    // Cancelling comes first, while nothing can yet have made the application quit.
    for (const bool confirms : {false, true}) {
        quit.ShowPopUp();
        Press(quit.popUpPanel->Child(confirms ? "Window/Choices/Confirm Button" : "Window/Choices/Cancel Button")
                  .Get<Button>());
        EXPECT_EQ(application->HasQuit(), confirms);
    }
}

TEST_F(PopUpTest, RateUsAsksFirstThenLeadsToTheStoreOrToSupportAndHandsTheQueueOnOnce) {
    auto& popUp = The<PopUp_RateUs>();
    const std::string store = "market://details?id=com.quarlex.polvera3";
    // `enjoys` answers the first page and `agrees` the second; `state` is where the two answers
    // end, and an empty `link` means that nothing is opened. Not enjoying but agreeing, for
    // example, leads to the support page.
    struct Path {
        bool enjoys, agrees;
        RateUsState state;
        std::string link;
    };
    const Path paths[] = {{true, true, RateUsState::RateUsYes, store},
                          {true, false, RateUsState::RateUsNo, ""},
                          {false, true, RateUsState::SupportYes, Settings::Get().supportPage},
                          {false, false, RateUsState::SupportNo, ""}};
    for (const Path& path : paths) {
        SCOPED_TRACE(std::string(EnumName(path.state)));
        int turns = 0;
        RunQueue([&] {
            // One Turn is used up by the start, one is for the dismissal, and the third would show
            // a second handover.
            for (int i = 0; i < 3; ++i)
                StateActionManager::Instance->AddToActionList(std::make_shared<Turn>(turns), false);
        });
        turns = 0;
        // The list of opened links grows from path to path, so the test compares against its size
        // before this one.
        const std::size_t linksBefore = Links::Opened().size();
        EventManager::ShowPopUp(PopUpType::RateUs, std::make_shared<PopUpRateUsMessage>(), true);
        ASSERT_TRUE(IsShown(popUp));
        EXPECT_EQ(popUp.headerText->text, Localized("ENJOY_GAME"));
        EXPECT_TRUE(popUp.cancelButton->object.IsActive());
        EXPECT_FALSE(popUp.starIMG->IsActive());

        Press(path.enjoys ? popUp.confirmButton : popUp.cancelButton);
        EXPECT_TRUE(IsShown(popUp));
        // The first answer only turns the page; the queue must wait until the second one.
        EXPECT_EQ(turns, 0);
        EXPECT_EQ(popUp.starIMG->IsActive(), path.enjoys);
        EXPECT_EQ(popUp.headerText->text, Localized(path.enjoys ? "RATE_GAME" : "CONTACT_SUPPORT"));
        EXPECT_EQ(popUp.cancelButtonText->text, Localized("NOT_NOW"));

        Press(path.agrees ? popUp.confirmButton : popUp.cancelButton);
        EXPECT_FALSE(IsShown(popUp));
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(popUp.currentState(), path.state);
        // Stops the test on a wrong count, so the last link is read only when there is one.
        ASSERT_EQ(Links::Opened().size(), linksBefore + (path.link.empty() ? 0 : 1));
        if (!path.link.empty()) {
            EXPECT_EQ(Links::Opened().back(), path.link);
        }
        StateActionManager::Instance->AbortActionList();
    }
}

TEST_F(PopUpTest, RateUsClosedAtOnceHandsTheQueueOnOnceAndOpensOnTheFirstPageAgain) {
    auto& popUp = The<PopUp_RateUs>();
    int turns = 0;
    RunQueue([&] {
        // One Turn goes at the start, which leaves one for each of the two dismissals below.
        for (int i = 0; i < 3; ++i) StateActionManager::Instance->AddToActionList(std::make_shared<Turn>(turns), false);
    });
    turns = 0;
    // Asked for twice: the second request replaces what the first left on the buttons.
    for (int i = 0; i < 2; ++i)
        EventManager::ShowPopUp(PopUpType::RateUs, std::make_shared<PopUpRateUsMessage>(), true);
    // Moves on to the second page, so the close button is tried from there and the reopening has
    // something to reset.
    Press(popUp.confirmButton);
    Press(popUp.closeButton);
    EXPECT_FALSE(IsShown(popUp));
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(popUp.currentState(), RateUsState::Cancel);

    // The header and the star must be back as on a first opening, although the pop-up was closed
    // on its second page.
    EventManager::ShowPopUp(PopUpType::RateUs, std::make_shared<PopUpRateUsMessage>(), true);
    EXPECT_EQ(popUp.headerText->text, Localized("ENJOY_GAME"));
    EXPECT_FALSE(popUp.starIMG->IsActive());
    Press(popUp.closeButton);
    EXPECT_EQ(turns, 2);
    StateActionManager::Instance->AbortActionList();
}

}  // namespace
}  // namespace polvera
