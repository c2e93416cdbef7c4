#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace polvera {

/// A tab of the store: a row of items of one width.
class InAppPanelController : public Component {
public:
    Ref<RectTransform> content;
    /// Holds `content`; may be absent.
    Ref<ScrollView> scrollView;

    /// Shows the tab, and unless the index is -1 scrolls to that item. The first time it is shown it starts at the
    /// first item.
    void InitInAppPanel(int focusItemIndex);

private:
    Routine FocusOn(int itemIndex);

    bool hasBeenShown = false;
};

}  // namespace polvera
