#pragma once

#include "scenes/kit/kit.h"

// What the popups are made of.
namespace polvera {

/// Makes a hidden panel the "Full Panel" of a popup, and lifts it above the screens.
void MakeFullPanel(SceneObject& panel);
/// The cross in the top right corner, named "Cancel Button".
Button& AddCloseCross(SceneObject& parent, Vec2 inset);
/// Light behind a picture: a glow, and rays that turn slowly.
void AddRadiance(SceneObject& parent, const Placement& place, Color color);

/// A popup's dialog: a lit stage for a picture on the left, a message on the right, and a row of buttons below that.
class PopUpWindow {
public:
    /// Becomes the child "Full Panel" of `popUp`.
    PopUpWindow(SceneObject& popUp, Color light);

    const kit::Dialog dialog;
    SceneObject& stage;
    Label& message;

    void SetTitle(std::string key) const { kit::Localizing(dialog.title, std::move(key)); }
    /// On the stage, a symbol of the icon font in a dial.
    void AddEmblem(std::string_view icon) const;
    /// On the stage, the picture of a currency above an amount. `captionKey` may be empty.
    std::pair<Image&, Label&> AddAmount(std::string_view picture, std::string captionKey) const;
    /// From left to right; those that show share the row. Without `textKey` the popup writes the text.
    Button& AddChoice(std::string name, std::string textKey, const kit::ButtonOptions& options = {}) const;
    Button& AddCross() const { return AddCloseCross(dialog.window, {20, 8}); }

private:
    Color light;
    SceneObject& choices;
};

}  // namespace polvera
