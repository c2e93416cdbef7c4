#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The basket of modifications that have been tried on but not paid for.
class ModReceiptManager : public Component {
public:
    /// In cards: what the player can pay of the basket, and, as a negative number, what is lacking.
    int availableTotal = 0;
    int missingTotal = 0;

    bool IsBasketEmpty() const { return availableTotal <= 0 && missingTotal >= 0; }
    /// Asks whether to empty the basket and go back to the garage.
    void PopUpExitWithoutBuying();

private:
    void ConfirmAndExitWithoutBuyingMods();
};

}  // namespace polvera
