#pragma once

#include "engine/core/ref.h"
#include "game/race/drift/drift_manager_base.h"

namespace polvera {

class InGameUIManager;
inline namespace Torvane {
class VehicleController;
}

/// Scores drifts: points while the car slides, a multiplier that grows with time, and the multiplier's extra paid when
/// the drift ends after a grace window without sliding. A crash pays no extra.
class DriftManager : public DriftManager_Base {
public:
    static constexpr float minSpeedForDrift = 4;  ///< m/s
    static constexpr float minDriftAngle = 7;     ///< degrees either way
    static constexpr float xMultiplier_Step = 0.1f;

    /// Points for each second of drifting.
    float timeMultiplier = 60;
    float xMultiplierChangeTime = 2;  ///< s of active drift for each step of the multiplier

    float InstantScore() const { return instantScore; }
    bool IsDriftActive() const override { return isDriftActive; }
    /// The car slid in this frame.
    bool IsDrifting() const { return isDrifting; }
    bool IsRaceStarted() const { return isRaceStarted; }
    float XMultiplier() const { return xMultiplier; }
    void SetXMultiplier(float value) { xMultiplier = value; }
    float xMultiplier_MaxValue() const { return _xMultiplier_MaxValue; }
    void SetxMultiplier_MaxValue(float value) { _xMultiplier_MaxValue = value; }
    float DriftLooseTimeRadialValue() const { return temp_driftLooseTimeRadialValue; }

    void OnGameOver() override;
    /// s without sliding after which a drift ends.
    virtual float maxDriftPauseTime() const { return 1.5f; }
    virtual void HandleOnImpact();
    void HandleRaceStartedAction();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    virtual void DealWitXmultiplier();
    void EndDrift(bool success);
    /// True for a frame that scores.
    bool CheckDrift();
    void UpdateDriftLooseTimeRadial();

    Ref<VehicleController> vehicleController;
    float instantScore = 0;
    float realInstantScore = 0;
    float inverse_maxDriftPauseTime = 0;
    float driftPauseTime = 0;
    bool isDriftActive = false;
    bool isDrifting = false;
    float driftLooseTimeRadialValue = 0;
    float deltaTime = 0;
    float xMultiplier = 1;
    float xMultiplier_Timer = 0;
    float _xMultiplier_MaxValue = 2;
    Ref<InGameUIManager> inGameUIManager;
    bool isRaceStarted = false;
    float temp_driftLooseTimeRadialValue = 0;
    bool isMultiplierTextOn = false;
};

/// Cone races: each cone hit raises the multiplier instead of time.
class DriftManager_Cone : public DriftManager {
public:
    /// A cone was hit.
    void ConeEntered() { isConeEntered = true; }

protected:
    void OnFirstFrame() override;
    void DealWitXmultiplier() override;

private:
    bool isConeEntered = false;
};

/// Perfect-drift races: past the drift gate, the race is lost when the drift ends or the car crashes.
class DriftManager_Perfect : public DriftManager {
public:
    float maxDriftPauseTime() const override { return 2.5f; }
    void HandleOnImpact() override;
    /// The car has passed the drift gate.
    void InPerfectDriftZone() { isInPerfectDriftZone = true; }

protected:
    void OnFrame() override;

private:
    bool isInPerfectDriftZone = false;
};

}  // namespace polvera
