/*
 * Checks in which order the state action manager releases popups and other actions once the main
 * menu has loaded. A handler on the popup event and the Errand action both write into one list, so
 * their common order can be compared. A popup holds the queue until StartStateAction moves it on,
 * while an Errand moves it on by itself.
 */
#include "game/foundation/state/state_action_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes the popups' place on the bus, and notes what reaches it.
class ActionQueue : public FlowTest {
protected:
    /// Notes its turn, and hands over at once.
    struct Errand : StateActionBase {
        explicit Errand(std::vector<std::string>& log) : log(log) {}
        void ReturnToMainMenuAction() override {
            log.push_back("Errand");
            NextActionInList();
        }
        std::vector<std::string>& log;
    };

    void SetUp() override {
        FlowTest::SetUp();
        // After the base set-up, so that handlers registered there go as well; no real popup may
        // answer.
        EventManager::OnShowPopUp.Clear();
        EventManager::OnShowPopUp.Add(
            this, [this](PopUpType type, const PopUpArguments&) { seen.emplace_back(EnumName(type)); });
    }

    static StateActionManager& Queue() { return *StateActionManager::Instance; }
    void AppendErrand() { Queue().AddToActionList(std::make_shared<Errand>(seen), false); }
    // Empties the vector in place, so the reference that waiting errands hold to it stays good.
    std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
};

TEST_F(ActionQueue, TheNewestRequestRunsNextAndWhatWasAppendedRunsLast) {
    AppendErrand();
    Queue().AbortActionList();  // idle, so these two do nothing
    Queue().StartStateAction();
    Queue().OnMainMenuLoaded();
    EventManager::ShowPopUp(PopUpType::InfoMessage);
    EventManager::ShowPopUp(PopUpType::RateUs);
    // The queue starts about a second after the menu has loaded, so nothing may show yet.
    RunFor(0.9);
    EXPECT_THAT(TakeSeen(), IsEmpty());
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("RateUs"));

    // Asked for while RateUs holds the queue, it still goes ahead of the older InfoMessage. The
    // third start reaches the errand, which hands over at once and leaves the list empty.
    EventManager::ShowPopUp(PopUpType::RewardClaim);
    for (int i = 0; i < 3; ++i) Queue().StartStateAction();
    EXPECT_THAT(TakeSeen(), ElementsAre("RewardClaim", "InfoMessage", "Errand"));
    EXPECT_FALSE(Queue().IsListActive());
    // With an idle queue a request is shown at once, without a further start.
    EventManager::ShowPopUp(PopUpType::RateUs);
    EXPECT_THAT(TakeSeen(), ElementsAre("RateUs"));
}

TEST_F(ActionQueue, AWaitPanelOrAClosingRequestDoesNotStallIt) {
    const auto closing = std::make_shared<Base_PopUpEventArgumentsBase>();
    closing->closePopUp = true;
    Queue().OnMainMenuLoaded();
    AppendErrand();
    EventManager::ShowPopUp(PopUpType::InfoMessage, closing);
    EventManager::ShowPopUp(PopUpType::WaitPanel);
    RunFor(1.1);
    // All three pass in one go without any StartStateAction, so neither request held the queue.
    EXPECT_THAT(TakeSeen(), ElementsAre("WaitPanel", "InfoMessage", "Errand"));
    EXPECT_FALSE(Queue().IsListActive());
}

TEST_F(ActionQueue, AnUnfinishedRunStandsAsideInARaceAndGoesOnUnlessAborted) {
    Queue().OnMainMenuLoaded();
    AppendErrand();
    EventManager::ShowPopUp(PopUpType::BundlePromotion);
    EventManager::ShowPopUp(PopUpType::InfoMessage);
    RunFor(1.1);
    Race(Database::Instance->allTracks[0]);
    // During a race a request is shown directly, past the BundlePromotion that is still waiting.
    EventManager::ShowPopUp(PopUpType::InsufficientTire);
    EXPECT_THAT(TakeSeen(), ElementsAre("InfoMessage", "InsufficientTire"));

    Game().LoadMainMenu();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    Queue().AbortActionList();
    Queue().OnMainMenuLoaded();
    RunFor(1.1);
    // The waiting popup has survived the race and the abort, and the InfoMessage shown before is
    // not repeated. The errand is still behind BundlePromotion, which holds the queue.
    EXPECT_THAT(TakeSeen(), ElementsAre("BundlePromotion"));
}

TEST_F(ActionQueue, ARequestThatNoPopUpCanHearIsDroppedNotQueued) {
    EventManager::OnShowPopUp.Clear();
    Queue().OnMainMenuLoaded();
    EventManager::ShowPopUp(PopUpType::InfoMessage);
    RunFor(1.1);
    // A queued popup that nobody shows could never be finished, and would block all that follow.
    EXPECT_FALSE(Queue().IsListActive());
}

}  // namespace
}  // namespace polvera
