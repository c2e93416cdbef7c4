#pragma once

#include "engine/core/screen.h"
#include "engine/window/offscreen_display.h"
#include "support/engine_test.h"

namespace polvera {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// An engine test that can look at the screen.
class PictureTest : public EngineTest {
protected:
    /// Draws the present state. The first call fixes the screen's size.
    Bitmap TakePicture() {
        if (!display) display.emplace();
        engine->Draw();
        return Graphics::ReadScreen();
    }

    /// By screen position: from the bottom left.
    static Color ColorAt(const Bitmap& picture, Vec2 position) {
        return picture.At(int(position.x), picture.height - 1 - int(position.y)).ToColor();
    }

private:
    std::optional<OffscreenDisplay> display;
};

MATCHER_P2(IsColor, expected, tolerance, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace polvera
