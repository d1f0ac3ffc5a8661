#include "app/GameComposition.h"

#include "app/boot/KXEmptyScene.h"
#include "app/boot/KXMain.h"
#include "app/boot/KXVersion.h"
#include "app/core/input/InputLockerTemplate.h"
#include "app/intro/IntroFramework.h"
#include "app/loading/KXUILoading.h"
#include "app/scenes/BlankFramework.h"
#include "app/ui/KXCommonBG.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "app/ui/KXUILetterBox.h"
#include "app/ui/KXUIRoot.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "popups/core/templates/PopupTemplates.h"
#include "tables/settings/GamePropertyDataTemplate.h"

namespace kx {
namespace {

// An engine scene that holds nothing of its own: its framework builds its screens under the UI root.
void RegisterEmptySceneUnlessTaken(const char* name) {
    if (!engine::SceneManager::IsRegistered(name)) {
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    }
}

}  // namespace

void GameComposition::Register(const GameBootSettings& settings) {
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

    engine::SceneManager::RegisterScene(BootSceneName, [](engine::Scene&) {
        auto* empty = engine::Node::Create("EmptyScene")->AddComponent<KXEmptyScene>();
        empty->m_NextSceneName = StartSceneName;
    });
    engine::SceneManager::RegisterScene(StartSceneName, [settings](engine::Scene&) {
        // Set up inactive: start-up runs when the node first becomes active, with these settings.
        engine::Node* node = engine::Node::Create("Main");
        node->SetActive(false);
        auto* main = node->AddComponent<KXMain>();
        main->m_TagLoadType = settings.TableLoadType;
        main->m_IsToolMode = settings.ToolMode;
        node->SetActive(true);
    });
    RegisterEmptySceneUnlessTaken(IntroFramework::kSceneName);
    RegisterEmptySceneUnlessTaken(FieldSceneName);
    RegisterEmptySceneUnlessTaken(IngameSceneName);
    KXMain::SetManagerSetup(
        [](KXSceneFrameworkManager& manager) { manager.SetFrameworkFactories(Frameworks()); });
}

SceneFrameworkFactories GameComposition::Frameworks() {
    return {
        [] { return std::make_unique<IntroFramework>(); },
        [] { return std::make_unique<BlankFramework>(FieldSceneName); },
        [] { return std::make_unique<BlankFramework>(IngameSceneName); },
    };
}

}  // namespace kx
