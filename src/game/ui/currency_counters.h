#pragma once

#include "engine/ui/image.h"
#include "game/foundation/enums.h"
#include "game/ui/text_counter.h"

// The labels that show the player's balances.
namespace polvera {

/// Rolls the `TextCounter` of its child "Text" to the balance, which is red while it is 0.
class Money_UI_Manager : public Component {
public:
    explicit Money_UI_Manager(CurrencyInGame currency) : currency(currency) {}

    const CurrencyInGame currency;

    int CurrentAmountOfCurrency() const;
    virtual void SetCurrencyText(int value) { textCounter->SetToValue(value, false); }
    void SetTextColor(int value);

protected:
    void OnEnable() override;
    void Show(int value);

    Ref<Label> currencyText;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Show(CurrentAmountOfCurrency()); }

    Ref<TextCounter> textCounter;
};

/// Shows "x3" at once, and catches up whenever it comes into view. Its label needs no `TextCounter`.
class Card_UI_Manager : public Money_UI_Manager {
public:
    using Money_UI_Manager::Money_UI_Manager;

    void SetCurrencyText(int value) override;

private:
    void OnEnable() override;
};

/// The count and picture of whichever kind of card a screen is dealing in. It hides itself until that screen shows it.
class AmountOfCards : public Component {
public:
    Ref<Label> amountText;
    Ref<Image> icon;

    void Init(Mods mod);
    void Init(CurrencyInGame newCurrency);
    void SetAmountText();

private:
    void OnEnable() override;
    void OnFirstFrame() override { object.SetActive(false); }

    CurrencyInGame currency = CurrencyInGame::NA;
};

/// Shows the count of car cards for as long as its screen is open.
class AmountOfCards_Car : public Component {
public:
    Ref<AmountOfCards> amountOfCards;

private:
    void OnEnable() override;
    void OnFirstFrame() override { amountOfCards->object.SetActive(true); }
};

/// Puts a count behind the text of its object's `Localize`.
class Gold : public Component {
public:
    int GoldCount() const { return goldCount; }
    void SetGoldCount(int count);

private:
    int goldCount = 0;
};

}  // namespace polvera
