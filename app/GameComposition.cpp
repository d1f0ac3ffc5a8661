/*
 * Joins the boot path together before any scene loads. Register stores template builders and
 * engine scene builders, and leaves a setup callback with KXMain. The scenes then run one after
 * another by name, and KXMain calls the callback once the start scene is built. Only at that point
 * does Frameworks make the factories for the scene frameworks. The builders keep their own copies
 * of the settings, so the caller's struct may go away after Register returns.
 */
#include "app/GameComposition.h"

#include "app/boot/KXEmptyScene.h"
#include "app/boot/KXMain.h"
#include "app/boot/KXVersion.h"
#include "app/boot/SplashScene.h"
#include "app/commerce/CommerceWiring.h"
#include "app/core/input/InputLockerTemplate.h"
#include "app/core/ui/KXCommonBG.h"
#include "app/intro/IntroFramework.h"
#include "app/loading/KXUILoading.h"
#include "app/stage/AutoPilot.h"
#include "app/stage/StageEndFlow.h"
#include "app/stage/StagePlatformHooks.h"
#include "app/stage/StageServices.h"
#include "app/ui/GameArtwork.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "app/ui/KXUILetterBox.h"
#include "app/ui/KXUIRoot.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "field/popups/FieldPopupTemplates.h"
#include "field/scene/FieldFramework.h"
#include "field/scene/FieldSceneEnterData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/parts/ItemUnlockRule.h"
#include "ingameui/popups/templates/IngamePopupTemplates.h"
#include "ingameui/scene/IngameViews.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/server/LandRules.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/templates/PopupTemplates.h"
#include "popups/tutorial/adapters/IngameTutorial.h"
#include "popups/tutorial/adapters/TutorialRunStateProbe.h"
#include "popups/tutorial/overlay/TutorialMainTemplate.h"
#include "tables/settings/GamePropertyDataTemplate.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/LoadingEditorFramework.h"

namespace kx {
namespace {

// An engine scene that holds nothing of its own: its framework builds its screens under the UI root.
void RegisterEmptySceneUnlessTaken(const char* name) {
    // A scene registered earlier under this name keeps its builder; the empty one only fills a
    // free name. Without the check, a builder that someone else put in would be registered over.
    if (!engine::SceneManager::IsRegistered(name)) {
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    }
}

}  // namespace

void GameComposition::Register(const GameBootSettings& settings) {
    // Only the version text comes from the settings; both build numbers are 0. With default
    // settings the record reads "0.0.0", 0, 0.
    KXVersion::RegisterTemplate(settings.Version, 0, 0);
    KXUIRoot::RegisterTemplate();
    KXUILetterBox::RegisterTemplate();
    KXCommonBG::RegisterTemplate();
    KXUILoading::RegisterTemplates();
    KXResourceCacheInitializer::RegisterTemplate();
    InputLockerTemplate::Register();
    GamePropertyDataTemplate::Register();
    SkillPropertyDataTemplate::Register();
    KXBlockPropertyData::RegisterTemplate();
    PopupTemplates::RegisterAll();
    FieldPopupTemplates::RegisterAll();
    IngamePopupTemplates::RegisterAll();
    // The screens' pictures are published first: a name both have is drawn from their larger copy.
    GameArtwork::Prepare(settings.PictureFolder);
    IngameViews::Register();
    EffectTemplates::Register();
    KXUIGlobalTextureLight::RegisterTemplate();
    CommerceWiring::RegisterTemplates(settings.ToolMode);
    TutorialMainTemplate::Register();
    LandRules::SetTutorialRunState(&TutorialRunStateProbe::Get());
    // Hands over the two lookups themselves, not their results, which would be fixed at
    // registration time, before the player has made progress.
    ItemUnlockRule::Set({UserProgressQuery::GetBestClearLevel, GameDataQuery::GetConsumeItemStartLevel});

    // Each boot scene is given the name of the one after it: "00.Scene_Boot" leads to
    // "00.Scene_Empty", which leads to "01.Scene_Start".
    SplashScene::Register(BootSceneName, EmptySceneName);
    engine::SceneManager::RegisterScene(EmptySceneName, [](engine::Scene&) {
        auto* empty = engine::Node::Create("EmptyScene")->AddComponent<KXEmptyScene>();
        // KXEmptyScene reads this name only after its first Update and its frame waits, so setting
        // it after AddComponent is early enough, and the node need not start inactive as "Main"
        // does.
        empty->m_NextSceneName = StartSceneName;
    });
    engine::SceneManager::RegisterScene(StartSceneName, [settings](engine::Scene&) {
        // Set up inactive: start-up runs when the node first becomes active, with these settings.
        engine::Node* node = engine::Node::Create("Main");
        node->SetActive(false);
        auto* main = node->AddComponent<KXMain>();
        // KXMain may still change this value: in tool mode its Awake turns Release into Debug, so
        // default settings with ToolMode on end up with Debug.
        main->m_TagLoadType = settings.TableLoadType;
        main->m_IsToolMode = settings.ToolMode;
        main->m_StartScene = settings.StartScene;
        // Awake runs from here and reads the three fields above; a field set after this line would
        // come too late.
        node->SetActive(true);
    });
    RegisterEmptySceneUnlessTaken(IntroFramework::kSceneName);
    RegisterEmptySceneUnlessTaken(FieldSceneName);
    RegisterEmptySceneUnlessTaken(IngameSceneName);
    // The same condition decides in Frameworks whether the tool factories are filled in, so the
    // two checks must stay in step: a tool framework needs its engine scene to be registered.
    if (settings.ToolMode) {
        for (const char* name : {LoadingEditorFramework::kSceneName, ShopEditorFramework::kSceneName,
                                 AchievementEditorFramework::kSceneName}) {
            RegisterEmptySceneUnlessTaken(name);
        }
    }
    // KXMain runs this between attaching the manager and initializing it, so the factories are in
    // place when the first scene type starts. KXMain keeps one callback, and another call to
    // Register replaces it.
    KXMain::SetManagerSetup([settings](KXSceneFrameworkManager& manager) {
        manager.SetFrameworkFactories(Frameworks(settings));
        if (settings.AutoPilot) {
            AutoPilot::Create();
        }
    });
}

// Each call makes a new end-of-stage flow and a new set of stage services. The hooks hold them
// through shared pointers, so they live as long as some copy of the hooks does, well past the end
// of this call.
SceneFrameworkFactories GameComposition::Frameworks(const GameBootSettings& settings) {
    // One end-of-stage flow for the process: it carries what a stage won over to the field.
    auto stageEnd = std::make_shared<StageEndFlow>(settings.AutoPlay);
    IngameSceneHooks hooks;
    // The UI root is looked up on each call rather than captured here, so the hook follows
    // whichever root exists at that moment and answers null when there is none.
    hooks.screenParent = []() -> engine::Node* {
        KXUIRoot* root = KXUIRoot::Get();
        return root != nullptr ? root->IngameParent() : nullptr;
    };
    hooks.pictureFolder = settings.PictureFolder;
    hooks.makeTutorial = []() -> std::unique_ptr<IIngameTutorial> {
        KXUIRoot* root = KXUIRoot::Get();
        // A tutorial is made even when there is no UI root; it then gets a null parent.
        return std::make_unique<IngameTutorial>(root != nullptr ? root->TutorialParent() : nullptr);
    };
    hooks.stageStarted = [stageEnd](SceneInGame& scene) { stageEnd->OnStageStarted(scene); };
    auto stageServices = std::make_shared<StageServices>();
    hooks.lendControllerServices = [stageServices](SceneInGame& scene, IngameControllerServices& services) {
        stageServices->Lend(scene, services);
    };
    // Draws on the same flow object that stageStarted reports to. With a flow of its own, this
    // hook would have nothing from the stages played to pass to the field.
    hooks.fieldEnterData = [stageEnd]() -> SceneEnterDataPtr {
        auto data = std::make_shared<FieldSceneEnterData>();
        data->wonEntries = stageEnd->TakeWonEntries();
        return data;
    };
    // Must come before the factories are made: the in-game factory copies the hooks, so a hook
    // filled in later would not reach SceneInGame.
    FillStagePlatformHooks(hooks);
    // The entries are matched by position, so they must follow the order of the struct's fields.
    SceneFrameworkFactories factories{
        [] { return std::make_unique<IntroFramework>(); },
        [] { return std::make_unique<FieldFramework>(); },
        [hooks] { return std::make_unique<SceneInGame>(hooks); },
        {},
    };
    if (settings.ToolMode) {
        factories.Tools = CommerceWiring::ToolFrameworks();
    }
    return factories;
}

}  // namespace kx
