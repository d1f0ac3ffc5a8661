// The common framework's boot load steps, in the order they run.
#include "app/ads/AdsWiring.h"
#include "app/boot/BootFailure.h"
#include "app/boot/KXVersion.h"
#include "app/commerce/CommerceWiring.h"
#include "app/common/CommonFramework.h"
#include "app/core/GameConstantsBuilder.h"
#include "app/core/input/KXInputLocker.h"
#include "app/stage/StagePopupServices.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "app/ui/KXUIRoot.h"
#include "app/wiring/GoodsBarSideEffects.h"
#include "board/BlockSnapshot.h"
#include "board/MatchGroup.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/ui/UIAtlas.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/BGMPlayerHolder.h"
#include "foundation/sound/KXSoundManager.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingameui/effects/UIEffectPool.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/server/LocalServer.h"
#include "localserver/server/ServerResponseApplier.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"
#include "tables/TagDataLoader.h"

namespace kx {
namespace {

// Filled at boot so that stage play does not allocate them.
constexpr int kWarmBlockSnapshots = 512;
constexpr int kWarmMatchGroups = 128;

// Turns the table loader's last error into the boot's one line.
void ReportTableFailure(const TagDataLoader& loader) {
    // Should the loader fail without leaving an error text, the general message makes sure the
    // boot still has a line to report.
    BootFailure::Report(loader.LastError().empty() ? std::string("the data tables could not be loaded")
                                                   : loader.LastError());
}

GameConstantsBuilder& DerivedConstants() {
    // A function-local static, because LoadTables gives the loader its address and the loading
    // continues over later frames, after LoadTables has returned.
    static GameConstantsBuilder builder;
    return builder;
}

}  // namespace

void CommonFramework::AddStep(LoadFunctionList& loads, void (CommonFramework::*step)()) {
    // The body runs later and reads this and step through the closure, so the framework and the
    // list's entry must both be alive until then. A step that finds the boot failed still takes
    // its turn in the list but does nothing.
    loads.Add([this, step](const LoadArguments&) -> engine::Routine {
        // After a failed step nothing else of the boot runs.
        if (!BootFailure::HasFailed()) {
            (this->*step)();
        }
        co_return;
    });
}

// Everything except LoadTables is only queued here. LoadTables runs during this call, ahead of
// LoadVersion, and queues its own steps in binary mode. Keep LoadUIRoot before the popup manager,
// goods bar and pools, which take their parents from the root, and LoadOptionsAndSound before
// LoadBGMPlayer, so that the mute settings are in place first.
void CommonFramework::OnAddLoadFunctions(LoadFunctionList& loads) {
    AddStep(loads, &CommonFramework::LoadVersion);
    LoadTables(loads);
    AddStep(loads, &CommonFramework::LoadPurchaseManager);
    AddStep(loads, &CommonFramework::LoadPropertyRecords);
    AddStep(loads, &CommonFramework::LoadInputLockerAndAds);
    AddStep(loads, &CommonFramework::LoadOptionsAndSound);
    AddStep(loads, &CommonFramework::LoadUserData);
    AddStep(loads, &CommonFramework::LoadUIRoot);
    AddStep(loads, &CommonFramework::LoadPopupManager);
    AddStep(loads, &CommonFramework::LoadGoodsBar);
    AddStep(loads, &CommonFramework::LoadBGMPlayer);
    AddStep(loads, &CommonFramework::LoadUIEffectPool);
    AddStep(loads, &CommonFramework::LoadUIBlockPool);
    AddStep(loads, &CommonFramework::WarmBlockSnapshotPool);
    AddStep(loads, &CommonFramework::WarmMatchGroupPool);
    // Queued without AddStep because it spreads over many frames; it checks for a failed boot
    // itself.
    loads.Add([this](const LoadArguments&) { return PreloadResources(); });
}

// Copies the build numbers from the version template into AppEnvironment. If the template is
// missing, they stay as they were and the reported failure makes AddStep skip the later steps.
void CommonFramework::LoadVersion() {
    const KXVersion* version = KXVersion::GetVersion();
    if (version == nullptr) {
        BootFailure::Report(std::string("template \"") + KXVersion::TemplatePath + "\" is missing");
        return;
    }
    AppEnvironment::BuildVersion = version->BuildVersion;
    AppEnvironment::AndroidBuildNumber = version->AosBuildNumber;
    AppEnvironment::IosBuildNumber = version->IosBuildNumber;
}

void CommonFramework::LoadTables(LoadFunctionList& loads) {
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    if (loader == nullptr) {
        return;
    }
    loader->SetDerivedValues(&DerivedConstants());
    const LanguageType language = AppEnvironment::GetLanguage();
    if (AppEnvironment::TableLoadType != BuildMode::Release) {
        // Outside release mode all tables are read from text in one go, while the steps are being
        // collected, so no table steps are queued.
        if (loader->LoadTextAll(language, AppEnvironment::IsEditor(), 0) == nullptr) {
            ReportTableFailure(*loader);
        }
        return;
    }
    // The root has to be read now rather than in a step, because the number of categories decides
    // how many steps to add: 20 categories give 20 loads and one FinishTables.
    if (!loader->LoadBinaryRoot(TagDataLoader::BinaryRootPath, language, false, 0)) {
        ReportTableFailure(*loader);
        return;
    }
    // One category file per frame, then the registration and the derived constants.
    const std::size_t categories = loader->Root()->CategoryNames().size();
    for (std::size_t i = 0; i < categories; ++i) {
        loads.Add([this](const LoadArguments&) { return LoadNextTableCategory(); });
    }
    AddStep(loads, &CommonFramework::FinishTables);
}

engine::Routine CommonFramework::LoadNextTableCategory() {
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    // The steps carry no index: each asks the loader for its next category. After a reported
    // failure the remaining ones do nothing, so the first error is not followed by others from
    // here.
    if (loader != nullptr && !BootFailure::HasFailed()) {
        loader->LoadNextBinaryCategory();
        if (!loader->LastError().empty()) {
            ReportTableFailure(*loader);
        }
    }
    co_return;
}

void CommonFramework::FinishTables() {
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    if (loader != nullptr && !loader->FinishBinaryLoad()) {
        ReportTableFailure(*loader);
    }
}

void CommonFramework::LoadPurchaseManager() {
    // A damaged store file is named on the log and left untouched; the shop then reports the store
    // unavailable, and the rest of the game boots.
    CommerceWiring::CreatePurchaseManager(engine::Application::GetPersistentDataPath());
    CommerceWiring::WireHooks();
}

void CommonFramework::LoadPropertyRecords() {
    SingletonHelper<KXSkillPropertyData>::AttachInstance(KXSkillPropertyData::Create(), "SkillPropertyData");
    SingletonHelper<KXBlockPropertyData>::AttachInstance(KXBlockPropertyData::Create(), "BlockPropertyData");
}

void CommonFramework::LoadInputLockerAndAds() {
    // The locker is made first because the ads manager's network locks end in it; without it
    // AdsLinkAdapters::NetLock answers false.
    SingletonHelper<KXInputLocker>::AttachInstance(KXInputLocker::Create(), KXInputLocker::NodeName);
    AdsWiring::Install();
}

void CommonFramework::LoadOptionsAndSound() {
    SingletonHelper<OptionStore>::Create();
    OptionStore* store = SingletonHelper<OptionStore>::Instance();
    store->Load();
    const KXSoundOptionData sound = store->GetSoundOption();
    // A sound manager that is still valid is kept; the mutes are applied either way, so they match
    // the stored options.
    if (!SingletonHelper<KXSoundManager>::IsValid(SingletonHelper<KXSoundManager>::Instance())) {
        SingletonHelper<KXSoundManager>::AttachInstance(engine::Node::Create("SoundManager"), "SoundManager");
    }
    if (KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance()) {
        manager->SetBGMMute(sound.MasterBGMMute);
        manager->SetUIMute(sound.SFXMute);
    }
}

void CommonFramework::LoadUserData() {
    LocalServer::Init();
    IngameLocalData::Init();
    UserDataStore::Create().Init();
    sideEffects_ = std::make_unique<GoodsBarSideEffects>();
    // The applier gets only a pointer; sideEffects_ owns the object until ReleaseAll has cleared
    // that pointer.
    ServerResponseApplier::SetSideEffects(sideEffects_.get());
}

void CommonFramework::LoadUIRoot() {
    KXUIRoot* root = KXUIRoot::Create();
    if (root == nullptr) {
        BootFailure::Report(std::string("template \"") + KXUIRoot::TemplatePath + "\" is missing");
        return;
    }
    // The popups, goods bar and pools made by later steps hang under this root, so it must not be
    // destroyed with the scene it was made in.
    root->GetNode().SetSurviveSceneLoad(true);
}

void CommonFramework::LoadPopupManager() {
    KXUIRoot* root = KXUIRoot::Get();
    popupManager_ = std::make_unique<PopupManager>();
    popupManager_->Initialize();
    // A missing root has already been reported as a boot failure in LoadUIRoot, which skips this
    // step; the null parent is only a fallback, here and in the steps below.
    popupManager_->SetRootTransform(root != nullptr ? root->PopupParent() : nullptr);
    InstallStagePopupServices();
}

void CommonFramework::LoadGoodsBar() {
    KXUIRoot* root = KXUIRoot::Get();
    KXUIGoodsInfo::Create(root != nullptr ? root->UIParent() : nullptr);
    // Hidden until a screen that shows goods asks for them.
    KXUIGoodsInfo::SetGoodsInfoType(GoodsInfoType::AllHide);
}

void CommonFramework::LoadBGMPlayer() {
    BGMPlayerHolder::Init();
}

void CommonFramework::LoadUIEffectPool() {
    KXUIRoot* root = KXUIRoot::Get();
    UIEffectPool::Init(root != nullptr ? root->CacheParent() : nullptr);
}

void CommonFramework::LoadUIBlockPool() {
    KXUIRoot* root = KXUIRoot::Get();
    UIBlockPool::Init(root != nullptr ? root->CacheParent() : nullptr);
}

void CommonFramework::WarmBlockSnapshotPool() {
    for (int i = 0; i < kWarmBlockSnapshots; ++i) {
        // Release takes over a fresh snapshot and puts it in the pool, which OnRelease empties
        // through ClearPool. All 512 are made within this one step.
        BlockSnapshot::Release(std::make_unique<BlockSnapshot>());
    }
}

void CommonFramework::WarmMatchGroupPool() {
    for (int i = 0; i < kWarmMatchGroups; ++i) {
        MatchGroup::Release(std::make_unique<MatchGroup>());
    }
}

engine::Routine CommonFramework::PreloadResources() {
    // Copied, because this routine is suspended between resources and an OnPreLoad in between
    // would clear the member under the loop.
    const std::vector<std::string> paths = preloadPaths_;
    for (const std::string& path : paths) {
        // A failure does not end the routine: the rest is skipped, and the counter and path list
        // below are still settled.
        if (path.empty() || BootFailure::HasFailed()) {
            continue;
        }
        ResourceCacheEntry entry;
        bool held = false;
        // The type is chosen by the path's text alone, case-sensitive: a path containing "Atlas"
        // is loaded as a UIAtlas and stored under that type, anything else as a node.
        if (path.find("Atlas") != std::string::npos) {
            held =
                entry.SetAsset(ResourceLoader::Load<engine::ui::UIAtlas>(path), typeid(engine::ui::UIAtlas));
        } else {
            held = entry.SetAsset(ResourceLoader::Load<engine::Node>(path));
        }
        if (!held) {
            // Nothing was stored, so neither the cache nor the counter changes and no frame is
            // spent.
            continue;
        }
        ResourceCache::Add(path, std::move(entry));
        KXResourceCacheInitializer::IncCurrResourceInitCount();
        co_await engine::WaitEndOfFrame{};
    }
    // Brings the counter up to the total: with 10 paths of which 2 gave nothing, it stands at 8
    // here and goes to 10.
    KXResourceCacheInitializer::SetCurrResourceInitCount(
        KXResourceCacheInitializer::GetTotalResourceInitCount());
    preloadPaths_.clear();
    co_await engine::WaitEndOfFrame{};
}

}  // namespace kx
