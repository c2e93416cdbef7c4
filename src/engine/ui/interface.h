#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/flat_layer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace polvera {

class Control;
class Layout;

/// A graphic together with what the objects above it do to it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Canvas* root = nullptr;
    int sortingOrder = 0;
    /// Of its canvas groups.
    float alpha = 1;
    bool groupsBlockPointer = true;
    /// Of its masks: in screen pixels, or on a world canvas in that canvas's own space.
    std::optional<Rect> clip;
    /// The nearest one at or above it.
    const Control* control = nullptr;
};

/// All the canvases of a run: what they show, in which order, and the triangles for it.
class Interface : public Service<Interface> {
public:
    /// Brings sizes and positions up to date. Runs every frame, drawn or not.
    void Arrange();
    /// Every running graphic on a visible canvas, back to front.
    std::vector<ShownGraphic> ShownGraphics() const;
    /// The one that a finger at this point of the screen lands on, however transparent it is.
    Graphic* GraphicAt(Vec2 point) const;
    /// Valid until the next call.
    std::span<const FlatLayer> Paint();

private:
    friend class Canvas;
    friend class Layout;

    FlatLayer& NextLayer();

    std::vector<Canvas*> canvases;  // the running ones
    std::vector<Layout*> layouts;   // likewise
    Atlas atlas;
    std::vector<FlatLayer> layers;  // kept from frame to frame for their buffers
    std::size_t layersInUse = 0;
    float paintedSinceSceneLoad = 0;
};

}  // namespace polvera
