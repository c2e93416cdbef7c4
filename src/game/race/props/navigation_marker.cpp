/*
 * Places an on-screen indicator for the enabled navigation marker. The panel stays hidden until
 * the race starts, and OnLateFrame does nothing before then. After that, each late frame projects
 * the marker to the screen, pulls the point inside the margin if it is out of sight, and turns the
 * pointer along the way from the middle.
 */
#include "game/race/props/navigation_marker.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/event_manager.h"

namespace polvera {

void NavigationMarkerCanvas::OnEnable() {
    if (indicatorPanel) indicatorPanel->SetActive(false);
    Listen(EventManager::OnRaceStarted, &NavigationMarkerCanvas::EventManager_OnRaceStarted);
    Listen(EventManager::OnCarLoaded, &NavigationMarkerCanvas::EventManager_OnCarLoaded);
}

void NavigationMarkerCanvas::EventManager_OnRaceStarted() {
    EventManager::OnRaceStarted.Remove(this, &NavigationMarkerCanvas::EventManager_OnRaceStarted);
    if (indicatorPanel) indicatorPanel->SetActive(true);
}

void NavigationMarkerCanvas::EventManager_OnCarLoaded(VehicleController&) {
    if (SceneObject* car = FindWithTag("Player")) player = *car;
}

void NavigationMarkerCanvas::OnLateFrame() {
    if (!indicator || !indicatorPanel || !indicatorPanel->IsActiveSelf()) return;
    const Camera* camera = Camera::Main();
    const NavigationMarker* target = nullptr;
    // With several markers enabled, the last one found wins.
    for (const NavigationMarker* marker : FindComponents<NavigationMarker>())
        if (marker->IsEnabled()) target = marker;
    if (!camera || !target) {
        indicator->object.SetActive(false);
        return;
    }
    indicator->object.SetActive(true);
    const Vec2 size = Screen::Size();
    const Vec3 seen = camera->WorldToScreen(target->transform.Position() + kUp * lift);
    const Vec2 middle = size / 2.0f;
    Vec2 at{seen.x, seen.y};
    // Behind the camera the picture is mirrored: the way to turn is the other side.
    if (seen.z < 0) at = middle - (at - middle);
    // The margin grows with the screen's height: 160 at 1080 pixels, 320 at 2160.
    const float margin = edgeMargin * size.y / 1080;
    const bool isInSight =
        seen.z > 0 && at.x > margin && at.x < size.x - margin && at.y > margin && at.y < size.y - margin;
    if (!isInSight) {
        Vec2 way = at - middle;
        // A marker straight behind gives almost no direction, so the way is set downward.
        if (seen.z < 0 && std::abs(way.y) < 1) way.y = -1;
        const Vec2 reach = middle - Vec2(margin, margin);
        // The tighter axis decides, and the floor of 0.001 prevents division by zero. At 1920 by
        // 1080 the reach is 800 by 380, so a way of (1600, 190) is scaled by 0.5 to (800, 95).
        const float scale =
            std::min(reach.x / std::max(std::abs(way.x), 1e-3f), reach.y / std::max(std::abs(way.y), 1e-3f));
        at = middle + way * std::min(scale, 1.0f);
    }
    indicator->SetPosition({at.x, at.y, 0});
    if (pointer) {
        pointer->object.SetActive(!isInSight);
        const Vec2 way = at - middle;
        // The pointer is unturned when the way is straight up: atan2 gives 90 degrees, less 90.
        pointer->SetLocalRotation(Euler(0, 0, Degrees(std::atan2(way.y, way.x)) - 90));
    }
}

}  // namespace polvera
