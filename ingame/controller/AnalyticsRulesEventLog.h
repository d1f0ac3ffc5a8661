#pragma once

#include "board/rules/IRulesEventLog.h"

namespace kx {

// The rules' fault events go to the analytics service.
class AnalyticsRulesEventLog final : public IRulesEventLog {
public:
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
};

}  // namespace kx
