/*
 * Test doubles for the scene framework and its loading screen that write their lifecycle calls
 * into one shared LifecycleLog, so that a test can check the order, the number and the frame of
 * the calls. RecordingFramework receives the log by reference, while RecordingLoadProcess reaches
 * it through a static pointer that must be set before a logging method runs. Per-frame updates are
 * counted in fields instead of logged. TestSceneManager adds nothing to its base but the
 * constructors that cloning needs.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/scenes/KXSceneBaseLoadProcess.h"
#include "app/core/scenes/KXSceneFrameworkBaseManager.h"
#include "app/core/scenes/SceneFramework.h"
#include "engine/Time.h"

namespace kx::testing {

// Every lifecycle call of the test frameworks, as "name.call" with the frame it happened in.
struct LifecycleLog {
    // Parallel to `frames`: entry i of both describes the same call, so entries must be appended
    // through Add.
    std::vector<std::string> calls;
    std::vector<std::int64_t> frames;

    void Add(const std::string& call) {
        calls.push_back(call);
        frames.push_back(engine::Time::GetFrameCount());
    }
    // Looks at the first matching entry only; later repeats are ignored. A call that was never
    // logged gives -1, which compares as earlier than frame 0, so rule it out before comparing
    // frames.
    std::int64_t FrameOf(const std::string& call) const {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) {
                return frames[i];
            }
        }
        return -1;
    }
    // Compares whole entries: "a.progress 1/3" and "a.progress 2/3" are counted separately.
    int CountOf(const std::string& call) const {
        int count = 0;
        for (const std::string& entry : calls) {
            count += entry == call ? 1 : 0;
        }
        return count;
    }
};

// A framework that logs each call and adds `steps` load steps that do their work at once (the load
// process gives each its frame).
class RecordingFramework : public SceneFramework {
public:
    // The log is kept as a reference and must outlive the framework.
    RecordingFramework(std::string name, LifecycleLog& log, int steps, bool readyOnStart = true)
        : name_(std::move(name)), log_(log), steps_(steps), readyOnStart_(readyOnStart) {}

    // Runs inside the start routine, after the log entry.
    std::function<void(RecordingFramework&)> onStart;

    void OnPreLoad() override { log_.Add(name_ + ".preload"); }
    // The text puts done before total, the reverse of the parameters: total 3 and done 1 log
    // "name.progress 1/3".
    void OnLoadProgress(int total, int done) override {
        log_.Add(name_ + ".progress " + std::to_string(done) + "/" + std::to_string(total));
    }
    void OnLoadComplete() override { log_.Add(name_ + ".complete"); }
    void OnSceneSetup() override { log_.Add(name_ + ".setup"); }
    void OnSceneInitialize(const SceneEnterDataPtr& data) override { log_.Add(name_ + ".initialize"); }
    engine::Routine OnSceneEnumerator() override {
        log_.Add(name_ + ".enumerator");
        co_await engine::WaitNextFrame{};
    }
    void OnAddLoadFunctions(LoadFunctionList& loads) override {
        log_.Add(name_ + ".collect");
        for (int i = 0; i < steps_; ++i) {
            // Captures `this`, so the framework must still be alive when the step is run; i is
            // copied, which gives each step its own index.
            loads.Add([this, i](const LoadArguments&) { return Step(i); });
        }
    }
    engine::Routine OnStartRoutine() override {
        log_.Add(name_ + ".start");
        // Calling an empty std::function would throw, and tests may leave the hook unset.
        if (onStart) {
            onStart(*this);
        }
        // With readyOnStart false this routine leaves the ready state alone.
        if (readyOnStart_) {
            SetReady(true);
        }
        co_await engine::WaitEndOfFrame{};
    }
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lateUpdates; }
    void OnRelease() override { log_.Add(name_ + ".release"); }
    void OnPause(bool paused) override { log_.Add(name_ + (paused ? ".pause" : ".resume")); }
    void OnQuit() override { log_.Add(name_ + ".quit"); }

    int updates = 0;
    int lateUpdates = 0;

private:
    engine::Routine Step(int index) {
        log_.Add(name_ + ".step" + std::to_string(index));
        co_return;
    }

    std::string name_;
    LifecycleLog& log_;
    int steps_;
    bool readyOnStart_;
};

// A load process whose show and hide animations last the given seconds, logging show and hide.
class RecordingLoadProcess : public engine::Cloneable<RecordingLoadProcess, KXSceneBaseLoadProcess> {
public:
    // Static, so clones share the log and the durations. The values also outlast a test, so set
    // them again wherever they matter.
    static inline LifecycleLog* log = nullptr;
    static inline float showSeconds = 0.0f;
    static inline float hideSeconds = 0.0f;

    void ShowLoading() override { log->Add("loading.show"); }
    void HideLoading() override { log->Add("loading.hide"); }
    bool PlayShowAnimation() override {
        log->Add("loading.showAnimation");
        return true;
    }
    float GetShowAnimationDuration() override { return showSeconds; }
    bool PlayHideAnimation() override {
        log->Add("loading.hideAnimation");
        return true;
    }
    float GetHideAnimationDuration() override { return hideSeconds; }
    void OnStartLoad(SceneFramework& framework) override {}
    void OnLoadProgress(int total, int done) override {}
};

// A manager whose registry the test fills.
class TestSceneManager : public engine::Cloneable<TestSceneManager, KXSceneFrameworkBaseManager> {
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // here.
    TestSceneManager() = default;
    // Copies the base part only; a member added to this class would have to be copied here by
    // hand.
    TestSceneManager(const TestSceneManager& other) : Cloneable(other) {}
};

}  // namespace kx::testing
