#pragma once

#include "engine/ui/label.h"
#include "scenes/kit/place.h"
#include "scenes/kit/plate.h"

// What only shows something. Each function adds one object, and only panels and touch areas stop a touch.
namespace polvera::kit {

/// An empty rectangle, to group things.
SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& place = Fill());
/// A surface that holds other things and stops touches.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place, Look look = Look::Panel);
/// Shows nothing, but takes the touches of its place for a control on it or above it.
SceneObject& AddTouchArea(SceneObject& parent, std::string name, const Placement& place);
/// A surface as an ornament.
Plate& AddPlate(SceneObject& parent, std::string name, const Placement& place, Look look, Color tint = kWhite);

enum class Type {
    Title,    ///< of a screen
    Heading,  ///< of a panel or a card
    Button,
    Body,     ///< the only one that wraps
    Caption,  ///< small, muted capitals
    Number,
};

struct LabelOptions {
    Align align = Align::Left;
    /// These two replace the type's own.
    std::optional<Color> color;
    std::optional<float> size;
    /// For a text that stands on the scene, not on a plate.
    bool hasShadow = false;
};

TextStyle StyleOf(Type type);
Label& AddLabel(SceneObject& parent, std::string name, const Placement& place, Type type, std::string text = {},
                const LabelOptions& options = {});
/// The label on the child "Text", which is where each of the kit's widgets keeps its own.
Label& TextOf(const Component& widget);

/// Keeps the sprite's proportions.
Image& AddPicture(SceneObject& parent, std::string name, const Placement& place, SpritePtr sprite, Color tint = kWhite);
/// By its name in the icon font.
Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, std::string_view icon,
               Color tint = kWhite);
/// A line that fills its place: make that 2 units thick.
Image& AddDivider(SceneObject& parent, std::string name, const Placement& place);
/// Darkens the scene towards an edge, so that what stands there can be read.
Image& AddShade(SceneObject& parent, std::string name, const Placement& place, Edge darkEdge);
/// Turns for as long as it is active.
Image& AddSpinner(SceneObject& parent, std::string name, const Placement& place);

}  // namespace polvera::kit
