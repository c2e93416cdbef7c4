#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace polvera {

class Button;
class StateMachine_MainMenu;
class TuneSelector;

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

/// Leads from the tune page back to the garage, asking first while a tune that has not been bought is chosen.
class BackButton_Tune : public BackButton_Base {
public:
    Ref<Button> purchaseButton;
    Ref<TuneSelector> tuneSelector;

    /// True while a tune that has not been bought is selected.
    bool IsPurchaseButtonActive() const;
    void BackButtonAction() override;

private:
    void ConfirmAndExitWithoutBuyingTune();
};

}  // namespace polvera
