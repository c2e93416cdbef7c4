/*
 * Turns the running canvases into one sorted list of graphics, and uses that list both to paint
 * and to find what a finger hits. Collect walks down from each root canvas and carries along what
 * the objects above a graphic do to it: sorting, fading, clipping and the control it belongs to.
 * Paint goes through the list from back to front and fills reusable layers, while GraphicAt
 * searches it from the front.
 */
#include "engine/ui/interface.h"

#include "engine/core/time.h"
#include "engine/ui/control.h"
#include "engine/ui/dev_overlay.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace polvera {
namespace {

// A canvas in camera mode that has no camera counts as an overlay: it is always visible and lands
// in the last tier.
bool IsSeenThroughCamera(const Canvas& root) {
    return root.mode == CanvasMode::Camera && root.camera;
}

bool IsVisible(const Canvas& root) {
    return !IsSeenThroughCamera(root) ||
           (root.camera->IsRunning() && root.camera->cullingMask.Contains(root.object.Layer()));
}

/// World canvases come first, then those seen through a camera, then the overlays.
int Tier(const Canvas& root) {
    return root.mode == CanvasMode::World ? 0 : (IsSeenThroughCamera(root) ? 1 : 2);
}

/// To the space of the canvas's layer: screen pixels, or a world canvas's own space.
Mat4 ToLayer(const Transform& transform, const Canvas& root) {
    if (root.mode != CanvasMode::World) return transform.Matrix();
    // The recursion ends at the root canvas, so its own transform stays out of the result. Paint
    // puts that one into the layer's placement instead.
    if (&transform == &root.transform) return Mat4(1);
    return ToLayer(transform.object.Parent()->transform, root) *
           Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

// The state is passed by value, so what an object adds to it reaches its descendants but not its
// siblings.
void Collect(SceneObject& object, ShownGraphic state, std::vector<ShownGraphic>& shown) {
    if (!object.IsActive()) return;
    if (const auto* canvas = object.Find<Canvas>()) {
        // A canvas that is not running hides everything below it, whereas a group, control or mask
        // that is not running merely has no effect.
        if (!canvas->IsRunning()) return;
        if (canvas == state.root || canvas->overrideSorting) {
            state.sortingOrder = canvas->sortingOrder;
            // A canvas with its own sorting escapes the masks above it, but keeps the alpha and
            // the control it inherits.
            state.clip.reset();
        }
    }
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsRunning()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25.
        state.alpha *= Clamp01(group->alpha);
        state.groupsBlockPointer &= group->blocksPointer;
    }
    if (const auto* control = object.Find<Control>(); control && control->IsRunning()) state.control = control;
    state.graphic = object.Find<Graphic>();
    // Added before the mask below is applied, so a mask clips its descendants but not the graphic
    // on its own object.
    if (state.graphic && state.graphic->IsRunning()) shown.push_back(state);

    if (const auto* mask = object.Find<Mask>(); mask && mask->IsRunning()) {
        const Rect local = mask->rect.LocalRect();
        // The clip is an upright rectangle, so a turned mask clips to the box around it: a square
        // of 100 turned by 45 degrees lets through about 141 by 141.
        const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(ToLayer(object.transform, *state.root));
        const Rect window{box.min, box.max};
        state.clip = state.clip ? state.clip->Intersection(window) : window;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state, shown);
}

Painter::Effect EffectOf(const Control* control, const Canvas& root) {
    if (!control) return {};
    // Greying out takes precedence over any press that is still showing.
    if (!control->interactable && control->greysOut) return {.brightness = 0.6f, .saturation = 0.1f};
    const float depth = control->PressDepth();
    if (depth == 0) return {};
    // The centre is that of the control, not of the graphic, so all the graphics of a button
    // shrink towards one point.
    return {.center = ToLayer(control->transform, root) * Vec4(control->rect.LocalRect().Center(), 0, 1),
            .squash = depth * control->pressSquash,
            .brightness = 1 - depth * control->pressShade};
}

}  // namespace

void Interface::Arrange() {
    for (Canvas* canvas : canvases) canvas->FitScreen();
    Layout::Settle(layouts);
}

std::vector<ShownGraphic> Interface::ShownGraphics() const {
    std::vector<ShownGraphic> shown;
    for (Canvas* canvas : canvases) {
        // Nested canvases are in the list too, but are reached through their root. Collecting from
        // them as well would show their graphics twice.
        if (&canvas->Root() == canvas && IsVisible(*canvas)) Collect(canvas->object, {.root = canvas}, shown);
    }
    // Stable, so graphics with equal keys keep the order of the walk, with children in front of
    // their parents.
    std::ranges::stable_sort(shown, {},
                             [](const ShownGraphic& each) { return std::pair(Tier(*each.root), each.sortingOrder); });
    return shown;
}

Graphic* Interface::GraphicAt(Vec2 point) const {
    const std::vector<ShownGraphic> shown = ShownGraphics();
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownGraphic& each) {
        return each.root->mode != CanvasMode::World && each.groupsBlockPointer && each.graphic->blocksPointer &&
               (!each.clip || each.clip->Contains(point)) && each.graphic->rect.WorldRect().Contains(point) &&
               each.graphic->rect.Contains(point);
    });
    return hit == shown.rend() ? nullptr : hit->graphic;
}

std::span<const FlatLayer> Interface::Paint() {
    // A new scene shows new screens: what the last one packed would only take room.
    const float sinceSceneLoad = Time::SinceSceneLoad();
    // The time since the load only runs backwards when another scene has been loaded, say from 42
    // seconds to 0.02.
    if (sinceSceneLoad < paintedSinceSceneLoad) atlas = {};
    paintedSinceSceneLoad = sinceSceneLoad;
    atlas.BeginFrame();
    layersInUse = 0;
    std::optional<Painter> painter;
    const Canvas* paintedWorld = nullptr;  // all screen canvases share one layer
    for (const ShownGraphic& each : ShownGraphics()) {
        if (each.alpha <= 0) continue;
        const Canvas* world = each.root->mode == CanvasMode::World ? each.root : nullptr;
        // The exchange stands first so that the canvas is noted even when there is no painter yet.
        // Graphics of world canvases A, B and A again in the sorted list need three layers, which
        // keeps them in order.
        if (std::exchange(paintedWorld, world) != world || !painter) {
            FlatLayer& layer = NextLayer();
            if (world) layer.placement = {world->transform.Matrix(), world->object.Layer()};
            painter.emplace(atlas, layer);
        }
        painter->SetSpace(
            {ToLayer(each.graphic->transform, *each.root), each.alpha, each.clip, EffectOf(each.control, *each.root)});
        each.graphic->Paint(*painter);
    }
    // Goes into a layer of its own after all the others, and so in front of them.
    if (!DevOverlay::Get().IsEmpty()) DevOverlay::Get().Paint(painter.emplace(atlas, NextLayer()));
    return std::span(layers).first(layersInUse);
}

FlatLayer& Interface::NextLayer() {
    if (layersInUse == layers.size()) layers.emplace_back();
    FlatLayer& layer = layers[layersInUse++];
    // Clearing leaves the vectors their memory, so a steady screen soon stops allocating here.
    layer.mesh.vertices.clear();
    layer.mesh.parts.clear();
    layer.mesh.MarkChanged();
    layer.textures.clear();
    layer.placement.reset();
    return layer;
}

}  // namespace polvera
