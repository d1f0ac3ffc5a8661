#pragma once

#include <string>

#include "platform/ads/AdsKinds.h"

namespace kx {

// The ad unit id of each network kind, from the build settings "AdUnitIdBanner", "AdUnitIdInterstitial"
// and "AdUnitIdRewarded"; empty for any other kind.
std::string AdUnitIdOf(AdsKind kind);

}  // namespace kx
