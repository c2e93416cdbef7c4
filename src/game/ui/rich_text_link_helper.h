#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Opens the link that is tapped in its object's label, if it leads to the web or to the application store.
class RichTextLinkHelper : public Component {
private:
    void OnCreate() override;
    void OnClick(const PointerEvent& event) override;
};

}  // namespace polvera
