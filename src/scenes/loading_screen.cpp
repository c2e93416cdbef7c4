#include "scenes/loading_screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/loading_panel.h"

namespace polvera {

LoadingPanel& AddLoadingPanel(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Loading Panel");
    root.Add<Canvas>(CanvasMode::Overlay, 1000);
    root.AddChild("Backdrop").Add<Image>(nullptr, Color::Hex(0x101218));
    auto& panel = root.Add<LoadingPanel>();
    SceneObject& tip = root.AddChild("Tip");
    panel.gameTypeTipPanel = tip;
    panel.gameTypeTip_Icon = tip.AddChild("Icon").Add<Image>();
    panel.gameTypeTip_HeaderText = tip.AddChild("Header").Add<Label>();
    panel.gameTypeTip_InfoText = tip.AddChild("Info").Add<Label>();
    panel.loadingSlider = root.AddChild("Slider").Add<Slider>();
    return panel;
}

}  // namespace polvera
