/*
 * Checks how the game fits itself to screens of other shapes: the render size chosen for a screen,
 * the limit on how often it is requested anew, and the height figures the UI root derives. The
 * size cases are plain arithmetic, while the other tests need an engine and change static state,
 * which they put back before they end.
 */
#include <gtest/gtest.h>

#include "app/ui/KXResolutionChanger.h"
#include "app/ui/KXUIRoot.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

TEST(ResolutionChangerTest, KeepsTheScreenShapeAtTheReferenceSize) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // The smaller of the two scales from the screen to 720 by 1280 fills one side exactly and the
    // other grows: 1080 by 2340 gives 2340 * 720 / 1080 = 1560, and 1536 by 2048 gives 1536 * 1280
    // / 2048 = 960.
    const Case cases[] = {
        {1080, 2340, 720, 1560},  // taller than the design: the height grows
        {1440, 2560, 720, 1280},  // the design's own shape
        {1536, 2048, 960, 1280},  // wider: the width grows
    };
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        KXResolutionChanger::TargetSize(c.screenWidth, c.screenHeight, width, height);
        EXPECT_EQ(width, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(height, c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(ResolutionChangerTest, ALowMemoryDeviceGetsAtMostFourChanges) {
    engine::Engine engine;
    engine::HeadlessBackend backend(engine);
    engine::ApplicationInfo info;
    info.graphicsMemoryMegabytes = 1024;
    engine::Application::SetInfo(info);
    int requests = 0;
    KXResolutionChanger::UseResolutionRequest([&](int, int) { ++requests; });
    auto* changer = engine::Node::Create("ResolutionChanger")->AddComponent<KXResolutionChanger>();
    changer->Initialize();
    ASSERT_TRUE(changer->IsEnabled());
    // The screen keeps changing size, as on a device that folds and unfolds.
    for (int frame = 0; frame < 30; ++frame) {
        // A new width on each of the 30 frames makes every frame a reason to ask again, so only
        // the limit can stop the count.
        info.screenWidth = 1000 + frame;
        info.screenHeight = 2000;
        engine::Application::SetInfo(info);
        backend.Step();
    }
    EXPECT_EQ(requests, KXResolutionChanger::kMaxChanges);
    EXPECT_EQ(changer->ChangeCount(), KXResolutionChanger::kMaxChanges);

    // With 4096 megabytes, initializing the same component again has to turn it off.
    info.graphicsMemoryMegabytes = 4096;
    engine::Application::SetInfo(info);
    changer->Initialize();
    EXPECT_FALSE(changer->IsEnabled());
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    KXResolutionChanger::UseResolutionRequest(nullptr);
    engine::Application::Reset();
}

TEST(UIRootTest, HeightFiguresOfTheDesignAndOfTallerScreens) {
    // Without a root both figures are 1, the gap too, although a root on a screen of the design's
    // shape gives a gap of 0.
    EXPECT_EQ(KXUIRoot::GetResolutionHeightGap(), 1.0f);
    EXPECT_EQ(KXUIRoot::GetResolutionHeightMulFactor(), 1.0f);

    engine::Engine engine;
    ResourceLoader::Init();
    KXUIRoot::RegisterTemplate();
    struct Case {
        int screenWidth, screenHeight;
        float gap, factor;
    };
    // At 720 by 1560 the gap is 1560 - 1280 = 280 and the factor 1560 / 1280 = 1.21875; a wider
    // screen stays at 0 and 1.
    const Case cases[] = {{720, 1560, 280.0f, 1.21875f}, {720, 1280, 0.0f, 1.0f}, {1080, 1280, 0.0f, 1.0f}};
    KXUIRoot* root = KXUIRoot::Create();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetNode().GetName(), "UI Root");
    for (const Case& c : cases) {
        engine::ui::UIRoot::SetScreenSizeOverride(c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(KXUIRoot::GetResolutionHeightGap(), c.gap) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_FLOAT_EQ(KXUIRoot::GetResolutionHeightMulFactor(), c.factor);
    }
    engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
    KXUIRoot::FreeInstance();
    EXPECT_EQ(KXUIRoot::Get(), nullptr);
    engine::TemplateRegistry::Clear();
}

}  // namespace
}  // namespace kx
