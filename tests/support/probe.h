#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

using Journal = std::vector<std::string>;

/// Notes each lifecycle call in a journal as "object call", and then does what the test has asked for at that call.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : journal(journal) {}

    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& call) {
        journal.push_back(object.name + " " + call);
        if (const auto action = on.find(call); action != on.end()) action->second();
    }

    /// Notes "wait 0" at once, and "wait N" after the Nth wait.
    Routine Waiting(std::vector<Wait> waits) {
        Note("wait 0");
        for (std::size_t i = 0; i < waits.size(); ++i) {
            co_yield waits[i];
            Note("wait " + std::to_string(i + 1));
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

    Journal& journal;
};

}  // namespace polvera
