#pragma once

#include <vector>

#include "foundation/trackers/KXTrackerObject.h"

namespace kx {

// Holds the trackers of the game; none exist yet, so it starts and stays empty.
class TrackerManager {
public:
    bool Initialize() { return true; }
    void Release() { trackers_.clear(); }
    const std::vector<KXTrackerObject*>& Trackers() const { return trackers_; }

private:
    std::vector<KXTrackerObject*> trackers_;
};

}  // namespace kx
