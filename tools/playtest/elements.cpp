/*
 * Judges what a player could see and touch, working from the list of graphics that the interface
 * reports as shown. VisibleGraphics, IsVisible and the label search all rest on the one test in
 * Shows, so they agree on what counts as visible. FindObstacle asks less of a graphic at first and
 * then takes a hit test at the object's centre, so that it can give a precise reason. Nothing is
 * kept between calls: each answer holds only for the interface as it stood when asked.
 */
#include "playtest/elements.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/pointers.h"

namespace polvera::playtest {
namespace {

constexpr float kFaintestAlpha = 0.01f;

Rect ScreenRect() {
    return {Vec2(0), Screen::Size()};
}

bool IsFadedIn(const ShownGraphic& shown) {
    return shown.root->mode != CanvasMode::World && shown.alpha >= kFaintestAlpha;
}

// The fade is tested twice, alone and multiplied by the graphic's own colour. A colour alpha of
// 0.05 under a shown alpha of 0.1 passes the first test but comes to 0.005, so it shows only if it
// blocks the pointer and its object takes presses.
bool Shows(const ShownGraphic& shown) {
    const Graphic& graphic = *shown.graphic;
    const Rect window = ScreenRect().Intersection(shown.clip.value_or(ScreenRect()));
    if (!IsFadedIn(shown) || graphic.rect.WorldRect().Intersection(window).IsEmpty()) return false;
    if (const auto* label = dynamic_cast<const Label*>(&graphic); label && label->text.empty()) return false;
    return graphic.color.a * shown.alpha >= kFaintestAlpha || (graphic.blocksPointer && TakesPresses(graphic.object));
}

// An empty text matches no label, since the search then returns an empty range.
bool Says(const Label& label, std::string_view text) {
    const auto isSame = [&](unsigned char a, unsigned char b) {
        return label.style.uppercase ? std::toupper(a) == std::toupper(b) : a == b;
    };
    // Needs a name: std::ranges::search over a temporary string returns std::ranges::dangling,
    // which has no empty().
    const std::string shown = label.PlainText();
    return !std::ranges::search(shown, text, isSame).empty();
}

/// A button's own gloss does not cover its caption.
bool AreOneControl(const SceneObject& a, const SceneObject& b) {
    // Without the null check, two objects that are both outside any control would count as one
    // control.
    const Control* control = a.FindInParents<Control>();
    return control && control == b.FindInParents<Control>();
}

}  // namespace

std::vector<ShownGraphic> VisibleGraphics() {
    std::vector<ShownGraphic> graphics = Interface::Get().ShownGraphics();
    std::erase_if(graphics, std::not_fn(Shows));
    return graphics;
}

bool IsVisible(SceneObject& object) {
    Canvas* canvas = object.FindInParents<Canvas>();
    if (!canvas || canvas->Root().mode == CanvasMode::World) return object.IsActive();
    return std::ranges::any_of(Interface::Get().ShownGraphics(), [&](const ShownGraphic& each) {
        return each.graphic->object.IsUnder(object) && Shows(each);
    });
}

std::vector<Label*> VisibleLabelsWith(std::string_view text) {
    std::vector<Label*> labels;
    for (const ShownGraphic& each : VisibleGraphics()) {
        if (auto* label = dynamic_cast<Label*>(each.graphic); label && Says(*label, text)) labels.push_back(label);
    }
    return labels;
}

bool IsCutByScreen(Rect rect, const std::optional<Rect>& clip) {
    // Forgives rounding at the edges: a rect that starts at -0.3 is whole, one that starts at -0.8
    // is cut.
    constexpr float kSlack = 0.5f;
    const Rect screen{Vec2(-kSlack), Screen::Size() + kSlack};
    return !clip && rect.Intersection(screen) != rect;
}

bool TakesPresses(SceneObject& object) {
    return std::ranges::any_of(object.FindAll<Component>(), [](const Component* each) {
        return each->IsRunning() &&
               (each->Overrides(Hook::PointerDown) || each->Overrides(Hook::Click) || each->Overrides(Hook::Drag));
    });
}

Vec2 CenterOf(const SceneObject& object) {
    return object.Get<RectTransform>().WorldRect().Center();
}

std::optional<std::string> FindObstacle(SceneObject& object) {
    if (!object.Find<RectTransform>()) return "is no part of the interface";
    const std::vector<ShownGraphic> shown = Interface::Get().ShownGraphics();
    // Tests only the fade, not Shows, so that an object off the screen or scrolled away gets its
    // own reason below rather than "is hidden".
    const auto own = std::ranges::find_if(
        shown, [&](const ShownGraphic& each) { return each.graphic->object.IsUnder(object) && IsFadedIn(each); });
    if (own == shown.end() || object.Get<RectTransform>().WorldRect().IsEmpty()) return "is hidden";

    const Vec2 center = CenterOf(object);
    if (!ScreenRect().Contains(center)) return "is off screen";
    if (own->clip && !own->clip->Contains(center)) return "is scrolled or masked out of view";
    const Graphic* hit = Interface::Get().GraphicAt(center);
    if (!hit || (!hit->object.IsUnder(object) && !AreOneControl(hit->object, object))) {
        // The list runs back to front, so a hit found from the object's first graphic onwards lies
        // over it, and one found earlier lies behind. With that graphic at index 5, a hit at 7
        // covers it and a hit at 3 means that the touch went through.
        if (std::ranges::find(own, shown.end(), hit, &ShownGraphic::graphic) != shown.end()) {
            return fmt::format("is covered by \"{}\"", hit->object.Path());
        }
        // A mere caption may stand for what lies behind it.
        if (!hit || TakesPresses(object))
            return fmt::format("lets touches through to {}", hit ? hit->object.Path() : "nothing");
    }
    if (!Pointers::Get().IsListening()) return "cannot be touched while no event system is running";
    return std::nullopt;
}

}  // namespace polvera::playtest
