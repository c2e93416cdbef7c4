#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace polvera {

/// The banner that announces a completed daily goal, one level below the root of "Panels/Daily Goals PopUp". It goes
/// by itself after a while, or at once when tapped.
class DailyGoalsPopUp : public Component {
public:
    Ref<Label> subHeader, header;
    /// Real seconds on show.
    float showSeconds = 3;

    /// The tap.
    void SkipAnimation();
    /// The end of its time on show.
    void DestroyParent();

private:
    void OnFirstFrame() override { StartRoutine(Showing()); }
    Routine Showing();
    /// Once, whichever way it goes.
    void Remove();

    bool isGone = false;
};

}  // namespace polvera
