#include "art/sounds/sounds.h"

#include "art/sound/interface_sounds.h"

namespace polvera::art {

AudioClipPtr MakeSound(std::string_view) {
    return ClickSound();
}

}  // namespace polvera::art
