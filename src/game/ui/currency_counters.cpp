/*
 * Keeps balance labels in step with GameProgress. The counters listen for money changes and filter
 * them by their own currency, since one event serves them all; the virtual text setter lets a
 * subclass swap the rolling number for a plain card count. The gold label is set by direct calls
 * instead.
 */
#include "game/ui/currency_counters.h"

#include <fmt/format.h>

#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localize.h"

namespace polvera {
namespace {

constexpr Color kEmptyBalanceColor{1, 0, 0, 1};

std::string CardCount(int count) {
    return fmt::format("x{}", count);
}

}  // namespace

int Money_UI_Manager::CurrentAmountOfCurrency() const {
    return GameProgress::Instance->Balance(currency);
}

void Money_UI_Manager::SetTextColor(int value) {
    // Set in both cases, so the label returns to white once the balance is no longer 0.
    currencyText->color = value == 0 ? kEmptyBalanceColor : kWhite;
}

void Money_UI_Manager::OnCreate() {
    const SceneObject& text = object.Child("Text");
    currencyText = text.Get<Label>();
    textCounter = text.Find<TextCounter>();
}

void Money_UI_Manager::OnEnable() {
    Listen(EventManager::OnMoneyChange, [this](int total, CurrencyInGame changed) {
        if (changed == currency) Show(total);
    });
}

void Money_UI_Manager::Show(int value) {
    SetCurrencyText(value);
    SetTextColor(value);
}

void Card_UI_Manager::SetCurrencyText(int value) {
    currencyText->text = CardCount(value);
}

void Card_UI_Manager::OnEnable() {
    Money_UI_Manager::OnEnable();
    // Changes that came while the label was hidden may have been missed, so the balance is read
    // afresh.
    Show(CurrentAmountOfCurrency());
}

void AmountOfCards::Init(Mods mod) {
    Init(GameConstants::Instance->GetCurrency(mod));
}

void AmountOfCards::Init(CurrencyInGame newCurrency) {
    currency = newCurrency;
    icon->sprite = GameConstants::Instance->BigImage(currency);
    SetAmountText();
}

void AmountOfCards::SetAmountText() {
    amountText->text = CardCount(GameProgress::Instance->Balance(currency));
}

void AmountOfCards::OnEnable() {
    Listen(EventManager::OnMoneyChange, [this](int, CurrencyInGame changed) {
        // The total in the event is not used; the count is read again from GameProgress.
        if (changed == currency) SetAmountText();
    });
}

void AmountOfCards_Car::OnEnable() {
    amountOfCards->object.SetActive(true);
    amountOfCards->Init(CurrencyInGame::Car_Card);
}

void Gold::SetGoldCount(int count) {
    goldCount = count;
    // The leading space parts the count from the text: 25 is appended as " 25".
    object.Get<Localize>().SetPostfix(fmt::format(" {}", count));
}

}  // namespace polvera
