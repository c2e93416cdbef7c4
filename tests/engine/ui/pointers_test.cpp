/*
 * Pushes fingers at small panels and compares what the routing delivers to them. Components write
 * each event they get into the fixture's log, and TakeNotes is then checked as one string, so the
 * order of events matters as much as their presence. Hit tests ask the Interface for the graphic
 * at a point instead, and compare its object's name.
 */
#include "support/widget_test.h"

namespace polvera {
namespace {

using Notes = std::function<void(const std::string&)>;

// Hears presses but no clicks. That difference from Clickable decides whether a drag may take the
// finger away.
struct Pedal : Component {
    explicit Pedal(Notes note) : note(std::move(note)) {}
    Notes note;

    void OnPointerDown(const PointerEvent&) override { note(object.name + ":down"); }
    // A cancelled press also ends in OnPointerUp; "lost" keeps it apart from a real release.
    void OnPointerUp(const PointerEvent& event) override { note(object.name + (event.isCancelled ? ":lost" : ":up")); }
};

struct Clickable : Pedal {
    using Pedal::Pedal;
    void OnClick(const PointerEvent&) override { note(object.name + ":click"); }
};

struct Draggable : Component {
    explicit Draggable(Notes note) : note(std::move(note)) {}
    Notes note;

    void OnBeginDrag(const PointerEvent&) override { note("begin"); }
    void OnDrag(const PointerEvent& event) override { note("drag" + std::to_string(int(event.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { note("end"); }
};

class PointerRouting : public WidgetTest {
protected:
    static constexpr Rect kLeft{{0, 0}, {100, 100}}, kRight{{200, 0}, {300, 100}};
    static constexpr Vec2 kOnLeft{50, 50}, kOnRight{250, 50};

    template <typename T>
    SceneObject& Add(SceneObject& parent, std::string name, Rect area) {
        return AddPanel(parent, std::move(name), area).Add<T>([this](const std::string& note) { Note(note); }).object;
    }
    std::string HitAt(Vec2 point) {
        const Graphic* graphic = Interface::Get().GraphicAt(point);
        return graphic ? graphic->object.name : "";
    }
};

TEST_F(PointerRouting, TheFrontmostBlockingGraphicIsHit) {
    SceneObject& back = AddPanel(root, "Back", kLeft);
    SceneObject& window = AddRect(root, "Window", {{0, 0}, {60, 100}});
    SceneObject& clear = AddPanel(window, "Clear", kLeft, kClear);
    EXPECT_EQ(HitAt({80, 50}), "Clear");
    // Clear is 100 wide in a window of 60, so x = 80 lies on Clear but outside the window. The
    // mask cuts it off there, and the hit falls through to Back.
    window.Add<Mask>();
    EXPECT_EQ(HitAt({80, 50}), "Back");
    EXPECT_EQ(HitAt(kOnLeft), "Clear");

    auto& group = window.Add<CanvasGroup>();
    group.blocksPointer = false;
    EXPECT_EQ(HitAt(kOnLeft), "Back");
    group.blocksPointer = true;
    clear.Get<Image>().blocksPointer = false;
    EXPECT_EQ(HitAt(kOnLeft), "Back");
    clear.Get<Image>().blocksPointer = true;

    // Back is the earlier sibling and would lie behind; its own sorting order of 1 lifts it over
    // the window.
    back.Add<Canvas>(CanvasMode::Overlay, 1).overrideSorting = true;
    EXPECT_EQ(HitAt(kOnLeft), "Back");
    // At scale zero nothing of Back is left to hit, whatever its order.
    back.transform.SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt(kOnLeft), "Clear");
}

TEST_F(PointerRouting, AClickBubblesAndMustEndWhereItBegan) {
    // Icon covers the pressed point but has no handlers, so the events must climb to A.
    AddPanel(Add<Clickable>(root, "A", kLeft), "Icon", {{40, 40}, {60, 60}});
    Add<Clickable>(root, "B", kRight);
    Down(kOnLeft);
    Move(kOnRight);
    // Off the icon but still on A, which is enough for a click; the detour over B does not matter.
    Up({10, 10});
    EXPECT_EQ(TakeNotes(), "A:down A:up A:click");
    Down(kOnLeft);
    Up(kOnRight);
    EXPECT_EQ(TakeNotes(), "A:down A:up");
    Down(kOnLeft);
    Finger(TouchPhase::Cancelled, kOnLeft);
    EXPECT_EQ(TakeNotes(), "A:down A:lost");
}

TEST_F(PointerRouting, PedalsStayHeldByTheirOwnFingersAndAreAlwaysLetGo) {
    SceneObject& gas = Add<Pedal>(root, "Gas", kLeft);
    Add<Pedal>(root, "Brake", kRight);
    Down(kOnLeft, 0);
    Down(kOnRight, 1);
    Move({900, 400}, 0);
    // Finger 1 lifts over Gas, yet the release goes to Brake, where it went down.
    Up(kOnLeft, 1);
    EXPECT_EQ(TakeNotes(), "Gas:down Brake:down Brake:up");
    // Gas is let go exactly once, though it is switched off before its finger lifts.
    gas.SetActive(false);
    Up(kOnRight, 0);
    EXPECT_EQ(TakeNotes(), "Gas:up");
}

TEST_F(PointerRouting, ADragTakesTheFingerFromAButtonButNotFromAPedal) {
    SceneObject& list = Add<Draggable>(root, "List", {{0, 0}, {500, 100}});
    Add<Clickable>(list, "A", kLeft);
    Add<Pedal>(list, "Gas", kRight);
    Down(kOnLeft);
    // Five units are too few for a drag, so this stays a click.
    Up({55, 50});
    EXPECT_EQ(TakeNotes(), "A:down A:up A:click");

    Down(kOnLeft);
    Move({55, 50});
    // Now 20 from the press: A loses the finger, and the first drag counts from the press at 50,
    // not from 55.
    Move({70, 50});
    // Pushed without running a frame, so it merges with the next move into one drag of 73 - 70 =
    // 3.
    Input::Get().PushTouch(0, TouchPhase::Moved, {71, 50});
    Move({73, 50});
    Up({73, 50});
    EXPECT_EQ(TakeNotes(), "A:down A:lost begin drag20 drag3 end");

    // Gas has no click to lose, so it stays held while the list drags, and hears its release
    // before the drag ends.
    Down(kOnRight);
    Move({280, 50});
    EXPECT_EQ(TakeNotes(), "Gas:down begin drag30");
    Up({280, 50});
    EXPECT_EQ(TakeNotes(), "Gas:up end");
}

TEST_F(PointerRouting, AWheelThatIsPressedAndDraggedHasNoThreshold) {
    Add<Pedal>(root, "Wheel", kLeft).Add<Draggable>([this](const std::string& note) { Note(note); });
    Down(kOnLeft);
    Move({52, 50});
    EXPECT_EQ(TakeNotes(), "Wheel:down begin drag2");
}

TEST_F(PointerRouting, WithoutAnEventSystemFingersAreCancelledAndIgnored) {
    Add<Clickable>(root, "A", kLeft);
    Down(kOnLeft);
    eventSystem.object.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(TakeNotes(), "A:down A:lost");
    // Pressed while nothing listens, so its release stays unheard even after the event system is
    // back.
    Down(kOnLeft, 1);
    eventSystem.object.SetActive(true);
    Up(kOnLeft, 0);
    Up(kOnLeft, 1);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(PointerRouting, AHandlerMayDestroyEverythingAtAnyStep) {
    for (const std::string fatal : {"A:down", "A:lost", "begin", "drag30"}) {
        SceneObject& list = Add<Draggable>(root, "List", kLeft);
        // The Ref is captured by value, while the step to die at is captured by reference and
        // lives as long as this round.
        const Notes note = [&, doomed = Ref<SceneObject>(list)](const std::string& step) {
            Note(step);
            if (step == fatal) doomed->DestroyNow();
        };
        // Replaces the plain note from Add, so that the list's own drag steps can destroy it too.
        list.Get<Draggable>().note = note;
        AddPanel(list, "A", kLeft).Add<Clickable>(note);
        Down(kOnLeft);
        Move({80, 50});
        Up(kOnLeft);
        // Undisturbed, the round would go down, lost, begin, drag30, end. Nothing may be heard
        // after the fatal step.
        EXPECT_THAT(TakeNotes(), testing::EndsWith(fatal));
    }
}

}  // namespace
}  // namespace polvera
