/*
 * Sends each message to the installed sink, or formats it as one line for standard error when
 * there is none.
 */
#include "engine/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {

// Built on first call, so messages logged during another file's static initialization find a
// valid, empty sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    std::string line = std::string(LevelName(level)) + ": " + std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace engine
