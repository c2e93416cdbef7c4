/*
 * Stores named axis values and falls back on the mouse for three built-in names. Register, Exists
 * and Get go through Read, so they agree on what exists.
 */
#include "engine/input/axes.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace polvera {
namespace {

constexpr float kMouseScale = 0.1f;

PerRun<std::map<std::string, float, std::less<>>> values;

std::optional<float> Read(std::string_view name) {
    // Stored values come first: setting "Mouse X" hides the mouse movement until that axis is
    // removed.
    if (const auto found = values->find(name); found != values->end()) return found->second;
    if (name == "Mouse X") return Input::MouseDelta().x * kMouseScale;
    if (name == "Mouse Y") return Input::MouseDelta().y * kMouseScale;
    if (name == "Mouse ScrollWheel") return Input::Wheel() * kMouseScale;
    return std::nullopt;
}

}  // namespace

void Axes::Register(std::string_view name) {
    // Built-in names already exist, so registering one stores nothing and it keeps following the
    // mouse.
    if (!Exists(name)) Set(name, 0);
}

void Axes::Remove(std::string_view name) {
    values->erase(std::string(name));
}

bool Axes::Exists(std::string_view name) {
    return Read(name).has_value();
}

void Axes::Set(std::string_view name, float value) {
    values->insert_or_assign(std::string(name), value);
}

float Axes::Get(std::string_view name) {
    return Read(name).value_or(0);
}

}  // namespace polvera
