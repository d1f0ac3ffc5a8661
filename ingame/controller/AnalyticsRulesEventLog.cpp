/*
 * Forwards the rules' fault events, name and parameters unchanged, to the static LogEvent of the
 * analytics service.
 */
#include "ingame/controller/AnalyticsRulesEventLog.h"

#include "platform/core/AnalyticsService.h"

namespace kx {

void AnalyticsRulesEventLog::LogEvent(const std::string& name,
                                      const std::map<std::string, std::string>& parameters) {
    AnalyticsService::LogEvent(name, parameters);
}

}  // namespace kx
