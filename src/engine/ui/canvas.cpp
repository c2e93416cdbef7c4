/*
 * Sizes and places a root screen canvas so that world space matches screen pixels, and keeps
 * enabled canvases in the interface's list.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/interface.h"

namespace polvera {

Canvas::Canvas(CanvasMode mode, int sortingOrder)
    : mode(mode), sortingOrder(sortingOrder), rect(RectTransform::Of(object)) {
    FitScreen();
}

Canvas& Canvas::Root() {
    Canvas* above = object.Parent() ? object.Parent()->FindInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / referenceSize;
    // The smaller ratio keeps the whole reference visible: 960x1080 against 1920x1080 gives 0.5,
    // and a size delta of 1920x2160.
    return std::min(fit.x, fit.y);
}

void Canvas::FitScreen() {
    if (mode == CanvasMode::World || &Root() != this) return;
    const Vec3 scaleAbove = object.Parent() ? object.Parent()->transform.Scale() : Vec3(1);
    rect.SetSizeDelta(Screen::Size() / ScaleFactor());
    transform.SetPose({Screen::Size() * rect.Pivot(), 0}, {});
    // Dividing by the scale above cancels it, leaving ScaleFactor as the world scale.
    transform.SetLocalScale(ScaleFactor() / scaleAbove);
}

void Canvas::OnEnable() {
    FitScreen();
    Interface::Get().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Interface::Get().canvases, this);
}

}  // namespace polvera
