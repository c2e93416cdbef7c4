#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace polvera {

class Button;

/// Requests the popup that warns of leaving a garage page with something chosen but not paid for.
void AskToLeaveWithoutBuying(std::function<void()> onConfirm);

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
