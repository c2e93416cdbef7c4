/*
 * Builds a scene's base pieces: the event system, a canvas, a title with its stripes, and a
 * dialog. A dialog's root holds the backdrop, the window and the opening animation, and its
 * heading comes from AddTitle.
 */
#include "scenes/kit/screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sprites.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {

SceneObject& AddEventSystem(SceneBuilder& scene) {
    return scene.Add("EventSystem").Add<EventSystem>().object;
}

SceneObject& AddScreen(SceneBuilder& scene, std::string name, int sortingOrder) {
    return scene.Add(std::move(name)).Add<Canvas>(CanvasMode::Overlay, sortingOrder).object;
}

Label& AddTitle(SceneObject& parent, std::string name, const Placement& place, std::string text, Type type) {
    const float size = StyleOf(type).size, indent = 1.2f * size;
    // The text gives up room on its left to the stripes while its right edge stays put: with an
    // indent of 60 and a pivot of 0.5, the width shrinks by 60 and the centre moves right by 30.
    Placement rest = place;
    rest.sizeDelta.x -= indent;
    rest.position.x += indent * (1 - place.pivot.x);
    Label& title = AddLabel(parent, std::move(name), rest, type, std::move(text), {.hasShadow = true});
    AddPicture(title.object, "Stripes", Left(Vec2(size), {-indent, 0}), StripesSprite(), Colors().accent);
    return title;
}

Dialog AddDialog(SceneObject& parent, std::string name, Vec2 size, std::string title) {
    const float margin = Metrics().margin;
    SceneObject& root = AddBox(parent, std::move(name));
    root.SetActive(false);
    root.Add<Image>(nullptr, Colors().backdrop);

    SceneObject& window = AddPanel(root, "Window", Center(size), Look::Window);
    // The line lies 108 to 111 below the window's top, inside the header's 120. The square fade
    // has to stretch to fill it.
    const Placement underline = TopBand(3, {.left = margin, .top = Dialog::kHeaderHeight - 12, .right = margin});
    AddPicture(window, "Header", underline, FadeSprite(Edge::Left), Colors().accent).preserveAspect = false;
    const Placement header = TopBand(80, {.left = margin, .top = 20, .right = margin + Metrics().touchTarget});
    Label& label = AddTitle(window, "Title", header, std::move(title), Type::Heading);

    Animate(root, FadeIn(root).With(PopIn(window)));
    return {root, window, label};
}

}  // namespace polvera::kit
