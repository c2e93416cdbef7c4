/*
 * Checks the playtest script language from splitting a line into words to its effect on a running
 * session. Most tests hand a script to one helper, which builds a small object tree, runs the
 * script and turns a failure into text, so an empty answer means a pass. Code passed along runs in
 * every frame inside an actor, to cause errors or to record what the game sees.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/input/input.h"
#include "platform/stores.h"

namespace polvera::playtest {
namespace {

using testing::HasSubstr;

/// Does what the test says in every frame, and counts its pauses and quits in the device store.
struct Actor : Component {
    std::function<void(Actor&)> act;

    void OnFrame() override {
        // Calling an empty function would throw, and scripts run without `act` leave it empty.
        if (act) act(*this);
    }
    void OnAppPause(bool paused) override { Count(paused ? "pauses" : "resumes"); }
    void OnAppQuit() override { Count("quits"); }

    // Kept in the store rather than in the actor, so that a later session on the same data folder
    // can read the counts.
    static void Count(const std::string& key) { DeviceStore().SetInt(key, DeviceStore().GetInt(key) + 1); }
};

/// Why the script fails; empty when it passes. The scene holds Menu/Shop/Buy, Menu/Garage/Buy, Shop and an actor.
std::string Play(std::string_view text, std::function<void(Actor&)> act = {}, const SessionOptions& options = {}) {
    try {
        // Parsed inside the try and before the session exists, so a bad line comes back as text
        // like a failure in a frame does.
        const Script script("test", text);
        std::ostringstream output;
        Session session(options, output);
        SceneObject& menu = CreateObject("Menu");
        menu.KeepAcrossScenes();
        for (const char* panel : {"Shop", "Garage"}) menu.AddChild(panel).AddChild("Buy");
        menu.AddChild("Hidden").SetActive(false);
        menu.AddChild("Actor").Add<Actor>().act = std::move(act);
        // Shares its name with Menu/Shop, so "Shop" is both a whole path and an ending of another
        // one.
        CreateObject("Shop").KeepAcrossScenes();
        script.Run(session);
        return "";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(ScriptTest, SplitsAtBlanksOutsideQuotes) {
    // The # inside quotes belongs to the word, while the one right after "last" starts a comment,
    // whose lone quote opens nothing. Empty quotes still give a word.
    Arguments arguments("\ttap  \"Canvas 2D/#1\" \"\" last# comment \"\r");
    for (const char* word : {"tap", "Canvas 2D/#1", "", "last"}) EXPECT_EQ(arguments.Text("WORD"), word);
    EXPECT_TRUE(arguments.AtEnd());
}

TEST(ScriptTest, RefusesABadLineBeforeTheFirstFrame) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command \"jump\""},
        {"until 1 event Dawn", "unknown event \"Dawn\""},
        {"until 1 dawn", "unknown condition \"dawn\""},
        {"print money", "unknown topic \"money\""},
        {"wait", "SECONDS is missing"},
        {"wait 1s", "not \"1s\""},
        {"wait nan", "not \"nan\""},
        {"wait 1 2", "unexpected \"2\""},
        {"tilt 1.5", "from -1 to 1"},
        {"set Key 99999999999", "whole number"},
        {"key down Any", "not \"Any\""},
        {"allow \"open", "not closed"},
    };
    for (const auto& [line, reason] : cases) {
        // The bad line is the third, since the empty line counts too. The valid wait ahead of it
        // would run frames if lines were executed as they are read.
        const std::string failure = Play(fmt::format("wait 1\r\n\n{}", line), [](Actor&) { FAIL() << "a frame ran"; });
        EXPECT_THAT(failure, testing::AllOf(testing::StartsWith("test, line 3: "), HasSubstr(reason)));
    }
}

TEST(ScriptTest, FailsAtWhatGoesWrongInAFrame) {
    const auto throws = [](Actor&) { throw std::runtime_error("flat tyre"); };
    EXPECT_THAT(Play("allow oil\nwait 1", throws), HasSubstr("line 2: error in the log: Menu/Actor"));
    EXPECT_EQ(Play("allow \"flat tyre\"\nwait 0.05", throws), "");
    EXPECT_THAT(Play("wait 1",
                     [](Actor& actor) {
                         actor.transform.SetLocalPosition({0, NAN, 0});
                     }),
                HasSubstr("\"Menu/Actor\" is not finite"));
    EXPECT_THAT(Play("wait 0.1\nset Key 1"), HasSubstr("line 2: set works only before"));
}

TEST(ScriptTest, ATargetIsAPathOrAUniqueEndingOfWholeNames) {
    for (const char* found : {"Menu/Shop/Buy", "Garage/Buy", "Garage", "Shop"}) {
        EXPECT_EQ(Play(fmt::format("until 0 visible {}", found)), "");
    }
    // In turn: a name cut short, a level left out, an inactive object, and a parent that does not
    // exist.
    for (const char* absent : {"rage/Buy", "Menu/Buy", "Hidden", "Top/Menu"}) {
        EXPECT_THAT(Play(fmt::format("until 0.1 visible {}", absent)), HasSubstr("in vain"));
    }
    EXPECT_THAT(Play("until 1 visible Buy"), HasSubstr("fits 2 objects"));
}

TEST(ScriptTest, AnEventCountsOnlyIfItWasRaisedSinceTheLastWait) {
    const std::string once = "until 5 scene MainMenu\nback\nwait 0.1\nuntil 0 event BackButtonClicked\n";
    EXPECT_EQ(Play(once), "");
    EXPECT_THAT(Play(once + "until 0.1 event BackButtonClicked"), HasSubstr("line 5: waited"));
}

TEST(ScriptTest, InputAndTimeReachTheGame) {
    std::string seen;
    const auto watch = [&](Actor&) {
        seen += fmt::format("{}{}{} ", Input::IsHeld(Key::Left) ? "L" : "", Input::WentDown(Key::Escape) ? "B" : "",
                            Input::Tilt());
        EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    };
    // At 10 frames a second, 0.3 s gives three frames with Left held. Each back takes a frame of
    // its own, the first with Left still down, and the 0.01 s wait still runs one whole frame,
    // which shows the tilt.
    EXPECT_EQ(
        Play("key down Left\nwait 0.3\nback\nkey up Left\nback\ntilt -1\nwait 0.01", watch, {.framesPerSecond = 10}),
        "");
    EXPECT_EQ(seen, "L0 L0 L0 LB0 B0 -1 ");
}

TEST(ScriptTest, WhatIsSavedOnPauseAndQuitIsThereInTheNextRun) {
    // Declared first and so destroyed last, after both sessions that use the folder.
    const DataFolder folder;
    SessionOptions options;
    options.platform.dataDir = folder.Path();
    EXPECT_EQ(Play("set Marker -7\nwait 0.1\nbackground 5", {}, options), "");

    std::ostringstream output;
    // Has no actor of its own, so the counts read below come from the first run alone.
    const Session next(options, output);
    EXPECT_EQ(DeviceStore().GetInt("Marker"), -7);
    for (const char* key : {"pauses", "resumes", "quits"}) EXPECT_EQ(DeviceStore().GetInt(key), 1) << key;
}

}  // namespace
}  // namespace polvera::playtest
