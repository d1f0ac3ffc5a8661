/*
 * Back ends that keep calls in memory as strings, so a test can compare a whole session with one
 * expected list. The Firebase recorder also holds back the answer to the dependency check until
 * the test gives it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/IFirebaseBackEnd.h"
#include "platform/core/IFlurryBackEnd.h"

namespace kx::test {

// Writes down every call as one text line.
class RecordingFlurry : public IFlurryBackEnd {
public:
    std::vector<std::string> calls;
    void Start(const FlurryStartOptions& options) override { calls.push_back("start " + options.ApiKey); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        std::string line = "event " + name;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + value;
        }
        calls.push_back(line);
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        calls.push_back("property " + key + "=" + value);
    }
};

class RecordingFirebase : public IFirebaseBackEnd {
public:
    std::vector<std::string> calls;
    // Empty until CheckAndFixDependencies has run; calling it earlier throws
    // std::bad_function_call. It is not cleared by a call, so a test can answer several times.
    std::function<void(FirebaseDependencyStatus)> pending;
    void SetLogLevelError() override { calls.push_back("loglevel"); }
    // The check adds no line to calls; storing the callback is its one trace.
    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> done) override {
        pending = std::move(done);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(enabled ? "collection on" : "collection off");
    }
};

}  // namespace kx::test
