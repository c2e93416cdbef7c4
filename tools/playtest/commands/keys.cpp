#include "engine/input/input.h"
#include "platform/platform.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step PressOrRelease(Arguments& arguments) {
    const std::string direction = arguments.Text("down or up");
    if (direction != "down" && direction != "up") throw Failure("a key goes down or up, not \"{}\"", direction);
    const Key key = arguments.Member<Key>("NAME");
    return [key, down = direction == "down"](Session&) { Input::Get().PushKey(key, down); };
}

/// Runs a frame, so that two in a row are two presses.
Step Back(Arguments&) {
    return [](Session& session) {
        Input::Get().PushKey(Key::Escape, true);
        Input::Get().PushKey(Key::Escape, false);
        session.RunFrame();
    };
}

Step Type(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [=](Session& session) {
        if (!Input::WantsText()) throw Failure("no field is waiting for text");
        Input::Get().PushText(text);
        session.RunFrame();
    };
}

Step Tilt(Arguments& arguments) {
    const auto tilt = float(arguments.Number("X", -1, 1));
    return [=](Session&) { Input::Get().PushTilt(tilt); };
}

/// From here on the game plays as on a phone, with its controls only on the screen, until the next `restart`.
Step NoKeyboard(Arguments&) {
    return [](Session&) { Platform::Get().RemoveKeyboard(); };
}

const Command kKey("key", PressOrRelease);
const Command kNoKeyboard("no-keyboard", NoKeyboard);
const Command kBack("back", Back);
const Command kType("type", Type);
const Command kTilt("tilt", Tilt);

}  // namespace
}  // namespace polvera::playtest
