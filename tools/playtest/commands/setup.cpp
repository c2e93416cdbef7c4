#include "engine/scene/scenes.h"
#include "platform/build.h"
#include "platform/stores.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Set(Arguments& arguments) {
    const std::string key = arguments.Text("KEY");
    const int value = arguments.Int("INT");
    return [=](Session& session) {
        if (session.HasStarted()) throw Failure("set works only before the first frame");
        DeviceStore().SetInt(key, value);
    };
}

Step Allow(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [=](Session& session) { session.Allow(text); };
}

/// Goes round the game's own loading: for test scenes.
Step LoadScene(Arguments& arguments) {
    const std::string name = arguments.Text("NAME");
    return [=](Session& session) {
        if (!Scenes::CanLoad(name)) throw Failure("there is no scene \"{}\"", name);
        Scenes::Load(name);
        session.RunFrame();
    };
}

/// `debug-build`: before the first frame, the run behaves as a debug build, with its developer tools.
Step DebugBuild(Arguments&) {
    return [](Session& session) {
        if (session.HasStarted()) throw Failure("debug-build works only before the first frame");
        Build::SetDebug(true);
    };
}

/// `restart`: the game is closed and started again on what it saved.
Step Restart(Arguments&) {
    return [](Session& session) { session.Restart(); };
}

const Command kSet("set", Set);
const Command kAllow("allow", Allow);
const Command kScene("scene", LoadScene);
const Command kRestart("restart", Restart);
const Command kDebugBuild("debug-build", DebugBuild);

}  // namespace
}  // namespace polvera::playtest
