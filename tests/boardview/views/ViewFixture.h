#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/BoardModel.h"
#include "board/CellLayout.h"
#include "boardview/art/IngameArt.h"
#include "boardview/views/BlockViewTemplates.h"
#include "boardview/views/CellViewTemplates.h"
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

namespace kx::testing {

// The block and cell view templates over the generated atlases, a 720 x 1280 UI root with its camera at
// the origin (one UI unit per pixel) and frames of 1/60 s stepped by hand.
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        IngameArt::Install();
        BlockViewTemplates::Register();
        CellViewTemplates::Register();
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        camera = root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
    }
    void TearDown() override {
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }
    void Step(int frames = 1) { backend.Step(frames); }

    // A board of usable cells, every cell falling down into the one below; "#" in a row marks an
    // unusable cell.
    static void MakeBoard(BoardModel& board, int width, int height, const std::string& unusable = "") {
        board.Setup(width, height, false);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                CellLayout* layout = board.GetCellLayout(x, y);
                const auto index = static_cast<std::size_t>(x + y * width);
                layout->Usable = index < unusable.size() && unusable[index] == '#' ? CellUsableType::Unusable
                                                                                   : CellUsableType::Usable;
                layout->Downstream = y + 1 < height ? BoardPoint{x, y + 1} : BoardPoint::None();
            }
        }
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    engine::Node* root = nullptr;
    engine::ui::UICamera* camera = nullptr;
};

}  // namespace kx::testing
