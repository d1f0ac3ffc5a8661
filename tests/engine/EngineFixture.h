#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine::testing {

// A running engine stepped by quarter seconds (exact in binary, so times compare exactly).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void Step(int frames = 1) { backend.Step(frames); }

    // Declared before the engine: components still write to it while the engine shuts down.
    std::vector<std::string> log;
    Engine engine;
    HeadlessBackend backend{engine, 0.25};
};

// Writes "<name>.<call>" into a shared log for every lifecycle call it receives.
class Recorder : public Cloneable<Recorder> {
public:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& call) { log_->push_back(name_ + "." + call); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

}  // namespace engine::testing
