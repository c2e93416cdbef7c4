#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace polvera {

/// A menu panel that is either in the scene already or made on first use.
class I_Panel {
public:
    I_Panel() = default;
    explicit I_Panel(SceneObject& panelObject) : p_gameObject(panelObject) {}
    /// The path of an ObjectTemplate in the resource store. The panel is made under the menu's canvas.
    explicit I_Panel(std::string resourcePath) : resourcePath(std::move(resourcePath)) {}

    SceneObject& GetPanelGameObject();
    /// A panel with a canvas of its own sorts by that while it is shown. None is made only to be hidden.
    void ShowPanel(bool value);

private:
    std::string resourcePath;
    Ref<SceneObject> p_gameObject;
};

}  // namespace polvera
