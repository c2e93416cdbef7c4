#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/debug_lines.h"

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
    audio.BeginFrame(realSeconds);
    Time::BeginFrame(realSeconds);
    input.BeginFrame();
    devOverlay.BeginFrame();
    // Lines of the last frame stay until now, so that a picture taken between frames shows them too.
    DebugLines::Clear();
    Stage::Guarded([this] { onFrameStart.Raise(); });
    pointers.Route();
    scenes.Advance();
    stage.RunFirstFrames();

    while (Time::BeginStep()) {
        physics.BeginStep();
        stage.RunPhysicsStep();
        physics.Step();
        stage.RunRoutines(Scheduler::Moment::AfterPhysicsStep);
        Time::EndStep();
    }
    physics.Interpolate();

    stage.RunFrame();
    stage.RunRoutines(Scheduler::Moment::AfterFrameCalls);
    Animator::RunAll();
    stage.RunLateFrame();
    interface.Arrange();
    audio.UpdateVoices();
    drawsEveryFrame ? Draw() : graphics.Skip();
    stage.RunRoutines(Scheduler::Moment::EndOfFrame);

    if (isQuitRequested) QuitNow();
    stage.EndFrame();
}

void Engine::Draw() {
    graphics.Draw(interface.Paint());
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused) input.ReleaseAll();
    audio.SetPaused(paused);
    stage.Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::QuitNow() {
    if (!std::exchange(hasQuit, true)) stage.Broadcast(&Component::OnAppQuit);
}

}  // namespace polvera
