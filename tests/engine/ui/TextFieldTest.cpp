// The one-line text field: tapped through the UI camera, typed into through the keyboard's events (as the
// window hands them over, and through SDL's own event queue).

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Destroy.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/sdl/SdlEventPump.h"
#include "engine/ui/sdl/SdlTextEvents.h"

namespace engine::ui::testing {
namespace {

// Two fields one above the other, far enough apart for a tap to hit just one. Taps go through the
// camera, while typing goes to the static TextInput, which passes it to whichever field has the
// focus.
class TextFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIPanel* panel = AddPanel("Panel", 0);
        field = Field(*panel, "Field", 0);
        other = Field(*panel, "Other", -300);
    }
    // The handler is static, and one test installs one that refers to its own local vector.
    void TearDown() override { TextInput::SetActivationHandler({}); }

    UIInput* Field(UIPanel& panel, const std::string& name, float y) {
        UISprite* box = AddSprite(panel.GetNode(), name, 0, {0, y, 0}, 200);
        // The collider on the box is what a tap hits; the label is a child that only shows the
        // text.
        box->GetNode().AddComponent<BoxCollider>();
        auto* input = box->GetNode().AddComponent<UIInput>();
        auto* text = box->GetNode().CreateChild("Label")->AddComponent<UILabel>();
        text->SetDimensions(400, 60);
        text->SetFontSize(30);
        text->SetDepth(1);
        input->label = text;
        EventDelegate::Add(input->onSubmit, "Note",
                           [this, input] { submitted.push_back(input->GetValue()); });
        return input;
    }
    void Tap(float x, float y) {
        camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(x, y));
        camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(x, y));
        // Unlike a bare touch, this also runs a frame, so the field has reacted before the test
        // goes on.
        Step();
    }
    // What is on screen, which can differ from GetValue() while a character is still being
    // composed.
    std::string Shown() const { return field->label->GetText(); }

    UIInput* field = nullptr;
    UIInput* other = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(TextFieldTest, ATapSelectsTheFieldAndTypingGoesInAtTheCaret) {
    // Type reports whether a field took the text.
    EXPECT_FALSE(TextInput::Type("7")) << "nothing has the focus before the tap";
    Tap(0, 0);
    ASSERT_TRUE(field->IsSelected());
    ASSERT_NE(field->GetCaret(), nullptr) << "a caret shows in the selected field";
    const float emptyCaretX = field->GetCaret()->GetNode().GetTransform().GetLocalPosition().x;

    EXPECT_TRUE(TextInput::Type("12"));
    EXPECT_TRUE(TextInput::Type("3"));
    Step();
    EXPECT_EQ(Shown(), "123");
    EXPECT_EQ(field->GetCaretPosition(), 3u);
    const float endCaretX = field->GetCaret()->GetNode().GetTransform().GetLocalPosition().x;
    EXPECT_GT(endCaretX, emptyCaretX) << "the caret stands after the text";

    // Two steps left put the caret after the "1", so the "9" lands there. Backspace then removes
    // that "9" before the caret, and Delete the "2" after it, leaving "13".
    TextInput::Press(TextKey::Left);
    TextInput::Press(TextKey::Left);
    TextInput::Type("9");
    EXPECT_EQ(Shown(), "1923");
    TextInput::Press(TextKey::Backspace);
    TextInput::Press(TextKey::Delete);
    EXPECT_EQ(Shown(), "13");
    TextInput::Press(TextKey::Home);
    // At the start of the text Backspace has nothing to remove, so "13" stays whole before the "0"
    // goes in.
    TextInput::Press(TextKey::Backspace);
    TextInput::Type("0");
    TextInput::Press(TextKey::End);
    TextInput::Type("5");
    EXPECT_EQ(field->GetValue(), "0135");
}

TEST_F(TextFieldTest, EnterSubmitsAndLetsGoSoFurtherTypingGoesNowhere) {
    Tap(0, 0);
    TextInput::Type("42");
    TextInput::Press(TextKey::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"42"});
    EXPECT_FALSE(field->IsSelected());
    EXPECT_EQ(field->GetCaret(), nullptr) << "no caret after the field let go";
    EXPECT_FALSE(TextInput::Type("x"));
    EXPECT_EQ(Shown(), "42");

    Tap(0, 0);
    EXPECT_TRUE(field->IsSelected()) << "a second tap selects it again";
}

TEST_F(TextFieldTest, ATapElsewhereMovesTheFocusAndEachFieldKeepsItsText) {
    std::vector<bool> keyboard;
    TextInput::SetActivationHandler([&keyboard](bool active) { keyboard.push_back(active); });
    Tap(0, 0);
    TextInput::Type("a");
    Tap(0, -300);
    EXPECT_FALSE(field->IsSelected());
    EXPECT_TRUE(other->IsSelected());
    TextInput::Type("b");
    Tap(300, 400);
    EXPECT_FALSE(other->IsSelected()) << "a tap on nothing lets go";
    EXPECT_EQ(field->GetValue(), "a");
    EXPECT_EQ(other->GetValue(), "b");
    EXPECT_TRUE(submitted.empty()) << "only Enter submits";
    // Moving from one field to the other shows as false and then true, because the first lets go
    // before the second takes over. The leading false comes before any field is selected.
    EXPECT_EQ(keyboard, (std::vector<bool>{false, true, false, true, false}))
        << "the keyboard shows while a field has the focus";
}

TEST_F(TextFieldTest, ALabelSetFromOutsideIsWhatTheFieldEditsNext) {
    field->label->SetText("60");
    EXPECT_EQ(field->GetValue(), "60");
    Tap(0, 0);
    // The tap leaves the caret at the end of the label's text, so this removes the "0" and "65"
    // results.
    TextInput::Press(TextKey::Backspace);
    TextInput::Type("5");
    EXPECT_EQ(field->GetValue(), "65");
}

// What a numeric field keeps of a typed sequence.
struct NumericCase {
    UIInput::Validation validation;
    std::vector<std::string> typed;
    std::string kept;
};

TEST_F(TextFieldTest, NumericFieldsKeepOnlyTheCharactersOfANumber) {
    using V = UIInput::Validation;
    // Each string is a separate Type call, and characters are judged one by one: "1a2" loses just
    // its letter. A minus counts only at the start and a second decimal point is dropped. Even
    // without validation, line breaks and tabs stay out of a one-line field.
    const std::vector<NumericCase> cases = {
        {V::Integer, {"abc"}, ""},
        {V::Integer, {"1a2", "3"}, "123"},
        {V::Integer, {"-", "5", "-"}, "-5"},
        {V::Integer, {"2", "-", "."}, "2"},
        {V::Float, {"0.25", "."}, "0.25"},
        {V::Float, {"-.5x"}, "-.5"},
        {V::None, {"abc", "\n", "\t"}, "abc"},
    };
    for (const NumericCase& c : cases) {
        field->validation = c.validation;
        field->SetValue("");
        Tap(0, 0);
        for (const std::string& text : c.typed) {
            TextInput::Type(text);
        }
        EXPECT_EQ(field->GetValue(), c.kept) << static_cast<int>(c.validation) << " " << c.typed.front();
        // Enter lets go of the field, so the next case starts with a fresh selection.
        TextInput::Press(TextKey::Enter);
    }
}

TEST_F(TextFieldTest, TheLimitCountsCharactersAndBackspaceTakesAWholeOne) {
    field->characterLimit = 3;
    Tap(0, 0);
    TextInput::Type("가나다라");
    // The limit counts characters rather than bytes: each of these takes three bytes in UTF-8, so
    // nine bytes are kept. Text that is too long is cut, not refused.
    EXPECT_EQ(field->GetValue(), "가나다");
    TextInput::Press(TextKey::Backspace);
    EXPECT_EQ(field->GetValue(), "가나");
    // The caret also moves by a whole character, so the "x" goes between the two and splits
    // neither.
    TextInput::Press(TextKey::Left);
    TextInput::Type("x");
    EXPECT_EQ(field->GetValue(), "가x나");
}

TEST_F(TextFieldTest, TheCompositionShowsAtTheCaretUntilItIsCommitted) {
    Tap(0, 0);
    TextInput::Type("1");
    TextInput::Compose("ㅎ");
    EXPECT_EQ(Shown(), "1ㅎ");
    EXPECT_EQ(field->GetValue(), "1") << "what is still composed is not the field's text";
    TextInput::Compose("");
    TextInput::Type("한");
    EXPECT_EQ(Shown(), "1한");
    TextInput::Compose("ㄱ");
    // A tap on an empty spot takes the focus away in the middle of a composition.
    Tap(300, 400);
    EXPECT_EQ(Shown(), "1한") << "letting go drops an unfinished composition";
}

TEST_F(TextFieldTest, AFieldThatGoesLetsGoOfTheFocus) {
    Tap(0, 0);
    field->GetNode().SetActive(false);
    // The focus is gone at once, without a step in between.
    EXPECT_EQ(TextInput::GetFocused(), nullptr) << "hidden";
    Tap(0, -300);
    ASSERT_TRUE(other->IsSelected());
    // The field is destroyed while it has the focus; a pointer kept to it would be left dangling.
    DestroyImmediate(&other->GetNode());
    EXPECT_EQ(TextInput::GetFocused(), nullptr) << "destroyed";
    EXPECT_FALSE(TextInput::Type("x"));
}

// The window's event pump, fed through SDL's own queue (the events subsystem alone, no display needed).
TEST_F(TextFieldTest, TheWindowsEventPumpHandsSdlTypingToTheFocusedField) {
    sdl::SdlEventPump pump(engine, 720, 1280);
    // Ties SDL's text input to the field focus, so it has to be in place before the tap below.
    sdl::FollowTextFieldFocus();
    // The hook refers to the local pump, so it is cleared at the end of the test, before the pump
    // goes away.
    engine.SetInputHook([&pump] { pump.Pump(); });
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no keyboard before a field is tapped";
    Tap(0, 0);
    EXPECT_TRUE(SDL_IsTextInputActive());

    // SDL copies the event into its queue, so the same two structs can be changed and pushed
    // again.
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "37", sizeof(text.text.text));
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    SDL_strlcpy(text.text.text, "8", sizeof(text.text.text));
    push(text);
    key.key.keysym.sym = SDLK_RETURN;
    push(key);
    // One frame handles all four events in the order they were pushed: "37", Backspace to "3", "8"
    // to "38", and Return to submit.
    Step();

    EXPECT_EQ(submitted, std::vector<std::string>{"38"});
    EXPECT_FALSE(SDL_IsTextInputActive()) << "the keyboard goes with the focus";
    engine.SetInputHook({});
    sdl::StopFollowingTextFieldFocus();
}

}  // namespace
}  // namespace engine::ui::testing
