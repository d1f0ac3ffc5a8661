/*
 * Describes how a Flurry session is started and what is sent to it afterwards.
 */
#pragma once

#include <string>

#include "platform/core/AnalyticsTypes.h"

namespace kx {

struct FlurryStartOptions {
    std::string ApiKey;
    bool CrashReporting = false;
    bool SdkLogging = false;
    std::string LogLevel = "ERROR";
    bool Messaging = false;
    bool InAppPurchaseReporting = false;
    // The only switch that is on by default; a caller that wants no location reporting must turn
    // it off before Start.
    bool LocationReporting = true;
};

// What the game asks of the Flurry service.
class IFlurryBackEnd {
public:
    virtual ~IFlurryBackEnd() = default;
    virtual void Start(const FlurryStartOptions& options) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

}  // namespace kx
