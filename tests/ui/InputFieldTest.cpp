/*
 * Drives a text field the way a player does, with taps, typed text and edit keys, and checks its
 * text, its focus and what it draws. Input is queued on the services and takes effect when a frame
 * runs, so the helpers queue first and then tick. Each test builds its own fixture, whose list of
 * ended texts shows when editing finished and with what. Text is UTF-8, and the tests hold the
 * field to whole characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/InputField.h"

namespace qb::test {
namespace {

constexpr ScreenRect kFieldRect{{100, 600}, {800, 120}};
// The middle of the field: 100 + 800/2 across and 600 + 120/2 down. The other point lies well
// outside it on the same vertical line.
constexpr Vec2 kOnField{500, 660};
constexpr Vec2 kElsewhere{500, 1500};

/// A canvas with a name field that records every end of editing.
struct NameField : UiFixture {
    // Declared before the field, whose initializer hangs the panel on this canvas.
    Canvas& canvas = MakeCanvas("Naming");
    InputField& field = MakePanel("PetName", canvas.gameObject(), kFieldRect).AddComponent<InputField>();
    std::vector<std::string> ended;

    NameField() {
        field.placeholder = "Name your pet";
        // The callback keeps this pointer, so the fixture must stay where it was built.
        field.onEndEdit.push_back([this](const std::string& text) { ended.push_back(text); });
    }
    void Type(std::string_view text) {
        services.input.TypeText(text);
        Frames(1);
    }
    void Press(EditKey key, int times = 1) {
        // All the presses land in the same frame, as when keys repeat faster than frames are
        // drawn.
        for (int i = 0; i < times; ++i) services.input.PressEditKey(key);
        Frames(1);
    }
    /// The field's text command in this frame's drawing.
    TextDraw Drawn() const {
        // Kept in a local so that the commands outlive the loop. The first text command is the
        // field's content; the letter count, when shown, comes after it.
        const DrawList list = Draw();
        for (const DrawCommand& c : list.commands()) {
            if (c.kind == DrawCommand::Kind::Text) return c.text;
        }
        return {};
    }
};

using Strings = std::vector<std::string>;

// Text typed without focus is dropped, not saved for later: the result is "Quilby", not
// "ignoredQuilby". The end of editing is reported on Enter, not on each change.
TEST(InputField, TapFocusesTypingAppendsAndEnterEndsEditing) {
    NameField f;
    f.Type("ignored");  // not focused yet
    f.Tap(kOnField);
    EXPECT_TRUE(f.field.focused());
    EXPECT_TRUE(f.services.input.TextInputWanted());
    f.Type("Qui");
    f.Type("lby\n");  // line breaks are not taken
    EXPECT_EQ(f.field.text, "Quilby");
    EXPECT_TRUE(f.ended.empty());
    f.Press(EditKey::Enter);
    EXPECT_FALSE(f.field.focused());
    EXPECT_FALSE(f.services.input.TextInputWanted());
    EXPECT_EQ(f.ended, (Strings{"Quilby"}));
    f.Type("more");
    EXPECT_EQ(f.field.text, "Quilby");
}

TEST(InputField, BackspaceRemovesOneWholeCharacter) {
    NameField f;
    f.Tap(kOnField);
    // These are 1 + 2 + 3 + 4 = 10 bytes. The first Backspace must take four bytes and the next
    // three; removing single bytes would leave broken UTF-8.
    f.Type("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x94");  // a, e acute, euro sign, hedgehog: 1 to 4 bytes
    f.Press(EditKey::Backspace);
    EXPECT_EQ(f.field.text, "a\xC3\xA9\xE2\x82\xAC");
    f.Press(EditKey::Backspace);
    EXPECT_EQ(f.field.text, "a\xC3\xA9");
    f.Press(EditKey::Backspace, 2);
    EXPECT_EQ(f.field.text, "");
    f.Press(EditKey::Backspace);
    EXPECT_EQ(f.field.text, "");
}

TEST(InputField, TypingGatheredInOneSlowFrameAppliesInTheOrderItCame) {
    NameField f;
    f.Tap(kOnField);
    f.Type("Quillby");
    Input& input = f.services.input;
    // One press more than the seven letters of "Quillby", so the last meets an empty field and
    // must not eat into the text that follows.
    for (int i = 0; i < 8; ++i) input.PressEditKey(EditKey::Backspace);
    input.TypeText("Sir");
    input.TypeText(" Quil");
    // "Sir Quil" loses its l and then gains "ll", giving "Sir Quill". Handling all text before all
    // keys, or the reverse, would give something else.
    input.PressEditKey(EditKey::Backspace);
    input.TypeText("ll");
    input.PressEditKey(EditKey::Enter);
    input.TypeText("after the end");
    f.Frames(1);
    EXPECT_EQ(f.ended, (Strings{"Sir Quill"}));
    EXPECT_EQ(f.field.text, "Sir Quill");
}

/// The text commands of this frame's drawing.
std::vector<TextDraw> DrawnTexts(const NameField& f) {
    std::vector<TextDraw> texts;
    const DrawList list = f.Draw();
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
    }
    return texts;
}

TEST(InputField, CharacterLimitCountsCharactersNotBytes) {
    NameField f;
    f.field.characterLimit = 3;
    int refusals = 0;
    f.field.onLettersRefused.push_back([&] { ++refusals; });
    f.Tap(kOnField);
    f.Type("\xC3\xA9\xC3\xBC");
    EXPECT_EQ(refusals, 0);
    // Two characters in four bytes are already in, so a limit of 3 has room for x alone. y and z
    // are refused together in one call.
    f.Type("xyz");
    EXPECT_EQ(f.field.text, "\xC3\xA9\xC3\xBCx");
    EXPECT_EQ(refusals, 1) << "the letters past the limit are refused, and said so once";
    f.Type("\xFF");  // a broken byte is dropped, not counted
    f.Press(EditKey::Backspace);
    f.Type("\xFFq");
    EXPECT_EQ(f.field.text, "\xC3\xA9\xC3\xBCq");
}

TEST(InputField, WhileTypingTheFieldShowsHowMuchOfItsLimitTheTextHolds) {
    NameField f;
    f.field.characterLimit = 16;
    EXPECT_EQ(DrawnTexts(f).size(), 1u) << "no count before editing";
    f.Tap(kOnField);
    f.Type("Sir Quill");
    const std::vector<TextDraw> texts = DrawnTexts(f);
    ASSERT_EQ(texts.size(), 2u);
    // Nine characters, the space included, out of 16. Before editing, the single text drawn is the
    // placeholder.
    EXPECT_EQ(texts[1].runs.front().text, "9/16");
    EXPECT_EQ(texts[1].horizontal, TextAlign::End);
    EXPECT_EQ(f.field.LimitNote(), "16 letters at most");
    f.Press(EditKey::Enter);
    EXPECT_EQ(DrawnTexts(f).size(), 1u) << "no count once editing ends";
}

TEST(InputField, TapElsewhereOrHidingEndsEditing) {
    NameField f;
    f.Tap(kOnField);
    f.Type("Bo");
    f.Tap(kElsewhere);
    EXPECT_FALSE(f.field.focused());
    EXPECT_EQ(f.ended, (Strings{"Bo"}));

    f.Tap(kOnField);
    f.Tap(kOnField);  // tapping the focused field keeps editing
    EXPECT_TRUE(f.field.focused());
    // Hiding the canvas ends editing on the next frame, hence the tick before the checks. The
    // unchanged "Bo" is reported again, because every end of editing counts.
    f.canvas.SetShown(false);
    f.Frames(1);
    EXPECT_FALSE(f.field.focused());
    EXPECT_FALSE(f.services.input.TextInputWanted());
    EXPECT_EQ(f.ended, (Strings{"Bo", "Bo"}));
}

TEST(InputField, ContentIsDrawnLiterallyWithABlinkingCaretWhileFocused) {
    NameField f;
    EXPECT_EQ(f.Drawn().runs.front().text, "Name your pet");
    EXPECT_EQ(f.Drawn().runs.front().color, f.field.placeholderColor);

    f.Tap(kOnField);
    f.Type("<b>Rex</b>");
    const std::vector<TextRun> runs = f.Drawn().runs;
    ASSERT_EQ(runs.size(), 2u);
    // The tags stay in the text and the run is not bold, so a player's name cannot style itself.
    // The caret is a run of its own after it.
    EXPECT_EQ(runs[0].text, "<b>Rex</b>");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, InputField::kCaret);

    // The caret fades in and out over its period but stays in place.
    std::vector<float> caretAlpha;
    // One full period of frames, so the samples must include both a fully clear and a fully opaque
    // caret.
    const int framesPerBlink = static_cast<int>(InputField::kCaretBlinkSeconds * GameTime::kTargetFrameRate);
    for (int i = 0; i < framesPerBlink; ++i) {
        f.Frames(1);
        caretAlpha.push_back(f.Drawn().runs.back().color.a);
    }
    EXPECT_NE(std::count(caretAlpha.begin(), caretAlpha.end(), 0.0f), 0);
    EXPECT_NE(std::count(caretAlpha.begin(), caretAlpha.end(), 1.0f), 0);

    f.Press(EditKey::Enter);
    EXPECT_EQ(f.Drawn().runs.size(), 1u);
    EXPECT_EQ(f.Drawn().runs.front().text, "<b>Rex</b>");
}

TEST(InputField, ScriptEntrySetsTextAndEndsEditingUnlessHidden) {
    NameField f;
    f.field.characterLimit = 4;
    // Needs neither a tap nor a frame. The limit of 4 cuts "Biscuit" to "Bisc", and the callback
    // gets the cut text. When hidden, the call returns false and neither changes the text nor
    // reports an end.
    EXPECT_TRUE(f.field.SetTextFromScript("Biscuit"));
    EXPECT_EQ(f.field.text, "Bisc");
    EXPECT_EQ(f.ended, (Strings{"Bisc"}));

    f.canvas.SetShown(false);
    EXPECT_FALSE(f.field.SetTextFromScript("Nope"));
    EXPECT_EQ(f.field.text, "Bisc");
    EXPECT_EQ(f.ended.size(), 1u);

    f.canvas.SetShown(true);
    EXPECT_EQ(f.ui.ShownControls(),
              (std::vector<ControlInfo>{{"PetName", "Bisc", ControlKind::InputField, true}}));
    EXPECT_EQ(f.ui.FindControl("PetName"), &f.field);
}

TEST(InputField, UnusableFieldIgnoresTapsAndLooksDimmed) {
    NameField f;
    f.field.SetInteractable(false);
    f.Tap(kOnField);
    EXPECT_FALSE(f.field.focused());
    EXPECT_FLOAT_EQ(f.Drawn().alpha, 0.7f);
}

TEST(InputField, FieldDestroyedWhileEditingReleasesTextInput) {
    NameField f;
    f.Tap(kOnField);
    // From here on the field reference must not be used, so the checks read only the input service
    // and the fixture's list. Destruction gives up text input without reporting an end of editing.
    f.scene.Destroy(f.field.gameObject());
    f.Frames(2);
    EXPECT_FALSE(f.services.input.TextInputWanted());
    EXPECT_TRUE(f.ended.empty());
}

}  // namespace
}  // namespace qb::test
