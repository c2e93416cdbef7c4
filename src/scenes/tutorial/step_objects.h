#pragma once

#include "game/ui/tutorial/tutorial_base.h"
#include "scenes/kit/kit.h"

namespace polvera {

/// A step object under a scene's list of steps, off until its step comes, pointing at the step's table by name.
template <typename Step>
Step& AddStep(SceneObject& list, const char* stepName) {
    SceneObject& holder = list.Find<RectTransform>() ? kit::AddBox(list, stepName) : list.AddChild(stepName);
    holder.SetActive(false);
    auto& step = holder.Add<Step>();
    step.tutorial_SO = TutorialList_SO::Get()->Named(stepName);
    return step;
}

/// A step about one button, found by its path when the step first needs it.
template <typename Step>
Step& AddButtonStep(SceneObject& list, const char* stepName, const char* buttonPath) {
    Step& step = AddStep<Step>(list, stepName);
    step.buttonObject.path = buttonPath;
    return step;
}

}  // namespace polvera
