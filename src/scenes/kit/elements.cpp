/*
 * Builds the plainest objects of the kit, each a new child with a rectangle and, except for the
 * bare box, one graphic on it. What is only looked at goes through AddOrnament, which lets touches
 * pass; panels and touch areas put their graphic on the box directly and so skip that step. A
 * label takes its style from StyleOf before its options change it. Colours and text sizes come
 * from the theme at the moment of the call.
 */
#include "scenes/kit/elements.h"

#include "art/picture/lettering.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sprites.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

// The arguments after the place go to T's constructor. T needs a blocksPointer field: if it stayed
// on, an icon or a text lying on a button could take the touch meant for the button.
template <typename T, typename... Args>
T& AddOrnament(SceneObject& parent, std::string name, const Placement& place, Args&&... args) {
    T& graphic = AddBox(parent, std::move(name), place).Add<T>(std::forward<Args>(args)...);
    graphic.blocksPointer = false;
    return graphic;
}

TextStyle Display(float size) {
    return {.size = size, .bold = true, .italic = true, .uppercase = true, .wraps = false, .letterSpacing = 0.02f};
}

}  // namespace

SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& place) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(place).object;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place, Look look) {
    return AddBox(parent, std::move(name), place).Add<Plate>(look).object;
}

SceneObject& AddTouchArea(SceneObject& parent, std::string name, const Placement& place) {
    return AddBox(parent, std::move(name), place).Add<Image>(nullptr, kClear).object;
}

Plate& AddPlate(SceneObject& parent, std::string name, const Placement& place, Look look, Color tint) {
    return AddOrnament<Plate>(parent, std::move(name), place, look, tint);
}

TextStyle StyleOf(Type type) {
    const Theme::TypeSizes& sizes = Theme::Get().typeSizes;
    switch (type) {
        case Type::Title: return Display(sizes.title);
        case Type::Heading: return Display(sizes.heading);
        case Type::Button: return Display(sizes.button);
        case Type::Body: return {.size = sizes.body};
        case Type::Caption:
            return {.size = sizes.caption, .bold = true, .uppercase = true, .wraps = false, .letterSpacing = 0.08f};
        case Type::Number: return {.size = sizes.number, .bold = true, .italic = true, .wraps = false};
    }
    // Reached only by a value that is none of the enumerators, since each of those returns above.
    return {};
}

Label& AddLabel(SceneObject& parent, std::string name, const Placement& place, Type type, std::string text,
                const LabelOptions& options) {
    // The alignment is always that of the options, but the size only when one is given: a Title
    // with size 40 is still bold, italic and in capitals.
    TextStyle style = StyleOf(type);
    style.align = options.align;
    style.size = options.size.value_or(style.size);
    if (options.hasShadow) style.shadow = kBlack.WithAlpha(0.55f);
    const Color color = options.color.value_or(type == Type::Caption ? Colors().mutedText : Colors().text);
    return AddOrnament<Label>(parent, std::move(name), place, std::move(text), style, color);
}

// Finds the label by its child's name, so it is of no use for a widget whose "Text" has been
// renamed.
Label& TextOf(const Component& widget) {
    return widget.object.Child("Text").Get<Label>();
}

Image& AddPicture(SceneObject& parent, std::string name, const Placement& place, SpritePtr sprite, Color tint) {
    Image& image = AddOrnament<Image>(parent, std::move(name), place, std::move(sprite), tint);
    image.preserveAspect = true;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, std::string_view icon, Color tint) {
    return AddPicture(parent, std::move(name), place, art::Icon(icon), tint);
}

Image& AddDivider(SceneObject& parent, std::string name, const Placement& place) {
    return AddOrnament<Image>(parent, std::move(name), place, nullptr, Colors().highlight);
}

Image& AddShade(SceneObject& parent, std::string name, const Placement& place, Edge darkEdge) {
    return AddOrnament<Image>(parent, std::move(name), place, FadeSprite(darkEdge), Colors().backdrop);
}

Image& AddSpinner(SceneObject& parent, std::string name, const Placement& place) {
    Image& spinner = AddPicture(parent, std::move(name), place, SpinnerSprite(), Colors().accent);
    // Spin ends at the angle where it began, so the loop shows no jump.
    AnimateForever(spinner.object, Spin(spinner));
    return spinner;
}

}  // namespace polvera::kit
