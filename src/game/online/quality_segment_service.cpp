/*
 * Hands a stored settings record to a callback and collects frame times into named snapshots.
 * Update drives both, so nothing is delivered or measured unless it is called each frame.
 */
#include "game/online/quality_segment_service.h"

#include <numeric>

#include "engine/core/time.h"

namespace polvera {

float FrameRateSnapshot::AverageFrameRate() const {
    const float seconds = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0f);
    return seconds > 0 ? float(frameTimes.size()) / seconds : 0;
}

void QualitySegmentService::Initialize(std::optional<QualitySegmentRecord> record, ResultCallback callback) {
    pending = std::move(record);
    onResult = std::move(callback);
}

void QualitySegmentService::Update(float frameSeconds) {
    if (IsSnapshotRunning()) snapshots.back().frameTimes.push_back(frameSeconds);
    if (pending && onResult) {
        // The record is taken out before the callback runs, so a callback that calls Initialize
        // again does not lose its new record.
        const QualitySegmentRecord record = *std::exchange(pending, std::nullopt);
        onResult(record.settingsJson, record.isBaseline, record.segmentName);
    }
}

void QualitySegmentService::StartSnapshot(std::string name) {
    // Only the last snapshot can be running, so the previous one is closed before another is
    // appended.
    EndSnapshot();
    // At 64 snapshots the oldest is dropped before the new one goes in.
    if (snapshots.size() >= kKeptSnapshots) snapshots.erase(snapshots.begin());
    snapshots.push_back({.name = std::move(name)});
}

void QualitySegmentService::EndSnapshot() {
    if (IsSnapshotRunning()) snapshots.back().isRunning = false;
}

void QualitySegmentService::ChangeTargetFrameRate(int frameRate) {
    Time::SetTargetFrameRate(frameRate);
}

}  // namespace polvera
