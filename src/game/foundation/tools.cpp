/*
 * Stateless helpers for rounding, curves, screen quarters, child lookup and experience thresholds;
 * they keep nothing between calls.
 */
#include "game/foundation/tools.h"

#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/game_constants.h"

namespace polvera {

int Tools::RoundNumberTo(float originalNumber, float roundTo) {
    return int(std::nearbyint(originalNumber / roundTo) * roundTo);
}

float Tools::GetWinLoseRatio(float win, float lose) {
    // Scaling by 10000 before rounding keeps four decimals: 2 wins to 3 losses goes from 0.66667
    // to 6667 to 0.6667.
    return float(std::nearbyint(double(win / (lose == 0 ? 1 : lose)) * 10000) / 10000);
}

float Tools::GetArithmeticalGraphValue(int x, float a, float b, float c) {
    const auto n = float(x);
    return n * (n * a) + n * b + c;
}

ScreenSide Tools::CalculateScreenPositionOfTheUIObject(const Transform& transform) {
    const Vec3 position = transform.Position();
    // NaN fails both less-than tests below, so without this check it would be reported as the top
    // right.
    if (!IsFinite(position)) return ScreenSide::NA;
    const bool isLow = position.y < float(Screen::Height() / 2);
    if (position.x < float(Screen::Width() / 2)) return isLow ? ScreenSide::BottomLeft : ScreenSide::TopLeft;
    return isLow ? ScreenSide::BottomRight : ScreenSide::TopRight;
}

Transform* Tools::FindChildWithTag(const Transform& parent, std::string_view tag) {
    for (SceneObject* child : parent.object.Children()) {
        if (child->tag == tag) return &child->transform;
    }
    return nullptr;
}

int Tools::GetFloorXPofCurrentXP(int currentXP, const ExperienceTable& table) {
    // With thresholds 0, 100 and 250, an experience of 100 finds 250 here and steps back to 100.
    // Below the first threshold there is nothing to step back to, so the result is 0.
    const auto above = table.upper_bound(currentXP);
    return above == table.begin() ? 0 : std::prev(above)->first;
}

int Tools::GetCeilXPofCurrentXP(int currentXP, const ExperienceTable& table) {
    // The fallback to the last threshold below needs at least one entry.
    if (table.empty()) return 0;
    const auto above = table.upper_bound(currentXP);
    return above == table.end() ? table.rbegin()->first : above->first;
}

int Tools::GetMaxCarXP(const ExperienceTable& table) {
    // The map is keyed by experience, so the level has to be searched for. A top level that begins
    // at 1000 gives 999.
    for (const auto& [threshold, level] : table) {
        if (level == GameConstants::MaxCarLevel) return threshold - 1;
    }
    return 0;
}

}  // namespace polvera
