#pragma once

#include <cstdint>
#include <string>

#include "platform/core/AnalyticsManager.h"

namespace kx {

// The one door through which the game reports what happens. Fire and forget: before Initialize and after
// Release every call is dropped.
class AnalyticsService {
public:
    // The services that the next Initialize connects to (set by the composition root).
    static void UseBackEnds(AnalyticsBackEnds backEnds);

    static void Initialize(const AnalyticsInitParameters& parameters = {});
    static void Release();
    static bool IsInitialized();

    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    // Logs the event with one parameter "Version", the app version.
    static void LogEvent(const std::string& name);
    static void LogPayment(const std::string& title, const std::string& productId, int32_t quantity,
                           double price, const std::string& currency, const std::string& transactionId,
                           const AnalyticsParameters& parameters);
    static void SetProperty(const std::string& key, const std::string& value);
    static void InitializeUser(const std::string& userId);
    static void SetAge(int32_t age);
    static void SetGender(int32_t gender);
    static void ResetSession() {}
    static bool IsReportingEnabled() { return true; }
};

}  // namespace kx
