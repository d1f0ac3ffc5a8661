#pragma once

#include <map>
#include <string>

namespace kx {

// Where the board rules report faults as analytics events; the composition root forwards it to the
// analytics service.
class IRulesEventLog {
public:
    virtual ~IRulesEventLog() = default;
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace kx
