#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "boardview/blocks/StageBlockKinds.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/feedback/IIngameEffectManager.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/render/IUIBoard.h"
#include "boardview/render/IngameRenderManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "tables/records/StageRecords.h"
#include "tests/boardview/support/FakeBlockView.h"
#include "tests/ingame/support/StageTableFixture.h"

namespace kx::testing {

class CountingSound final : public IIngameSoundSystem {
public:
    void Play(IngameSoundType) override { ++plays; }
    int plays = 0;
};

// Gives the manager an effects service to call without any result to check.
class NullActionEffects final : public IIngameEffectManager {
public:
    void PlayBlockMakeSpecialBlock(engine::Vec3) override {}
};

// All played effects share one counter, so it tells whether something was played but not what.
// Preparing a board isn't counted; it only stores the latest block kinds, so a count above zero
// means that a direct really played.
class CountingDirectEffects final : public IDirectEffectPlayer {
public:
    void PrepareForBoard(const StageBlockKinds& board) override { prepared = board; }
    void PlayBlockSwapMove(engine::Vec3, engine::Vec3, float) override { ++count; }
    void PlayGameWinAnim() override { ++count; }
    void PlayBlockDestroyed(BlockType, engine::Vec3, float) override { ++count; }
    void PlayBlockMatchEffect(engine::Vec3) override { ++count; }
    void PlayBlockMergeComplete(engine::Vec3, bool, bool, BlockType, GimmickType, BlockType,
                                GimmickType) override {
        ++count;
    }
    void PlayBlockMakeSpecialBlockCell(engine::Vec3) override { ++count; }
    void PlayIceBrickDecreaseHP(engine::Vec3) override { ++count; }
    void PlayBubbleDecreaserHP(int, engine::Vec3) override { ++count; }
    void PlayGimmickBrickHit(int, engine::Vec3) override { ++count; }
    void PlayShuffle(engine::Vec3) override { ++count; }
    void PlayBlockMakeBuilding(BlockType, engine::Vec3, float) override { ++count; }
    int count = 0;
    StageBlockKinds prepared;
};

class FakeUIBoard final : public IUIBoard {
public:
    // There is no scene behind this board, so code that asks for the layer has to cope with null.
    engine::Node* GetBlockLayer() override { return nullptr; }
    void PlayPortalEffect(int, int, CellTypeObjectType) override { ++portalEffects; }
    MovingWalkFarType GetMovingWalkFarTypeEnd(int, int) const override { return MovingWalkFarType::None; }
    void PlayIndicatorDirect(bool) override { ++indicators; }
    int portalEffects = 0;
    int indicators = 0;
};

// Adds no behaviour; the controller just needs a component to run its routines on.
class RoutineHostComponent final : public engine::Cloneable<RoutineHostComponent> {};

// The scene's side of the controller: the board view is rebuilt and ticked through the render manager, when
// there is one.
class PresentedHost final : public IIngameControllerHost {
public:
    engine::Component* routineHost = nullptr;
    // Not owned. Left null for a headless stage, where the view calls below then do nothing.
    IngameRenderManager* render = nullptr;
    engine::Component* RoutineHost() override { return routineHost; }
    void SetIgnoreDirect(bool) override {}
    void RefreshBoardView(IngameLogicController&) override {
        if (render != nullptr) {
            render->RebuildAllBlocks();
        }
    }
    void SetActiveMissionIconAll(bool) override {}
    void UnFocusBlockAll() override {}
    void DeactivateAllUIEffects() override {}
    void TickRenderBlocks() override {
        if (render != nullptr) {
            render->TickBlocks();
        }
    }
    void ReleaseAllRenderActors() override {
        if (render != nullptr) {
            render->ReleaseAllActors();
        }
    }
    void TickTutorial() override {}
};

// One stage played by one controller, with the real render manager over fake views or with the
// controller's own headless manager.
struct PresentedStage {
    explicit PresentedStage(bool presented) : presented(presented) {
        host.routineHost = engine::Node::Create("screen")->AddComponent<RoutineHostComponent>();
        IngameControllerServices services;
        services.Host = &host;
        // The controller gets the address of the manager before the manager is initialised.
        // Without it the controller falls back to its own headless one, and the render member
        // stays unused.
        if (presented) {
            services.RenderManager = &render;
            host.render = &render;
        }
        // Must come before render.Init(), which takes the controller's board, session and input
        // selection.
        controller.Initialize(std::move(services));
        if (presented) {
            RenderManagerServices view;
            view.uiBoard = &uiBoard;
            view.sound = &sound;
            view.directEffects = &effects;
            view.actionEffects = &actionEffects;
            view.inputSelection = &controller.InputSelection();
            render.Init(&controller.Board(), &controller.Session(), view);
        }
    }
    ~PresentedStage() {
        // The controller goes first, since it may still reach the manager directly or through the
        // host. The manager follows in this same body because it points at the controller's board,
        // and the controller member is destroyed before the render member. render.Release() also
        // runs for a headless stage, where Init() was never called.
        controller.Release();
        render.Release();
    }

    bool presented;
    PresentedHost host;
    FakeUIBoard uiBoard;
    CountingSound sound;
    CountingDirectEffects effects;
    NullActionEffects actionEffects;
    IngameRenderManager render;
    // Declared last and so destroyed first, before the host and the manager it was given pointers
    // to.
    IngameLogicController controller;
};

// Every cell's block as text: kind, gimmick, level and hit points, so two boards compare at a glance.
inline std::vector<std::string> DumpBoard(const BoardModel& board) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BoardCell* cell = board.GetCell(x, y);
            row += std::to_string(static_cast<int>(cell->BlockType)) + "/" +
                   std::to_string(static_cast<int>(cell->GimmickType)) + "/" + std::to_string(cell->Level) +
                   "/" + std::to_string(cell->GimmickHp) + "#" + std::to_string(cell->BlockId) + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace kx::testing
