#pragma once
// A behaviour that writes every lifecycle call it gets to a shared log.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace CoreTests {

using Log = std::vector<std::string>;

class Recorder : public Engine::Behaviour {
public:
    Recorder(Log* log, std::string id) : log_(log), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Log* log_;
    std::string id_;

private:
    void Note(const char* what) { log_->push_back(id_ + "." + what); }
};

// Counts of one call in a log.
inline int CountOf(const Log& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
}

}  // namespace CoreTests
