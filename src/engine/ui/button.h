#pragma once

#include "engine/ui/control.h"
#include "engine/ui/widget_event.h"

namespace polvera {

/// Is pressed through any graphic at or below its object.
class Button : public Control {
public:
    WidgetEvent<> onClick;

private:
    void OnClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace polvera
