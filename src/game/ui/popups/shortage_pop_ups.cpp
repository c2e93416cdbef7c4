/*
 * Turns a shortage into a message and, where there is one, a store tab that remedies it. RemedyFor
 * maps a currency to both; ShowShortage shows the panel and stores the tab, which OK_Action uses
 * when the player confirms. The tyre popup stands apart: it has no tab and only switches between
 * two advert offers.
 */
#include "game/ui/popups/shortage_pop_ups.h"

#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

constexpr char kCardShortageKey[] = "INSUFFICIENT_MOD_CARD_POPUP_TEXT";

bool IsSoldInCardPacks(CurrencyInGame currency) {
    return currency == CurrencyInGame::Car_Card || currency == CurrencyInGame::Paint_Card;
}

struct Remedy {
    const char* messageKey = nullptr;
    void (StateMachine_MainMenu::*storeTab)() = nullptr;
};

// A currency without a case gets two null members, and callers must allow for that: a null tab
// leaves the popup open on confirm, a null key leaves the message unset.
Remedy RemedyFor(CurrencyInGame currency) {
    if (IsSoldInCardPacks(currency)) return {kCardShortageKey, &StateMachine_MainMenu::InApp_CardPacks_Action};
    switch (currency) {
        case CurrencyInGame::Money: return {"You_Dont_Have_Cash", &StateMachine_MainMenu::InApp_Money_Action};
        case CurrencyInGame::Gold: return {"You_Dont_Have_Gold", &StateMachine_MainMenu::InApp_Gold_Action};
        case CurrencyInGame::Ticket: return {"OUT_OF_TICKETS", &StateMachine_MainMenu::InApp_Ticket_Action};
        default: return {};
    }
}

}  // namespace

void ShortagePopUp::ShowShortage(int balanceAfterPaying, StoreTab tab) {
    PlayWarningSound();
    ShowPopUp();
    // Overwritten at each request, even with null, so a confirm cannot open the tab of an earlier
    // shortage.
    storeTab = tab;
    // The balance comes in negative and is shown as a positive amount: with 100 owned and a price
    // of 350, -250 arrives and 250 is formatted.
    insufficientCurrencyAmount->text = Strings::Score(-balanceAfterPaying);
    // A press that leaves the popup open must not start the next one.
    SetActions(confirmButton, {storeTab ? HandOver : nullptr});
    SetActions(cancelButton, {HandOver});
}

void ShortagePopUp::Explain(std::string_view messageKey) {
    messageText->text = Localized(messageKey) + "\n" + Localized("Go_to_store");
}

void ShortagePopUp::OK_Action() {
    if (!storeTab) return;
    ClosePopUp();
    std::invoke(storeTab, *stateMachineMainMenu);
}

void PopUp_InsufficientMoney::OnRequest(const PopUpArguments& arguments) {
    // Read throws std::invalid_argument for null or another type of record, before anything is
    // shown.
    const auto& request = Read<PopUpInsufficientArguments>(arguments);
    const Remedy remedy = RemedyFor(request.currency);
    ShowShortage(request.neededMoney, remedy.storeTab);
    // The amount is already on show; without a key the icon lookup is skipped as well.
    if (!remedy.messageKey) return;

    const GameConstants& constants = *GameConstants::Instance;
    currencyIcon->sprite =
        IsSoldInCardPacks(request.currency) ? constants.cardsIcon : constants.currencyIconDict.at(request.currency);
    Explain(remedy.messageKey);
}

void PopUp_InsufficientModCard::OnRequest(const PopUpArguments& arguments) {
    const auto& request = Read<PopUpInsufficientModCardArguments>(arguments);
    // RemedyFor also knows tabs for money, gold and tickets. The check keeps those out, as the
    // text below always speaks of cards.
    ShowShortage(request.neededCards,
                 IsSoldInCardPacks(request.currency) ? RemedyFor(request.currency).storeTab : nullptr);
    Explain(kCardShortageKey);
}

void PopUp_InsufficientTire::OnRequest(const PopUpArguments&) {
    PlayWarningSound();
    ShowPopUp();
    // An earlier showing may have ended on the "+2" offer, so each request starts again from "+1".
    SetAnAdIsWatched(false);
    SetActions(confirmButton, {HandOver});  // the advert's reward message is then first in the queue
    SetActions(cancelButton, {HandOver});
}

void PopUp_InsufficientTire::SetAnAdIsWatched(bool anAdIsWatched) {
    headerText->text = Localized(anAdIsWatched ? "SPECIAL_OFFER" : "OUT_OF_TIRES");
    messageText->text = Localized(anAdIsWatched ? "Watch_video_for_2_tire" : "Watch_video_for_1_tire");
    tireAmountText->text = anAdIsWatched ? "+2" : "+1";
    if (mascot) mascot->object.SetActive(anAdIsWatched);
}

}  // namespace polvera
