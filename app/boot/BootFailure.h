#pragma once

#include <string>

namespace kx {

// A boot step that meets bad input (a missing or damaged table, template or settings file) reports it
// here and stops; the program then ends with this one line and touches no saved data.
class BootFailure {
public:
    // The first report wins: later steps only fail because of it.
    static void Report(std::string message);
    static bool HasFailed() { return !message_.empty(); }
    static const std::string& Message() { return message_; }
    static void Reset() { message_.clear(); }

private:
    static inline std::string message_;
};

}  // namespace kx
