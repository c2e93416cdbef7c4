/*
 * Makes switches, tabs, sliders and text fields by joining the engine's controls to themed plates.
 * The builders add the visible parts as children and hand them to the control. The switch works
 * the other way round: its knob reads the toggle in each late frame and follows it, so a change
 * made by code shows as well as a press.
 */
#include "scenes/kit/controls.h"

#include "engine/core/time.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

constexpr Vec2 kSwitchSize{116, 52};
constexpr Vec2 kKnobSize{52, 40};

/// Slides to the side that its toggle says, and lights the track on the way.
class SwitchKnob : public Component {
public:
    SwitchKnob(Toggle& toggle, Image& light) : toggle(toggle), light(light) {}

private:
    // Jumps to the toggle's state, so the knob does not slide when its screen opens.
    void OnEnable() override { Show(Wanted()); }
    void OnLateFrame() override {
        constexpr float kSeconds = 0.12f;
        // Unscaled time keeps the knob moving while the game's time is stopped. A full slide takes
        // 0.12 seconds.
        if (shown != Wanted()) Show(MoveTowards(shown, Wanted(), Time::UnscaledDelta() / kSeconds));
    }

    float Wanted() const { return toggle->IsOn() ? 1 : 0; }
    void Show(float share) {
        // The knob's travel from the middle is (116 - 52) / 2 - 7 = 25, which leaves 7 free at
        // either end.
        const float reach = (kSwitchSize.x - kKnobSize.x) / 2 - 7;
        shown = share;
        light->color.a = share;
        object.Get<RectTransform>().SetAnchoredPosition({Lerp(-reach, reach, SmoothStep(0, 1, share)), 0});
        object.Get<Plate>().color = Lerp(Colors().mutedText, Colors().text, share);
    }

    Ref<Toggle> toggle;
    Ref<Image> light;
    float shown = 0;
};

}  // namespace

Toggle& AddSwitch(SceneObject& parent, std::string name, const Placement& place, std::string text, bool isOn) {
    Toggle& toggle = AddTouchArea(parent, std::move(name), place).Add<Toggle>(isOn);
    toggle.pressSquash = 0;
    AddLabel(toggle.object, "Text", Fill({.right = kSwitchSize.x + Metrics().gap}), Type::Body, std::move(text));
    SceneObject& track = AddPlate(toggle.object, "Track", Right(kSwitchSize), Look::Well).object;
    Plate& light = AddPlate(track, "Light", Fill(), Look::Flat, Colors().accent);
    AddPlate(track, "Knob", Center(kKnobSize), Look::Flat).object.Add<SwitchKnob>(toggle, light);
    return toggle;
}

Tabs AddTabs(SceneObject& parent, std::string name, const Placement& place, const std::vector<Tab>& tabs) {
    constexpr float kInset = 10;
    Plate& bar = AddPlate(parent, std::move(name), place, Look::Well);
    bar.verticalInset = kInset;
    Tabs made{bar.object.Add<ToggleGroup>()};
    const float share = 1 / float(tabs.size());
    for (const Tab& tab : tabs) {
        // The toggles made so far give the tab's place: with 4 tabs the third starts at 0.25 * 2 =
        // 0.5.
        const float left = share * float(made.toggles.size());
        SceneObject& segment = AddTouchArea(bar.object, tab.name, Between({left, 0}, {left + share, 1}));
        // Only the first tab starts on, since the list is empty just for that one.
        Toggle& toggle = segment.Add<Toggle>(made.toggles.empty());
        toggle.checkmark = AddPlate(segment, "Selected", Fill(0, kInset), Look::Primary);
        AddLabel(segment, "Text", Fill(24, kInset), Type::Button, tab.text,
                 {.align = Align::Center, .size = Theme::Get().typeSizes.body});
        toggle.SetGroup(&made.group);
        made.toggles.push_back(&toggle);
    }
    return made;
}

Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place, float value) {
    constexpr Vec2 kHandleSize{40, 56};
    constexpr float kTrackHeight = 16;
    SceneObject& area = AddTouchArea(parent, std::move(name), place);
    // The track is anchored to a line of no height, and the negative margins give it 8 above and 8
    // below. The side margins of 20 are half the handle's width, which keeps the handle inside the
    // area at both ends.
    const Margins margins{kHandleSize.x / 2, -kTrackHeight / 2, kHandleSize.x / 2, -kTrackHeight / 2};
    SceneObject& track = AddPlate(area, "Track", Between({0, 0.5f}, {1, 0.5f}, margins), Look::Well).object;
    Plate& fill = AddPlate(track, "Fill", Fill(), Look::Flat, Colors().accent);
    Plate& handle = AddPlate(track, "Handle", Center(kHandleSize), Look::Flat);

    Slider& slider = area.Add<Slider>(0.0f, 1.0f, value);
    slider.fill = fill.rect;
    slider.handle = handle.rect;
    area.Add<SliderInput>();
    return slider;
}

InputField& AddInputField(SceneObject& parent, std::string name, const Placement& place, std::string placeholder) {
    SceneObject& field = AddPanel(parent, std::move(name), place, Look::Well);
    field.Get<Plate>().verticalInset = 6;
    InputField& input = field.Add<InputField>(std::move(placeholder), StyleOf(Type::Body), Colors().text);
    // InputField makes this child itself, so it can be placed only after the field is added.
    field.Child("Text Area").Get<RectTransform>().Place(Fill(Metrics().margin, 0));  // clear of the slanted ends
    return input;
}

}  // namespace polvera::kit
