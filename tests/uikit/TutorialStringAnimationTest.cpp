/*
 * Checks two typewriter components that reveal a text in a label over time and grow the background
 * sprite with the line count. One templated fixture builds the balloon for both, steps frames
 * until typing ends, and counts the end and new-line callbacks. The kinds differ in layout: the
 * operator dialog fits two lines into the base height and lowers a single line, while the talk
 * balloon fits one line and leaves the label where it is.
 */
#include "uikit/tutorial/KXTutorialStringAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"

namespace kx {
namespace {

constexpr int kFontSize = 30;
constexpr int kSpacing = 6;
// One text line takes 30 + 6 = 36 units, the step by which the expected balloon heights below
// grow.
constexpr int kLine = kFontSize + kSpacing;
constexpr int kBaseHeight = 150;

// A balloon of one typewriter kind: a label that does not wrap over a background sprite.
template <class Typewriter>
class TypewriterFixture : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        engine::Node* node = NewNode("Balloon");
        background = node->CreateChild("BG")->AddComponent<engine::ui::UISprite>();
        background->SetDimensions(400, kBaseHeight);
        label = node->CreateChild("Label")->AddComponent<engine::ui::UILabel>();
        label->SetFontSize(kFontSize);
        label->SetSpacingY(kSpacing);
        label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
        // Set before Awake, as a template does.
        auto prototype = engine::Node::CreatePrototype("Typewriter");
        auto* settings = prototype->AddComponent<Typewriter>();
        settings->m_Label = label;
        settings->m_BG = background;
        // The label and background are outside the prototype, so the copy must still refer to the
        // same two widgets after Instantiate. The tests read those widgets directly.
        typer = engine::Node::Instantiate(*prototype, node)->template GetComponent<Typewriter>();
        typer->SetEventHandler([this] { ++ended; }, [this] { ++lines; });
    }
    // Seconds of 0.1 s frames until the text is complete.
    float SecondsToFinish() {
        float seconds = 0;
        // The 20 s limit ends the loop for a typewriter that never finishes, so the test fails on
        // its time instead of hanging.
        while (typer->IsPlayingAnimation() && seconds < 20) {
            Step();
            seconds += 0.1f;
        }
        return seconds;
    }

    engine::ui::UISprite* background = nullptr;
    engine::ui::UILabel* label = nullptr;
    Typewriter* typer = nullptr;
    int ended = 0;
    int lines = 0;
};

using OperatorDialogTest = TypewriterFixture<KXTutorialOperatorDialogStringAnimation>;
using TalkBalloonTest = TypewriterFixture<KXTutorialSeqTalkBalloonStringAnimation>;

TEST_F(OperatorDialogTest, EachLineBreakPausesTheTypingAndReportsTheNewLine) {
    const std::string line(40, 'a');
    struct Case {
        std::string text;
        float seconds;
        int lineCalls;
    };
    // The first case types 80 characters in 2.0 s, which is 40 a second. The second has the same
    // 80 around a break and takes 2.5 s, so the break costs a pause of about 0.5 s. The third ends
    // with its break and takes just the 1.0 s of its 40 letters, with no pause.
    for (const Case& c :
         {Case{line + line, 2.0f, 0}, Case{line + "\n" + line, 2.5f, 1}, Case{line + "\n", 1.0f, 0}}) {
        SCOPED_TRACE(c.text.size());
        // One typewriter serves all the cases, so the counters start again for each.
        ended = lines = 0;
        ASSERT_TRUE(typer->PlayAnimationText(0, c.text));
        EXPECT_EQ(label->GetText(), "");
        // Time is measured in whole 0.1 s frames, so the tolerance is one and a half frames.
        EXPECT_NEAR(SecondsToFinish(), c.seconds, 0.15f);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(lines, c.lineCalls) << "a line break at the very end is no new line";
    }
}

TEST_F(OperatorDialogTest, TheBalloonGrowsPastTwoLinesAndAOneLineTextSitsHalfALineLower) {
    struct Case {
        int emptyLines;
        std::string text;
        int height;
        float labelY;
    };
    // Two lines fit the base height of 150. Four lines need two more, 150 + 2 * 36 = 222, and two
    // empty lines plus one of text make three, 150 + 36 = 186. A lone line is lowered by half a
    // line, 18.
    for (const Case& c :
         {Case{0, "one line", kBaseHeight, -kLine / 2.0f}, Case{0, "two\nlines", kBaseHeight, 0},
          Case{0, "a\nb\nc\nd", kBaseHeight + 2 * kLine, 0},
          Case{2, "after two empty lines", kBaseHeight + kLine, 0}}) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(typer->PlayAnimationText(c.emptyLines, c.text));
        EXPECT_EQ(typer->GetFullText(), std::string(static_cast<size_t>(c.emptyLines), '\n') + c.text);
        EXPECT_FLOAT_EQ(label->GetTransform().GetLocalPosition().y, c.labelY);
        EXPECT_EQ(background->GetHeight(), kBaseHeight) << "nothing typed yet";
        SecondsToFinish();
        EXPECT_EQ(background->GetHeight(), c.height);
        typer->ResetAll();
        EXPECT_EQ(background->GetHeight(), kBaseHeight);
        EXPECT_EQ(label->GetText(), "");
    }
}

TEST_F(OperatorDialogTest, AForcedOrFastTextCompletesAndAnEmptyOneKeepsWhatIsShown) {
    ASSERT_TRUE(typer->PlayAnimationText(0, "a\nb\nc\nd"));
    Step();
    EXPECT_TRUE(typer->ForceAssignSetText());
    EXPECT_FALSE(typer->IsPlayingAnimation());
    EXPECT_EQ(label->GetText(), "a\nb\nc\nd");
    EXPECT_EQ(background->GetHeight(), kBaseHeight + 2 * kLine);
    // The refusal holds even with three empty lines asked for, and the text already on show stays.
    EXPECT_FALSE(typer->PlayAnimationText(3, "")) << "an empty text is refused";
    EXPECT_EQ(label->GetText(), "a\nb\nc\nd");
    EXPECT_FALSE(typer->SetSpeedMode(true)) << "only while typing";

    // At 10 characters a second the ten letters normally take 1 s. Fast mode shows nine of them
    // after three frames in all, but the tenth still keeps to the normal time, so eight more
    // frames, 1.1 s in total, are run before the text is complete.
    typer->m_charsPerSecond = 10;
    ASSERT_TRUE(typer->PlayAnimationText(0, "abcdefghij"));
    Step();
    ASSERT_TRUE(typer->SetSpeedMode(true));
    Step(2);
    EXPECT_EQ(label->GetText(), "abcdefghi") << "the last character waits for its time";
    EXPECT_TRUE(typer->IsPlayingAnimation());
    Step(8);
    EXPECT_EQ(label->GetText(), "abcdefghij");
}

TEST_F(TalkBalloonTest, OneLineFitsAndTheLabelStaysWhereItIs) {
    label->GetTransform().SetLocalPosition({0, 12, 0});
    typer->SetText("a\nb\nc");
    EXPECT_FALSE(typer->IsPlayingAnimation());
    EXPECT_EQ(label->GetText(), "a\nb\nc");
    // Only one line fits the base height here, so three lines add two, 150 + 2 * 36 = 222.
    EXPECT_EQ(background->GetHeight(), kBaseHeight + 2 * kLine);
    ASSERT_TRUE(typer->PlayAnimationText("one"));
    SecondsToFinish();
    EXPECT_EQ(background->GetHeight(), kBaseHeight);
    EXPECT_FLOAT_EQ(label->GetTransform().GetLocalPosition().y, 12);
    // SetText finished its text without a callback, so the single count comes from the typed text.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace kx
