/*
 * Keeps one object alive across scenes, which starts a routine on each scene load to enable the
 * race's keyboard controller.
 */
#include "app/keyboard_driving.h"

#include "engine/scene/scenes.h"
#include "game/car/input/touch_controls.h"
#include "platform/device.h"

namespace polvera {

void KeyboardDriving::OnCreate() {
    object.KeepAcrossScenes();
    Scenes::OnSceneLoaded().Add(this, [this](const std::string&, LoadMode) { StartRoutine(SwitchOn()); });
}

Routine KeyboardDriving::SwitchOn() {
    co_yield NextFrame;
    // A scene without a KeyboardController is left as it is.
    if (auto* keyboard = FindComponent<KeyboardController>()) keyboard->SetEnabled(true);
}

void AddKeyboardDriving() {
    if (Device::Get().hasKeyboard) CreateObject("Keyboard Driving").Add<KeyboardDriving>();
}

}  // namespace polvera
