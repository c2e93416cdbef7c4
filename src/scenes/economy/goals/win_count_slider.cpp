#include "scenes/economy/goals/win_count_slider.h"

#include "engine/core/assets.h"
#include "game/economy/daily_goals/consecutive_multiplayer_win_reward_ui.h"
#include "game/foundation/game_constants.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr int kPoints = 10;
constexpr float kWidth = 470, kPoint = 34;

/// The paying counts, to place their labels. The manager reads the same table.
std::vector<int> PayingCounts() {
    std::vector<int> counts;
    for (const DataNode& row : Assets::ReadData("tables/multiplayer_win_rewards.json")["goldByWinCount"].Items()) {
        counts.push_back(row["wins"].As<int>());
    }
    return counts;
}

float PointX(int point) {
    return -kWidth / 2 + float(point - 1) * kWidth / float(kPoints - 1);
}

}  // namespace

void AddWinCountSlider(Button& multiplayerButton) {
    SceneObject& tile = multiplayerButton.object;
    auto& ui = tile.Add<ConsecutiveMultiplayerWinReward_UI>();
    SceneObject& box = AddBox(tile, "Win Slider", BottomBand(110, {20, 0, 20, 112}));
    Slider& slider = AddProgressBar(box, "Slider", Bottom({kWidth, 26}, {0, 18}), 0, Colors().gold);
    slider.SetRange(0, kPoints - 1);
    ui.slider = slider;
    ui.fillArea = slider.object.Child("Fill");

    SceneObject& points = AddBox(box, "Points", Bottom({kWidth, kPoint}, {0, 14}));
    ui.points = points;
    const std::vector<int> paying = PayingCounts();
    for (int point = 1; point <= kPoints; ++point) {
        SceneObject& dot = AddBox(points, std::to_string(point), Center(Vec2(kPoint), {PointX(point), 0}));
        AddPicture(dot, "Dot", Fill(), DiscSprite(), Colors().well);
        Image& won = AddPicture(dot, "Win", Fill(4, 4), DiscSprite(), Colors().gold);
        won.object.SetActive(false);
    }
    for (const int wins : paying) {
        SceneObject& label = AddBox(box, "Reward " + std::to_string(wins), Bottom({96, 46}, {PointX(wins), 56}));
        AddIcon(label, "Icon", Left({26, 26}, {0, 0}), "trophy", Colors().gold);
        ui.winRewardPointAmountTextList.push_back(AddLabel(label, "Text", Fill({26, 0, 0, 0}), Type::Caption, {},
                                                           {.align = Align::Center, .size = 20}));
    }

    Plate& marker = AddBadge(tile, "Available Image", TopRight({64, 64}, {16, 16}), "!", Colors().gold);
    AnimateForever(marker.object, Pulse(marker.object));
    marker.object.SetActive(false);
}

}  // namespace polvera
