#pragma once

#include <string>

#include "scenes/kit/kit.h"

namespace polvera {

class ToolTipSystem;

/// The bubble of an information button, "ToolTipPopUp/ToolTip_PopUp" in the resource store.
void RegisterToolTipTemplate();

/// An "i" that explains, in a bubble, the text of `key`. Its place should be at least 96 units square.
ToolTipSystem& AddInfoButton(SceneObject& parent, const Placement& place, std::string key);

}  // namespace polvera
