#pragma once

#include "engine/ui/rect_transform.h"

namespace polvera {

/// A tab of the store: a row of items of one width.
class InAppPanelController : public Component {
public:
    Ref<RectTransform> content;

    /// Shows the tab, and unless the index is -1 scrolls to that item.
    void InitInAppPanel(int focusItemIndex);

private:
    Routine FocusOn(int itemIndex);
};

}  // namespace polvera
