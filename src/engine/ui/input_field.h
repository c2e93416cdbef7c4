#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_event.h"

namespace polvera {

/// One line of text to type in. It makes its own labels and caret; its object supplies the background that is tapped.
/// Typing goes to the end of the text, and a text that is too long for the field scrolls to keep that in view.
class InputField : public Control {
public:
    /// Of the style, the face and size count; the line is always set from the left.
    explicit InputField(std::string placeholderText = {}, TextStyle style = {}, Color color = kWhite);

    /// Shown while the field is empty.
    Ref<Label> placeholder;
    /// In characters; 0 for none.
    int characterLimit = 0;

    WidgetEvent<const std::string&> onValueChanged;
    /// The focus is lost: by Enter, a touch elsewhere, or disabling.
    WidgetEvent<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    /// Drops control characters and what is over the limit.
    void SetText(std::string_view newText);

    bool IsFocused() const;
    /// Takes the keyboard, from another field if need be.
    void Focus();
    void Unfocus();

private:
    void OnClick(const PointerEvent&) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { Unfocus(); }

    /// Strokes are characters, and '\b' for the backspace key.
    void Type(std::u32string codes, std::string_view strokes);
    bool IsTouchedElsewhere() const;

    std::string text;
    Ref<Label> label;
    Ref<Image> caret;
    double blinkStart = 0;
};

}  // namespace polvera
