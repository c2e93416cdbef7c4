#include <array>
#include <random>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "playtest/elements.h"
#include "playtest/vocabulary.h"

// Random play, to find what leaves a player stuck or breaks: taps anywhere and on what takes presses, drags, keys,
// the back key, waits and time in the background; a game that is quit is started again. The acts follow from the run's
// seed and from how many monkeys came before in the script, so a run that goes wrong plays the same way again.
// `monkey COUNT spare TEXT ...` never touches an element whose path holds one of the texts, such as a way out that
// would end what the run means to shake.
namespace polvera::playtest {
namespace {

constexpr int kMonkeyFinger = 7;
constexpr int kMonkeyDragFrames = 8;

/// Monkeys so far in this run.
PerRun<int> monkeys;

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed, std::vector<std::string> spared)
        : session(session), random(seed), spared(std::move(spared)) {}

    void Act() {
        // Weights: tap anywhere, tap a button, drag, a key, back, a wait, the background.
        static constexpr std::array kWeights{30, 35, 10, 10, 6, 8, 1};
        std::discrete_distribution<int> kind(kWeights.begin(), kWeights.end());
        switch (kind(random)) {
            case 0: TapAnywhere(); break;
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

    bool IsSpared(const SceneObject& object) const {
        if (spared.empty()) return false;
        const std::string path = object.Path();
        return std::ranges::any_of(spared, [&](const std::string& text) { return path.find(text) != path.npos; });
    }

    bool HitsSpared(Vec2 at) const {
        if (spared.empty()) return false;
        // Whatever is drawn, even while it fades in: a popup takes presses from its first frame.
        for (const ShownGraphic& shown : Interface::Get().ShownGraphics()) {
            SceneObject& object = shown.graphic->object;
            if (IsSpared(object) && object.Find<RectTransform>() && RectTransform::Of(object).WorldRect().Contains(at))
                return true;
        }
        return false;
    }

    void TapAnywhere() {
        const Vec2 at = AnyPoint();
        if (!HitsSpared(at)) Tap(at);
    }

    void TapAButton() {
        std::vector<SceneObject*> pressable;
        for (const ShownGraphic& shown : VisibleGraphics()) {
            SceneObject& object = shown.graphic->object;
            if (TakesPresses(object) && !FindObstacle(object) && !IsSpared(object)) pressable.push_back(&object);
        }
        if (pressable.empty()) return TapAnywhere();
        std::uniform_int_distribution<std::size_t> pick(0, pressable.size() - 1);
        Tap(CenterOf(*pressable[pick(random)]));
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        if (HitsSpared(from) || HitsSpared(to)) return;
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
    std::vector<std::string> spared;
};

Step Play(Arguments& arguments) {
    const int count = arguments.Int("COUNT", 1, 1'000'000);
    std::vector<std::string> spared;
    while (!arguments.AtEnd()) {
        if (arguments.Text("spare") != "spare") throw Failure("monkey COUNT takes only \"spare TEXT\" after it");
        spared.push_back(arguments.Text("TEXT"));
    }
    return [count, spared](Session& session) {
        Monkey monkey(session, session.options.seed * 0x9E3779B97F4A7C15ull + std::uint64_t(++*monkeys), spared);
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
