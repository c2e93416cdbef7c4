#pragma once

#include <string>
#include <string_view>

#include "art/picture/path.h"
#include "engine/ui/sprite.h"

namespace polvera::art {

struct Lettering {
    /// As Assets::Font knows it.
    std::string font = "RobotoCondensed-BoldItalic";
    float size = 100;
    /// Added between letters, as a share of the size.
    float letterSpacing = 0;
};

/// The outline of one line of UTF-8, which starts at the origin and stands on y = 0. Path::FittedInto puts it on a
/// sign.
Path TextPath(std::string_view text, const Lettering& lettering = {});

/// The outline of a glyph of the icon font, such as "flag-checkered", with the font's own margin inside a square.
/// Throws FatalError for a name that the font lacks.
Path IconPath(std::string_view name, Rect square);

/// The same as a white sprite, for an image to tint. An unknown name throws here, not when the sprite is drawn.
SpritePtr Icon(std::string_view name);

}  // namespace polvera::art
