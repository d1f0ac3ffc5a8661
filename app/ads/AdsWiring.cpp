/*
 * Builds the ads objects as one block and hands pointers into it to the ticker, the ads manager
 * and the ads service. Install begins with Release, so a repeated call replaces the earlier set
 * instead of adding to it. Release cuts those users off before the block is freed.
 */
#include "app/ads/AdsWiring.h"

#include <memory>

#include "app/ads/AdsServiceAdapters.h"
#include "app/ads/KXAdNetworkTicker.h"
#include "app/common/AdsLinkAdapters.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/ads/AdNetworkFillDriver.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/KXAdsManager.h"
#include "platform/ads/ScriptedAdNetwork.h"

namespace kx {
namespace {

// Members are built in the order declared, and the driver is constructed from the network, so the
// network must stay above it.
struct InstalledAds {
    ScriptedAdNetwork network;
    AdNetworkFillDriver driver{network, AdNetworkFillPlan::FromBuildSettings()};
    AdsLinkAdapters managerLinks;
    AdsServiceAdapters serviceLinks;
};

std::unique_ptr<InstalledAds> installed;

}  // namespace

void AdsWiring::Install() {
    Release();
    installed = std::make_unique<InstalledAds>();
    InstalledAds& ads = *installed;

    SingletonHelper<KXAdNetworkTicker>::CreateComponent(KXAdNetworkTicker::kNodeName, true);
    if (KXAdNetworkTicker* ticker = SingletonHelper<KXAdNetworkTicker>::Instance()) {
        ticker->SetDriver(&ads.driver);
    }
    // Links go in before the manager is created and initialized. One adapter object fills three of
    // the four places.
    KXAdsManager::Wire({&ads.network, &ads.managerLinks, &ads.managerLinks, &ads.managerLinks});
    SingletonHelper<KXAdsManager>::CreateComponent(KXAdsManager::kNodeName, true);
    KXAdsManager* manager = KXAdsManager::Instance();
    if (manager != nullptr) {
        manager->Initialize();
    }
    AdsService::Wire({manager, &ads.serviceLinks, &ads.serviceLinks, &ads.serviceLinks});
}

// Undoes Install from the outside in: the service lets go of the manager before it is destroyed,
// and the block that the others point into goes last.
void AdsWiring::Release() {
    AdsService::Wire({});
    if (KXAdsManager* manager = KXAdsManager::Instance()) {
        manager->Release();
    }
    SingletonHelper<KXAdsManager>::Destroy();
    KXAdsManager::Wire({});
    if (KXAdNetworkTicker* ticker = SingletonHelper<KXAdNetworkTicker>::Instance()) {
        ticker->SetDriver(nullptr);
    }
    SingletonHelper<KXAdNetworkTicker>::Destroy();
    installed.reset();
}

// The pointer is good only until the next Install or Release.
ScriptedAdNetwork* AdsWiring::Network() {
    return installed != nullptr ? &installed->network : nullptr;
}

}  // namespace kx
