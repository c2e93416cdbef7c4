/*
 * Plays the game's screens and its tutorial by script, in four languages at three screen sizes,
 * and gathers what does not read well. Each test case starts one session with its language and
 * size, then runs the rows of the tables in order within that session, so a row starts from
 * whatever the rows before it left behind. After a row's opening lines the interface is printed as
 * JSON into a stream shared with the session, parsed, and searched for clipped texts and missing
 * words. The tutorial's sweep reuses that snapshot to measure where the finger and the arrow
 * stand. Findings collect in one set that is expected to be empty at the end, so a single run
 * lists them together.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "game/foundation/localization/localization_manager.h"
#include "platform/stores.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

using Json = nlohmann::json;

/// A screen or overlay: the script lines that open it from the home screen, and those that lead home again.
struct Screen {
    // Either script may be empty, as both are for "home". Rows lean on earlier ones: "garage, car
    // owned" grants a card and spends it on the first car, and "modification kinds" and "paints
    // and basket" then tap the Modify Button without granting anything, so they must stay after
    // it. In the menu table `close` has to end on the main menu; in the race table it only has to
    // leave things where the next row's `open` begins.
    const char *name, *open, *close;
};

// To sweep another screen, add a line. The scripts are playtest's; a target is tapped by its path, never by a text,
// which changes with the language.
const Screen kMenuScreens[] = {
    {"home", "", ""},
    {"play", "tap \"Play Button\"\nuntil 1 visible \"Play Panel\"", "back"},
    {"race types", "tap \"Play Button\"\nwait 0.6\ntap \"Quick Play Button\"\nuntil 1 visible \"Game Type Panel\"",
     "back\nwait 0.6\nback"},
    {"track list",
     "tap \"Play Button\"\nwait 0.6\ntap \"Quick Play Button\"\nwait 0.6\ntap \"Race Types/CLASSIC\"\n"
     "until 1 visible \"Track List Panel\"",
     "back\nwait 0.6\nback\nwait 0.6\nback"},
    {"track detail",
     "tap \"Play Button\"\nwait 0.6\ntap \"Quick Play Button\"\nwait 0.6\ntap \"Race Types/CLASSIC\"\nwait 0.6\ntap "
     "\"Track 1\"\nuntil 1 visible \"Track Panel\"",
     "back\nwait 0.6\nback\nwait 0.6\nback\nwait 0.6\nback"},
    {"track prize explained",
     "tap \"Play Button\"\nwait 0.6\ntap \"Quick Play Button\"\nwait 0.6\ntap \"Race Types/CLASSIC\"\nwait 0.6\ntap "
     "\"Track 1\"\nwait 0.6\ntap \"Prize Panel/Info Button\"\nuntil 1 visible \"ToolTip_PopUp(Clone)\"",
     "back\nwait 0.6\nback\nwait 0.6\nback\nwait 0.6\nback"},
    {"daily track list", "background 28801\nwait 0.5\ntap \"Daily Track Button\"\nuntil 1 visible \"Track List Panel\"",
     "back\nwait 0.6\nback\nwait 0.6\nback"},
    {"rate us", "popup RateUs\nuntil 1 visible \"Rate Us Panel/Full Panel\"",
     "tap \"Rate Us Panel/Full Panel/Window/Close Button\""},
    {"rate us, rating", "popup RateUs\nwait 0.3\ntap \"Rate Us Panel/Full Panel/Window/Choices/Confirm Button\"",
     "tap \"Rate Us Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"rate us, support", "popup RateUs\nwait 0.3\ntap \"Rate Us Panel/Full Panel/Window/Choices/Cancel Button\"",
     "tap \"Rate Us Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"career", "tap \"Play Button\"\nwait 0.6\ntap \"Career Button\"\nuntil 1 visible \"Seasons Panel\"",
     "back\nwait 0.6\nback"},
    {"season tracks",
     "tap \"Play Button\"\nwait 0.6\ntap \"Career Button\"\nwait 0.8\ntap \"Season 1\"\n"
     "until 1 visible \"Season Tracks Panel\"",
     "back\nwait 0.6\nback\nwait 0.6\nback"},
    {"career track detail",
     "tap \"Play Button\"\nwait 0.6\ntap \"Career Button\"\nwait 0.8\ntap \"Season 1\"\nwait 0.8\n"
     "tap \"Track 1\"\nuntil 1 visible \"Track Panel\"",
     "back\nwait 0.6\nback\nwait 0.6\nback\nwait 0.6\nback"},
    {"garage", "tap \"Garage Button\"\nuntil 1 visible \"Garage Panel\"", "back"},
    {"garage figures explained",
     "tap \"Garage Button\"\nwait 0.6\ntap \"Spec Sliders/Info Button\"\nuntil 1 visible \"ToolTip_PopUp(Clone)\"",
     "back"},
    // From here on the first car is the player's, so the garage shows its own pages.
    {"garage, car owned",
     "grant Car_Card 1\ngrant Paint_Card 1\ntap \"Garage Button\"\nwait 0.6\ntap \"Card Price Button\"\n"
     "until 1 visible \"Modify Button\"",
     "back"},
    {"modification kinds",
     "tap \"Garage Button\"\nwait 0.6\ntap \"Modify Button\"\nuntil 1 visible \"Mod Select Panel\"",
     "back\nwait 0.6\nback"},
    {"paints and basket",
     "tap \"Garage Button\"\nwait 0.6\ntap \"Modify Button\"\nwait 0.8\ntap \"Paint Button\"\nwait 1.2\n"
     "tap \"Paint Panel/Mod List/Viewport/Content/Mod Button2\"\nuntil 1 visible \"Paint Item\"",
     "tap \"Paint Item/Remove Button\"\nwait 0.3\nback\nwait 0.6\nback\nwait 0.6\nback"},
    {"tunes", "tap \"Garage Button\"\nwait 0.6\ntap \"Tune Button\"\nuntil 1 visible \"Tune Panel\"",
     "back\nwait 0.6\nback"},
    {"cards", "tap \"Cards Button\"\nuntil 1 visible \"Cards Panel\"", "back"},
    {"cards explained",
     "tap \"Cards Button\"\nwait 0.6\ntap \"Cards Panel/Window/Info Button\"\nuntil 1 visible \"ToolTip_PopUp(Clone)\"",
     "back"},
    {"settings", "tap \"Settings Button\"\nuntil 1 visible \"Settings Page\"", "back"},
    {"quality explained",
     "tap \"Settings Button\"\nwait 0.6\ntap \"Graphics/Info Button\"\nuntil 1 visible \"ToolTip_PopUp(Clone)\"",
     "back"},
    {"language page", "tap \"Settings Button\"\nwait 0.6\ntap \"Language Button\"\nuntil 1 visible \"Language Page\"",
     "back\nwait 0.6\nback"},
    {"privacy",
     "tap \"Settings Button\"\nwait 0.6\ntap \"Privacy Button\"\nuntil 1 visible \"GDPR Panel/Settings Panel\"",
     "tap \"GDPR Panel/Settings Panel/Window/Close Button\"\nwait 0.6\nback"},
    // The race at the end is won or lost on a frame's phase: the wait keeps it where this sweep has always had it.
    {"daily goals", "tap \"Daily Goals Button\"\nuntil 1 visible \"Daily Goals Panel\"\nwait 0.02", "back"},
    {"daily reward", "tap \"Daily Reward Button\"\nuntil 1 visible \"Daily Reward Panel\"", "back"},
    {"crates", "tap \"Crates Button\"\nuntil 1 visible \"Crate Room Panel\"", "back"},
    {"free rewards", "tap \"Free Rewards Button\"\nuntil 1 visible \"Free Rewards Panel\"", "back"},
    {"gift claim",
     "tap \"Free Rewards Button\"\nwait 0.6\ntap \"Rate Us/Rate Us Button\"\nuntil 2 visible \"Claim "
     "PopUp/Window/Claim Button\"",
     "tap \"Claim PopUp/Window/Claim Button\"\nuntil 20 visible \"Reward Claim Panel/Full Panel/Claim Button\"\n"
     "tap \"Reward Claim Panel/Full Panel/Claim Button\"\nwait 0.6\nback"},
    {"leaderboard", "tap \"Leaderboard Button\"\nuntil 1 visible \"Leaderboard Panel\"", "back"},
    {"pilot", "tap \"Pilot Button\"\nuntil 1 visible \"Pilot Panel\"", "back"},
    {"store", "tap \"Store Button\"\nuntil 1 visible \"InApp Panel\"", "back"},
    {"store gold", "tap \"Top Bar/Gold\"\nuntil 1 visible \"InApp Panel/Pages/InAppGold\"", "back"},
    {"store cash", "tap \"Top Bar/Money\"\nuntil 1 visible \"InApp Panel/Pages/InAppMoney\"", "back"},
    {"store card packs",
     "popup Cards\nwait 0.6\ntap \"Insufficient Card Panel/Full Panel/Window/Choices/Confirm Button\"\n"
     "until 1 visible \"InApp Panel/Pages/InAppCardPacks\"",
     "back"},
    {"store tickets",
     "tap \"Store Button\"\nwait 0.6\ntap \"InApp Panel/Tabs/InAppTicket\"\n"
     "until 1 visible \"InApp Panel/Pages/InAppTicket\"",
     "back"},
    {"store extras",
     "tap \"Store Button\"\nwait 0.6\ntap \"InApp Panel/Tabs/InAppMisc\"\n"
     "until 1 visible \"InApp Panel/Pages/InAppMisc\"",
     "back"},
    {"tyres", "tap \"Top Bar/Tires\"\nuntil 1 visible \"Tire Buy Panel\"", "back"},
    {"online leaderboard",
     "tap \"Leaderboard Button\"\nwait 0.6\ntap \"Online Tab\"\nuntil 1 visible \"Online Board\"\nwait 0.5", "back"},
    {"short of money", "popup Money", "tap \"Insufficient Money Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"short of tickets", "popup Ticket", "tap \"Insufficient Money Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"short of cards", "popup Cards", "tap \"Insufficient Card Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"short of tyres", "popup Tire", "tap \"Insufficient Tire Panel/Full Panel/Window/Cancel Button\""},
    {"leave unpaid", "popup Exit", "tap \"Confirm Exit Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"quit", "tap \"Quit Button\"\nuntil 1 visible \"Confirm Quit Panel/Full Panel\"",
     "tap \"Confirm Quit Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"message", "popup Info", "tap \"Info Message Panel/Full Panel/Window/Cancel Button\""},
    {"question", "popup Question", "tap \"Info Message Panel/Full Panel/Window/Choices/Deny Button\""},
    {"reward", "popup Reward", "back"},
    {"new car", "popup Car", "back"},
    {"please wait", "popup Wait", "popup EndWait"},
    {"bundle offer", "popup Bundle", "tap \"Bundle Promotion Panel/Full Panel/Window/Choices/Cancel Button\""},
    {"special day offer", "popup SpecialBundle",
     "tap \"Bundle Promotion Panel/Full Panel/Window/Choices/Cancel Button\""},
};

/// From the menu: a race, its pause menu and its end.
const Screen kRaceScreens[] = {
    {"race", "race 1 0 Control\nuntil 20 scene \"Sponsored Track\"\nuntil 40 event RaceStarted\ndrive 3", ""},
    {"pause menu", "tap \"Pause Button\"\nuntil 1 visible \"Pause Panel\"", "tap \"Pause Panel/Window/Resume Button\""},
    {"race prize", "drive 80\nuntil 20 visible \"Reward Claim Panel/Full Panel/Claim Button\"",
     "tap \"Reward Claim Panel/Full Panel/Claim Button\""},
    {"race result", "until 10 visible \"Buttons Panel/Row/Home Button\"", "tap \"Buttons Panel/Row/Home Button\""},
    {"career race", "until 20 scene MainMenu\nwait 1\ncareer 0 0 0 Stock\nuntil 40 event RaceStarted\ndrive 3", ""},
    {"career result",
     "drive 80\nuntil 20 visible \"Buttons Panel/Row/Next Track Button\"\nwait 4\n"
     "tap-if-shown \"Reward Claim Panel/Full Panel/Claim Button\"\nwait 1",
     "tap \"Buttons Panel/Row/Home Button\""},
};

/// A step of the tutorial: the lines that lead to it from the step before, what its finger points at ("" for none),
/// and what its arrow points at.
struct TutorialStep {
    // Each `reach` carries on from the state the step before left, held keys included: "steer"
    // presses Up and "grace circle" lets it go, so steps can't be moved or dropped alone. `target`
    // and `arrow` are ends of interface paths. Both are dereferenced to see whether they are
    // empty, so they must never be null: a row has to spell out `target`, even as "", while
    // `arrow` falls back to "".
    const char *name, *reach, *target, *arrow = "";
};

// The road of a new player, step by step, tapping only what the overlay points at.
const TutorialStep kTutorialSteps[] = {
    {"welcome", "until 20 scene MainMenu\nuntil 3 visible \"Container PopUp/Continue Button\"", ""},
    {"race start",
     "tap \"Container PopUp/Continue Button\"\nuntil 20 scene \"Airport Hangar Tutorial\"\n"
     "until 10 visible \"Container PopUp/Continue Button\"",
     ""},
    {"race clock",
     "tap \"Container PopUp/Continue Button\"\nuntil 5 visible \"PopUp Panel - Tutorial/Arrow\"\nuntil 3 visible "
     "\"Container PopUp/Continue Button\"",
     "", "UI Interface/Timer Panel"},
    {"gas", "tap \"Container PopUp/Continue Button\"\nuntil 5 visible \"Gas Pointer\"", "Mobile Controls/Buttons/Gas"},
    {"steer", "key down Up\nuntil 20 visible \"Steer Pointer\"", "Mobile Controls/Buttons/Gas"},
    {"grace circle",
     "key down Right\nwait 0.4\nkey up Right\nkey up Up\ndrive 6\nuntil 10 visible \"Drift Lose Time Radial\"\nuntil 3 "
     "visible \"Container PopUp/Continue Button\"",
     "", "Multiplier Panel/Drift Lose Time Radial"},
    {"drift score",
     "tap \"Container PopUp/Continue Button\"\ndrive 6\nuntil 3 visible \"Container PopUp/Continue Button\"", "",
     "UI Interface/Score Panel"},
    {"edge",
     "tap \"Container PopUp/Continue Button\"\nuntil 10 visible \"Edge Arrow\"\nuntil 3 visible \"Container "
     "PopUp/Continue Button\"",
     ""},
    {"edge gas", "tap \"Container PopUp/Continue Button\"\nuntil 5 visible \"Gas Pointer\"",
     "Mobile Controls/Buttons/Gas"},
    {"edge slide", "key down Up\nuntil 20 visible \"Steer Pointer\"", "Mobile Controls/Buttons/Gas"},
    {"edge score",
     "key down Right\nwait 4\nkey up Right\nkey up Up\nwait 3\nuntil 3 visible \"Container PopUp/Continue Button\"", "",
     "UI Interface/Edge Drift Panel"},
    {"drift goal", "tap \"Container PopUp/Continue Button\"\nuntil 3 visible \"Container PopUp/Continue Button\"", ""},
    {"drift to finish", "tap \"Container PopUp/Continue Button\"\nuntil 1 visible \"Drift Score Panel\"", ""},
    {"race reward", "drive 90\nuntil 15 visible \"Reward Claim Panel/Full Panel/Claim Button\"",
     "Reward Claim Panel/Full Panel/Claim Button"},
    {"race over",
     "tap \"Reward Claim Panel/Full Panel/Claim Button\"\nuntil 5 visible \"Buttons Panel/Row/Home Button\"",
     "Buttons Panel/Row/Home Button"},
    {"crates",
     "tap \"Buttons Panel/Row/Home Button\"\nuntil 20 scene MainMenu\nuntil 3 visible \"Left Panel/Crates Button\"\n"
     "until 3 visible \"Finger_Left\"",
     "Left Panel/Crates Button"},
    {"open crate", "tap \"Left Panel/Crates Button\"\nuntil 3 visible \"Amateur_Crate/Buy Button\"",
     "Amateur_Crate/Buy Button"},
    {"claim", "tap \"Amateur_Crate/Buy Button\"\nuntil 8 visible \"Reward Claim Panel/Full Panel/Claim Button\"",
     "Reward Claim Panel/Full Panel/Claim Button"},
    {"back home",
     "tap \"Reward Claim Panel/Full Panel/Claim Button\"\nuntil 3 visible \"Crate Room Panel/Back Button\"",
     "Crate Room Panel/Back Button"},
    {"garage", "tap \"Crate Room Panel/Back Button\"\nuntil 3 visible \"Garage Button\"", "Garage Button"},
    {"buy car", "tap \"Garage Button\"\nuntil 3 visible \"Card Price Button\"", "Card Price Button"},
    {"modify", "tap \"Card Price Button\"\nuntil 3 visible \"Arrow Container Info\"", "Garage Panel/Modify Button"},
    {"paint", "tap \"Garage Panel/Modify Button\"\nuntil 3 visible \"Mod Select Panel/Paint Button\"",
     "Mod Select Panel/Paint Button"},
    {"pick paint",
     "tap \"Mod Select Panel/Paint Button\"\nuntil 3 visible \"Paint Panel/Mod List/Viewport/Content/Mod Button4\"\n"
     "until 3 visible \"Finger_Left\"",
     "Paint Panel/Mod List/Viewport/Content/Mod Button4"},
    {"buy paint",
     "tap \"Paint Panel/Mod List/Viewport/Content/Mod Button4\"\nuntil 3 visible \"Buy Buttons Panel/Buy Button\"",
     "Buy Buttons Panel/Buy Button"},
    {"home", "tap \"Buy Buttons Panel/Buy Button\"\nuntil 3 visible \"Modification Panel/Back Button\"",
     "Modification Panel/Back Button"},
    {"ready", "tap \"Modification Panel/Back Button\"\nuntil 3 visible \"Container PopUp/Continue Button\"", ""},
    {"play", "tap \"Container PopUp/Continue Button\"\nuntil 3 visible \"Main Buttons/Play Button\"",
     "Main Buttons/Play Button"},
    {"career", "tap \"Main Buttons/Play Button\"\nuntil 3 visible \"Arrow Container Info\"",
     "Play Panel/Buttons Panel/Career Button"},
    {"season",
     "tap \"Play Panel/Buttons Panel/Career Button\"\n"
     "until 3 visible \"Seasons Panel/Scroll View/Viewport/Content/Season 1\"\nuntil 3 visible \"Finger_Left\"",
     "Seasons Panel/Scroll View/Viewport/Content/Season 1"},
    {"career track",
     "tap \"Seasons Panel/Scroll View/Viewport/Content/Season 1\"\n"
     "until 3 visible \"Season Tracks Panel/Scroll View/Viewport/Content/Track 1\"\nuntil 3 visible \"Finger_Left\"",
     "Season Tracks Panel/Scroll View/Viewport/Content/Track 1"},
};

// The parameter of one test case. It holds a bare pointer, so the language has to be a string that
// outlives the tests, as the literals in the lists below do.
struct Look {
    // Stored as the device's chosen language before the first script line runs, and also used as
    // part of the test's name.
    const char* language;
    // Sets the session's screen and is also the limit for the finger's off-screen check, so the
    // printed rectangles have to be in the same units.
    ScreenSize size;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of `Look`. A failing case then shows its parameter as "en at 1024x768"; without it the message
// would hold only the raw bytes of the struct.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.language << " at " << look.size.width << "x" << look.size.height;
}

/// Opens every screen in one language at one size, and lists what does not read well there.
class InterfaceSweep : public testing::TestWithParam<Look> {
protected:
    // The session is built first, then the language is stored, and only then do script lines run.
    // An ordinary sweep gets the default `false`, since GoogleTest constructs the fixture without
    // arguments.
    explicit InterfaceSweep(bool isFreshInstall = false) : session(Options(), output) {
        DeviceStore().SetText(LocalizationManager::PREFS_LANGUAGE_CURRENT, GetParam().language);
        // A fresh install stops here, so the tutorial stays unfinished and can be walked through.
        // Its first step waits for the main menu itself; the lines below would mark the tutorial
        // as finished before it began.
        if (isFreshInstall) return;
        // The calendar opens by itself at the first visit of the menu.
        Run("set TutorialFinished 1\nuntil 20 scene MainMenu\nuntil 3 visible \"Daily Reward Panel\"\nback\nwait 1.5");
    }

    // Static because the constructor calls it to build `session`, when the fixture is only partly
    // constructed. `GetParam` is static in GoogleTest too, so it can already be asked for the size
    // here.
    static SessionOptions Options() {
        SessionOptions options;
        options.size = GetParam().size;
        return options;
    }
    // The word "sweep" is the same for all scripts; which screen a failure belongs to comes from
    // the trace that the callers set. An empty string, as in the "home" row, simply gives a script
    // with no lines.
    void Run(std::string_view lines) { Script("sweep", lines).RunLines(session); }

    /// Notes each visible text that does not fit, once per place.
    Json Check(std::string_view screen) {
        // The session writes to this same stream. Anything an earlier script printed would stand
        // in front of the JSON and make the parse below throw, so the buffer is emptied before
        // each snapshot.
        output.str({});
        // A row's `until` line can end as soon as its panel becomes visible; the wait gives the
        // screen time to go on before it is measured. Only `print ui` may write here, because the
        // whole buffer is parsed as one document.
        Run("wait 0.8\nprint ui");
        Json ui = Json::parse(output.str());
        for (const Json& element : ui["elements"]) {
            // An element without text may be cut off without harm, so only those with words count.
            // The elements are read through a const reference, where a missing key is undefined
            // behaviour in nlohmann's `operator[]`: each one must carry "clipped", "text" and
            // "path".
            if (element["clipped"].get<bool>() && !element["text"].get<std::string>().empty()) {
                // The screen's name is part of the entry, so a text clipped on two screens is
                // listed twice, while the same path and text met again under one name stays a
                // single entry in the set.
                problems.insert(fmt::format("{}: {} \"{}\" is clipped", screen, element["path"].get<std::string>(),
                                            element["text"].get<std::string>()));
            }
        }
        // Here the screen is left out on purpose of the set: a key that is listed again on later
        // screens still makes only one entry for the whole run.
        for (const Json& key : ui["missingKeys"])
            problems.insert(fmt::format("no text for {}", key.get<std::string>()));
        // The snapshot is handed back so that the tutorial can measure the very state whose texts
        // were checked, without printing it again. `Sweep` has no use for it.
        return ui;
    }
    // Menu rows begin by tapping something on the home screen, so with `goesHome` the next row
    // waits until the main menu is back. Race rows pass false because they follow on from each
    // other: "race" closes with nothing, and "pause menu" then taps the Pause Button in the race
    // still running.
    void Sweep(const Screen& screen, bool goesHome) {
        SCOPED_TRACE(screen.name);
        Run(screen.open);
        Check(screen.name);
        Run(screen.close);
        if (goesHome) Run("until 2 visible \"Main Menu Panel\"\nwait 0.6");
    }

    // Must be declared before `session`, which is constructed with it: members are built in order
    // of declaration and destroyed in reverse, so the stream is there before the session and
    // outlasts it.
    std::ostringstream output;
    Session session;
    std::set<std::string> problems;
};

TEST_P(InterfaceSweep, EveryTextFitsAndHasItsWords) {
    for (const Screen& screen : kMenuScreens) Sweep(screen, true);
    // The first race starts from the menu that the last menu row returned to. "race prize" waits
    // for the claim button, so the drive before it has to end in a reward, whereas "career result"
    // taps that button only if it is shown and goes on either way.
    for (const Screen& screen : kRaceScreens) Sweep(screen, false);
    // The last race row closes by tapping the Home Button; this confirms that the tap really led
    // back to the menu.
    Run("until 20 scene MainMenu");
    EXPECT_THAT(problems, testing::IsEmpty());
}

/// The same for each step of the tutorial, from a fresh install: and the finger is on the step's button, which the
/// words leave free.
class TutorialSweep : public InterfaceSweep {
protected:
    TutorialSweep() : InterfaceSweep(true) {}

    // A rectangle from its upper left corner, with y growing downwards, so `y + h` is the bottom
    // edge. `Contains` counts the edges as inside, `Overlaps` does not: with one box spanning x
    // from 0 to 100 and another starting at 100, the point x = 100 lies within both, yet the boxes
    // do not overlap.
    struct Box {
        float x, y, w, h;
        bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
        bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    };
    // Answers the first element, in printed order, whose path ends in `pathEnd`. The match is on
    // characters and not on whole names, which is why "/Turn/Hand" starts with a slash and why the
    // steps give longer paths where a short one could fit several places. An empty `pathEnd` would
    // match the very first element, so callers must not pass one.
    static std::optional<Box> Find(const Json& ui, std::string_view pathEnd) {
        for (const Json& element : ui["elements"]) {
            const auto path = element["path"].get<std::string>();
            if (path.ends_with(pathEnd)) {
                const Json& r = element["rect"];
                return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            }
        }
        return std::nullopt;
    }

    // Expects a step with a non-empty target. Without both rectangles there is nothing to measure,
    // so a missing one gives a single finding and ends the check; otherwise the tip, the screen's
    // edge and the covering boxes are judged separately, and one step can add several findings.
    void CheckPointer(const Json& ui, const TutorialStep& step) {
        const std::optional<Box> target = Find(ui, step.target);
        const std::optional<Box> hand = Find(ui, "/Turn/Hand");
        if (!target || !hand) {
            problems.insert(fmt::format("{}: no finger on {}", step.name, step.target));
            return;
        }
        // The finger's tip is the end of the hand nearer the button: its top when it points up from below, its bottom
        // when it points down from above.
        const bool isBelow = hand->y + hand->h / 2 > target->y + target->h / 2;
        // The tip is taken at the middle of the hand's width. Say the button has y 600 and height
        // 80, so its middle is at 640. A hand at y 500 with height 110 has its middle at 555, thus
        // points down, and its tip at 610 is on the button. With height 90 the tip would be at
        // 590, above the button, and be reported.
        if (!target->Contains(hand->x + hand->w / 2, isBelow ? hand->y : hand->y + hand->h)) {
            problems.insert(fmt::format("{}: the finger misses {}", step.name, step.target));
        }
        // Nor may the hand leave the screen.
        if (hand->y < 0 || hand->y + hand->h > float(GetParam().size.height)) {
            // On a screen 720 high, a hand at y 640 with height 90 ends at 730 and is reported;
            // one that ends at exactly 720 is not.
            problems.insert(fmt::format("{}: the finger for {} is off the screen", step.name, step.target));
        }
        // These hold the tutorial's words and its figure. One that is not in this step's snapshot
        // is passed over, and one that merely touches the button's edge does not count as covering
        // it.
        for (const char* cover : {"Container Info", "Girl Info/Figure/Body", "Arrow Container Info/Box"}) {
            if (const std::optional<Box> box = Find(ui, cover); box && box->Overlaps(*target)) {
                problems.insert(fmt::format("{}: {} covers {}", step.name, cover, step.target));
            }
        }
    }

    /// The arrow stands at a lower corner of what it shows.
    void CheckArrow(const Json& ui, const TutorialStep& step) {
        const std::optional<Box> target = Find(ui, step.arrow);
        const std::optional<Box> arrow = Find(ui, "PopUp Panel - Tutorial/Arrow");
        if (!target || !arrow) {
            problems.insert(fmt::format("{}: no arrow at {}", step.name, step.arrow));
            return;
        }
        // Measured from the arrow's middle to the nearer of the two lower corners. For a target at
        // 100, 50 sized 200 by 60 these are (100, 110) and (300, 110). An arrow 48 square at 290,
        // 100 has its middle at (314, 124), about 20 from the right corner, and passes; at 180,
        // 100 the nearer corner is about 97 away and it is reported.
        const float x = arrow->x + arrow->w / 2, y = arrow->y + arrow->h / 2;
        const float nearest = std::min(std::hypot(x - target->x, y - (target->y + target->h)),
                                       std::hypot(x - (target->x + target->w), y - (target->y + target->h)));
        // The tolerance is one width of the arrow as drawn, so it follows the arrow's size and not
        // a fixed number of pixels.
        if (nearest > arrow->w) problems.insert(fmt::format("{}: the arrow misses {}", step.name, step.arrow));
    }
};

// There is no way home between steps: each one goes on from the last, in one session. The problems
// are only expected to be empty after the final step, so a misplaced finger early on does not hide
// what later steps show.
TEST_P(TutorialSweep, EveryStepReadsWellAndPointsAtItsButton) {
    for (const TutorialStep& step : kTutorialSteps) {
        SCOPED_TRACE(step.name);
        Run(step.reach);
        const Json ui = Check(std::string("tutorial ") + step.name);
        // Looks at the first character, which is the terminator for "". Skipping such steps
        // matters, because `Find` would take an empty path as a match for any element.
        if (*step.target) CheckPointer(ui, step);
        if (*step.arrow) CheckArrow(ui, step);
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

// Named for their proportions: 1024/768 is 4/3, 1280/720 is 16/9 and 1680/720 is 21/9. The last
// two share a height and differ only in width.
constexpr ScreenSize kFourByThree{1024, 768}, kSixteenByNine{1280, 720}, kTwentyOneByNine{1680, 720};

// The empty first argument leaves out the instantiation's prefix, so a case is called
// InterfaceSweep.EveryTextFitsAndHasItsWords/en_1024x768. Four languages at three sizes make
// twelve cases, each with a fixture and session of its own.
INSTANTIATE_TEST_SUITE_P(
    , InterfaceSweep,
    testing::Values(Look{"en", kFourByThree}, Look{"en", kSixteenByNine}, Look{"en", kTwentyOneByNine},
                    Look{"tr", kFourByThree}, Look{"tr", kSixteenByNine}, Look{"tr", kTwentyOneByNine},
                    Look{"de", kFourByThree}, Look{"de", kSixteenByNine}, Look{"de", kTwentyOneByNine},
                    Look{"es", kFourByThree}, Look{"es", kSixteenByNine}, Look{"es", kTwentyOneByNine}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here and wants each name to be
        // unique in the suite, so a language code with a hyphen would need converting first.
        return fmt::format("{}_{}x{}", info.param.language, info.param.size.width, info.param.size.height);
    });

// Deriving from `InterfaceSweep` does not bring its parameters along: this suite needs its own
// list, and a language or size added above has to be added here as well to reach the tutorial.
INSTANTIATE_TEST_SUITE_P(
    , TutorialSweep,
    testing::Values(Look{"en", kFourByThree}, Look{"en", kSixteenByNine}, Look{"en", kTwentyOneByNine},
                    Look{"tr", kFourByThree}, Look{"tr", kSixteenByNine}, Look{"tr", kTwentyOneByNine},
                    Look{"de", kFourByThree}, Look{"de", kSixteenByNine}, Look{"de", kTwentyOneByNine},
                    Look{"es", kFourByThree}, Look{"es", kSixteenByNine}, Look{"es", kTwentyOneByNine}),
    [](const auto& info) {
        return fmt::format("{}_{}x{}", info.param.language, info.param.size.width, info.param.size.height);
    });

}  // namespace
}  // namespace polvera::playtest
