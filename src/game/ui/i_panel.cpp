/*
 * Makes a panel's object from its resource path on first request, keeps it, and switches it
 * together with its canvas sorting.
 */
#include "game/ui/i_panel.h"

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"

namespace polvera {

SceneObject& I_Panel::GetPanelGameObject() {
    if (!p_gameObject) {
        p_gameObject = Instantiate(*Resources::Load<const ObjectTemplate>(resourcePath), &GetWithTag("MenuCanvas2D"));
    }
    return *p_gameObject;
}

void I_Panel::ShowPanel(bool value) {
    if (!value && !p_gameObject) return;
    SceneObject& panel = GetPanelGameObject();
    // A panel without its own canvas is just switched on or off.
    if (Canvas* canvas = panel.Find<Canvas>()) canvas->overrideSorting = value;
    panel.SetActive(value);
}

}  // namespace polvera
