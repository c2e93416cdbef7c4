#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/per_run.h"

namespace polvera {

class Painter;
class Texture;

/// In screen pixels from the top left, as a page is read.
struct OverlayArea {
    float x = 0, y = 0, width = 0, height = 0;
};

struct OverlayFont {
    /// In pixels.
    float size = 14;
    Color color = kWhite;
    /// Gives every character the same width, so that columns line up.
    bool fixedPitch = false;
};

/// For developer tools: what is asked for during a frame is drawn in that frame, in order, above every canvas.
/// Texts are shown as they stand, without markup or wrapping.
class DevOverlay : public Service<DevOverlay> {
public:
    static void Box(OverlayArea area, std::string_view title);
    /// From the area's top left corner.
    static void Label(OverlayArea area, std::string_view text, const OverlayFont& font = {});
    /// True in the frame in which a touch that began on the button is lifted on it. The game sees that touch too.
    static bool Button(OverlayArea area, std::string_view caption, const OverlayFont& font = {});
    /// Scaled to fit, with its aspect kept. Its colours count as premultiplied by their alpha.
    static void Picture(OverlayArea area, std::shared_ptr<Texture> texture);
    /// Between two points of the world, as the main camera sees them.
    static void Line(Vec3 from, Vec3 to, Color color = kWhite);

    // Driven by the engine's frame.
    void BeginFrame();
    bool IsEmpty() const { return items.empty(); }
    void Paint(Painter& painter) const;

private:
    struct Press {
        int touch;
        Vec2 start;
    };

    std::vector<std::function<void(Painter&)>> items;
    std::optional<Press> press;
};

}  // namespace polvera
