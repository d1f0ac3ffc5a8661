/*
 * Builds, ticks and tears down the process-wide services. OnSceneSetup makes those that later
 * loading relies on, OnPreLoad reads the list of resources to preload, and OnStartRoutine sets the
 * flag that lets OnUpdate tick. OnPause and OnQuit pass the app's life cycle on to push planning
 * and saving. OnRelease takes down the views and, through ReleaseAll, the services. Several
 * objects owned here are also published elsewhere as raw pointers, so those pointers must be
 * cleared before their owners are reset.
 */
#include "app/common/CommonFramework.h"

#include <cstdio>

#include "app/ads/AdsWiring.h"
#include "app/boot/BootFailure.h"
#include "app/commerce/CommerceWiring.h"
#include "app/common/AppHostService.h"
#include "app/common/LocalPushSource.h"
#include "app/common/MailPasswordDecipher.h"
#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/stage/IngamePlayerState.h"
#include "app/stage/StagePopupServices.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "app/ui/KXUILetterBox.h"
#include "app/ui/KXUIRoot.h"
#include "app/wiring/FieldWiring.h"
#include "app/wiring/GoodsBarSideEffects.h"
#include "board/BlockSnapshot.h"
#include "board/MatchGroup.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Application.h"
#include "engine/BuildSettings.h"
#include "engine/Node.h"
#include "engine/audio/AudioClip.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/main/KXUIFieldMain.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/BGMPlayerHolder.h"
#include "foundation/sound/KXSoundManager.h"
#include "foundation/text/LanguageFonts.h"
#include "foundation/text/SharedUIFonts.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/LocalServer.h"
#include "localserver/server/ServerResponseApplier.h"
#include "localserver/state/UserDataStore.h"
#include "platform/core/AnalyticsService.h"
#include "platform/core/JsonLinesFirebaseBackEnd.h"
#include "platform/core/JsonLinesFlurryBackEnd.h"
#include "platform/core/KXAnalytics_Flurry.h"
#include "platform/core/TrackerService.h"
#include "platform/mail/SupportMailer.h"
#include "platform/push/LocalPushPlanner.h"
#include "platform/push/LocalPushService.h"
#include "platform/social/KXPlatform.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"
#include "tables/TagDataLoader.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {
namespace {

// Adopts a freshly made service node as the named singleton.
template <class T>
void AttachSingleton(engine::Node* node, const char* name) {
    SingletonHelper<T>::AttachInstance(node, name);
}

}  // namespace

// Defined here rather than in the header because the unique_ptr members point to types only
// forward-declared there, and destroying them needs the full types.
CommonFramework::CommonFramework() = default;
CommonFramework::~CommonFramework() = default;

void CommonFramework::StartAnalyticsIfAllowed() {
    if (AnalyticsService::IsInitialized()) {
        return;
    }
    // Returning here leaves analytics uninitialised, so a call made after consent is stored gets
    // past both checks and starts it.
    if (AppEnvironment::IsEuCountry() && !GdprConsentPrefs::IsConsented()) {
        return;
    }
    // The key is a build setting, never a literal; the back ends do not write it out.
    AnalyticsService::Initialize(
        {{KXAnalytics_Flurry::kApiKeyParameter, engine::BuildSettings::Get(kFlurryApiKeySetting)}});
}

void CommonFramework::CreateGlobalTextureLight() {
    // One light for the process: it survives the framework's release like the letter box it sits in.
    if (SingletonHelper<KXUIGlobalTextureLight>::Instance() != nullptr) {
        return;
    }
    KXUIGlobalTextureLight* light = KXUIGlobalTextureLight::CreateInstance();
    if (light == nullptr) {
        return;
    }
    AttachSingleton<KXUIGlobalTextureLight>(&light->GetNode(), KXUIGlobalTextureLight::kNodeName);
    // The letter box has to be attached before this runs, as OnSceneSetup does; otherwise the
    // light is still registered but gets no parent here.
    if (KXUILetterBox* letterBox = SingletonHelper<KXUILetterBox>::Instance()) {
        if (engine::Node* parent = letterBox->m_GlobalLightParent.Get()) {
            light->SetParent(&parent->GetTransform());
        }
    }
}

// OnSceneSetup calls this before StartAnalyticsIfAllowed so that the back ends are in place when
// the service initialises. Both files go under the persistent data folder; ReleaseAll swaps the
// list for an empty one.
void CommonFramework::UseAnalyticsFiles() {
    const std::filesystem::path dataFolder = engine::Application::GetPersistentDataPath();
    AnalyticsService::UseBackEnds(
        {std::make_shared<JsonLinesFlurryBackEnd>(JsonLinesFlurryBackEnd::DefaultPath(dataFolder)),
         std::make_shared<JsonLinesFirebaseBackEnd>(JsonLinesFirebaseBackEnd::DefaultPath(dataFolder))});
}

void CommonFramework::OnSceneSetup() {
    CipherKeyTable::EnsureLoaded();
    ResourceLoader::Init();
    ResourceCache::Init();
    // The sound table names clips by resources path; they load through the installed audio back end.
    engine::audio::AudioClip::RegisterLoader();
    SingletonHelper<MessageDispatcher>::Create();
    // Instance is used without a null check because Create has just run.
    SingletonHelper<MessageDispatcher>::Instance()->Init();
    AttachSingleton<KXInputHelper>(engine::Node::Create(KXInputHelper::NodeName), KXInputHelper::NodeName);
    LocalPushService::Initialize();
    // Notifications still on display are cleared at start, as OnPause does on a return to the app.
    LocalPushService::CancelAllDisplayed();
    LocalPushPlanner::SetSource(std::make_shared<LocalPushSource>());
    SingletonHelper<TagDataLoader>::Create();
    AttachSingleton<KXGamePropertyData>(KXGamePropertyData::Create(), KXGamePropertyData::InstanceName);
    if (KXGamePropertyData* settings = SingletonHelper<KXGamePropertyData>::Instance()) {
        settings->InitDebugInfo();
    }
    SharedUIFonts::InstallLabelResolver();
    LanguageFonts::ApplyCurrentLanguage();
    if (KXUILetterBox* letterBox = KXUILetterBox::Create()) {
        AttachSingleton<KXUILetterBox>(&letterBox->GetNode(), KXUILetterBox::NodeName);
        letterBox->UpdateDevelopMode();
    }
    CreateGlobalTextureLight();
    KXPlatform::CreateAndInit();
    UseAnalyticsFiles();
    StartAnalyticsIfAllowed();
    TrackerService::Initialize();
    hostService_ = std::make_unique<AppHostService>();
    // The singleton gets a bare pointer while hostService_ keeps ownership, so the service must
    // stay alive until ReleaseAll sets the instance to null.
    SingletonHelper<IPopupHostService>::SetInstance(hostService_.get());
    if (KXSceneFrameworkBaseManager* manager = GetManager()) {
        SupportMailer::SetRoutineHost(manager);
    }
    SupportMailer::UsePasswordDecipher(std::make_shared<MailPasswordDecipher>());
    FieldWiring::Wire();
    playerState_ = std::make_unique<IngamePlayerState>();
    SingletonHelper<IIngamePlayerState>::SetInstance(playerState_.get());
}

void CommonFramework::OnPreLoad() {
    if (TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance()) {
        loader->LoadedCategoryCount = 0;
    }
    LocalSaveManager::Get().Init();
    // Emptied first, so a missing template leaves no paths from an earlier run and the total below
    // becomes 0.
    preloadPaths_.clear();
    const engine::Node* prototype =
        ResourceLoader::Load<engine::Node>(KXResourceCacheInitializer::TemplatePath);
    const KXResourceCacheInitializer* initializer =
        prototype != nullptr ? prototype->GetComponent<KXResourceCacheInitializer>() : nullptr;
    if (initializer == nullptr) {
        BootFailure::Report(std::string("template \"") + KXResourceCacheInitializer::TemplatePath +
                            "\" is missing");
    } else {
        preloadPaths_ = initializer->m_InitObjectPathList;
    }
    // The total counts listed paths, not loadable ones; PreloadResources evens this out at its
    // end.
    KXResourceCacheInitializer::SetTotalResourceInitCount(static_cast<int>(preloadPaths_.size()));
    KXResourceCacheInitializer::SetCurrResourceInitCount(0);
}

engine::Routine CommonFramework::OnStartRoutine() {
    // Opens the gate in OnUpdate; before this no service is ticked from there.
    AppEnvironment::AppInitialized = true;
    co_await engine::WaitEndOfFrame{};
}

void CommonFramework::OnUpdate() {
    if (!AppEnvironment::AppInitialized) {
        return;
    }
    if (MessageDispatcher* dispatcher = SingletonHelper<MessageDispatcher>::Instance()) {
        dispatcher->Tick();
    }
    if (UserDataStore* store = UserDataStore::Instance()) {
        store->Tick();
    }
    LocalSaveManager::Get().Tick();
    SupportMailer::Tick();
    ResourceCache::AdvanceClock();
    ShowSaveErrorIfAny();
}

void CommonFramework::OnPause(bool paused) {
    if (paused) {
        // Local notifications are scheduled on leaving and cancelled on return, together with
        // those already shown, so the plan only covers the time the player is away.
        LocalPushPlanner::ScheduleAll();
    } else {
        LocalPushPlanner::CancelAll();
        LocalPushService::CancelAllDisplayed();
    }
    // A change not yet written must survive the app being killed in the background.
    LocalSaveManager::Get().OnApplicationPause(paused);
}

void CommonFramework::OnQuit() {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    char minutes[32];
    // The zero padding keeps at least six digits: 75 minutes become "000075". The longest 64-bit
    // value takes 20 characters, so 32 bytes hold the text and its terminator.
    std::snprintf(minutes, sizeof(minutes), "%06lld",
                  static_cast<long long>(TimeHelper::GetRealtimeMinutes()));
    AnalyticsService::LogEvent(
        "dev_AppQuit",
        {{"AppVersion", AppEnvironment::ApplicationVersion},
         {"ExecuteTimeMin", minutes},
         {"SceneType", SceneTypeName(manager != nullptr ? manager->CurrentSceneType() : SceneType::None)}});
    LocalSaveManager::Get().OnApplicationQuit();
}

void CommonFramework::OnRelease() {
    // The stage's popup services were installed after the popup manager was ready, so they leave
    // before it is released.
    RemoveStagePopupServices();
    if (popupManager_) {
        popupManager_->Release();
        popupManager_.reset();
    }
    ReleaseAll();
    MatchGroup::ClearPool();
    BlockSnapshot::ClearPool();
    UIBlockPool::Release();
    if (KXUIIngameMain* stageScreen = KXUIIngameMain::Get()) {
        stageScreen->Release();
    }
    UIEffectPool::Shutdown();
    KXUIGoodsInfo::Release();
    KXUIFieldMain::FreeInstance();
    BGMPlayerHolder::Release();
    // The root goes last because the popup parent, the goods bar's parent and both pools' cache
    // parent came from it in the boot steps.
    KXUIRoot::FreeInstance();
}

void CommonFramework::ReleaseAll() {
    ResourceCache::Clear();
    LocalPushPlanner::SetSource(nullptr);
    LocalPushService::Release();
    IngameLocalData::Release();
    SingletonHelper<KXInputHelper>::Destroy();
    // Ads are released before the input locker below, since their network lock calls go to it
    // through AdsLinkAdapters.
    AdsWiring::Release();
    if (KXSoundManager* sound = SingletonHelper<KXSoundManager>::Instance()) {
        sound->Clear();
    }
    SingletonHelper<KXSoundManager>::Destroy();
    SingletonHelper<KXInputLocker>::Destroy();
    SingletonHelper<KXBlockPropertyData>::Destroy();
    SingletonHelper<KXSkillPropertyData>::Destroy();
    SingletonHelper<KXGamePropertyData>::Destroy();
    SingletonHelper<MessageDispatcher>::Destroy();
    if (UserDataStore* store = UserDataStore::Instance()) {
        store->Release();
    }
    UserDataStore::Destroy();
    LocalSaveManager::Get().Release();
    KXPlatform::Release();
    if (TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance()) {
        loader->Release();
    }
    SingletonHelper<TagDataLoader>::Destroy();
    TrackerService::Release();
    AnalyticsService::Release();
    AnalyticsService::UseBackEnds({});
    CommerceWiring::Release();
    SingletonHelper<IPopupHostService>::SetInstance(nullptr);
    // Cleared before the reset in the next line, or the applier would be left with a pointer to a
    // destroyed object.
    ServerResponseApplier::SetSideEffects(nullptr);
    sideEffects_.reset();
    SingletonHelper<OptionStore>::Destroy();
    FieldWiring::Unwire();
    // Same order as above: the published pointer goes before the object behind it.
    SingletonHelper<IIngamePlayerState>::SetInstance(nullptr);
    playerState_.reset();
}

}  // namespace kx
