// A tool build starts straight in each of its tool scenes, through the same boot as the game.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/messages/LoadingSimulateDataMessage.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/core/scenes/SceneType.h"
#include "app/loading/KXUILoading.h"
#include "engine/Node.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/LoadingEditorFramework.h"

namespace kx {
namespace {

const SceneFramework* Current() {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? manager->CurrentFramework() : nullptr;
}

TEST(ToolScenesBootTest, EachToolSceneIsEnteredFromTheStart) {
    for (const SceneType scene :
         {SceneType::LoadingEditor, SceneType::ShopEditor, SceneType::AchievementEditor}) {
        SCOPED_TRACE(static_cast<int>(scene));
        kx::testsupport::TempFolder folder;
        testing::GameHarness game(folder.Path());
        game.UseToolMode(scene);
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(scene, 1200)) << BootFailure::Message();
        game.Step(10);
        if (const auto* editor = dynamic_cast<const EditorPopupFramework*>(Current())) {
            EXPECT_NE(editor->UiRoot(), nullptr);
            EXPECT_NE(editor->Popups(), nullptr);
        }
        if (dynamic_cast<const LoadingEditorFramework*>(Current()) != nullptr) {
            auto message = std::make_shared<LoadingSimulateDataMessage>();
            message->TemplatePath = "Prefab/UI/Loading/Castle";
            MessagePost::Post(message);
            game.Step(5);
            ASSERT_TRUE(KXUILoading::Get()->IsActive()) << "the loading screen shows the simulated view";
            const engine::Node* slot = KXUILoading::Get()->m_LoadingObjectParent.Get();
            ASSERT_EQ(slot->GetChildCount(), 1u) << game.DescribeTree("UILoading");
            EXPECT_NE(slot->GetChild(0)->Find("Picture"), nullptr);
        }
        game.Quit();
    }
}

}  // namespace
}  // namespace kx
