#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/popups/pop_up.h"

// The popups that say what the player lacks, and offer a way to get it.
namespace polvera {

class StateMachine_MainMenu;

/// Shows a missing amount. Confirming opens the store's tab that sells the currency; if none does, nothing happens.
class ShortagePopUp : public PopUpClass {
public:
    Ref<Label> messageText, insufficientCurrencyAmount;
    Ref<Image> currencyIcon;
    Ref<StateMachine_MainMenu> stateMachineMainMenu;

    void OK_Action() override;

protected:
    using PopUpClass::PopUpClass;
    using StoreTab = void (StateMachine_MainMenu::*)();

    /// `tab` may be null.
    void ShowShortage(int balanceAfterPaying, StoreTab tab);
    void Explain(std::string_view messageKey);

private:
    StoreTab storeTab = nullptr;
};

class PopUp_InsufficientMoney : public ShortagePopUp {
public:
    PopUp_InsufficientMoney() : ShortagePopUp(PopUpType::InsufficientMoney) {}

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

class PopUp_InsufficientModCard : public ShortagePopUp {
public:
    PopUp_InsufficientModCard() : ShortagePopUp(PopUpType::InsufficientCard) {}

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

/// Offers a tyre for an advert, and two for each further one. Its confirm button is the advert's, and leaves it open.
class PopUp_InsufficientTire : public PopUpClass {
public:
    PopUp_InsufficientTire() : PopUpClass(PopUpType::InsufficientTire) {}

    Ref<Label> messageText, tireAmountText, headerText;
    /// May be absent.
    Ref<Image> mascot;

    /// Shows the offer that goes with it.
    void SetAnAdIsWatched(bool anAdIsWatched);
    void OK_Action() override {}

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

}  // namespace polvera
