#pragma once

#include <gtest/gtest.h>

#include "boardview/views/UIBlockPool.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/scene/IngameViews.h"

namespace kx::testing {

// The generated in-game templates (screen, mission icons, actor panel) on a headless engine, with the
// block view pool the icons draw their blocks from.
class MainScreenPartsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Node* cache = engine::Node::Create("Cache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        IngameViews::Register();
    }
    void TearDown() override {
        backend.Step(1);
        UIBlockPool::Release();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
};

}  // namespace kx::testing
