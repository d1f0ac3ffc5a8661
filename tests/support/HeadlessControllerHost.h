#pragma once

#include "ingame/controller/IIngameControllerHost.h"

namespace kx::testsupport {

// A stage's host with nothing on the screen: the controller's routines run on the given component, and
// every presentation call does nothing.
struct HeadlessControllerHost final : IIngameControllerHost {
    engine::Component* Host = nullptr;
    engine::Component* RoutineHost() override { return Host; }
    void SetIgnoreDirect(bool) override {}
    void RefreshBoardView(IngameLogicController&) override {}
    void SetActiveMissionIconAll(bool) override {}
    void UnFocusBlockAll() override {}
    void DeactivateAllUIEffects() override {}
    void TickRenderBlocks() override {}
    void ReleaseAllRenderActors() override {}
    void TickTutorial() override {}
};

}  // namespace kx::testsupport
