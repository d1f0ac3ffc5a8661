/*
 * Tests the static screen measurements: virtual size, reference height, and banner height in UI
 * units. The values depend on the overridden screen size, on whether a root service is registered,
 * and on when InitNotch first ran. Since this state is shared by the whole process, the fixture
 * resets it before and after each test. The order of calls inside a test is often the very thing
 * being checked.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/ui/UIRoot.h"
#include "uikit/screen/ScreenMetrics.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {
namespace {

class FakeRootService : public IUIRootService {
public:
    engine::ui::UIRoot* GetToolkitRoot() const override { return nullptr; }
};

class ScreenMetricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenMetrics::Reset();
        UIRootAccess::Set(nullptr);
        SetScreen(720, 1280);
    }
    void TearDown() override {
        engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
        // The registered pointer may refer to this fixture's own member, so it has to be cleared
        // before the fixture is destroyed.
        UIRootAccess::Set(nullptr);
        ScreenMetrics::Reset();
    }
    static void SetScreen(int width, int height) { engine::ui::UIRoot::SetScreenSizeOverride(width, height); }

    FakeRootService rootService;
};

struct ScreenCase {
    int width, height;
    int virtualWidth, virtualHeight;
};

TEST_F(ScreenMetricsTest, VirtualSizeFollowsTheAspect) {
    // Screens narrower than 720 x 1280 keep the width: 720 * 2340 / 1080 = 1560 high. Wider ones
    // keep the height: 1280 * 1536 / 2048 = 960 wide.
    const ScreenCase cases[] = {
        {1080, 2340, 720, 1560}, {1536, 2048, 960, 1280}, {720, 1280, 720, 1280}, {1440, 2560, 720, 1280}};
    for (const ScreenCase& c : cases) {
        SetScreen(c.width, c.height);
        EXPECT_EQ(ScreenMetrics::GetVirtualWidth(), c.virtualWidth) << c.width << "x" << c.height;
        EXPECT_EQ(ScreenMetrics::GetVirtualHeight(), c.virtualHeight) << c.width << "x" << c.height;
        EXPECT_EQ(ScreenMetrics::GetUsableHeight(), c.virtualHeight);
        EXPECT_EQ(ScreenMetrics::GetNotchHeightUI(), 0);
        EXPECT_FALSE(ScreenMetrics::HasNotch());
    }
}

TEST_F(ScreenMetricsTest, ReferenceHeightIsFixedByTheFirstInit) {
    SetScreen(1080, 2340);
    // Before initialisation the getter already gives the current screen height; InitNotch then
    // freezes it, and the second call changes nothing.
    EXPECT_FLOAT_EQ(ScreenMetrics::GetReferenceScreenHeight(), 2340);
    ScreenMetrics::InitNotch();
    SetScreen(1080, 1920);
    ScreenMetrics::InitNotch();
    EXPECT_FLOAT_EQ(ScreenMetrics::GetReferenceScreenHeight(), 2340);
    EXPECT_TRUE(ScreenMetrics::IsInitialized());
}

TEST_F(ScreenMetricsTest, BannerIsScaledByTheVirtualHeightWithARoot) {
    SetScreen(1080, 2340);
    ScreenMetrics::InitNotch();
    UIRootAccess::Set(&rootService);
    // With a root, pixels are scaled by virtual over reference height: 168 * 1560 / 2340 = 112.
    ScreenMetrics::SetBannerHeight(168);
    EXPECT_EQ(ScreenMetrics::GetBannerHeightUI(), 112);
}

TEST_F(ScreenMetricsTest, BannerBeforeTheRootIsScaledByTheScreenAndKeptUntilItChanges) {
    SetScreen(1080, 2340);
    ScreenMetrics::InitNotch();
    ScreenMetrics::SetBannerHeight(168);
    EXPECT_EQ(ScreenMetrics::GetBannerHeightUI(), 168);
    UIRootAccess::Set(&rootService);
    // Repeating the same pixel height is ignored, so registering a root does not by itself rescale
    // the stored banner.
    ScreenMetrics::SetBannerHeight(168);
    EXPECT_EQ(ScreenMetrics::GetBannerHeightUI(), 168);
    // A changed value is converted afresh: 169 * 1560 / 2340 is about 112.67, cut down to 112.
    ScreenMetrics::SetBannerHeight(169);
    EXPECT_EQ(ScreenMetrics::GetBannerHeightUI(), 112);
}

TEST_F(ScreenMetricsTest, ZeroOrNegativeBannerGivesZero) {
    ScreenMetrics::InitNotch();
    // Going back to 100 in between makes sure that both 0 and -5 have a non-zero height to clear.
    for (float pixels : {100.0f, 0.0f, 100.0f, -5.0f}) {
        ScreenMetrics::SetBannerHeight(pixels);
        EXPECT_EQ(ScreenMetrics::GetBannerHeightUI(), pixels > 0 ? 100 : 0) << pixels;
    }
}

TEST_F(ScreenMetricsTest, HeightGapComesFromTheRoot) {
    // No service is registered in this test, and the gap is then 1.
    EXPECT_FLOAT_EQ(UIRootAccess::GetResolutionHeightGap(), 1);
}

}  // namespace
}  // namespace kx
