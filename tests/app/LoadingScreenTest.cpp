/*
 * Drives the loading screen on a headless engine and checks which view it holds as its loading
 * type changes. Each test starts from a freshly created screen that has no view yet; choosing a
 * type builds one, and progress is then shown on that view's bar. The resource cache and the
 * template registry are shared by the whole process, so the fixture empties them around each test.
 */
#include "app/loading/KXUILoading.h"

#include <gtest/gtest.h>

#include "app/core/ui/KXCommonBG.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

class LoadingScreenTest : public ::testing::Test {
protected:
    // Both templates are registered before Create. If the assertion on the screen fails,
    // GoogleTest skips the test body, so no test runs with a null screen.
    void SetUp() override {
        ResourceLoader::Init();
        ResourceCache::Clear();
        KXUILoading::RegisterTemplates();
        KXCommonBG::RegisterTemplate();
        screen = KXUILoading::Create();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
    }

    // The backend is built from the engine, so the engine must stay declared first: members are
    // constructed in this order and destroyed in reverse.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    KXUILoading* screen = nullptr;
};

TEST_F(LoadingScreenTest, WithoutAViewEverythingIsQuietAndTheBackgroundClear) {
    EXPECT_EQ(screen->GetView(), nullptr);
    EXPECT_FALSE(screen->PlayShowAnimation());
    EXPECT_EQ(screen->GetHideAnimationDuration(), 0.0f);
    const engine::ui::Color color = screen->GetBGTextureColor();
    EXPECT_EQ(color.a, 0.0f);
    EXPECT_EQ(color.r, 1.0f);
    screen->SetLoadingProgress(0.5f);  // no view: nothing to do, no fault
}

TEST_F(LoadingScreenTest, TheSameTypeOnlyResetsTheViewAndLogoAndIntroRebuildIt) {
    screen->SetLoadingType(LoadingType::Logo);
    KXUILoadingObject* logo = screen->GetView();
    ASSERT_NE(logo, nullptr);
    EXPECT_GT(screen->GetShowAnimationDuration(), 0.0f);
    screen->SetLoadingProgress(0.7f);
    EXPECT_TRUE(logo->m_LoadProgressBar->GetNode().IsActiveSelf());

    screen->SetLoadingType(LoadingType::Logo);
    // The same pointer shows that the view was kept; only its bar went back, from 0.7 to 0 and
    // hidden.
    EXPECT_EQ(screen->GetView(), logo);
    EXPECT_EQ(logo->m_LoadProgressBar->GetValue(), 0.0f);
    EXPECT_FALSE(logo->m_LoadProgressBar->GetNode().IsActiveSelf());

    screen->SetLoadingType(LoadingType::Intro);
    EXPECT_NE(screen->GetView(), logo);
    ASSERT_NE(screen->GetView(), nullptr);

    // No loading table is loaded: a type picked from it keeps the view there is.
    KXUILoadingObject* intro = screen->GetView();
    screen->SetLoadingType(LoadingType::FieldToSingle);
    EXPECT_EQ(screen->GetView(), intro);
}

TEST_F(LoadingScreenTest, TheBackKeyIsTakenOnlyWhileTheScreenIsShown) {
    screen->SetActive(true);
    EXPECT_TRUE(screen->OnInputEvent(InputEventKind::Escape));
    screen->SetActive(false);
    EXPECT_FALSE(screen->OnInputEvent(InputEventKind::Escape));
}

}  // namespace
}  // namespace kx
