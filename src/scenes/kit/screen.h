#pragma once

#include "engine/scene/scenes.h"
#include "scenes/kit/elements.h"

namespace polvera::kit {

/// The object "EventSystem", without which nothing answers a touch. A scene has one.
SceneObject& AddEventSystem(SceneBuilder& scene);
/// A canvas over the whole screen.
SceneObject& AddScreen(SceneBuilder& scene, std::string name, int sortingOrder = 0);

/// A screen's or a panel's title, behind the theme's stripes. Child: "Stripes".
Label& AddTitle(SceneObject& parent, std::string name, const Placement& place, std::string text,
                Type type = Type::Title);

struct Dialog {
    /// From the top of the window: what lies below is the builder's.
    static constexpr float kHeaderHeight = 120;

    /// Covers the parent, dims it and takes its touches. It starts inactive: activate it to open the dialog.
    SceneObject& root;
    /// The child "Window", with the children "Header" and "Title".
    SceneObject& window;
    Label& title;
};

Dialog AddDialog(SceneObject& parent, std::string name, Vec2 size, std::string title);

}  // namespace polvera::kit
