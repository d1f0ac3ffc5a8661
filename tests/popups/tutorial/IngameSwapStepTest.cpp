/*
 * Runs the in-game scene frame by frame on a small stage and checks that a swap tutorial starts
 * with the stage, advances on a dragged swap and goes away with the scene. SetUp() fills the start
 * parameters from a stage table, Enter() hands them to the scene and plays its load and start
 * routines, and Drag() feeds touches through the UI camera. The tutorial manager under test is the
 * one the scene makes through its hook, not the fixture's own member, so Boot() is not called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/SceneEnterData.h"
#include "boardview/views/UIBlockPool.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingameui/scene/SceneInGame.h"
#include "popups/tutorial/adapters/IngameTutorial.h"
#include "tables/records/StageRecords.h"
#include "tests/ingame/support/PlainStageRound.h"
#include "tests/ingame/support/StageTableFixture.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

// Routines of the scene manager's own node.
class SceneManagerHost final : public engine::Cloneable<SceneManagerHost> {};

// The real in-game scene with the real tutorial behind its hook, on a 3 x 3 stage where swapping (1,0)
// with (1,1) lines up three reds: R G R / G R G / P Y P.
class IngameSwapStepTest : public TutorialFixture {
protected:
    static constexpr uint32_t kStageId = 3101;

    void SetUp() override {
        TutorialFixture::SetUp();
        host = engine::Node::Create("SceneFrameworkManager")->AddComponent<SceneManagerHost>();
        engine::Node* cache = uiRoot->CreateChild("Cache");
        // Whatever hangs under an inactive node is inactive in the hierarchy too.
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        AddStage();
    }
    void TearDown() override {
        // A test may already have released the scene, and one that stopped early has not. The
        // scene goes before the pool and the base fixture it was built on.
        if (scene) {
            scene->Release();
            scene.reset();
        }
        UIBlockPool::Release();
        TutorialFixture::TearDown();
    }

    void AddStage() {
        const std::vector<std::string> rows = {"RGR", "GRG", "PYP"};
        KXStageData& stage = stages.AddStage(kStageId, 3, 3);
        for (auto& cell : stage.LayerData->BlockList) {
            // The rows are indexed by Y first: cell (1,0) is the G of "RGR" and (1,1) the R of
            // "GRG". Swapping them gives RRR in row 0 and GGG in row 1.
            const char c = rows[static_cast<size_t>(cell->Y)][static_cast<size_t>(cell->X)];
            cell->BlockType = c == 'R'   ? BlockType::Red
                              : c == 'G' ? BlockType::Green
                              : c == 'P' ? BlockType::Purple
                                         : BlockType::Yellow;
        }
        test::AddPlainRound(stage, 3, 3,
                            {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow},
                            {{BlockType::Red, 99}});
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        // A failed ASSERT leaves just this helper, but as the last call of SetUp() it still makes
        // gtest skip the test body.
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, kStageId));
    }

    // As the scene manager enters a scene: initialise, each load step in a frame of its own, the start
    // routine; the tutorial comes from the hook as the composition root makes it.
    void Enter() {
        // The lambdas capture this and move into the scene, so the fixture has to outlive it.
        IngameSceneHooks hooks;
        hooks.screenParent = [this] { return screen; };
        hooks.makeTutorial = [this] { return std::make_unique<IngameTutorial>(tutorialParent); };
        scene = std::make_unique<SceneInGame>(std::move(hooks));
        auto data = std::make_shared<IngameSceneEnterData>();
        data->StartParams = params;
        scene->Initialize(data);
        LoadFunctionList loads;
        scene->CollectLoads(loads, nullptr);
        // Each load gets one frame before the next one starts; the loop does not wait for a
        // routine to report its end.
        for (int i = 0; i < loads.Count(); ++i) {
            const LoadFunctionEntry* entry = loads.GetAt(i);
            host->StartRoutine(entry->Function(entry->Arguments));
            Frames(1);
        }
        host->StartRoutine(scene->RunStartRoutine());
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The scene ticks before the engine, bus and fixture manager do in Step(). Without a
            // scene the call is a plain Step().
            if (scene) {
                scene->Tick();
            }
            Step();
        }
    }
    bool RunUntilInputIdle() {
        // At most 300 frames of 0.1 s, so 30 s of game time. A frame runs before the first check,
        // which gives the scene a chance to react to a Drag() made just before.
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            // Both are needed: the state machine can be idle while the renderer is still busy.
            if (scene->Controller()->Machine()->GetCurrentStateId() == IngameState::InputIdle &&
                !scene->RenderManager().IsBusy()) {
                return true;
            }
        }
        return false;
    }
    // The whole gesture is sent between two frames, so the caller has to run frames afterwards to
    // see its effect.
    void Drag(int fromX, int fromY, int toX, int toY) {
        const engine::Vec3 from = scene->RenderManager().Mapper().CellToWorld(fromX, fromY);
        const engine::Vec3 to = scene->RenderManager().Mapper().CellToWorld(toX, toY);
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began,
                             camera->WorldToScreen({from.x, from.y}));
        for (int step = 1; step <= 8; ++step) {
            // Goes from 1/8 of the way to the full distance: step 4 is halfway and step 8 lands on
            // the target cell.
            const engine::Vec3 at = from + (to - from) * (step / 8.0f);
            camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved,
                                 camera->WorldToScreen({at.x, at.y}));
        }
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, camera->WorldToScreen({to.x, to.y}));
    }

    test::StageTableFixture stages;
    IngameStartParams params;
    SceneManagerHost* host = nullptr;
    std::unique_ptr<SceneInGame> scene;
};

TEST_F(IngameSwapStepTest, AStageTutorialShowsItsSwapStepWhenInputIsReadyAndTheSwapAdvancesIt) {
    AddTutorial(1, TutorialCompleteSendType::Complete, TutorialStartConditionType::IngameStageStart, kStageId,
                {{TutorialActionType::SwapBlock, "Swap the red block down."},
                 {TutorialActionType::ClickOperator, "Well done."}});
    // The operator talks from below the board, so its balloon leaves the cells free.
    tables.tutorials.Datas.back()->SequenceDataList.front()->OperatorData->LocalPositionY = -450;
    // Boot() would also initialise the fixture's manager; here the account alone is needed, as
    // Enter() brings the manager.
    CreateAccount();
    Enter();
    ASSERT_TRUE(RunUntilInputIdle());
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr) << "the scene made its tutorial through the hook";
    ASSERT_NE(tutorial->CurrentTutorial(), nullptr) << "the stage start met the tutorial's condition";
    EXPECT_EQ(tutorial->CurrentTutorial()->UID, 1u);
    ASSERT_NE(tutorial->GetCurrentRunner(), nullptr);
    EXPECT_TRUE(tutorial->GetCurrentRunner()->IsWaiting()) << "the first step shows once the board waits";
    EXPECT_EQ(tutorial->SequenceIndex(), 0);

    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilInputIdle());
    // One command in the log means the drag was taken as a single swap.
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);
    EXPECT_EQ(tutorial->SequenceIndex(), 1) << "the swap completed the swap step";

    // Released here rather than in TearDown() so that the manager's absence can be checked
    // afterwards.
    scene->Release();
    scene.reset();
    EXPECT_EQ(TutorialManager::Instance(), nullptr) << "the scene released its tutorial";
}

}  // namespace
}  // namespace kx::testing
