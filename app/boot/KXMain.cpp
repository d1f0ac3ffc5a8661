/*
 * Performs start-up inside Awake, guarded by a process-wide flag in AppEnvironment. The
 * environment is filled in first, and then the scene framework manager is created, set up through
 * the stored callback, given its common sub-framework and initialized, in that order.
 */
#include "app/boot/KXMain.h"

#include <chrono>

#include "app/common/CommonFramework.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/scenes/KXSceneLoadProcess.h"
#include "app/ui/KXResolutionChanger.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

void KXMain::Awake() {
    // Nothing here clears the flag, so a second KXMain skips the whole block and only schedules
    // its own node for removal.
    if (!AppEnvironment::StartupGuard) {
        AppEnvironment::StartupGuard = true;
        KXResolutionChanger::Create();
        AppEnvironment::InitTelephoneRegion();
        // Whole hours, truncated toward zero: +05:30 is 5, -03:30 is -3.
        AppEnvironment::UtcOffsetHours = static_cast<int>(
            std::chrono::duration_cast<std::chrono::hours>(engine::Clock::Current().UtcOffset()).count());
        AppEnvironment::ApplicationVersion = engine::Application::GetVersion();
        AppEnvironment::InstallerName = engine::Application::GetInstallerName();
        AppEnvironment::InstallMode = engine::Application::GetInstallMode();
        AppEnvironment::IsToolMode = m_IsToolMode;
        // Must precede the line that records TableLoadType, or the environment would keep Release
        // in tool mode.
        if (m_IsToolMode && m_TagLoadType == BuildMode::Release) {
            m_TagLoadType = BuildMode::Debug;
        }
        AppEnvironment::InitLanguage();
        AppEnvironment::TableLoadType = m_TagLoadType;
        AppEnvironment::LoginPlatformType = m_SelectPlatformType;
        // With None the environment is filled in but no manager is made, and the node stays
        // because the return skips the Destroy below.
        if (m_StartScene == SceneType::None) {
            return;
        }
        engine::Node* node = engine::Node::Create(KXSceneFrameworkManager::NodeName);
        SingletonHelper<KXSceneFrameworkManager>::AttachInstance(node, KXSceneFrameworkManager::NodeName);
        KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
        if (managerSetup_) {
            managerSetup_(*manager);
        }
        manager->AddSubFramework(std::make_unique<CommonFramework>(), nullptr);
        manager->Initialize<KXSceneLoadProcess>(m_StartScene, nullptr);
    }
    engine::Destroy(&GetNode(), 1.0f);
}

}  // namespace kx
