#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace polvera {

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Cancelled,  ///< taken away rather than lifted, so it must not count as a click
};

struct Touch {
    /// The id of the mouse while its left button is down. Fingers count from 0.
    static constexpr int kMouse = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< screen pixels
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Sorts the host's touch reports into frames, so that every touch has a frame in which it begins and a later one in
/// which it is over, however quick it was.
class TouchTracker {
public:
    /// Ignores what makes no sense: the beginning of a touch that is down, or news of one that is not.
    void Push(int id, TouchPhase phase, Vec2 position);
    void CancelAll();
    void BeginFrame();

    std::span<const Touch> Touches() const { return touches; }
    std::span<const Touch> Events() const { return events; }

private:
    bool MustWait(const Touch& event) const;
    void Apply(const Touch& event);

    std::vector<Touch> down;  // as the host last reported them, which may be ahead of the frame
    std::deque<Touch> waiting;
    std::vector<Touch> touches;
    std::vector<Touch> events;
};

}  // namespace polvera
