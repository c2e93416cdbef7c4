#include "engine/input/input.h"
#include "engine/ui/pointers.h"
#include "playtest/elements.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

constexpr int kDragFrames = 10;
/// A drag rests before it lets go, so that a list stays where it was put.
constexpr double kDragRestSeconds = 0.3;
constexpr double kLongestDrag = 1e5;

struct Finger {
    int id = 0;
    Vec2 position;
    Ref<SceneObject> object;
};

/// By the TARGET that pressed them.
PerRun<std::map<std::string, Finger>> heldFingers;

void Send(Session& session, const Finger& finger, TouchPhase phase) {
    Input::Get().PushTouch(finger.id, phase, finger.position);
    session.RunFrame();
}

SceneObject& GetTarget(const std::string& target) {
    SceneObject* object = FindTarget(target);
    if (!object) throw Failure("\"{}\" is hidden or does not exist", target);
    return *object;
}

Finger PutDown(Session& session, SceneObject& object) {
    if (const auto obstacle = FindObstacle(object)) throw Failure("\"{}\" {}", object.Path(), *obstacle);
    Finger finger{0, CenterOf(object), object};
    const auto isTaken = [&](const auto& held) { return held.second.id == finger.id; };
    while (std::ranges::any_of(*heldFingers, isTaken)) ++finger.id;
    Send(session, finger, TouchPhase::Began);
    return finger;
}

/// By its words first, as what was pressed may be gone by now.
auto FindHeld(const std::string& target) {
    if (const auto found = heldFingers->find(target); found != heldFingers->end()) return found;
    const SceneObject* object = FindTarget(target);
    return std::ranges::find_if(*heldFingers,
                                [&](const auto& held) { return object && held.second.object.Get() == object; });
}

/// Of several, one that can be reached; then one on a button; then one that says nothing else; then the frontmost.
Label& ChooseLabel(const std::string& text) {
    const std::vector<Label*> labels = VisibleLabelsWith(text);
    if (labels.empty()) throw Failure("no visible label says \"{}\"", text);
    return *std::ranges::max(labels | std::views::reverse, {}, [&](Label* label) {
        return std::tuple(!FindObstacle(label->object), Pointers::FindHandler(&label->object, Hook::Click) != nullptr,
                          label->PlainText().size() == text.size());
    });
}

Step Tap(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session& session) { Send(session, PutDown(session, GetTarget(target)), TouchPhase::Ended); };
}

/// For what a race may or may not bring, such as a prize to claim: a tap when the target is shown and free to press.
Step TapIfShown(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session& session) {
        SceneObject* object = FindTarget(target);
        if (object && !FindObstacle(*object)) Send(session, PutDown(session, *object), TouchPhase::Ended);
    };
}

Step TapText(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [=](Session& session) { Send(session, PutDown(session, ChooseLabel(text).object), TouchPhase::Ended); };
}

Step Press(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session& session) {
        // Going to the background takes fingers away.
        std::erase_if(*heldFingers, [](const auto& held) {
            const Touch* touch = Input::FindTouch(held.second.id);
            return !touch || touch->IsOver();
        });
        if (FindHeld(target) != heldFingers->end()) throw Failure("\"{}\" is pressed already", target);
        heldFingers->emplace(target, PutDown(session, GetTarget(target)));
    };
}

Step Release(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session& session) {
        const auto held = FindHeld(target);
        if (held == heldFingers->end()) throw Failure("\"{}\" is not pressed", target);
        Send(session, heldFingers->extract(held).mapped(), TouchPhase::Ended);
    };
}

void Slide(Session& session, Finger& finger, Vec2 way) {
    const Vec2 start = finger.position;
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        finger.position = start + way * float(frame) / float(kDragFrames);
        Send(session, finger, TouchPhase::Moved);
    }
    session.RunFor(kDragRestSeconds);
}

/// DY counts downwards, as in a screenshot. A finger that holds the target already is moved, and stays down.
Step Drag(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    const double right = arguments.Number("DX", -kLongestDrag, kLongestDrag);
    const double down = arguments.Number("DY", -kLongestDrag, kLongestDrag);
    return [target, way = Vec2(right, -down)](Session& session) {
        if (const auto held = FindHeld(target); held != heldFingers->end()) return Slide(session, held->second, way);
        Finger finger = PutDown(session, GetTarget(target));
        Slide(session, finger, way);
        Send(session, finger, TouchPhase::Ended);
    };
}

const Command kTap("tap", Tap);
const Command kTapIfShown("tap-if-shown", TapIfShown);
const Command kTapText("tap-text", TapText);
const Command kPress("press", Press);
const Command kRelease("release", Release);
const Command kDrag("drag", Drag);

}  // namespace
}  // namespace polvera::playtest
