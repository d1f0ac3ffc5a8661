/*
 * Gives UI tests a headless engine with a fixed frame time and screen size, plus helpers to step
 * frames and create nodes. Screen size, metrics and root access are static state, so they are set
 * before each test and put back after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/UIRoot.h"
#include "uikit/screen/ScreenMetrics.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx::testing {

// A headless engine stepping 0.1 s frames, a 720 x 1280 screen and no UI root service.
class UikitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        ScreenMetrics::Reset();
        UIRootAccess::Set(nullptr);
    }
    void TearDown() override {
        engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
        ScreenMetrics::Reset();
        UIRootAccess::Set(nullptr);
    }
    void Step(int frames = 1) { backend.Step(frames); }
    engine::Node* NewNode(const std::string& name, engine::Node* parent = nullptr) {
        return parent ? parent->CreateChild(name) : engine::Node::Create(name);
    }

    engine::Engine engine;
    // Must stay below engine, which it is constructed with.
    engine::HeadlessBackend backend{engine, 0.1};
};

}  // namespace kx::testing
