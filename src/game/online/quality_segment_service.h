#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace polvera {

/// A named stretch of play and the length of each of its frames, in real seconds.
struct FrameRateSnapshot {
    std::string name;
    std::vector<float> frameTimes;
    bool isRunning = true;

    /// 0 before the first frame.
    float AverageFrameRate() const;
};

/// Our own quality-segment service: it knows no segments of its own and hands on the record that the settings file
/// names, if any, and it keeps the frame-rate snapshots on the device instead of sending them anywhere.
class QualitySegmentService {
public:
    using ResultCallback =
        std::function<void(const std::string& settingsJson, bool isBaseline, const std::string& segmentName)>;

    /// The record is delivered at the next Update, once; without one the callback is never called.
    void Initialize(std::optional<QualitySegmentRecord> record, ResultCallback onResult);
    /// Once a frame, with the frame's real length.
    void Update(float frameSeconds);

    void StartSnapshot(std::string name);
    /// Nothing while none runs.
    void EndSnapshot();
    bool IsSnapshotRunning() const { return !snapshots.empty() && snapshots.back().isRunning; }
    /// The older ones are forgotten.
    static constexpr std::size_t kKeptSnapshots = 64;
    /// Oldest first, the running one last.
    const std::vector<FrameRateSnapshot>& Snapshots() const { return snapshots; }

    /// Applies at once.
    void ChangeTargetFrameRate(int frameRate);

private:
    std::optional<QualitySegmentRecord> pending;
    ResultCallback onResult;
    std::vector<FrameRateSnapshot> snapshots;
};

}  // namespace polvera
