/*
 * Each change of state goes through Set, whether it comes from a click, a public setter or another
 * member of the group. Set stores the state first, then shows it, switches the rest of the group
 * off and announces it last.
 */
#include "engine/ui/toggle.h"

namespace polvera {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) std::erase(group->members, Ref<Toggle>(this));
    group = newGroup;
    if (!group) return;
    std::erase(group->members, Ref<Toggle>());
    group->members.emplace_back(this);
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (isOn && group) {
        onValueChanged.Invoke(true);
    } else {
        SetOn(!isOn);
    }
}

void Toggle::Set(bool on, bool notifies) {
    if (std::exchange(isOn, on) == on) return;
    Show();
    if (on) SwitchOthersOff(notifies);
    // A listener of the others may have chosen anew, and has then been heard already.
    if (notifies && isOn == on) onValueChanged.Invoke(on);
}

void Toggle::SwitchOthersOff(bool notifies) {
    if (!group) return;
    // Goes over a copy, since a listener may change the group meanwhile. If one turns this toggle
    // off, the remaining members are left alone.
    for (const Ref<Toggle>& member : std::vector(group->members)) {
        if (isOn && member && member.Get() != this) member->Set(false, notifies);
    }
}

void Toggle::Show() {
    if (checkmark) checkmark->SetEnabled(isOn);
    for (const Ref<SceneObject>& each : shownWhenOn) each->SetActive(isOn);
    for (const Ref<SceneObject>& each : shownWhenOff) each->SetActive(!isOn);
}

}  // namespace polvera
