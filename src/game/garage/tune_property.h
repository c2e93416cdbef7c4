/*
 * Represents a tune's change to one vehicle setting as an object, so that a tune can hold a mixed
 * list and apply it through one virtual call. Read makes the object from a name and a table value,
 * and the template ties each type to its member of VehicleSettings at compile time. A property
 * does not remember the figure it replaces, so it cannot undo itself.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/car/vehicle/vehicle_settings.h"

namespace polvera {

class DataNode;

/// One of a car's settings as a tune overwrites it.
class TuneProperty_BASE {
public:
    /// By the setting's name, from a number; an aid takes its strength, or false for off. Null for no such setting.
    static std::shared_ptr<TuneProperty_BASE> Read(std::string_view setting, const DataNode& node);
    virtual ~TuneProperty_BASE() = default;

    /// False makes the tune skip it.
    bool overrideDefault = true;
    // For an aid this is its strength, and it stays 0 when the table says false.
    float value = 0;
    /// Only the driver's aids have a switch.
    bool isOn = true;

    // Replaces the setting instead of adding to it: 0.8 in the vehicle and 0.3 here leaves 0.3.
    // overrideDefault is not looked at here; the caller tests it, as Tune_BASE_SO::ApplyTune does.
    virtual void ChangeOriginalValue(VehicleSettings& vehicleController) const = 0;
};

// Value and Switch are pointers to members, given as template arguments, so a setting's type is
// just an alias with no class body of its own. Leaving Switch out means the setting cannot be
// turned off.
template <float VehicleSettings::*Value, bool VehicleSettings::*Switch = nullptr>
class TuneProperty : public TuneProperty_BASE {
public:
    // Make reads this to decide whether false is an acceptable table value.
    static constexpr bool kHasSwitch = Switch != nullptr;

    void ChangeOriginalValue(VehicleSettings& vehicleController) const override {
        vehicleController.*Value = value;
        // Compiled only for aids, since a null Switch names no member to write. An aid read as
        // false gets both writes: 0 as its strength and false as its switch.
        if constexpr (kHasSwitch) vehicleController.*Switch = isOn;
    }
};

using TuneProperty_AeroDownforce = TuneProperty<&VehicleSettings::aeroDownforce>;
using TuneProperty_Aerodynamics = TuneProperty<&VehicleSettings::aeroBalance>;
using TuneProperty_AntiRoll = TuneProperty<&VehicleSettings::antiRoll>;
using TuneProperty_BrakeAssist = TuneProperty<&VehicleSettings::brakeAssistRatio, &VehicleSettings::brakeAssist>;
using TuneProperty_BrakeBalance = TuneProperty<&VehicleSettings::brakeBalance>;
using TuneProperty_BrakeForceToMaxSlip = TuneProperty<&VehicleSettings::brakeForceToMaxSlip>;
using TuneProperty_COM_HeightOffset = TuneProperty<&VehicleSettings::centerOfMassHeightOffset>;
using TuneProperty_COM_Position = TuneProperty<&VehicleSettings::centerOfMassPosition>;
using TuneProperty_DriveBalance = TuneProperty<&VehicleSettings::driveBalance>;
using TuneProperty_DriveForceToMaxSlip = TuneProperty<&VehicleSettings::driveForceToMaxSlip>;
using TuneProperty_ForceCurveShape = TuneProperty<&VehicleSettings::forceCurveShape>;
using TuneProperty_HandlingBias = TuneProperty<&VehicleSettings::handlingBias>;
using TuneProperty_MaxBrakeForce = TuneProperty<&VehicleSettings::maxBrakeForce>;
using TuneProperty_MaxBrakeSlip = TuneProperty<&VehicleSettings::maxBrakeSlip>;
using TuneProperty_MaxDriveForce = TuneProperty<&VehicleSettings::maxDriveForce>;
using TuneProperty_MaxDriveSlip = TuneProperty<&VehicleSettings::maxDriveSlip>;
using TuneProperty_MaxHandbrakeSlip = TuneProperty<&VehicleSettings::maxHandbrakeSlip>;
using TuneProperty_MaxSpeedForward = TuneProperty<&VehicleSettings::maxSpeedForward>;
using TuneProperty_MaxSpeedReverse = TuneProperty<&VehicleSettings::maxSpeedReverse>;
using TuneProperty_MaxSteerAngle = TuneProperty<&VehicleSettings::maxSteerAngle>;
using TuneProperty_RollingResistance = TuneProperty<&VehicleSettings::rollingResistance>;
using TuneProperty_SteeringAssist =
    TuneProperty<&VehicleSettings::steeringAssistRatio, &VehicleSettings::steeringAssist>;
using TuneProperty_SteeringLimit = TuneProperty<&VehicleSettings::steeringLimitRatio, &VehicleSettings::steeringLimit>;
using TuneProperty_TireFriction = TuneProperty<&VehicleSettings::tireFriction>;
using TuneProperty_TireFrictionBalance = TuneProperty<&VehicleSettings::tireFrictionBalance>;
using TuneProperty_TractionControl =
    TuneProperty<&VehicleSettings::tractionControlRatio, &VehicleSettings::tractionControl>;

}  // namespace polvera
