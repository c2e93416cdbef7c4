/*
 * Draws a bar of ten points on the multiplayer button, one for each count of wins, and marks the
 * counts that pay. The paying counts come from a table and decide which points get a trophy and a
 * label. AddWinCountSlider builds the parts and hands them to the tile's
 * ConsecutiveMultiplayerWinReward_UI. PointX places dots and labels alike, which keeps each label
 * above its dot.
 */
#include "scenes/economy/goals/win_count_slider.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "game/economy/daily_goals/consecutive_multiplayer_win_reward_ui.h"
#include "game/foundation/game_constants.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr int kPoints = 10;
constexpr float kWidth = 470, kPoint = 40;
// A label stands over each paying point, two points apart.
constexpr float kLabelWidth = 2 * kWidth / (kPoints - 1) - 4;

/// The paying counts, to place their labels. The manager reads the same table.
std::vector<int> PayingCounts() {
    std::vector<int> counts;
    for (const DataNode& row : Assets::ReadData("tables/multiplayer_win_rewards.json")["goldByWinCount"].Items()) {
        counts.push_back(row["wins"].As<int>());
    }
    return counts;
}

// Points count from 1 and spread evenly about the centre: point 1 is at -235, point 4 at -235 + 3
// * 470 / 9 = -78.3 and point 10 at 235.
float PointX(int point) {
    return -kWidth / 2 + float(point - 1) * kWidth / float(kPoints - 1);
}

}  // namespace

void AddWinCountSlider(Button& multiplayerButton) {
    SceneObject& tile = multiplayerButton.object;
    auto& ui = tile.Add<ConsecutiveMultiplayerWinReward_UI>();
    SceneObject& box = AddBox(tile, "Win Slider", BottomBand(120, {10, 0, 10, 112}));
    Slider& slider = AddProgressBar(box, "Slider", Bottom({kWidth, 22}, {0, 24}), 0, Colors().gold);
    // Ten points have nine steps between them, so a value of 3 fills a third of the bar and ends
    // at point 4.
    slider.SetRange(0, kPoints - 1);
    ui.slider = slider;
    ui.fillArea = slider.object.Child("Fill");

    const std::vector<int> paying = PayingCounts();
    SceneObject& points = AddBox(box, "Points", Bottom({kWidth, kPoint}, {0, 18}));
    ui.points = points;
    for (int point = 1; point <= kPoints; ++point) {
        SceneObject& dot = AddBox(points, std::to_string(point), Center(Vec2(kPoint), {PointX(point), 0}));
        AddPicture(dot, "Dot", Fill(), DiscSprite(), Colors().well);
        AddPicture(dot, "Win", Fill(4, 4), DiscSprite(), Colors().gold).object.SetActive(false);
        if (std::ranges::find(paying, point) != paying.end()) {
            AddIcon(dot, "Trophy", Fill(7, 7), "trophy", Colors().text);
        }
    }
    // The labels are stored in the table's order. Counts have to stay within 1 to kPoints: a
    // larger one would get no trophy, and its label would stand beyond the end of the bar.
    for (const int wins : paying) {
        ui.winRewardPointAmountTextList.push_back(
            AddLabel(box, "Reward " + std::to_string(wins), Bottom({kLabelWidth, 36}, {PointX(wins), 64}),
                     Type::Caption, {}, {.align = Align::Center, .color = Colors().gold, .size = 19}));
    }

    Plate& marker = AddBadge(tile, "Available Image", TopRight({64, 64}, {16, 16}), "!", Colors().gold);
    AnimateForever(marker.object, Pulse(marker.object));
    marker.object.SetActive(false);
}

}  // namespace polvera
