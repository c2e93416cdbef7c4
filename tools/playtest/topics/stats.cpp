/*
 * Reports what the run costs: frame times, the work in the last frame, the size of the scene and
 * the memory of the process. Stats() gets its times from the session's timer and reads the rest at
 * the moment of the call. Spread() reduces each list of frame times to two percentiles and the
 * maximum.
 */
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Report Spread(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t percent) {
        // Nearest rank, counted from zero: 200 samples at 99 give (19800 - 1) / 100 = 197, the
        // 198th value, and 100 gives the last. Without the test for empty, 0 - 1 would wrap round
        // to a huge index.
        return samples.empty() ? 0.0 : Rounded(samples[(samples.size() * percent - 1) / 100]);
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

/// Inactive ones too, so that a leak cannot hide.
int CountObjects() {
    int count = 0;
    AllObjects().Visit([&](SceneObject& each) { count += each.ChildCount(); }, Inactive::Include);
    return count;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, in pages. If the file cannot be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // 25600 resident pages of 4096 bytes make 100.
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Report Stats(Session& session) {
    // Kept in a local because the frame count and the spread must describe the same samples.
    const std::vector<float> simMs = session.Timer().TakeSimMs();
    return {
        {"frames", simMs.size()},
        {"simMs", Spread(simMs)},
        {"renderMs", Spread(session.Timer().TakeRenderMs())},
        {"drawCalls", Graphics::Get().LastFrame().drawCalls},
        {"triangles", Graphics::Get().LastFrame().triangles},
        {"objects", CountObjects()},
        {"loadMs", Rounded(session.Timer().LoadMs())},
        {"rssMb", Rounded(ResidentMegabytes())},
        // What the graphics tier has made of the picture.
        {"renderScale", Quality::Current().renderScale},
        {"textureLimit", Quality::Current().textureLimit},
        {"antiAliasing", Quality::Current().antiAliasing},
    };
}

const Topic kStats("stats", Stats);

}  // namespace
}  // namespace polvera::playtest
