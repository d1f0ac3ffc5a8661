#pragma once

#include "platform/ads/AdsKinds.h"
#include "platform/ads/AdsManagerLinks.h"

namespace engine {
class Node;
}

namespace kx {

class KXAdsObject;

// Makes the network ad object of a kind on a new child node of `parent` named after the kind, configured
// with the kind's ad unit id; none for any other kind.
class AdsObjectFactory {
public:
    static KXAdsObject* Create(AdsKind kind, engine::Node& parent, const AdsManagerLinks& links);
};

}  // namespace kx
