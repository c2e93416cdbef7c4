/*
 * Draws the surroundings of a car into a cube map and shows the result through a reflection probe.
 * RenderTextureToProbe makes the cube when it is created and shares it with RenderToCubemap, whose
 * camera draws into it. The car-loaded event triggers one full drawing, and the race-start event
 * may start a routine that goes on redrawing. Cars under a "Rival" tag get neither.
 */
#include "game/car/rendering/reflections.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"

namespace polvera {
namespace {

/// The quality setting at which reflections follow the car.
constexpr int kBestQuality = 3;

// RenderFace looks the current mask up here, so each entry must be a single face; a combined mask
// such as 3 is not found and does not step.
constexpr FaceMaskEnum kFaceOrder[] = {FaceMaskEnum::Right,  FaceMaskEnum::Left,    FaceMaskEnum::Up,
                                       FaceMaskEnum::Bottom, FaceMaskEnum::Forward, FaceMaskEnum::Backward};

/// In the order of CubeFace.
CubeFace CubeFaceOf(int bit) {
    // The position of the lowest set bit is the face's index: 1 gives 0, 8 gives 3, 32 gives 5.
    // The argument must have one bit set.
    return CubeFace(std::countr_zero(unsigned(bit)));
}

/// An online rival's copy of a car mirrors the sky; its surroundings are only worth drawing for the player's own.
bool IsOnRivalsCar(const SceneObject& object) {
    // Starts at the object itself and climbs to the root, so the tag may sit on any ancestor.
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each->tag == "Rival") return true;
    }
    return false;
}

}  // namespace

Routine RenderToCubemap::RealtimeReflection() {
    // The flag is read on each resumption. Once the loop has ended, setting the flag again does
    // not restart it.
    while (isReflects) {
        RenderPass();
        if (isWorksEveryFrame) {
            co_yield EndOfFrame;
        } else {
            // The lower bound of 1 prevents a division by zero. A rate of 5 waits 0.2 s; 0 or a
            // negative rate waits 1 s.
            co_yield Seconds(1.0f / float(std::max(realtimeRenderReflectionRenderPerSec, 1)));
        }
    }
}

void RenderToCubemap::RenderFace() {
    const auto next = std::ranges::find(kFaceOrder, faceMask);
    if (next == std::end(kFaceOrder)) return;
    faceMask = std::next(next) == std::end(kFaceOrder) ? kFaceOrder[0] : *std::next(next);
}

void RenderToCubemap::RenderPass() {
    MoveToView();
    for (int i = 0; i < facesRendered; ++i) {
        // Keeps just the bits of real faces, so a mask of -1 becomes 63 and the bit loop below
        // stays within the six faces.
        const int mask = int(faceMask) & ((1 << kCubeFaceCount) - 1);
        for (int bit = 1; bit <= mask; bit <<= 1) {
            if ((mask & bit) != 0 && myCamera) myCamera->RenderFace(cubemap, CubeFaceOf(bit));
        }
        // Steps after drawing, so the next pass goes on where this one stopped: with
        // `facesRendered` at 2 and a single-face mask, a full cube takes three passes.
        RenderFace();
    }
}

void RenderToCubemap::RenderAllFaces() {
    MoveToView();
    if (!myCamera) return;
    for (int face = 0; face < kCubeFaceCount; ++face) myCamera->RenderFace(cubemap, CubeFace(face));
}

void RenderToCubemap::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RenderToCubemap::EventManager_OnCarLoaded);
    Listen(EventManager::OnRaceStarted, &RenderToCubemap::EventManager_OnRaceStarted);
}

void RenderToCubemap::EventManager_OnCarLoaded(VehicleController&) {
    // Once for each scene, from where the car arrives.
    if (!IsOnRivalsCar(object)) RenderAllFaces();
}

void RenderToCubemap::EventManager_OnRaceStarted() {
    // The setting is read once, at the start of the race; changing it later neither starts nor
    // stops the routine.
    if (SaveManager::GetQualitySettingSetting() == kBestQuality && !IsOnRivalsCar(object)) {
        StartRoutine(RealtimeReflection());
    }
}

void RenderToCubemap::MoveToView() {
    if (view) transform.SetPose(view->Position(), view->Rotation());
}

void RenderTextureToProbe::OnCreate() {
    // Mipmaps need both flags. The pointer is shared, so the drawing camera and the probe use one
    // and the same target.
    cubemap = std::make_shared<CubeTarget>(resolution, antiAliasingValue, filterMode, mipMap && generateMipMaps);
    Log::Info("cubemap INFO");
    Log::Info("cubemap.format {}", CubeTarget::kFormatName);
    Log::Info("cubemap.size {}x{}", cubemap->size, cubemap->size);
    Log::Info("cubemap.depth {}", 0);
    if (renderToCubemap) renderToCubemap->cubemap = cubemap;
}

void RenderTextureToProbe::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RenderTextureToProbe::EventManager_OnCarLoaded);
}

void RenderTextureToProbe::OnFrame() {
    // Assigned every frame, so a probe that the car-loaded handler finds later picks up the cube
    // on the next frame.
    if (probe) probe->texture = cubemap;
}

void RenderTextureToProbe::EventManager_OnCarLoaded(VehicleController&) {
    probe = object.Find<ReflectionProbe>();
    carBody = FindObject("body");
    carBodyRenderer = carBody ? carBody->Find<MeshRenderer>() : nullptr;
    if (isAnchored && carBodyRenderer && probe) carBodyRenderer->probeAnchor = probe;
}

}  // namespace polvera
