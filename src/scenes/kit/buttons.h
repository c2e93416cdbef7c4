#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/elements.h"

namespace polvera::kit {

/// With a text, an icon, or both.
struct ButtonOptions {
    std::string text;
    /// By its name in the icon font.
    std::string icon;
    /// Primary, Secondary or Gold; Glass over the scene.
    Look look = Look::Secondary;
    /// Sizes the icon too. Title suits a screen's one large button.
    Type type = Type::Button;
};

/// Children: "Icon" if it has one, and "Text" unless it has only an icon.
Button& AddButton(SceneObject& parent, std::string name, const Placement& place, const ButtonOptions& options);

struct TileOptions {
    std::string text;
    std::string caption;
    std::string icon;
    /// Of the icon and the light behind it; the accent colour without one.
    std::optional<Color> color;
};

/// A large button that leads to a part of the game, 180 or more high. Children: "Glow", "Icon", "Text", "Caption".
Button& AddTile(SceneObject& parent, std::string name, const Placement& place, const TileOptions& options);

}  // namespace polvera::kit
