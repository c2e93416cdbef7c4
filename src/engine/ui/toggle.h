#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_event.h"

namespace polvera {

class Toggle;

/// At most one of its toggles is on. A tap cannot switch that one off, and only makes it announce itself again.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    /// The plate, for rules that restyle it.
    Ref<Image> targetGraphic;
    /// Enabled only while the toggle is on.
    Ref<Image> checkmark;
    std::vector<Ref<SceneObject>> shownWhenOn;
    std::vector<Ref<SceneObject>> shownWhenOff;
    /// In a group, the toggle that goes off is heard before the one that comes on.
    WidgetEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Set(on, true); }
    /// Keeps the rest of the group silent too.
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group.Get(); }
    /// A toggle that joins while it is on switches the others off.
    void SetGroup(ToggleGroup* newGroup);

private:
    void OnCreate() override { Show(); }
    void OnClick(const PointerEvent&) override;
    void Set(bool on, bool notifies);
    void SwitchOthersOff(bool notifies);
    void Show();

    Ref<ToggleGroup> group;
    bool isOn;
};

}  // namespace polvera
