/*
 * Small components for developers: checks of the scene setup, live readouts, and actions that
 * change saved progress or the timer. Several of them look at debug mode first and do nothing or
 * switch themselves off without it. The others run in any mode, and where they use a global object
 * or an assigned reference they check that it exists. Changes to progress are written into the
 * shared GameProgress data and saved at once.
 */
#include "game/devtools/debug_components.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/car/input/steering_wheel.h"
#include "game/car/rendering/quality_segment_manager.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/debug.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"

namespace polvera {
namespace {

// Needs a GameProgress instance, which both callers check. It replaces the stored amount instead
// of adding to it.
void SetTires(int amount) {
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Tire] = amount;
    GameProgress::Instance->SaveAllData();
}

}  // namespace

// Runs once and only reports: the map has to carry the TrackMap tag and have a
// RoadMaterialChanger.
void CheckForMapComponents::OnCreate() {
    if (!TDebug::DebugModeOn()) return;
    SceneObject* map = FindWithTag("TrackMap");
    if (!map) {
        Log::Error("Harita gameobjectinin tag'i TrackMap olmali");
        return;
    }
    if (!map->Find<RoadMaterialChanger>()) Log::Error("Harita gameobjectinin uzerinde RoadMaterialChanger olmali");
}

// Casts a ray from each checkpoint along its own downward axis and returns the names of those too
// far above the ground.
std::vector<std::string> CheckPointListCorrector::RaisedCheckPoints(const SceneObject& list, LayerMask obstacles) {
    std::vector<std::string> raised;
    for (const SceneObject* checkPoint : list.Children()) {
        const Transform& place = checkPoint->transform;
        const Ray ray{.origin = place.Position(), .direction = -place.Up(), .length = kLongestRay};
        const auto hit = Physics::CastRay(ray, {.layers = obstacles, .triggers = Triggers::Ignore});
        // A checkpoint with nothing below it within kLongestRay is not reported, as there is no
        // distance to judge.
        if (hit && hit->distance > kHighestAllowed) raised.push_back(checkPoint->name);
    }
    return raised;
}

// Logs one warning for each raised checkpoint, asking to lower it; nothing is moved.
void CheckPointListCorrector::OnFirstFrame() {
    if (!TDebug::DebugModeOn()) return;
    for (const std::string& name : RaisedCheckPoints(object, obstacleLayers))
        TDebug::LogWarning(name + " checkpoint ASAGI indir!!!");
}

void DebugItems::OnCreate() {
    // The whole object goes inactive, whereas TireHealthSetter disables just itself.
    if (!TDebug::DebugModeOn()) object.SetActive(false);
}

void DebugInfo::OnFrame() {
    // Both references are optional; without either the text stays as it was.
    if (!debugText || !steeringWheelController) return;
    const SteeringWheel& wheel = *steeringWheelController;
    debugText->text = fmt::format("Input value: {} Angle value: {} Pressed: {}", wheel.GetInput(), wheel.WheelAngle(),
                                  wheel.isPressed() ? "True" : "False");
}

void TireHealthSetter::OnCreate() {
    if (!TDebug::DebugModeOn()) SetEnabled(false);
}

void TireHealthSetter::SetAndSaveTireAmount() {
    // Checked again here, because a disabled component's method can still be called directly.
    if (!TDebug::DebugModeOn() || !GameProgress::Instance) return;
    SetTires(tireAmount);
    // Sent after the change, so that listeners reading the amount find the new one.
    EventManager::UpdateTireSliders();
}

void SetTireDebug::SetTireAmount() {
    // Unlike TireHealthSetter this works outside debug mode and sends no slider event.
    if (GameProgress::Instance) SetTires(tireAmount);
}

void EnableTimerSlider_DEBUG::SetTimerSlider() {
    // The timer is looked up on first use and kept. If the panel, its rules or the timer is
    // missing, the call changes nothing and the next one searches again.
    if (!timer_Base) {
        SceneObject* panel = FindObject("Canvas 2D/Main Panel");
        auto* rules = panel ? panel->Find<RaceTypeManager>() : nullptr;
        if (Timer_Base* timer = rules ? rules->Timer() : nullptr) timer_Base = *timer;
    }
    // Each call flips the setting, so two calls restore it.
    if (timer_Base) timer_Base->timerSliderEnabled = !timer_Base->timerSliderEnabled;
}

std::string Test_QualitySettings::Describe() {
    if (!GameSettingsManager::Instance) return {};
    const GameQualitySettings& q = GameSettingsManager::Instance->activeGameQualitySettings;
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // Without a segment manager the player counts as not trackable.
    const bool trackable =
        QualitySegmentManager::Instance && QualitySegmentManager::Instance->IsPlayerTrackableInQualitySegment();
    // The values are matched to the placeholders by position, so a new line in the text needs its
    // argument at the same place.
    return fmt::format(
        "proxyShadowOn = {}\nsmokeEmissionRate = {}\nhighQualRoadMat = {}\nuseHighQualityLight = {}\nskidmarksOn = "
        "{}\nscreenResRatio = {}\nmasterTextureLimit = {}\nantiAliasing = {}\nlodBias = {}\nflaresOn = {}\n"
        "objectAmountTier = {}\ncolorCorrectionEnbled = {}\n\nIs User trackable = {}",
        flag(q.proxyShadowOn), q.smokeEmissionRate, flag(q.highQualRoadMat), flag(q.useHighQualityLight),
        flag(q.skidmarksOn), q.screenResRatio, q.masterTextureLimit, q.antiAliasing, q.lodBias, flag(q.flaresOn),
        q.objectAmountTier, flag(q.colorCorrection), flag(trackable));
}

void Test_QualitySettings::OnFrame() {
    // The text is rebuilt each frame, so changed settings show at once.
    if (textBox) textBox->text = Describe();
}

void Deneme::OnCreate() {
    Log::Info("AWAKE");
}

// Their messages go to the quiet text log, which keeps nothing.
void OnEnableDebug::OnEnable() {}
void OnEnableDebug::OnDisable() {}

void SetXPAndSelectedTune::SetXP() {
    if (!GameManager::Instance || !Database::Instance || !GameProgress::Instance) return;
    const int index = GameManager::Instance->currentCarIndex;
    // Guards the array access: a negative index or one past the last car leaves everything
    // unchanged.
    if (index < 0 || std::size_t(index) >= Database::Instance->allCars.size()) return;
    const Car_SO& car = Database::Instance->allCars[std::size_t(index)];
    // Added in a wider type, since the sum of two ints can overflow. A total of 2147483000 plus
    // 1000 then ends at the int maximum of 2147483647, and a negative XP cannot bring the total
    // below 0.
    const long long sum = (long long)car.CurrentTotalCarXP() + XP;
    car.SetCurrentTotalCarXP(int(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
    GameProgress::Instance->SaveAllData();
}

}  // namespace polvera
