#pragma once

#include <memory>

#include "foundation/trackers/KXTrackerObject.h"

namespace kx {

class TrackerFactory {
public:
    // None for every kind: no concrete tracker exists.
    static std::unique_ptr<KXTrackerObject> Create(TrackerType type) { return nullptr; }
};

}  // namespace kx
