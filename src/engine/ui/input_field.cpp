/*
 * Holds one line of typed text and shows it through a masked label with a caret inside. While the
 * field has the focus, OnFrame feeds the typed strokes to Type, which edits the text and raises
 * the change event, and then checks for reasons to let go. OnLateFrame afterwards measures the
 * label to scroll it and to place the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/unicode.h"

namespace polvera {
namespace {

/// In real seconds, half of them lit.
constexpr double kBlinkPeriod = 1.1;
constexpr float kPlaceholderAlpha = 0.45f;
// As shares of the text's size.
constexpr float kSideMargin = 0.5f;
constexpr float kCaretWidth = 0.07f;

// At most one field of a run has the focus, and it is the one held here.
PerRun<Ref<InputField>> focused;

}  // namespace

InputField::InputField(std::string placeholderText, TextStyle style, Color color) {
    style = {.size = style.size, .bold = style.bold, .italic = style.italic, .wraps = false};
    pressSquash = 0;
    SceneObject& window = object.AddChild("Text Area");
    // The margin is taken from both sides: at text size 20 the window is 20 units narrower than
    // the field.
    window.Add<RectTransform>(Placement::Fill()).SetSizeDelta({-2 * kSideMargin * style.size, 0});
    window.Add<Mask>();

    placeholder = window.AddChild("Placeholder")
                      .Add<Label>(std::move(placeholderText), style, color.WithAlpha(color.a * kPlaceholderAlpha));
    // Set after the placeholder has its copy of the style. The typed text must stay at full size,
    // because the caret is placed by PreferredSize, which measures at full size.
    style.smallestScale = 1;
    label = window.AddChild("Text").Add<Label>("", style, color);
    caret = label->object.AddChild("Caret").Add<Image>(nullptr, color);
    caret->rect.Place({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, Vec2(kCaretWidth, 1) * style.size});
    caret->SetEnabled(false);
    placeholder->blocksPointer = label->blocksPointer = caret->blocksPointer = false;
}

void InputField::SetText(std::string_view newText) {
    // Starting from no characters makes the new text replace the old one, under the same rules as
    // typing.
    Type({}, newText);
}

bool InputField::IsFocused() const {
    return focused->Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsRunning()) return;
    // The other field must let go first: its Unfocus clears the shared focus and turns text input
    // off, which would undo the next two steps.
    if (*focused) (*focused)->Unfocus();
    *focused = this;
    Input::SetWantsText(true);
    blinkStart = Time::PreciseRealNow();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    *focused = nullptr;
    Input::SetWantsText(false);
    if (caret) caret->SetEnabled(false);
    // Comes last, so a handler already finds the field without focus.
    onEndEdit.Invoke(text);
}

void InputField::OnClick(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    // Strokes come before the check for Enter, so what was typed in that same frame still counts.
    if (!Input::TypedText().empty()) Type(DecodeUtf8(text), Input::TypedText());
    if (Input::WentDown(Key::Enter) || IsTouchedElsewhere() || !IsInteractable()) Unfocus();
}

void InputField::OnLateFrame() {
    const float end = label->PreferredSize().x;
    // A text 180 wide with a caret of 2 in a label 150 wide moves 32 to the left. Without focus
    // the line returns to its start.
    const float excess = end + caret->rect.Size().x - label->rect.Size().x;
    label->rect.SetAnchoredPosition({IsFocused() ? -std::max(excess, 0.0f) : 0, 0});
    caret->rect.SetAnchoredPosition({end, 0});
    caret->SetEnabled(IsFocused() && std::fmod(Time::PreciseRealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::Type(std::u32string codes, std::string_view strokes) {
    for (const char32_t stroke : DecodeUtf8(strokes)) {
        // Codes are whole code points, so a backspace never leaves half of a UTF-8 sequence. With
        // a limit of 3, "ab" followed by "cd" becomes "abc".
        if (stroke == U'\b' && !codes.empty()) codes.pop_back();
        if (!IsControl(stroke) && (characterLimit <= 0 || std::ssize(codes) < characterLimit)) codes += stroke;
    }
    const std::string before = std::exchange(text, EncodeUtf8(codes));
    if (text == before) return;
    // Escaped, so that a typed "<b>" appears as those three characters instead of turning the text
    // bold.
    label->text = Label::Literal(text);
    placeholder->SetEnabled(text.empty());
    blinkStart = Time::PreciseRealNow();
    onValueChanged.Invoke(text);
}

bool InputField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Input::TouchEvents(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !rect.Contains(touch.position);
    });
}

}  // namespace polvera
