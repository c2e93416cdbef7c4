#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace polvera {

class Label;
inline namespace Torvane {
class VehicleTelemetry;
}
struct DebugField;

/// Opens and closes the developer options, by F1 or by three taps on the corner within a second, and keeps the shown
/// values current. It answers nothing outside a debug build.
class DebugOptionsPanel : public Component {
public:
    static constexpr float kCornerTapSeconds = 1;
    static constexpr int kCornerTaps = 3;

    struct Page {
        std::string_view category;
        Ref<SceneObject> content;
        /// Shows which page is open.
        Ref<SceneObject> marker;
    };
    struct ShownValue {
        const DebugField* field = nullptr;
        Ref<Label> label;
    };

    /// The part that opens; the builder leaves it closed.
    Ref<SceneObject> window;
    std::vector<Page> pages;
    std::vector<ShownValue> values;

    bool IsOpen() const { return window && window->IsActive(); }
    void SetOpen(bool open);
    void CornerTapped();
    void ShowPage(std::string_view category);
    /// By `steps` of the field's step, within its range.
    static void Step(const DebugField& field, int steps);
    /// A scene that the panel of the menu opens once the menu is up: a test scene asked for at launch.
    static void OpenAfterMenu(std::string scene);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine OpenPendingScene();
    void Refresh();

    std::vector<float> cornerTaps;  // real seconds
    std::vector<Ref<VehicleTelemetry>> hiddenTelemetry;
};

}  // namespace polvera
