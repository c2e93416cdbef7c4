/*
 * Queues drawing closures during a frame and runs them in order when Paint is called. The static
 * calls append to one shared list, which BeginFrame empties, so a tool has to ask again each frame
 * for what it wants shown. Buttons also read the frame's touches at the moment of the call and
 * share a single remembered press, which BeginFrame drops once its touch is gone.
 */
#include "engine/ui/dev_overlay.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text_painting.h"

namespace polvera {
namespace {

constexpr Color kBoxColor{0, 0, 0, 0.65f};
constexpr Color kButtonColor{0.25f, 0.25f, 0.28f, 0.9f};
constexpr Color kPressedColor{0.45f, 0.45f, 0.5f, 0.9f};
constexpr float kTitleHeight = 22;
constexpr float kLineWidth = 2;

Rect OnScreen(OverlayArea area) {
    // Flips y, as screen space counts from the bottom: on a screen 1080 high, y 10 and height 30
    // span 1040 to 1070.
    const float top = float(Screen::Height()) - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

auto Fill(OverlayArea area, Color color) {
    return [=](Painter& painter) { painter.Quad(painter.atlas.Solid(), OnScreen(area), color); };
}

auto Text(OverlayArea area, std::string_view text, const OverlayFont& font, bool isCentered) {
    const TextStyle style{.size = font.size,
                          .align = isCentered ? Align::Center : Align::Left,
                          .verticalAlign = isCentered ? VerticalAlign::Middle : VerticalAlign::Top,
                          .wraps = false,
                          .smallestScale = 1,
                          .fixedPitch = font.fixedPitch};
    // The closure owns an escaped copy of the text, because the caller's view may be gone by the
    // time it is painted.
    return [=, markup = EscapeMarkup(text)](Painter& painter) {
        const Typesetter typesetter(ParseMarkup(markup, {.size = style.size}), style, false);
        PaintText(painter, typesetter.Fit(OnScreen(area)), {font.color});
    };
}

void PaintLine(Painter& painter, const Camera& camera, Vec3 from, Vec3 to, Color color) {
    const float fromDepth = camera.transform.PointToLocal(from).z - camera.nearPlane;
    const float toDepth = camera.transform.PointToLocal(to).z - camera.nearPlane;
    if (fromDepth <= 0 && toDepth <= 0) return;
    // Moves the end behind the near plane to where the line crosses it. Depths of -1 and 3 give -1
    // / (-1 - 3) = 0.25, a quarter of the way along.
    if (fromDepth < 0 || toDepth < 0) (fromDepth < 0 ? from : to) = Lerp(from, to, fromDepth / (fromDepth - toDepth));

    const Vec2 a(camera.WorldToScreen(from)), b(camera.WorldToScreen(to));
    // Ends that meet on screen have no direction, and the next step would divide by their zero
    // distance.
    if (a == b) return;
    // Perpendicular to the line and half its width long, so the corners lie one pixel to either
    // side.
    const Vec2 side = Vec2(a.y - b.y, b.x - a.x) * (kLineWidth / 2 / Distance(a, b));
    const Painter::Corner corners[] = {
        {a - side, {}, color}, {a + side, {}, color}, {b + side, {}, color}, {b - side, {}, color}};
    painter.Polygon(painter.atlas.Solid(), corners);
}

}  // namespace

void DevOverlay::Box(OverlayArea area, std::string_view title) {
    Get().items.push_back(Fill(area, kBoxColor));
    Get().items.push_back(Text({area.x, area.y, area.width, kTitleHeight}, title, {}, true));
}

void DevOverlay::Label(OverlayArea area, std::string_view text, const OverlayFont& font) {
    Get().items.push_back(Text(area, text, font, false));
}

bool DevOverlay::Button(OverlayArea area, std::string_view caption, const OverlayFont& font) {
    const Rect rect = OnScreen(area);
    std::optional<Press>& press = Get().press;
    for (const Touch& event : Input::TouchEvents()) {
        if (event.phase == TouchPhase::Began && rect.Contains(event.position)) press = {event.id, event.position};
    }
    // Buttons have no identity of their own: a press belongs to whichever rectangle contains its
    // starting point. A finger that slides off and back on counts as pressing again.
    const Touch* touch = press && rect.Contains(press->start) ? Input::FindTouch(press->touch) : nullptr;
    const bool isPressed = touch && rect.Contains(touch->position);

    Get().items.push_back(Fill(area, isPressed ? kPressedColor : kButtonColor));
    Get().items.push_back(Text(area, caption, font, true));
    return isPressed && touch->phase == TouchPhase::Ended;
}

void DevOverlay::Picture(OverlayArea area, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    Get().items.push_back([area, texture = std::move(texture)](Painter& painter) {
        const Rect rect = OnScreen(area);
        const Vec2 scales = rect.Size() / texture->Size();
        // The smaller scale keeps the picture inside: 100x100 in a 200x100 area has scales 2 and
        // 1, and is drawn 100x100 in the middle.
        const Vec2 half = texture->Size() * std::min(scales.x, scales.y) / 2.0f;
        painter.Quad({texture}, {rect.Center() - half, rect.Center() + half}, kWhite);
    });
}

void DevOverlay::Line(Vec3 from, Vec3 to, Color color) {
    Get().items.push_back([=](Painter& painter) {
        // The camera is looked up when painting, and without one the line is skipped.
        if (const Camera* camera = Camera::Main()) PaintLine(painter, *camera, from, to, color);
    });
}

void DevOverlay::BeginFrame() {
    items.clear();
    if (!press) return;
    const Touch* touch = Input::FindTouch(press->touch);
    // A touch that has only just begun under the remembered id is a new one and must not inherit
    // the old press. This has to run before the frame's buttons, which record new presses.
    if (!touch || touch->phase == TouchPhase::Began) press.reset();
}

void DevOverlay::Paint(Painter& painter) const {
    painter.SetSpace({Mat4(1)});
    for (const auto& paint : items) paint(painter);
}

}  // namespace polvera
