#include "art/pictures/pictures.h"

#include "art/picture/lettering.h"

namespace polvera::art {

SpritePtr MakePicture(std::string_view) {
    return Icon("star");
}

}  // namespace polvera::art
