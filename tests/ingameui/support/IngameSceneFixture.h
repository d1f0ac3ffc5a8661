#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/SceneEnterData.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingameui/scene/SceneInGame.h"
#include "tables/records/StageRecords.h"
#include "tests/ingame/support/PlainStageRound.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx::testing {

// A component that only hosts the routines the test runs for the scene manager.
class RoutineHost final : public engine::Cloneable<RoutineHost> {};

// The in-game scene entered as the scene manager enters it (initialise with the enter data, the load
// steps one per frame, the start routine), on a 720 x 1280 UI root with its camera at the origin, with a
// quiet 4 x 4 stage: R G R P / P R G Y / G Y P S / Y S G P, where swapping (1,0) with (1,1) lines up three
// reds. Frames last 1/60 s.
class IngameSceneFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kStageId = 3001;

    void SetUp() override {
        engine::Application::Reset();
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        camera = root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        host = engine::Node::Create("SceneFrameworkManager")->AddComponent<RoutineHost>();
        // The boot makes the pool of block views under the UI root's cache parent.
        engine::Node* cache = root->CreateChild("Cache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        AddQuietStage();
    }
    void TearDown() override {
        if (scene) {
            scene->Release();
            scene.reset();
        }
        backend.Step(1);
        UIBlockPool::Release();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }

    void AddQuietStage() {
        const std::vector<std::string> rows = {"RGRP", "PRGY", "GYPS", "YSGP"};
        KXStageData& stage = tables.AddStage(kStageId, 4, 4);
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType =
                TypeOf(rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)]);
        }
        test::AddPlainRound(
            stage, 4, 4,
            {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky},
            {{BlockType::Red, 99}});
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, kStageId));
    }

    static BlockType TypeOf(char c) { return test::ColourOfLetter(c); }

    // Initialise, run every load step in its own frames, then the start routine.
    void Enter(IngameSceneHooks hooks = {}, bool withStage = true) {
        if (!hooks.screenParent) {
            hooks.screenParent = [this] { return root; };
        }
        scene = std::make_unique<SceneInGame>(std::move(hooks));
        auto data = std::make_shared<IngameSceneEnterData>();
        if (withStage) {
            data->StartParams = params;
        }
        data->FromField = fromField;
        scene->Initialize(data);
        LoadFunctionList loads;
        scene->CollectLoads(loads, nullptr);
        for (int i = 0; i < loads.Count(); ++i) {
            const LoadFunctionEntry* entry = loads.GetAt(i);
            host->StartRoutine(entry->Function(entry->Arguments));
            backend.Step(1);
        }
        host->StartRoutine(scene->RunStartRoutine());
        Frames(1);
    }
    // Frames of the running scene (the manager ticks its main framework every frame).
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick();
            backend.Step(1);
        }
    }
    // Frames until the state machine stands in that state and the presentation is idle; false after 20 s.
    bool RunUntilIdleIn(IngameState state) {
        for (int frame = 0; frame < 1200; ++frame) {
            Frames(1);
            if (scene->Controller()->Machine()->GetCurrentStateId() == state &&
                !scene->RenderManager().IsBusy()) {
                return true;
            }
        }
        return false;
    }
    static engine::ui::Vec2 Screen(engine::Vec3 world) { return {360 + world.x, 640 - world.y}; }
    engine::Vec3 CellCentre(int x, int y) {
        return scene->RenderManager().Mapper().CellToWorld(static_cast<float>(x), static_cast<float>(y));
    }
    // A finger pressed on one cell and dragged in small steps onto another.
    void Drag(int fromX, int fromY, int toX, int toY) {
        const engine::Vec3 from = CellCentre(fromX, fromY);
        const engine::Vec3 to = CellCentre(toX, toY);
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, Screen(from));
        for (int step = 1; step <= 8; ++step) {
            const float t = step / 8.0f;
            camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved, Screen(from + (to - from) * t));
        }
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, Screen(to));
    }
    static std::vector<std::string> Rows(const BoardModel& board) {
        std::vector<std::string> rows;
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                row.push_back(static_cast<char>('0' + static_cast<int>(board.GetCell(x, y)->BlockType)));
            }
            rows.push_back(row);
        }
        return rows;
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    test::StageTableFixture tables;
    IngameStartParams params;
    // The enter data's flag of a stage opened from the field.
    bool fromField = false;
    engine::Node* root = nullptr;
    engine::ui::UICamera* camera = nullptr;
    RoutineHost* host = nullptr;
    std::unique_ptr<SceneInGame> scene;
};

}  // namespace kx::testing
