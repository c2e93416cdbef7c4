#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace polvera {

enum class CanvasMode {
    Overlay,  ///< covers the screen, above everything
    Camera,   ///< covers the screen below the overlays, and shows only while its camera draws the canvas's layer
    World,    ///< stands in the scene where its transform puts it, and takes no touches
};

/// The root of an interface tree, or a branch of one that is sorted or hidden as a whole. Disabling it hides the tree.
/// A root that covers the screen places itself so that world space is screen pixels.
class Canvas : public Component {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortingOrder = 0);

    /// Read on roots only, as are `camera` and `referenceSize`.
    CanvasMode mode;
    /// Without one, a Camera canvas is an overlay.
    Ref<Camera> camera;
    /// What the interface is laid out for. It is scaled to fit the screen whole, and the canvas grows along one axis
    /// to cover the rest.
    Vec2 referenceSize{1920, 1080};

    /// Higher is in front; equal orders keep tree order.
    int sortingOrder;
    /// Makes a nested canvas sort by its own order, free of the masks above it.
    bool overrideSorting = false;

    RectTransform& rect;

    Canvas& Root();
    /// Pixels per unit of a screen canvas.
    float ScaleFactor() const;
    /// Follows the screen's size. The interface calls it every frame.
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or switches off everything at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// False lets touches through.
    bool blocksPointer = true;
};

/// Clips what is drawn and touched below its object to the object's rectangle, which must be upright.
class Mask : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
};

}  // namespace polvera
