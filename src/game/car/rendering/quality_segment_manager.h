#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "game/online/quality_segment_service.h"

namespace polvera {

/// The quality settings of a device's segment. In JSON, an object with these members; one that is missing keeps its
/// default, which together make the record that applies until a segment arrives.
struct QualitySegmentSettings {
    bool proxyShadowOn = false;
    int smokeEmissionRate = 41;
    bool highQualRoadMat = true;
    bool useHighQualityLight = true;
    bool skidmarksOn = true;
    float screenResRatio = 0.9f;
    int masterTextureLimit = 1;
    int antiAliasing = 0;
    int lodBias = 1;
    bool flaresOn = true;
    int objectAmountTier = 1;
    /// Carried, not used.
    bool fog = false;
    /// The tier that the segment recommends.
    int qualityTierIndex = 1;
    bool colorCorrection = false;
    /// Carried, not used.
    std::string isTestGroup = "defaultLocal";

    /// Nothing for text that is not such an object, or whose members have the wrong types.
    static std::optional<QualitySegmentSettings> FromJson(std::string_view text);
};

/// Applies the segment's quality settings unless the player has chosen another tier, marks the recommended tier on
/// the settings panel, and names the stretches of play over which the frame rate is judged.
class QualitySegmentManager : public Singleton<QualitySegmentManager> {
public:
    bool isUserInBaselineGroup = false;
    int SegmentTierFromService = 1;
    QualitySegmentSettings segmentSettings;
    /// A segment record has arrived.
    bool isQualitySegmentInitated = false;
    /// Snapshots go here; the first scene hands it the segment record.
    QualitySegmentService service;

    /// The service's answer. A record that does not parse changes nothing.
    void HandleConfigurationSettings(const std::string& settingsJson, bool isBaseline, const std::string& segmentName);
    /// At the start and after the settings panel has saved.
    void DealWithQualitySegmentSettings();
    void SetSegmentQualitySettings();
    bool IsPlayerTrackableInQualitySegment() const { return IsSegmentQualityTierEqualToUsersSelectedTier(); }
    bool IsSegmentQualityTierEqualToUsersSelectedTier() const;
    void MarkRecommendedQualitySettingInSettingsMenu();
    void NO_RecommendedQualitySettingInSettingsMenu();

    // Frame-rate snapshots. Starting one ends the one that runs.
    void TrackFps_MainMenu() { TrackFps("MainMenu"); }
    void TrackFps_Track(const std::string& trackName) { TrackFps("InGame_" + trackName); }
    void TrackFps(const std::string& trackString);
    void StartLoading(const std::string& sceneName);
    void StopTrackingFPS() { EndSnapshot(); }
    void EndSnapshot();
    /// Empty while none runs.
    std::string RunningSnapshot() const;

    /// Waits up to 3 s of real time for a segment; without one, the rate stays.
    void ChangeTargetFrameRate(int frameRate);

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowRecommendedLabels(bool canShow);
    Routine ChangeTargetFrameRateLater(int frameRate);

    /// Real time, at the end of the last frame.
    double lastFrameTime = 0;
};

}  // namespace polvera
