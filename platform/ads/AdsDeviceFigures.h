#pragma once

#include "platform/core/AnalyticsTypes.h"

namespace kx {

// The device figures that the ad diagnostics events carry, as decimal texts.
AnalyticsParameters WithDeviceFigures(AnalyticsParameters parameters);

}  // namespace kx
