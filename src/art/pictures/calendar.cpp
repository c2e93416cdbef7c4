/*
 * Paints the three day backgrounds as one shared tile in different colours: each public function
 * only picks a top, a bottom and an edge colour, and the tile's other shades are derived from the
 * bottom one.
 */
#include "art/pictures/calendar.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

/// A slanted tile lit from above, with a bright upper edge and a darker foot.
void DrawDayBack(Picture& picture, Color top, Color bottom, Color edge) {
    // The inset of 1.5 units leaves room for the outer half of the 1.6 wide edge, which is 0.8.
    const Rect area{{1.5f, 1.5f}, kDayBackSize - 1.5f};
    const Path tile = Path::Slanted(area, 4, 3);
    picture.Fill(tile, Downwards(area, {top, Lighter(bottom, 0.1f), bottom}));
    picture.Fill(Path::Slanted({{1.5f, 56}, {kDayBackSize.x - 1.5f, kDayBackSize.y - 1.5f}}, 4, 3),
                 Darker(bottom, 0.3f).WithAlpha(0.55f));
    picture.Stroke(tile, edge, 1.6f);
}

}  // namespace

void DrawDayClaimed(Picture& picture) {
    DrawDayBack(picture, Color::Hex(0x262638), Color::Hex(0x14141F), Color::Hex(0x3A3A52));
}

void DrawDayToday(Picture& picture) {
    DrawDayBack(picture, Lighter(kHotPink, 0.2f), Darker(kHotPink, 0.35f), Lighter(kGold, 0.5f));
}

void DrawDayAhead(Picture& picture) {
    DrawDayBack(picture, Color::Hex(0x2C5BB8), Color::Hex(0x17306E), Color::Hex(0x5C8CF0));
}

}  // namespace polvera::art
