/*
 * Receives a segment's quality record as JSON, decides whether it replaces the player's own
 * settings, and keeps the recommended marks on the settings buttons in step with it. A record
 * enters through HandleConfigurationSettings, which stores it with its tier and group;
 * DealWithQualitySegmentSettings then decides, and SetSegmentQualitySettings applies and saves.
 * The same decision is taken on the first frame, with the default record if none has arrived.
 * Alongside this, the frame methods feed real elapsed time to the service, which holds the named
 * snapshots. `isQualitySegmentInitated` ties the two halves together: both the marks and changes
 * of the target frame rate depend on it.
 */
#include "game/car/rendering/quality_segment_manager.h"

#include "engine/core/data_node.h"
#include "engine/core/fatal_error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/settings/game_settings_manager.h"

namespace polvera {

// Fills a local record that starts from the defaults. An error in the parse or in any later read
// drops the whole record, including members already read, so a caller gets a complete record or
// none.
std::optional<QualitySegmentSettings> QualitySegmentSettings::FromJson(std::string_view text) {
    QualitySegmentSettings settings;
    try {
        const DataNode data = DataNode::Parse(text, "quality segment");
        data.Read("proxyShadowOn", settings.proxyShadowOn);
        data.Read("smokeEmissionRate", settings.smokeEmissionRate);
        data.Read("highQualRoadMat", settings.highQualRoadMat);
        data.Read("useHighQualityLight", settings.useHighQualityLight);
        data.Read("skidmarksOn", settings.skidmarksOn);
        data.Read("screenResRatio", settings.screenResRatio);
        data.Read("masterTextureLimit", settings.masterTextureLimit);
        data.Read("antiAliasing", settings.antiAliasing);
        data.Read("lodBias", settings.lodBias);
        data.Read("flaresOn", settings.flaresOn);
        data.Read("objectAmountTier", settings.objectAmountTier);
        data.Read("fog", settings.fog);
        data.Read("qualityTierIndex", settings.qualityTierIndex);
        data.Read("colorCorrection", settings.colorCorrection);
        data.Read("isTestGroup", settings.isTestGroup);
    } catch (const FatalError& error) {
        Log::Warning("A quality segment was ignored: {}", error.what());
        return std::nullopt;
    }
    return settings;
}

void QualitySegmentManager::HandleConfigurationSettings(const std::string& settingsJson, bool isBaseline,
                                                        const std::string& /*segmentName*/) {
    // Parsed into a local first: on failure the previous record, tier and group flag all stay as
    // they were.
    const std::optional<QualitySegmentSettings> settings = QualitySegmentSettings::FromJson(settingsJson);
    if (!settings) return;
    segmentSettings = *settings;
    SegmentTierFromService = settings->qualityTierIndex;
    // Has to be set before DealWithQualitySegmentSettings runs, because that method returns at
    // once for the baseline group.
    isUserInBaselineGroup = isBaseline;
    if (isBaseline) {
        NO_RecommendedQualitySettingInSettingsMenu();
    } else {
        DealWithQualitySegmentSettings();
    }
    isQualitySegmentInitated = true;
}

void QualitySegmentManager::DealWithQualitySegmentSettings() {
    if (isUserInBaselineGroup) return;
    MarkRecommendedQualitySettingInSettingsMenu();
    // A tier that the player picked wins over the segment's. With a changed flag of 1, a saved
    // tier of 3 and a segment tier of 1, it stops here; with a saved tier of 1 the two agree and
    // the segment's details are applied.
    if (SaveManager::HasUserChangedQualitySettings() == 1 && !IsSegmentQualityTierEqualToUsersSelectedTier()) return;
    SetSegmentQualitySettings();
}

void QualitySegmentManager::SetSegmentQualitySettings() {
    const QualitySegmentSettings& from = segmentSettings;
    // The tier index is not part of this record; it is saved separately below. `lodBias` needs the
    // cast because braces do not allow an int variable to narrow to float.
    const GameQualitySettings settings{
        .proxyShadowOn = from.proxyShadowOn,
        .smokeEmissionRate = from.smokeEmissionRate,
        .highQualRoadMat = from.highQualRoadMat,
        .useHighQualityLight = from.useHighQualityLight,
        .skidmarksOn = from.skidmarksOn,
        .screenResRatio = from.screenResRatio,
        .masterTextureLimit = from.masterTextureLimit,
        .antiAliasing = from.antiAliasing,
        .lodBias = float(from.lodBias),
        .flaresOn = from.flaresOn,
        .objectAmountTier = from.objectAmountTier,
        .colorCorrection = from.colorCorrection,
    };
    if (GameSettingsManager* manager = GameSettingsManager::Instance.Get()) {
        manager->ChangeActiveGameQualitySettings(settings);
        manager->SetQualitySettings();
    }
    // Saved even when there is no settings manager to apply the values to.
    SaveManager::SaveQualitySetting(SegmentTierFromService);
}

bool QualitySegmentManager::IsSegmentQualityTierEqualToUsersSelectedTier() const {
    return SegmentTierFromService == SaveManager::GetQualitySettingSetting();
}

void QualitySegmentManager::MarkRecommendedQualitySettingInSettingsMenu() {
    // Until the flag is set no button is marked, although the tier already holds its default of 1.
    ShowRecommendedLabels(isQualitySegmentInitated);
}

void QualitySegmentManager::NO_RecommendedQualitySettingInSettingsMenu() {
    ShowRecommendedLabels(false);
}

void QualitySegmentManager::ShowRecommendedLabels(bool canShow) {
    const GameManager* game = GameManager::Instance.Get();
    if (!game || !game->gameSettings) return;
    // Every button gets a call, not just the matching one, so a mark left from an earlier tier is
    // cleared. For tier 2 the button with index 2 shows its text and the others hide theirs.
    for (const Ref<SettingsQualityButtons>& button : game->gameSettings->performanceToggles) {
        if (button) button->ShowRecommendedText(canShow && button->toggleIndex == SegmentTierFromService);
    }
}

// Snapshots

void QualitySegmentManager::OnFirstFrame() {
    // Gives the first OnFrame a starting point; otherwise its step would be measured from 0.
    lastFrameTime = Time::PreciseRealNow();
    DealWithQualitySegmentSettings();
}

void QualitySegmentManager::OnFrame() {
    const double now = Time::PreciseRealNow();
    // The times stay in double and only their small difference becomes a float, so the step keeps
    // its precision however long the game runs.
    service.Update(float(now - lastFrameTime));
    lastFrameTime = now;
}

void QualitySegmentManager::TrackFps(const std::string& trackString) {
    Log::Info("TrackFps : trackString");
    service.StartSnapshot(trackString);
}

void QualitySegmentManager::StartLoading(const std::string& sceneName) {
    service.StartSnapshot("LoadTime_" + sceneName);
}

void QualitySegmentManager::EndSnapshot() {
    service.EndSnapshot();
}

std::string QualitySegmentManager::RunningSnapshot() const {
    // Takes the last snapshot in the list as the running one. The check comes first because back()
    // must not be called on an empty list.
    return service.IsSnapshotRunning() ? service.Snapshots().back().name : std::string();
}

void QualitySegmentManager::ChangeTargetFrameRate(int frameRate) {
    if (isQualitySegmentInitated) {
        service.ChangeTargetFrameRate(frameRate);
    } else {
        StartRoutine(ChangeTargetFrameRateLater(frameRate));
    }
}

Routine QualitySegmentManager::ChangeTargetFrameRateLater(int frameRate) {
    co_yield RealSeconds(3);
    // Looks just once, when the 3 s are over: a record that arrives after 1 s still takes effect
    // at 3 s, and after a later one this request is already dropped. Real time keeps a paused or
    // slowed game clock from stretching the wait.
    if (isQualitySegmentInitated) service.ChangeTargetFrameRate(frameRate);
}

}  // namespace polvera
