/*
 * Turns a setting's name and table value into the property object that will write it. Read
 * compares the name with the rows of kMakers and calls the matching row's function, an instance of
 * Make for one property type. A name that matches no row gives null, which Tune_BASE_SO::AddLayer
 * reports as an unknown member.
 */
#include "game/garage/tune_property.h"

#include "engine/core/data_node.h"

namespace polvera {
namespace {

template <typename Property>
std::shared_ptr<TuneProperty_BASE> Make(const DataNode& node) {
    auto property = std::make_shared<Property>();
    // For an aid, 0.6 gives strength 0.6 with isOn left true, false gives isOn false with value
    // left 0, and true fails because it names no strength. A setting without a switch goes
    // straight to the float.
    if (Property::kHasSwitch && !node.IsNumber()) {
        property->isOn = node.As<bool>();
        if (property->isOn) node.Fail("expected a strength, or false");
    } else {
        property->value = node.As<float>();
    }
    return property;
}

// A new setting needs a row here as well as its type in the header; without the row Read does not
// know the name.
constexpr std::pair<std::string_view, std::shared_ptr<TuneProperty_BASE> (*)(const DataNode&)> kMakers[] = {
    {"aeroDownforce", Make<TuneProperty_AeroDownforce>},
    {"aeroBalance", Make<TuneProperty_Aerodynamics>},
    {"antiRoll", Make<TuneProperty_AntiRoll>},
    {"brakeAssist", Make<TuneProperty_BrakeAssist>},
    {"brakeBalance", Make<TuneProperty_BrakeBalance>},
    {"brakeForceToMaxSlip", Make<TuneProperty_BrakeForceToMaxSlip>},
    {"centerOfMassHeightOffset", Make<TuneProperty_COM_HeightOffset>},
    {"centerOfMassPosition", Make<TuneProperty_COM_Position>},
    {"driveBalance", Make<TuneProperty_DriveBalance>},
    {"driveForceToMaxSlip", Make<TuneProperty_DriveForceToMaxSlip>},
    {"forceCurveShape", Make<TuneProperty_ForceCurveShape>},
    {"handlingBias", Make<TuneProperty_HandlingBias>},
    {"maxBrakeForce", Make<TuneProperty_MaxBrakeForce>},
    {"maxBrakeSlip", Make<TuneProperty_MaxBrakeSlip>},
    {"maxDriveForce", Make<TuneProperty_MaxDriveForce>},
    {"maxDriveSlip", Make<TuneProperty_MaxDriveSlip>},
    {"maxHandbrakeSlip", Make<TuneProperty_MaxHandbrakeSlip>},
    {"maxSpeedForward", Make<TuneProperty_MaxSpeedForward>},
    {"maxSpeedReverse", Make<TuneProperty_MaxSpeedReverse>},
    {"maxSteerAngle", Make<TuneProperty_MaxSteerAngle>},
    {"rollingResistance", Make<TuneProperty_RollingResistance>},
    {"steeringAssist", Make<TuneProperty_SteeringAssist>},
    {"steeringLimit", Make<TuneProperty_SteeringLimit>},
    {"tireFriction", Make<TuneProperty_TireFriction>},
    {"tireFrictionBalance", Make<TuneProperty_TireFrictionBalance>},
    {"tractionControl", Make<TuneProperty_TractionControl>},
};

}  // namespace

std::shared_ptr<TuneProperty_BASE> TuneProperty_BASE::Read(std::string_view setting, const DataNode& node) {
    for (const auto& [name, make] : kMakers) {
        if (name == setting) return make(node);
    }
    return nullptr;
}

}  // namespace polvera
