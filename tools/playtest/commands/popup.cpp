/*
 * Registers the `popup` command, which makes the game show one popup filled with sample contents.
 * KIND is read when the step is made; the step then builds the record for that kind, requests the
 * popup and runs a frame. Requests with a record go through RequestPopUp to EventManager, while
 * Tire sends its type alone and Quit calls its popup component directly.
 */
#include "engine/core/resources.h"
#include "game/economy/store/bundle_reward.h"
#include "game/ui/popups/message_pop_ups.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

// The values that KIND can take. ShowSample has a case for each; a value added here without one
// would fall through the switch, and the step would run its frame with nothing requested.
enum class SamplePopUp {
    Money,
    Gold,
    Ticket,
    Cards,
    Tire,
    Exit,
    Quit,
    Info,
    Question,
    Reward,
    Car,
    Wait,
    EndWait,
    RateUs,
    Bundle,
    SpecialBundle
};

template <typename Record>
void RequestPopUp(PopUpType type, Record record) {
    // The record is moved into a shared object of its own concrete type, so it can outlive this
    // call for as long as a receiver keeps the pointer.
    EventManager::ShowPopUp(type, std::make_shared<Record>(std::move(record)));
}

void ShowSample(SamplePopUp sample) {
    using enum PopUpType;
    switch (sample) {
        case SamplePopUp::Money:
            return RequestPopUp(InsufficientMoney, PopUpInsufficientArguments(-12500, CurrencyInGame::Money));
        case SamplePopUp::Gold:
            return RequestPopUp(InsufficientMoney, PopUpInsufficientArguments(-60, CurrencyInGame::Gold));
        case SamplePopUp::Ticket:
            return RequestPopUp(InsufficientMoney, PopUpInsufficientArguments(-1, CurrencyInGame::Ticket));
        case SamplePopUp::Cards:
            return RequestPopUp(InsufficientCard, PopUpInsufficientModCardArguments(-3, CurrencyInGame::Paint_Card));
        case SamplePopUp::Tire: return EventManager::ShowPopUp(InsufficientTire);
        case SamplePopUp::Exit:
            return RequestPopUp(ConfirmExit, PopUpBasicArguments("Leave without buying the parts that you picked?"));
        case SamplePopUp::Quit: return AllObjects().GetInChildren<PopUp_ConfirmQuitGame>().ShowPopUp();
        case SamplePopUp::Info:
            return RequestPopUp(InfoMessage, PopUpInfoMessage("Your rival has left the race.", "Race over"));
        case SamplePopUp::Question: {
            // A question is the same InfoMessage popup as Info; only the confirm text and the
            // cancel button set below make it one.
            PopUpInfoMessage question("We couldn't reach the server. Check your connection and try again.", "Offline");
            question.confirmButtonText = "Try again";
            question.showCancelButton = true;
            return RequestPopUp(InfoMessage, question);
        }
        case SamplePopUp::Reward: return RequestPopUp(RewardMessage, PopUpRewardMessage(RewardTypes::Money, 25000));
        case SamplePopUp::Car:
            return RequestPopUp(RewardMessage, PopUpRewardMessage(Resources::Load<const Sprite>("Pictures/Car_Bundle"),
                                                                  "A new car", {0.2f, 0.7f, 1, 1}, 13));
        case SamplePopUp::Wait: return RequestPopUp(WaitPanel, PopUpWaitPanelMessage());
        case SamplePopUp::EndWait: return RequestPopUp(WaitPanel, PopUpWaitPanelMessage(true));
        case SamplePopUp::RateUs: return RequestPopUp(RateUs, PopUpRateUsMessage());
        case SamplePopUp::Bundle:
        case SamplePopUp::SpecialBundle: {
            // One flag picks the reward, header, discount text and day together, so that they
            // agree: Bundle offers "Bundle_3" at "-30%" for EveryDay, and SpecialBundle offers the
            // Christmas reward under "SPECIAL_OFFER" for Christmas.
            const bool isSpecial = sample == SamplePopUp::SpecialBundle;
            PopUpBundlePromotionMessage offer;
            offer.bundleReward = isSpecial ? CarBundleReward_SO::ForSpecialDay(SpecialDays::Christmas)
                                           : CarBundleReward_SO::Named("Bundle_3").bundleReward;
            offer.header = isSpecial ? "SPECIAL_OFFER" : "";
            offer.discountAmount = isSpecial ? "" : "-30%";
            offer.discountedItemIndex = 2;
            offer.specialDays = isSpecial ? SpecialDays::Christmas : SpecialDays::EveryDay;
            return RequestPopUp(BundlePromotion, offer);
        }
    }
}

/// Requests a popup with sample contents.
Step PopUp(Arguments& arguments) {
    // Read here rather than in the step, which keeps its own copy and so doesn't need the
    // arguments when it runs.
    const auto sample = arguments.Member<SamplePopUp>("KIND");
    return [=](Session& session) {
        ShowSample(sample);
        // Gives the game a frame to act on the request before the script's next step.
        session.RunFrame();
    };
}

const Command kPopUp("popup", PopUp);

}  // namespace
}  // namespace polvera::playtest
