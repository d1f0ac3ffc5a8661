/*
 * Builds the ad object of one network kind: a new node goes under the parent, the matching
 * component goes onto it, and the component receives the links and its ad unit id. The caller
 * still has to initialize the result before loading with it.
 */
#include "platform/ads/AdsObjectFactory.h"

#include <string>

#include "engine/Node.h"
#include "foundation/nodes/TransformUtil.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ads/KXAds_Banner.h"
#include "platform/ads/KXAds_Interstitial.h"
#include "platform/ads/KXAds_Rewarded.h"

namespace kx {
namespace {

KXAdsObject* AddAdObject(AdsKind kind, engine::Node& node) {
    switch (kind) {
        case AdsKind::Banner:
            return node.AddComponent<KXAds_Banner>();
        case AdsKind::AdMobInterstitial:
            return node.AddComponent<KXAds_Interstitial>();
        case AdsKind::AdMobReward:
            return node.AddComponent<KXAds_Rewarded>();
        case AdsKind::MaxCount:
            break;
    }
    return nullptr;
}

}  // namespace

KXAdsObject* AdsObjectFactory::Create(AdsKind kind, engine::Node& parent, const AdsManagerLinks& links) {
    // Checked before the node is made, so a refused kind leaves no empty node under the parent.
    if (kind != AdsKind::Banner && kind != AdsKind::AdMobInterstitial && kind != AdsKind::AdMobReward) {
        return nullptr;
    }
    engine::Node* node = engine::Node::Create(std::string(AdsKindName(kind)));
    TransformUtil::AttachChild(&parent.GetTransform(), &node->GetTransform());
    KXAdsObject* ad = AddAdObject(kind, *node);
    ad->Configure(links, AdUnitIdOf(kind));
    return ad;
}

}  // namespace kx
