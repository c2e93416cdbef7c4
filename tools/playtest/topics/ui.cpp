/*
 * Lists what the interface shows, one entry for each object, with its text, its place and whether
 * it can be pressed or is cut off. Ui() walks the visible graphics and puts a control just ahead
 * of the first graphic that belongs to it. Describe() then gathers the facts for a single object.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/screen.h"
#include "engine/ui/control.h"
#include "game/foundation/localization/localization_manager.h"
#include "playtest/elements.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

bool IsPressable(SceneObject& object) {
    const auto* control = object.Find<Control>();
    // An object without a Control can still be pressable. The search for an obstacle comes last,
    // so it runs only for objects that pass the other tests.
    return TakesPresses(object) && (!control || control->IsInteractable()) && !FindObstacle(object);
}

Report Describe(SceneObject& object, const std::optional<Rect>& clip) {
    const Rect rect = object.Get<RectTransform>().WorldRect();
    // Edges are rounded before sizes are taken, so neighbours that share an edge still meet. The
    // report counts y down from the top: on a screen 720 high, a rect from 600 to 650 gets top 70
    // and height 50.
    const glm::ivec2 low = glm::round(rect.min), high = glm::round(rect.max);
    const auto* label = object.Find<Label>();
    return {
        {"path", object.Path()},
        {"text", label ? label->PlainText() : ""},
        {"rect", {low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y}},
        {"pressable", IsPressable(object)},
        {"clipped", (label && label->Overflows()) || IsCutByScreen(rect, clip)},
    };
}

/// Back to front: the graphics, and the controls that show only through graphics below them.
Report Ui(Session&) {
    Report elements = Report::array();
    std::set<const SceneObject*> listed;
    for (const ShownGraphic& each : VisibleGraphics()) {
        for (SceneObject* object : {each.control ? &each.control->object : nullptr, &each.graphic->object}) {
            // The insertion succeeds only once per object, so a control with several graphics is
            // listed once, with the clip of the first.
            if (object && listed.insert(object).second) elements.push_back(Describe(*object, each.clip));
        }
    }
    return {{"elements", elements}, {"missingKeys", LocalizationManager::Instance().missingKeys}};
}

const Topic kUi("ui", Ui);

}  // namespace
}  // namespace polvera::playtest
