#pragma once

#include "engine/Component.h"
#include "foundation/trackers/TrackerType.h"

namespace kx {

// Base of the trackers that the tracker manager keeps a list of.
class KXTrackerObject : public engine::Component {
public:
    kx::TrackerType TrackerType() const { return type_; }

protected:
    explicit KXTrackerObject(kx::TrackerType type) : type_(type) {}
    KXTrackerObject(const KXTrackerObject&) = default;

private:
    kx::TrackerType type_;
};

}  // namespace kx
