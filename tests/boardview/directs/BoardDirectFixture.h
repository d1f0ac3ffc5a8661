/*
 * Binds the inherited direct queue a second time, now to a context that also carries a board model
 * and a session, and builds the block snapshots that tests put into records.
 */
#pragma once

#include <memory>

#include "board/BlockSnapshot.h"
#include "board/BoardModel.h"
#include "ingame/session/IngameSessionInfo.h"
#include "tests/boardview/directs/DirectTestFixture.h"

namespace kx::testing {

// The direct queue with a 7 x 9 board (window on the whole board) and a session behind it, as the render
// manager binds it.
class BoardDirectFixture : public DirectTestFixture {
protected:
    void SetUp() override {
        DirectTestFixture::SetUp();
        board.Init();
        board.Setup(7, 9, false);
        board.SetActiveWindow(0, 0, 0, 9);
        // The base SetUp has already bound the queue to a context without board and session, so
        // that binding is released before Init runs again.
        queue.Release();
        DirectContext context;
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.sound = &sound;
        context.effects = &directEffects;
        context.board = &board;
        context.session = &session;
        queue.Init(context);
    }

    // Use the id given to PlaceBlock, so that the direct finds that actor. The cell may differ
    // from the actor's own: for an exchange it is the cell the block moves to.
    static std::unique_ptr<BlockSnapshot> Snapshot(std::uint32_t id, int x, int y,
                                                   BlockType type = BlockType::Red,
                                                   GimmickType gimmick = GimmickType::Normal) {
        BoardCell cell;
        cell.BlockId = id;
        cell.BlockType = type;
        cell.GimmickType = gimmick;
        auto snapshot = BlockSnapshot::Create(cell, 0.0f);
        snapshot->Position = {x, y};
        return snapshot;
    }

    // The context points at both members, which outlive the queue's binding because the base
    // TearDown releases the queue before the fixture is destroyed.
    BoardModel board;
    IngameSessionInfo session;
};

}  // namespace kx::testing
