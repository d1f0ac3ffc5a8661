#pragma once

#include <string>
#include <vector>

#include "app/core/input/InputEventHandler.h"

namespace kx::testing {

// A back-key handler that writes its name to a shared log and consumes the event when told to.
class RecordingHandler : public InputEventHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log, bool consumes)
        : name_(std::move(name)), log_(log), consumes_(consumes) {}

    bool OnInputEvent(InputEventKind) override {
        log_.push_back(name_);
        return consumes_;
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool consumes_;
};

}  // namespace kx::testing
