/*
 * Fills the field's links with callbacks into the UI, ads, commerce, tutorial and cheat code. The
 * callbacks look up the UI root, the tutorial manager and the resolution changer when called, so
 * Wire can run before these exist and a later instance is picked up. The platform and prompt links
 * are gathered in local structs and handed over whole, while the scene links are set in place.
 * Unwire puts empty values in place of them all.
 */
#include "app/wiring/FieldWiring.h"

#include "app/commerce/CommerceWiring.h"
#include "app/core/GameConstants.h"
#include "app/ui/KXResolutionChanger.h"
#include "app/ui/KXUIRoot.h"
#include "engine/Node.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "field/scene/FieldSceneLinks.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/sound/KXIngameSoundSystem.h"
#include "platform/ads/AdsKinds.h"
#include "platform/ads/AdsService.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/adapters/FieldTutorial.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/TutorialRecords.h"
#include "tools/cheat/KXPopup_Cheat.h"

namespace kx {

void FieldWiring::Wire() {
    FieldSceneLinks& links = FieldSceneLinks::Get();
    links.fieldParent = []() -> engine::Node* {
        KXUIRoot* root = KXUIRoot::Get();
        return root != nullptr ? root->FieldUIParent() : nullptr;
    };
    links.makeSoundSystem = [](engine::Node& node) -> IIngameSoundSystem* {
        auto* sound = node.AddComponent<KXIngameSoundSystem>();
        sound->Initialize();
        return sound;
    };
    links.makeTutorial = []() -> std::unique_ptr<IFieldTutorial> {
        KXUIRoot* root = KXUIRoot::Get();
        return std::make_unique<FieldTutorial>(root != nullptr ? root->TutorialParent() : nullptr);
    };

    FieldPlatform::Links platform;
    platform.showRewardedAd = [](FieldPlatform::RewardReason reason, FieldPlatform::RewardCallback callback) {
        // The field's reasons are numbered as the ads service's kinds.
        AdsService::OnClickRewardAds(static_cast<RewardAdsKind>(reason), std::move(callback));
    };
    platform.refreshAds = [] { AdsService::RefreshAds(); };
    platform.showInterstitialWithSkip = [] { AdsService::ShowInterstitialWithSkip([] {}); };
    // Commerce adds its links to the same struct, so this has to come before the struct is moved
    // away.
    CommerceWiring::ApplyTo(platform);
    FieldPlatform::Wire(std::move(platform));

    FieldPrompts::Links prompts;
    CommerceWiring::ApplyTo(prompts);
    prompts.showCheat = [] {
        auto data = std::make_shared<KXPopup_Cheat::CheatPopupData>();
        data->OpenThirdTab = true;
        PopupHelper::OpenPopup(data);
    };
    prompts.tutorialHoldsBalloon = [] {
        // Only the step of the balloon tutorial that points at the balloon lets it open.
        const TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial == nullptr || !tutorial->IsRunning()) {
            return false;
        }
        const KXTutorialData* running = tutorial->CurrentTutorial();
        // True holds the balloon back. In the balloon tutorial, sequence index 0 or 2 gives true
        // and index 1 gives false; another tutorial, or a running one without data, gives true at
        // any index.
        return running == nullptr || running->UID != GameConstants::BalloonTutorialUID ||
               tutorial->SequenceIndex() != 1;
    };
    FieldPrompts::Wire(std::move(prompts));
    KXPopup_Cheat::UseResolutionReader([] {
        const auto* changer = SingletonHelper<KXResolutionChanger>::Instance();
        // Without a changer the popup still gets figures, the struct's defaults.
        return changer != nullptr
                   ? KXPopup_Cheat::ResolutionFigures{changer->CurrWidth(), changer->CurrHeight(),
                                                      changer->ChangeCount()}
                   : KXPopup_Cheat::ResolutionFigures{};
    });
}

void FieldWiring::Unwire() {
    // This resets the whole shared object, including links that other code may have set on it.
    FieldSceneLinks::Get() = {};
    FieldPlatform::Wire({});
    FieldPrompts::Wire({});
    KXPopup_Cheat::UseResolutionReader({});
}

}  // namespace kx
