#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace polvera {

Engine::Engine(const EngineSettings& settings) {
    Random::Shared() = Random(settings.seed);
}

Engine::~Engine() {
    // Objects and resources go while the systems that they are registered with still stand.
    stage.ClearAll();
    ResetPerRunState();
}

void Engine::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Stage::Guarded([this] { onFrameStart.Raise(); });
    scenes.Advance();
    stage.RunFirstFrames();

    while (Time::BeginStep()) {
        stage.RunPhysicsStep();
        stage.RunRoutines(Scheduler::Moment::AfterPhysicsStep);
        Time::EndStep();
    }

    stage.RunFrame();
    stage.RunRoutines(Scheduler::Moment::AfterFrameCalls);
    stage.RunLateFrame();
    stage.RunRoutines(Scheduler::Moment::EndOfFrame);

    if (isQuitRequested && !std::exchange(hasQuit, true)) stage.Broadcast(&Component::OnAppQuit);
    stage.EndFrame();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    stage.Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

}  // namespace polvera
