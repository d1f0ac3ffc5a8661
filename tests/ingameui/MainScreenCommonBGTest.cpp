/*
 * Follows the colour of the common background through the life of a stage: entry, set-up, block
 * select mode and the return to the field. The fixture installs its own game settings before the
 * scene is entered, and each test then steps frames and reads the colour back from the sprite.
 * Tests of the loading screen also make a fake one current, which the scene takes a colour from or
 * gives one to. The last test compares rendered pictures instead, to show that the tint stays
 * behind the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/core/scenes/ILoadingScreen.h"
#include "engine/ui/UISprite.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;

constexpr Color kFieldColor{0.9f, 0.3f, 0.1f, 1};
constexpr Color kLoadingColor{0.1f, 0.8f, 0.2f, 1};
constexpr Color kIngameColor{0.2f, 0.3f, 0.9f, 1};
constexpr Color kDeactiveColor{0.4f, 0.4f, 0.4f, 1};
// Frames of 1/60 s.
constexpr int kDirectFrames = 60;

// The sum of the four channel differences, not a geometric length; alpha counts as much as a
// colour channel.
float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}
// The end of a fade, up to the rounding of the last step.
::testing::AssertionResult Reached(Color actual, Color expected) {
    if (Distance(actual, expected) < 1e-4f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") instead of ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

// Stands in for the app's loading screen: a background colour and what the scene asked of it.
class FakeLoadingScreen : public ILoadingScreen {
public:
    void SetLoadingType(LoadingType type) override { this->type = type; }
    Color GetBGTextureColor() const override { return color; }
    void SetBGTextureColor(const Color& color) override { this->color = color; }
    // Takes the end colour at once and ignores start and duration, so a test can read the result
    // without stepping frames.
    void PlayBGTextureColorEx(const Color&, const Color& to, float) override { color = to; }

    LoadingType type = LoadingType::None;
    // Alpha 0 stands for a loading screen without a background colour, as in the
    // LoadingWithoutBackground case.
    Color color{1, 1, 1, 0};
};

// The common background of the stage's screen under game settings whose colours all differ.
class MainScreenCommonBGTest : public IngameSceneFixture {
protected:
    void SetUp() override {
        IngameSceneFixture::SetUp();
        settings.m_FieldBGColor = kFieldColor;
        settings.m_IngameBGColor = kIngameColor;
        settings.m_BGDirectDuration = kDirectFrames / 60.0f;
        SingletonHelper<KXGamePropertyData>::SetInstance(&settings);
    }
    void TearDown() override {
        // The scene goes first, while the settings are still installed. The pointer to them is
        // cleared afterwards because it refers to a member of this fixture.
        IngameSceneFixture::TearDown();
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        ILoadingScreen::SetCurrent(nullptr);
    }

    KXUIIngameMain& MainScreen() { return *scene->MainScreen(); }
    // What the background picture is drawn with, read from the picture itself.
    Color DrawnColor() {
        KXCommonBG* background = MainScreen().m_CommonBGLoaderList.at(0)->GetCommonBG();
        EXPECT_NE(background, nullptr);
        if (background == nullptr) {
            return {};
        }
        auto* sprite = background->m_BGContainer.at(0)->GetNode().GetComponent<engine::ui::UISprite>();
        // Each reading also checks that the colour the screen reports is the one the picture is
        // drawn with.
        EXPECT_EQ(sprite->GetColor(), MainScreen().GetCommonBGColor());
        return sprite->GetColor();
    }
    void EnterPlaying(IngameSceneHooks hooks = {}) {
        Enter(std::move(hooks));
        ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
        // The screen exists only after entry, so its select-mode colour is replaced here and not
        // in SetUp.
        MainScreen().m_DeactiveBGColor = kDeactiveColor;
    }

    KXGamePropertyData settings;
};

TEST_F(MainScreenCommonBGTest, EveryStageSetUpShowsTheStageColourAtOnce) {
    EnterPlaying();
    EXPECT_EQ(DrawnColor(), kIngameColor);

    // This fade is long enough to be still under way after five frames, so the refresh has
    // something to interrupt.
    MainScreen().PlayCommonBGColor(kDeactiveColor, 10);
    Frames(5);
    ASSERT_NE(DrawnColor(), kIngameColor);
    scene->RefreshBoardView(*scene->Controller());
    EXPECT_EQ(DrawnColor(), kIngameColor);
    Frames(5);
    EXPECT_EQ(DrawnColor(), kIngameColor) << "the fade that was running is stopped";
}

struct SelectModeCase {
    const char* name;
    bool immediate;
    // Frames by which the deactive colour is reached: 1 for the immediate mode, 8 for the fade of
    // 7.2 frames.
    int framesToDeactive;
};

class MainScreenBlockSelectBGTest : public MainScreenCommonBGTest,
                                    public ::testing::WithParamInterface<SelectModeCase> {};

TEST_P(MainScreenBlockSelectBGTest, TheModeFadesTheBackgroundOutAndCancelBringsTheStageColourBack) {
    EnterPlaying();
    KXUIIngameMain& screen = MainScreen();
    // 0.12 s of the default fade is 7.2 frames.
    const int fadeFrames = static_cast<int>(std::ceil(screen.m_BlockSelectModeAlphaTweenDuration * 60)) + 1;

    screen.StartBlockSelectMode(GetParam().immediate);
    // Only the faded case has a midpoint to look at. It is read after 4 of about 7 frames, when
    // the colour must have left one end without reaching the other; the 8 frames that follow run
    // past the end.
    if (GetParam().framesToDeactive > 1) {
        Frames(GetParam().framesToDeactive / 2);
        const Color midway = DrawnColor();
        EXPECT_GT(Distance(midway, kIngameColor), 0.05f);
        EXPECT_GT(Distance(midway, kDeactiveColor), 0.05f);
    }
    Frames(GetParam().framesToDeactive);
    EXPECT_TRUE(Reached(DrawnColor(), kDeactiveColor));

    screen.StartBlockSelectMode(GetParam().immediate);
    Frames(fadeFrames);
    EXPECT_TRUE(Reached(DrawnColor(), kDeactiveColor))
        << "a second start while the mode is on changes nothing";

    screen.CancelBlockSelectMode();
    // One frame after the cancel the colour must still be away from the stage colour; a jump would
    // give a distance of 0.
    Frames(1);
    EXPECT_GT(Distance(DrawnColor(), kIngameColor), 0.05f) << "cancel fades rather than jumps";
    Frames(fadeFrames);
    EXPECT_TRUE(Reached(DrawnColor(), kIngameColor));
    EXPECT_FALSE(screen.IsBlockSelectMode());
}

INSTANTIATE_TEST_SUITE_P(Modes, MainScreenBlockSelectBGTest,
                         ::testing::Values(SelectModeCase{"Immediate", true, 1},
                                           SelectModeCase{"Faded", false, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EntryCase {
    const char* name;
    std::optional<Color> loadingColor;  // none: the composition lent no loading screen
    Color expectedStart;
};

class MainScreenFieldEntryBGTest : public MainScreenCommonBGTest,
                                   public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MainScreenFieldEntryBGTest, TheStageFromTheFieldFadesFromTheLoadingColourToTheStageColour) {
    FakeLoadingScreen loading;
    // Without a colour no loading screen is made current, and the fade has to start from the field
    // colour.
    if (const std::optional<Color> color = GetParam().loadingColor) {
        loading.color = *color;
        ILoadingScreen::SetCurrent(&loading);
    }
    // Has to be set before Enter, because the entry starts the fade.
    fromField = true;
    Enter();
    // One frame of the start routine has run the fade for a frame.
    const Color start = DrawnColor();
    // A linear fade over 60 frames moves the field colour by 1.5 / 60 = 0.025 in one frame, which
    // stays inside the 0.05 allowed here.
    EXPECT_LT(Distance(start, GetParam().expectedStart), 0.05f);
    EXPECT_GT(Distance(start, kIngameColor), 0.5f);

    Frames(kDirectFrames / 2);
    const Color midway = DrawnColor();
    EXPECT_GT(Distance(midway, GetParam().expectedStart), 0.2f);
    EXPECT_GT(Distance(midway, kIngameColor), 0.2f);
    // With the frame run by Enter this makes 1 + 30 + 31 = 62 frames, past the 60 of the fade.
    Frames(kDirectFrames / 2 + 1);
    EXPECT_TRUE(Reached(DrawnColor(), kIngameColor));
}

// Alpha decides whether the loading colour is used: NegativeAlpha has the same red, green and blue
// as kLoadingColor and still falls back to the field colour.
INSTANTIATE_TEST_SUITE_P(
    LoadingScreens, MainScreenFieldEntryBGTest,
    ::testing::Values(EntryCase{"LoadingBackground", kLoadingColor, kLoadingColor},
                      EntryCase{"LoadingWithoutBackground", Color{1, 1, 1, 0}, kFieldColor},
                      EntryCase{"NegativeAlpha", Color{0.1f, 0.8f, 0.2f, -1}, kFieldColor},
                      EntryCase{"NoLoadingScreen", std::nullopt, kFieldColor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenCommonBGTest, AStageNotOpenedFromTheFieldShowsTheStageColourFromTheStart) {
    FakeLoadingScreen loading;
    // The loading screen offers a usable colour, which must be ignored because fromField is not
    // set.
    loading.color = kLoadingColor;
    ILoadingScreen::SetCurrent(&loading);
    Enter();
    EXPECT_EQ(DrawnColor(), kIngameColor);
}

TEST_F(MainScreenCommonBGTest, LeavingForTheFieldHandsTheStageColourToTheLoadingScreen) {
    FakeLoadingScreen loading;
    ILoadingScreen::SetCurrent(&loading);
    EnterPlaying();
    scene->GoToField();
    EXPECT_EQ(loading.type, LoadingType::FieldToSingle);
    // The fake starts as transparent white, so this colour can only have come from the scene,
    // whether it was set directly or played as a fade.
    EXPECT_EQ(loading.color, kIngameColor);
}

// The background tints the whole screen behind the board and does not cover it.
class MainScreenCommonBGPictureTest : public MainScreenCommonBGTest {
protected:
    engine::ui::testsupport::ScreenPicture Shoot(const std::string& name) {
        return engine::ui::testsupport::ScreenPicture::Shoot(folder / name);
    }
    // Read as opaque: the comparisons below are on the drawn colour alone.
    static Color At(const engine::ui::testsupport::ScreenPicture& picture, engine::Vec3 world) {
        Color drawn = picture.At(world.x, world.y);
        drawn.a = 1;
        return drawn;
    }

    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture before;
    engine::ui::testsupport::ScreenPicture during;
};

TEST_F(MainScreenCommonBGPictureTest, BlockSelectModeDarkensTheBackgroundButNotTheBoard) {
    folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "ingame-art" / "common-bg";
    // Set before entry, since the stage set-up applies this colour. White and black are the two
    // extremes, which makes the change on the backdrop unmistakable.
    settings.m_IngameBGColor = Color::White();
    IngameSceneHooks hooks;
    hooks.pictureFolder = folder;
    EnterPlaying(std::move(hooks));
    // Comes after EnterPlaying, which would otherwise overwrite it with kDeactiveColor.
    MainScreen().m_DeactiveBGColor = Color::Black();
    // The board's pixels are compared for equality later, so whatever is still moving or fading in
    // has to finish before the first picture.
    Frames(30);
    before = Shoot("stage-colour.png");
    ASSERT_TRUE(before);
    MainScreen().StartBlockSelectMode(true);
    Frames(2);
    during = Shoot("block-select-colour.png");
    ASSERT_TRUE(during);

    const engine::Vec3 backdrop{0, -300, 0};
    EXPECT_GT(At(before, backdrop).r + At(before, backdrop).g + At(before, backdrop).b, 1.0f);
    EXPECT_EQ(At(during, backdrop), Color::Black()) << "the backdrop takes the select-mode colour";

    // A block and the cell beside it.
    const engine::Vec3 block = CellCentre(0, 0);
    const engine::Vec3 cellEdge = block + engine::Vec3{-33, 33, 0};
    for (const engine::Vec3& at : {block, cellEdge}) {
        EXPECT_EQ(At(during, at), At(before, at)) << at.x << "," << at.y;
        // Equality alone would also hold if the point were black in both pictures.
        EXPECT_NE(At(during, at), Color::Black()) << at.x << "," << at.y;
    }
}

}  // namespace
}  // namespace kx::testing
