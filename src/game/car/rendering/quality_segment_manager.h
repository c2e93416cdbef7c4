#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace polvera {

/// Names the stretches of play over which the frame rate is judged. Starting one ends the one before.
class QualitySegmentManager : public Singleton<QualitySegmentManager> {
public:
    const std::string& RunningSnapshot() const { return runningSnapshot; }

    void StartLoading(const std::string& sceneName) { runningSnapshot = "LoadTime_" + sceneName; }
    void TrackFps_MainMenu() { runningSnapshot = "MainMenu"; }
    void TrackFps_Track(const std::string& trackName) { runningSnapshot = "InGame_" + trackName; }

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }

    std::string runningSnapshot;
};

}  // namespace polvera
