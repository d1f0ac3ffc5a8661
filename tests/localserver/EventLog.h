/*
 * Lets a test read back the analytics events and user properties that the code under test reports.
 * The recorder is shared between this object and the static AnalyticsService, which writes into it
 * while the log reads it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AnalyticsService.h"
#include "platform/core/IFlurryBackEnd.h"

namespace kx::test {

// Starts analytics with a back end that keeps every event; stops it again when destroyed.
class EventLog {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    // The release comes first so that a service already running is stopped, and the back ends are
    // set before Initialize starts the service with them.
    EventLog() : backEnd_(std::make_shared<Recorder>()) {
        AnalyticsService::Release();
        AnalyticsService::UseBackEnds({backEnd_, nullptr});
        AnalyticsService::Initialize();
    }
    ~EventLog() {
        AnalyticsService::Release();
        AnalyticsService::UseBackEnds({});
    }
    // A copy would stop analytics in its own destructor while the other log is still in use.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Refers to the live list: a later event can move its elements, so take no lasting references
    // to them.
    const std::vector<Event>& Events() const { return backEnd_->events; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : backEnd_->events) {
            names.push_back(e.name);
        }
        return names;
    }
    const std::vector<std::pair<std::string, std::string>>& Properties() const {
        return backEnd_->properties;
    }
    void Clear() {
        backEnd_->events.clear();
        backEnd_->properties.clear();
    }

private:
    struct Recorder : IFlurryBackEnd {
        std::vector<Event> events;
        std::vector<std::pair<std::string, std::string>> properties;
        void Start(const FlurryStartOptions&) override {}
        void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
            events.push_back({name, parameters});
        }
        void SetUserProperty(const std::string& key, const std::string& value) override {
            properties.emplace_back(key, value);
        }
    };
    std::shared_ptr<Recorder> backEnd_;
};

}  // namespace kx::test
