#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace polvera {

class Label;
class SteeringWheel;
class Timer_Base;

// Components that developers put in scenes to check them, to read raw values or to set something quickly. The checks
// and the debug subtree belong to debug builds only.

/// In a track scene: its map must carry the tag "TrackMap" and the road-material changer.
class CheckForMapComponents : public Component {
    void OnCreate() override;
};

/// On the parent of a track's checkpoints: warns of each that stands more than 1 m above the ground below it.
class CheckPointListCorrector : public Component {
public:
    static constexpr float kLongestRay = 50;     // m
    static constexpr float kHighestAllowed = 1;  // m

    LayerMask obstacleLayers = LayerMask::All();

    /// The names of the children that stand too high, in child order. A child with no ground below is not among them.
    static std::vector<std::string> RaisedCheckPoints(const SceneObject& list, LayerMask obstacles);

private:
    void OnFirstFrame() override;
};

/// Outside a debug build its object is hidden, and with it everything below.
class DebugItems : public Component {
    void OnCreate() override;
};

/// The steering wheel's raw input, angle and whether it is held.
class DebugInfo : public Component {
public:
    Ref<Label> debugText;
    Ref<SteeringWheel> steeringWheelController;

private:
    void OnFrame() override;
};

/// A button's listener sets the tyres, in a debug build only.
class TireHealthSetter : public Component {
public:
    int tireAmount = 10;

    void SetAndSaveTireAmount();

private:
    void OnCreate() override;
};

class SetTireDebug : public Component {
public:
    int tireAmount = 10;

    void SetTireAmount();
};

/// Shows or hides the race clock's slider.
class EnableTimerSlider_DEBUG : public Component {
public:
    /// The race's own when empty.
    Ref<Timer_Base> timer_Base;

    void SetTimerSlider();
};

/// The quality record in force, one line a value.
class Test_QualitySettings : public Component {
public:
    Ref<Label> textBox;

    static std::string Describe();

private:
    void OnFrame() override;
};

/// The developer's notes on the scene, for whoever opens it next.
class SceneNotes : public Component {
public:
    std::string notlar;
};

class Deneme : public Component {
    void OnCreate() override;
};

class OnEnableDebug : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

class PromoIAP_TEST : public Component {
public:
    void ShowPromoIAP() {}
};

/// Adds experience to the garage's car, to try its levels and the tunes that they open without racing.
class SetXPAndSelectedTune : public Component {
public:
    int XP = 0;

    void SetXP();
};

}  // namespace polvera
