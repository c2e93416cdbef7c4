#pragma once

#include "art/picture/lettering.h"
#include "art/picture/picture.h"

// The strokes that all the game's pictures share, so that they look drawn by one hand: a dark outline, light from
// above, a bright upper edge. Widths suit a picture 100 units across.
namespace polvera::art {

inline constexpr Color kInk = Color::Hex(0x120C24);
inline constexpr Color kHotPink = Color::Hex(0xFF1F6B);
inline constexpr Color kGold = Color::Hex(0xFFC533);
inline constexpr Color kSteel = Color::Hex(0xC6D0E8);
inline constexpr Color kRubber = Color::Hex(0x363B54);

Color Lighter(Color color, float amount);
/// Shadows keep their hue and grow richer, instead of going grey.
Color Darker(Color color, float amount);
/// Evenly spaced colours from the top of the area to its bottom.
Brush Downwards(Rect area, const std::vector<Color>& colors);
/// Fades from the centre to nothing.
Brush Halo(Vec2 center, float radius, Color color);

/// The point at this distance and angle from a centre.
Vec2 Around(Vec2 center, float radius, float angle);
Path Ellipse(Vec2 center, Vec2 radii);
Path StarPath(Vec2 center, float radius, float cornerRadius = 0);
/// The dark squares of a chequered pattern.
Path Chequers(Rect area, int columns, int rows);

/// Lays the unit square on a parallelogram, to draw on something seen at an angle.
struct Facet {
    Vec2 corner, across, down;

    Vec2 operator()(Vec2 point) const { return corner + across * point.x + down * point.y; }
    Path Patch(Rect area = {Vec2(0), Vec2(1)}) const { return Path::Rectangle(area).Mapped(*this); }
};

/// Goes under a shape, and shows this far beyond it.
void Outline(Picture& picture, const Path& shape, float width = 1.8f);
/// An outlined shape with a shine above and a shade below.
void Emboss(Picture& picture, const Path& shape, Color color, float outline = 1.8f);
void GroundShadow(Picture& picture, Vec2 center, Vec2 radii);
void Sparkle(Picture& picture, Vec2 center, float radius);
/// Draws a picture of 100 by 100 units as a part of another: about `center`, scaled, and turned clockwise.
void Inset(Picture& picture, Vec2 center, float scale, float angle, const std::function<void(Picture&)>& draw);

}  // namespace polvera::art
