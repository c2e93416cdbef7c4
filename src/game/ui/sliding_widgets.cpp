/*
 * Moves widgets frame by frame in routines that start on enabling. Both wait for the end of the
 * first frame, because they measure sizes that layout must set first. The list slide ends after a
 * second, while the marquee loops until it is stopped.
 */
#include "game/ui/sliding_widgets.h"

#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"

namespace polvera {
namespace {

constexpr float kListSlideSeconds = 1;
constexpr float kListSlideRate = 5;  // share of the remaining way, a second
constexpr float kMarqueeGap = 30;
constexpr float kMarqueeSpeedUnit = 20;

}  // namespace

void ScrollRectSlideOnEnable::OnCreate() {
    container = object.Get<ScrollView>().content;
}

Routine ScrollRectSlideOnEnable::SlideContentIn() {
    co_yield EndOfFrame;  // the content has its width once it has been laid out
    const Vec3 start = container->transform.LocalPosition();
    container->transform.SetLocalPosition({-container->SizeDelta().x, start.y, start.z});
    for (float remaining = kListSlideSeconds; remaining > 0; remaining -= Time::Delta()) {
        const Vec3 position = container->transform.LocalPosition();
        // Each frame covers a share of what is left, so the slide slows down as it nears 0. At 60
        // frames a second the share is 5/60: from -600 the first step reaches -550, the next about
        // -504.
        container->transform.SetLocalPosition(
            Lerp(position, Vec3(0, position.y, position.z), Time::Delta() * kListSlideRate));
        co_yield NextFrame;
    }
}

void SlidingText::OnEnable() {
    // Two loops at once would both place the same label.
    scrolling.Stop();
    scrolling = StartRoutine(Scroll());
}

Routine SlidingText::Scroll() {
    co_yield EndOfFrame;
    // Only the first showing finds the label at its starting place, and without a copy.
    if (!cloneTextObject) {
        startPosition = RichTextComponent->rect.AnchoredPosition();
        cloneTextObject = RichTextComponent->object.AddChild(RichTextComponent->object.name + "(Clone)").Add<Label>();
        cloneTextObject->blocksPointer = RichTextComponent->blocksPointer;
    }
    for (float scrolled = 0;; scrolled += scrollSpeed * kMarqueeSpeedUnit * Time::Delta()) {
        const float period = RichTextComponent->rect.Size().x + kMarqueeGap;
        cloneTextObject->text = RichTextComponent->text;
        cloneTextObject->style = RichTextComponent->style;
        cloneTextObject->color = RichTextComponent->color;
        // The copy is the label's child, so it rides along and only the label has to be scrolled.
        cloneTextObject->rect.SetAnchoredPosition({period, 0});
        // With a width of 170 the period is 200. The offset runs from 30 down towards -200, then
        // wraps to 0, which puts the label where its copy just was, so the jump does not show.
        RichTextComponent->rect.SetAnchoredPosition(startPosition + Vec2(std::fmod(kMarqueeGap - scrolled, period), 0));
        co_yield NextFrame;
    }
}

}  // namespace polvera
