#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/input/KXInputHelper.h"
#include "app/stage/StageEndFlow.h"
#include "app/stage/StagePopupServices.h"
#include "app/stage/StageServices.h"
#include "engine/FakeClock.h"
#include "engine/ui/Input.h"
#include "field/popups/FieldPopupTemplates.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/popups/templates/IngamePopupTemplates.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/framework/PopupManager.h"
#include "popups/core/helper/IPopupHostService.h"
#include "popups/core/templates/PopupTemplates.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingameui/support/IngameSceneFixture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::testing {

// The in-game scene wired as the composition wires it (the stage services, the popup services, the
// end-of-stage flow) over the local game server, with the popup manager on the UI root, the message bus
// and every popup template. Boards are given as rows of R G P Y S; their mission asks for that many reds.
class StageSceneFixture : public IngameSceneFixture {
protected:
    void SetUp() override {
        IngameSceneFixture::SetUp();
        // The finish time reseeds the stage's random from the clock: a fixed one keeps its refills the same.
        engine::Clock::SetCurrent(&clock);
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        MessageReceiver::SetDefaultDispatcher(&dispatcher);
        PopupTemplates::RegisterAll();
        FieldPopupTemplates::RegisterAll();
        IngamePopupTemplates::RegisterAll();
        SingletonHelper<ITranslationSource>::SetInstance(&texts);
        SingletonHelper<IPopupHostService>::SetInstance(&popupHost);
        SingletonHelper<KXGamePropertyData>::SetInstance(&settings);
        SingletonHelper<KXInputHelper>::CreateComponent(KXInputHelper::NodeName, true);
        popupManager = std::make_unique<PopupManager>();
        popupManager->Initialize();
        popupManager->SetRootTransform(root->CreateChild("PopupParent"));
        InstallStagePopupServices();
    }
    void TearDown() override {
        engine::Clock::SetCurrent(nullptr);
        RemoveStagePopupServices();
        IngameSceneFixture::TearDown();
        popupManager->Release();
        popupManager.reset();
        KXUIGlobalError::DestroyInstance();
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        SingletonHelper<ITranslationSource>::SetInstance(nullptr);
        SingletonHelper<IPopupHostService>::SetInstance(nullptr);
        MessageReceiver::SetDefaultDispatcher(nullptr);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
    }

    // A stage of its own on the next field level; the scene enters it. A '.' is a cell that holds no block;
    // without supply nothing new falls in.
    void UseStage(std::uint32_t uid, const std::vector<std::string>& rows, std::int32_t reds,
                  bool supply = true) {
        UseStage(uid, rows, {{BlockType::Red, reds}}, supply);
    }
    void UseStage(std::uint32_t uid, const std::vector<std::string>& rows,
                  const std::vector<std::pair<BlockType, std::int32_t>>& missions, bool supply = true) {
        const std::int32_t level = AddStageOnNextLevel(uid, rows, missions, supply);
        params = IngameStartParams{};
        params.FieldLevel = level;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, uid));
    }
    // The stage of the next field level, whose one round asks for those blocks in that order; its level.
    std::int32_t AddStageOnNextLevel(std::uint32_t uid, const std::vector<std::string>& rows,
                                     const std::vector<std::pair<BlockType, std::int32_t>>& missions,
                                     bool supply = true) {
        KXStageData& stage = tables.AddStage(uid, 4, 4);
        for (auto& cell : stage.LayerData->BlockList) {
            const char kind = rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)];
            cell->BlockType = kind == '.' ? BlockType::Unusable : TypeOf(kind);
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 4;
        for (BlockType type :
             {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky}) {
            auto spawn = std::make_unique<KXGenDataInfo>();
            spawn->BlockType = type;
            spawn->Rate = 1;
            round->GenList.push_back(std::move(spawn));
        }
        for (std::int32_t x = 0; supply && x < 4; ++x) {
            auto spawner = std::make_unique<KXSupplyInfo>();
            spawner->X = x;
            spawner->SupplyType = SupplyType::Normal;
            round->SupplyList.push_back(std::move(spawner));
        }
        for (const auto& [type, count] : missions) {
            auto mission = std::make_unique<KXRoundMissionData>();
            mission->Count = count;
            mission->BlockType = type;
            round->MissionDataList.push_back(std::move(mission));
        }
        stage.StageRoundDataList.push_back(std::move(round));
        return tables.AddField(uid).Level;
    }

    void EnterWired() {
        IngameSceneHooks hooks;
        hooks.pictureFolder = pictureFolder;
        hooks.lendControllerServices = [this](SceneInGame& scene, IngameControllerServices& services) {
            stageServices.Lend(scene, services);
        };
        hooks.stageStarted = [this](SceneInGame& scene) { stageEnd.OnStageStarted(scene); };
        hooks.fieldEnterData = [this]() -> SceneEnterDataPtr {
            ++fieldEnters;
            return nullptr;
        };
        Enter(std::move(hooks));
    }
    // Frames of the scene with the message bus delivering what came due.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            dispatcher.Tick();
        }
    }
    // Frames until the condition holds; false after 20 s.
    template <typename Condition>
    bool RunUntil(Condition condition) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (condition()) {
                return true;
            }
            Run(1);
        }
        return condition();
    }
    KXPopupObject* Shown(PopupKind kind) const {
        KXPopupObject* popup = popupManager->GetPopup(kind);
        return popup != nullptr && popup->IsShow() ? popup : nullptr;
    }
    engine::Node* Find(PopupKind kind, const std::string& path) const {
        KXPopupObject* popup = popupManager->GetPopup(kind);
        return popup != nullptr ? popup->GetNode().Find(path) : nullptr;
    }
    // A touch pressed and released at the centre of the node, through the UI camera.
    void Tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec3 world = node->GetTransform().GetPosition();
        const engine::ui::Vec2 screen = camera->WorldToScreen({world.x, world.y});
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, screen);
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, screen);
        Run(1);
    }
    IngameState State() const { return scene->Controller()->Machine()->GetCurrentStateId(); }
    // The effects the stage plays, pooled under the root as the boot makes them: a finished effect waits
    // there for the next stage.
    void UseEffectsAsTheBootMakesThem() {
        EffectTemplates::Register();
        engine::Node* pool = root->CreateChild("EffectPool");
        pool->SetActive(false);
        UIEffectPool::Init(pool);
    }

    engine::FakeClock clock{engine::FakeClock::Utc(2026, 3, 14, 9, 26, 53)};
    MessageDispatcher dispatcher;
    IdTexts texts;
    RecordingHost popupHost;
    KXGamePropertyData settings;
    std::unique_ptr<PopupManager> popupManager;
    StageServices stageServices;
    StageEndFlow stageEnd{false};
    int fieldEnters = 0;
    // Where the generated pictures are painted before the scene enters; none leaves them unpainted.
    std::optional<std::filesystem::path> pictureFolder;
};

}  // namespace kx::testing
