#include "scenes/race/challenge_rows.h"

#include "engine/ui/layout_group.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_constants.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/challenges/challange_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{520, 116};
/// Of a row with one requirement.
constexpr float kShortRowHeight = 72;
constexpr float kRowGap = 8;
constexpr float kStarSize = 64;
/// Where the requirement lines begin, right of the star.
constexpr float kLinesLeft = 100;
constexpr float kLineHeight = 40;
constexpr float kTextHeight = 28;
/// Of the reward, at the right of a result row.
constexpr float kRewardWidth = 150;
/// Off the screen's right edge, where the in-race rows wait.
constexpr float kOffScreen = kRowSize.x + 80;

SpritePtr Star(bool isLit) {
    return GameConstants::Instance ? GameConstants::Instance->GetStarSprite(isLit) : nullptr;
}

/// The requirement's text, above its bar in the race. The lines are laid out in a column, so a row of one requirement
/// centres it.
RequirementInGameUI& AddRequirementLine(SceneObject& lines, int k, float width, bool hasBar) {
    SceneObject& line =
        AddBox(lines, "Requirement " + std::to_string(k + 1), Sized(width, hasBar ? kLineHeight : kTextHeight));
    auto& requirement = line.Add<RequirementInGameUI>();
    requirement.reqNameText = AddLabel(line, "Text", TopBand(kTextHeight), Type::Body, "", {.size = 25});
    if (hasBar) requirement.slider = AddProgressBar(line, "Bar", BottomBand(8));
    return requirement;
}

/// A row's plate, star and two requirement lines, under `parent`; the rules fill them in. Only the race's rows have
/// bars: elsewhere nothing moves them.
template <typename Row>
Row& AddRow(SceneObject& parent, std::string name, int challangeIndex, const Placement& place, bool hasBars,
            float rightMargin = 36) {
    Plate& plate = AddPlate(parent, std::move(name), place, Look::Glass);
    SceneObject& row = plate.object;
    // The plate fades and slides as one, so its rules sit on it.
    auto& ui = row.Add<Row>();
    ui.challangeIndex = challangeIndex;
    ui.star = AddPicture(row, "Star", Left(Vec2(kStarSize), {22, 0}), Star(false));
    SceneObject& lines = AddBox(row, "Requirements", Fill({kLinesLeft, 10, rightMargin, 10}));
    lines.Add<LayoutGroup>(LayoutStyle{.flow = Flow::Column, .spacing = 14, .alignment = {0, 0.5f}});
    const float width = place.sizeDelta.x - kLinesLeft - rightMargin;
    for (int k = 0; k < 2; ++k) ui.requirementProgresses.push_back(&AddRequirementLine(lines, k, width, hasBars));
    return ui;
}

/// Waits off screen, comes in from the right, and makes its star pop when the challenge is achieved.
void AnimateRaceRow(ChallangeInGameUI& row) {
    SceneObject& star = row.star->object;
    Animator& animator = row.object.Add<Animator>();
    row.animator = animator;
    const Clip waiting = Clip().Slide(row, {{0, {kOffScreen, 0}}}).Fade(row, {{0, 0}});
    const Clip resting = Clip().Slide(row, {{0, Vec2(0)}}).Fade(row, {{0, 1}});
    const Clip comingIn = Clip()
                              .Slide(row, {{0, {kOffScreen, 0}}, {0.45f, Vec2(0), Ease::OutCubic}})
                              .Fade(row, {{0, 0}, {0.25f, 1, Ease::OutQuad}})
                              .At(0.45f, row, &ChallangeInGameUI::PopStarIfChallangeAchievedInThisSession);
    // An achieved challenge's bars turn gold.
    Clip gilding;
    for (const Ref<RequirementInGameUI>& bar : row.requirementProgresses) {
        gilding.Tint(bar->slider->object.Child("Fill").Get<Image>(), {{0, Colors().accent}, {0.3f, Colors().gold}});
    }
    const Clip starPop = Clip(resting)
                             .With(gilding)
                             .Scale(star, {{0, 1}, {0.15f, 1.6f, Ease::OutQuad}, {0.5f, 1, Ease::OutBack}})
                             .Turn(star, {{0, 0}, {0.5f, -72, Ease::OutCubic}})
                             .At(0, row, &ChallangeInGameUI::PlayStarSound);
    const Clip starBefore = Clip(resting).With(gilding).Scale(star, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}});
    animator.State("Waiting", waiting);
    // The star waits for the row to have come in: a star lit before is lit in the same frame as the row is sent.
    animator.State("Shown", resting).On("Star_Pop", "Star Pop").On("Star_Achieved_Before", "Star Before");
    animator.Triggered("ComeFromRight", comingIn).Then("Shown");
    animator.State("Star Pop", starPop).Then("Shown");
    animator.State("Star Before", starBefore).Then("Shown");
}

/// Its star pops when the challenge was achieved in this race, and the result screen waits for that to end; one
/// achieved before shows its star lit at once.
void AnimateResultRow(ChallangeInGameUI_GameOver& row) {
    SceneObject& star = row.star->object;
    Animator& animator = row.object.Add<Animator>();
    row.animator = animator;
    const Clip achieved = Clip()
                              .Scale(star, {{0, 0.4f}, {0.25f, 1.5f, Ease::OutQuad}, {0.6f, 1, Ease::OutBack}})
                              .Turn(star, {{0, -90}, {0.6f, 0, Ease::OutCubic}})
                              .Tint(*row.rewardAmountText, {{0, Colors().text}, {0.3f, Colors().gold}})
                              .At(0, row, &ChallangeInGameUI::PlayStarSound)
                              .At(0.7f, row, &ChallangeInGameUI::AnimationEnd);
    const Clip before = Clip().Scale(star, {{0, 1}}).Tint(*row.rewardAmountText, {{0, Colors().mutedText}});
    // The pop of the star is part of the arrival here, so "Star_Pop" leads nowhere.
    animator.State("Idle")
        .On("ChallangeAchieved", "Achieved")
        .On("ChallangeAlreadyAchieved", "Achieved Before")
        .On("Star_Pop", "Idle");
    animator.State("Achieved", achieved);
    animator.State("Achieved Before", before);
}

}  // namespace

ChallangeManager& AddChallangeDisplay(SceneObject& mainPanel) {
    auto& manager = mainPanel.AddChild("Challange Manager").Add<ChallangeManager>();
    manager.raceTypeManager = mainPanel.Find<RaceTypeManager>();
    const auto* track = SelectedCareerTrack();
    if (!track) return manager;
    // Down the right-hand side, below the camera button and the counter of cones or flags, in line with their edge.
    SceneObject& list = AddBox(mainPanel, "Challanges", TopRight({kRowSize.x, 3 * (kRowSize.y + kRowGap)}, {48, 176}));
    list.Add<LayoutGroup>(LayoutStyle{.flow = Flow::Column, .spacing = kRowGap, .alignment = {1, 1}});
    for (const TrackChallange& challange : track->challanges) {
        const int index = challange.challangeIndex;
        const float height = challange.requirements.size() > 1 ? kRowSize.y : kShortRowHeight;
        auto& row = AddRow<ChallangeInGameUI>(list, "Challange " + std::to_string(index + 1), index,
                                              Sized(kRowSize.x, height), true);
        AnimateRaceRow(row);
        manager.challangeInGameUI.resize(std::max(manager.challangeInGameUI.size(), std::size_t(index) + 1));
        manager.challangeInGameUI[std::size_t(index)] = row;
    }
    return manager;
}

void AddPauseChallangeRows(SceneObject& column, float width) {
    const Track_Career_SO* track = SelectedCareerTrack();
    if (!track) return;
    for (const TrackChallange& challange : track->challanges) {
        const float height = challange.requirements.size() > 1 ? kRowSize.y : kShortRowHeight + 16;
        AddPauseChallangeRow(column, challange.challangeIndex, Sized(width, height));
    }
}

ChallangeInGameUI_Pause& AddPauseChallangeRow(SceneObject& parent, int challangeIndex, const Placement& place) {
    return AddRow<ChallangeInGameUI_Pause>(parent, "Challange " + std::to_string(challangeIndex + 1), challangeIndex,
                                           place, false);
}

ChallangeInGameUI_GameOver& AddResultChallangeRow(SceneObject& parent, int challangeIndex, const Placement& place) {
    auto& row = AddRow<ChallangeInGameUI_GameOver>(parent, "Challange " + std::to_string(challangeIndex + 1),
                                                   challangeIndex, place, false, kRewardWidth + 12);
    SceneObject& reward = AddBox(row.object, "Reward", RightBand(kRewardWidth, {0, 0, 20, 0}));
    row.rewardIcon = AddPicture(reward, "Icon", Right({44, 44}), nullptr);
    row.rewardAmountText = AddLabel(reward, "Amount", Fill({0, 0, 52, 0}), Type::Number, "",
                                    {.align = Align::Right, .color = Colors().text, .size = 36});
    AnimateResultRow(row);
    return row;
}

}  // namespace polvera
