#include <array>
#include <random>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "playtest/elements.h"
#include "playtest/vocabulary.h"

// Random play, to find what leaves a player stuck or breaks: taps anywhere and on what takes presses, drags, keys,
// the back key, waits and time in the background; a game that is quit is started again. The acts follow from the run's
// seed and from how many monkeys came before in the script, so a run that goes wrong plays the same way again.
namespace polvera::playtest {
namespace {

constexpr int kMonkeyFinger = 7;
constexpr int kMonkeyDragFrames = 8;

/// Monkeys so far in this run.
PerRun<int> monkeys;

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session(session), random(seed) {}

    void Act() {
        // Weights: tap anywhere, tap a button, drag, a key, back, a wait, the background.
        static constexpr std::array kWeights{30, 35, 10, 10, 6, 8, 1};
        std::discrete_distribution<int> kind(kWeights.begin(), kWeights.end());
        switch (kind(random)) {
            case 0: Tap(AnyPoint()); break;
            case 1: TapAButton(); break;
            case 2: Drag(); break;
            case 3: HoldAKey(); break;
            case 4: Back(); break;
            case 5: session.RunFor(Uniform(0.1, 3)); break;
            default: session.SpendInBackground(Uniform(1, 3600)); break;
        }
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    Vec2 AnyPoint() { return {float(Uniform(0, Screen::Width())), float(Uniform(0, Screen::Height()))}; }

    void Touch(TouchPhase phase, Vec2 at) {
        Input::Get().PushTouch(kMonkeyFinger, phase, at);
        session.RunFrame();
    }

    void Tap(Vec2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }

    void TapAButton() {
        std::vector<SceneObject*> pressable;
        for (const ShownGraphic& shown : VisibleGraphics()) {
            SceneObject& object = shown.graphic->object;
            if (TakesPresses(object) && !FindObstacle(object)) pressable.push_back(&object);
        }
        if (pressable.empty()) return Tap(AnyPoint());
        std::uniform_int_distribution<std::size_t> pick(0, pressable.size() - 1);
        Tap(CenterOf(*pressable[pick(random)]));
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= kMonkeyDragFrames; ++frame) {
            Touch(TouchPhase::Moved, Lerp(from, to, float(frame) / kMonkeyDragFrames));
        }
        Touch(TouchPhase::Ended, to);
    }

    void HoldAKey() {
        static constexpr std::array kKeys{Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::C};
        std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
        const Key key = kKeys[pick(random)];
        Input::Get().PushKey(key, true);
        session.RunFor(Uniform(0.1, 1.5));
        Input::Get().PushKey(key, false);
        session.RunFrame();
    }

    void Back() {
        Input::Get().PushKey(Key::Escape, true);
        Input::Get().PushKey(Key::Escape, false);
        session.RunFrame();
    }

    Session& session;
    std::mt19937_64 random;
};

Step Play(Arguments& arguments) {
    const int count = arguments.Int("COUNT", 1, 1'000'000);
    return [count](Session& session) {
        Monkey monkey(session, session.options.seed * 0x9E3779B97F4A7C15ull + std::uint64_t(++*monkeys));
        for (int act = 0; act < count; ++act) {
            monkey.Act();
            // A player who has found the way out opens the game again.
            if (session.HasQuit()) session.Restart();
        }
    };
}

const Command kMonkey("monkey", Play);

}  // namespace
}  // namespace polvera::playtest
