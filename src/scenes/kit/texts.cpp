/*
 * Hangs a Localize with the key on the label's object and returns the label.
 */
#include "scenes/kit/texts.h"

#include "game/foundation/localization/localize.h"

namespace polvera::kit {

Label& Localizing(Label& label, std::string key) {
    label.object.Add<Localize>(std::move(key));
    return label;
}

}  // namespace polvera::kit
