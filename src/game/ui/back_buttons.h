#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace polvera {

class Button;
class ModReceiptManager;
class StateMachine_MainMenu;

/// Requests the popup that warns of leaving a garage page with something chosen but not paid for.
void AskToLeaveWithoutBuying(std::function<void()> onConfirm);

/// Runs a screen's back step when the back key is pressed, for as long as the screen is shown.
class BackButton_Base : public Component {
public:
    virtual void BackButtonAction() = 0;

protected:
    void OnEnable() override;
    static StateMachine_MainMenu& Menu();
};

class BackButton_Cards : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// Leads from a modification page back a level, asking first when the basket holds something unpaid.
class BackButton_Modification : public BackButton_Base {
public:
    Ref<ModReceiptManager> modReceiptManager;
    void BackButtonAction() override;
};

/// Leads from the tune page back to the garage.
class BackButton_Tune : public Component {
public:
    Ref<Button> purchaseButton;

    /// True while a tune that has not been bought is selected.
    bool IsPurchaseButtonActive() const;
    void BackButtonAction();

private:
    void ConfirmAndExitWithoutBuyingTune();
};

}  // namespace polvera
