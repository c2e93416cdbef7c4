/*
 * Plays short touch scripts on a form built in code and checks that a command works only where a
 * player's finger could do the same, and otherwise names the obstacle. PlayOnButtons turns a run
 * into one string, the script's output or the failure's text, which the tests compare. BuildForm
 * places its buttons so that one is covered, one faded out, one partly beyond the screen and one
 * scrolled out of view.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "playtest/script.h"
#include "support/widget_test.h"

namespace polvera::playtest {
namespace {

using testing::HasSubstr;

/// A button whose caption turns into "Done".
SceneObject& AddButton(SceneObject& parent, const std::string& name, Vec2 corner) {
    SceneObject& object = AddRect(parent, name, {corner, corner + Vec2(200, 100)});
    object.AddChild("Face").Add<Image>();
    auto& label = object.AddChild("Caption").Add<Label>("<b>" + name + "</b>");
    // The caption lies over the button, so it must let the pointer through or it would take the
    // touch itself.
    label.blocksPointer = false;
    // The name is captured by value, since the handler runs after this call's parameter is gone.
    object.Add<Button>().onClick.Bind(&label, [&label, name] { label.text = "Done " + name; });
    return object;
}

void BuildForm(SceneBuilder& scene) {
    scene.Add("EventSystem").Add<EventSystem>();
    SceneObject& root = scene.Add("Canvas");
    root.Add<Canvas>().referenceSize = {1280, 720};
    AddRect(root, "Hint", {{300, 0}, {340, 20}}).Add<Label>("Play with far too many words");
    AddButton(root, "Play", {0, 0});
    AddButton(root, "Gas", {600, 0});
    AddButton(root, "Under", {0, 200});
    // Fully clear, so the report leaves it out, yet it covers the whole of Under and takes its
    // touches.
    AddPanel(root, "Veil", {{0, 200}, {200, 300}}, kClear);
    AddButton(root, "Faded", {300, 200}).Add<CanvasGroup>().alpha = 0;
    // Spans 1200 to 1400 on a canvas 1280 wide, so its middle at 1300 is off screen while a strip
    // of it still shows.
    AddButton(root, "Edge", {1200, 200});

    auto& list = AddPanel(root, "List", {{0, 400}, {400, 600}}).Add<ScrollView>();
    list.object.Add<Mask>();
    list.horizontal = false;
    list.vertical = true;
    // Offset by 200, so Last stays outside the mask until the list is dragged that far.
    list.content = AddRect(list.object, "Content", {{0, -200}, {400, 200}}).Get<RectTransform>();
    AddButton(list.content->object, "Last", {0, 0});
}

/// What the script prints, or why it fails.
std::string PlayOnButtons(const std::string& text) {
    try {
        const Script script("test", "scene Form\n" + text);
        std::ostringstream output;
        Session session({}, output);
        Scenes::Register("Form", {.build = BuildForm});
        script.Run(session);
        return output.str();
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(TouchCommands, ReachWhatAPlayerCouldReach) {
    for (const char* script : {
             "tap Play\nuntil 0 text \"Done Play\"",
             "tap-text Play\nuntil 0 text \"Done Play\"",
             "press Gas\ntap Play\nrelease Canvas/Gas\nuntil 0 text \"Done Gas\"\nuntil 0 text \"Done Play\"",
             "press Gas\nbackground 1\nwait 0.1\npress Gas",
             "drag List 0 -200\nuntil 0 visible Last\ntap Last\nuntil 0 text \"Done Last\"",
         }) {
        EXPECT_EQ(PlayOnButtons(script), "") << script;
    }
}

TEST(TouchCommands, SayWhatIsInTheWay) {
    // In the drag case the finger moves 300 from a button only 200 wide, so it lets go outside and
    // must not click.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "covered by \"Canvas/Veil\""},
        {"tap-text Under", "covered by \"Canvas/Veil\""},
        {"tap Faded", "is hidden"},
        {"tap Edge", "off screen"},
        {"tap Last", "out of view"},
        {"tap Nothing", "does not exist"},
        {"tap-text Faded", "no visible label"},
        {"until 0.1 visible Faded", "in vain"},
        {"until 0.1 text Last", "in vain"},
        {"press Gas\ndrag Gas 300 0\nrelease Gas\nuntil 0.1 text Done", "in vain"},
        {"release Gas", "not pressed"},
        {"type hello", "no field"},
        {"scene Nowhere", "no scene"},
    };
    // A script that unexpectedly passes returns an empty string, which contains none of the
    // reasons.
    for (const auto& [script, reason] : cases) EXPECT_THAT(PlayOnButtons(script), HasSubstr(reason)) << script;
}

TEST(TouchCommands, PrintUiDescribesWhatShows) {
    const auto report = nlohmann::json::parse(PlayOnButtons("print ui"));
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& element : report.at("elements")) byPath[element.at("path")] = element;

    // The report measures y from the opposite edge: Play spans 0 to 100 of 720, so its y is 720 -
    // 100 = 620. Its own text is empty because the words belong to the caption.
    EXPECT_EQ(byPath.at("Canvas/Play"), nlohmann::json::parse(R"({"path": "Canvas/Play", "text": "",
        "rect": [0, 620, 200, 100], "pressable": true, "clipped": false})"));
    EXPECT_EQ(byPath.at("Canvas/Play/Caption")["text"], "Play");
    EXPECT_EQ(byPath.at("Canvas/Under")["pressable"], false);
    EXPECT_EQ(byPath.at("Canvas/Hint")["clipped"], true);
    EXPECT_EQ(byPath.at("Canvas/Edge")["clipped"], true);
    for (const char* unseen : {"Canvas/Faded", "Canvas/Veil", "Canvas/List/Content/Last"}) {
        EXPECT_FALSE(byPath.contains(unseen)) << unseen;
    }
}

}  // namespace
}  // namespace polvera::playtest
