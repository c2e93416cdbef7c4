/*
 * Toggles the developer window and writes the current option values into its labels. The key and
 * the corner taps both go through SetOpen(), which also hides the telemetry for that time and
 * brings it back afterwards. While the window is open the labels are rewritten each frame, so a
 * change made elsewhere shows too. A scene asked for at launch waits in a string of its own until
 * the menu has loaded.
 */
#include "game/devtools/debug_options_panel.h"

#include <algorithm>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/car/telemetry/vehicle_telemetry.h"
#include "game/devtools/debug_options.h"
#include "game/foundation/game_manager.h"
#include "platform/build.h"

namespace polvera {
namespace {

PerRun<std::string> sceneAfterMenu;

}  // namespace

void DebugOptionsPanel::OpenAfterMenu(std::string scene) {
    *sceneAfterMenu = std::move(scene);
}

void DebugOptionsPanel::OnFirstFrame() {
    if (Build::IsDebug() && !sceneAfterMenu->empty() && GameManager::IsMenuScene()) StartRoutine(OpenPendingScene());
}

Routine DebugOptionsPanel::OpenPendingScene() {
    while (!GameManager::Instance || GameManager::Instance->IsLoadingPanelShown()) co_yield NextFrame;
    // The exchange empties the pending name as it is used, so a later return to the menu does not
    // open the scene again.
    GameManager::Instance->LoadScene(std::exchange(*sceneAfterMenu, {}));
}

void DebugOptionsPanel::SetOpen(bool open) {
    if (!window) return;
    window->SetActive(open && Build::IsDebug());
    // The telemetry draws above every canvas, so it gives way while the options are open.
    if (IsOpen()) {
        for (VehicleTelemetry* telemetry : AllObjects().FindAllInChildren<VehicleTelemetry>()) {
            // Telemetry that was already hidden stays out of the list, so closing does not turn it
            // on.
            if (!telemetry->show) continue;
            telemetry->show = false;
            hiddenTelemetry.emplace_back(*telemetry);
        }
        Refresh();
    } else {
        for (const Ref<VehicleTelemetry>& telemetry : std::exchange(hiddenTelemetry, {})) {
            if (telemetry) telemetry->show = true;
        }
    }
}

void DebugOptionsPanel::CornerTapped() {
    if (!Build::IsDebug()) return;
    const float now = Time::RealNow();
    std::erase_if(cornerTaps, [now](float tap) { return now - tap > kCornerTapSeconds; });
    cornerTaps.push_back(now);
    if (int(cornerTaps.size()) < kCornerTaps) return;
    // Without this a fourth quick tap would toggle the window back.
    cornerTaps.clear();
    SetOpen(!IsOpen());
}

void DebugOptionsPanel::ShowPage(std::string_view category) {
    for (Page& page : pages) {
        const bool shown = page.category == category;
        if (page.content) page.content->SetActive(shown);
        if (page.marker) page.marker->SetActive(shown);
    }
    Refresh();
}

void DebugOptionsPanel::Step(const DebugField& field, int steps) {
    DebugOptions& options = DebugOptions::Current();
    // Worked out in long long and clamped before narrowing, because TireAmount may stand at the
    // largest int, where one more step would overflow.
    const long long wanted = (long long)options.Get(field) + (long long)steps * field.step;
    options.Set(field, int(std::clamp<long long>(wanted, field.min, field.max)));
}

void DebugOptionsPanel::OnFrame() {
    if (!Build::IsDebug()) return;
    if (Input::WentDown(Key::F1)) SetOpen(!IsOpen());
    if (IsOpen()) Refresh();
}

void DebugOptionsPanel::Refresh() {
    const DebugOptions& options = DebugOptions::Current();
    for (ShownValue& shown : values) {
        if (!shown.label) continue;
        const int value = options.Get(*shown.field);
        shown.label->text = shown.field->choiceName ? shown.field->choiceName(value) : std::to_string(value);
    }
}

}  // namespace polvera
