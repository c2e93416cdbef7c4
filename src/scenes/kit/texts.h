#pragma once

#include "engine/ui/label.h"

namespace polvera::kit {

/// Makes the label show the key's text in the player's language.
Label& Localizing(Label& label, std::string key);

}  // namespace polvera::kit
