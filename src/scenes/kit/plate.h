#pragma once

#include "engine/ui/image.h"

namespace polvera::kit {

/// The theme's surfaces.
enum class Look {
    // Upright, with two cut corners
    Panel,     ///< dark and translucent: holds a part of a screen
    Window,    ///< nearly opaque, with a shadow: a dialog's
    Card,      ///< stands out from a panel: tiles and rows of lists
    Selected,  ///< a glowing outline to lay over a card

    // Slanted
    Primary,    ///< the accent colour, glowing: the one thing to press next
    Secondary,  ///< any other button
    Gold,       ///< prizes and purchases
    Glass,      ///< dark and translucent: counters, and labels over the scene
    Well,       ///< sunk in: tracks and fields
    Flat,       ///< white, to be tinted
};

/// An image of one of the theme's surfaces. It chooses its own sprite, so that the slant is the same at any height.
class Plate : public Image {
public:
    explicit Plate(Look look, Color tint = kWhite) : Image(nullptr, tint), look(look) {}

    Look look;
    /// How much less high than its rectangle it is drawn, above and below: a slim control keeps a large touch target.
    float verticalInset = 0;

    void Paint(Painter& painter) override;

private:
    std::pair<Look, int> spriteIsFor;  // and its height
};

/// The colour of text and icons on a surface.
Color InkOn(Look look);

}  // namespace polvera::kit
