/*
 * Drives the interface end to end through headless scenes: fingers go into the shared input,
 * frames are ticked, and the results are read back as click counts, hit tests and draw commands.
 * OneButton builds on the fixture with a menu canvas and a counting button, and PoppingMenu adds a
 * transition to that. FindSprite and FindText pull single commands out of a freshly filled draw
 * list, so sizes, tints and positions are checked as they would be painted. Finger events need a
 * frame after them before their effect can be checked, whereas drawing, hit tests and Click() are
 * asked directly, between frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiTransition.h"

#include <algorithm>
#include <vector>

namespace qb::test {
namespace {

// Covers x from 100 to 400 and y from 100 to 220. kOnButton is therefore its exact middle, and
// kBesideButton lies 50 to the right of its edge at the same height.
constexpr ScreenRect kButtonRect{{100, 100}, {300, 120}};
constexpr Vec2 kOnButton{250, 160};
constexpr Vec2 kBesideButton{450, 160};

/// One canvas holding one button that counts its clicks.
struct OneButton : UiFixture {
    // Members are initialised in the order they are declared, after the base: the button needs the
    // canvas as its parent, so these two lines can't be swapped.
    Canvas& canvas = MakeCanvas("Menu");
    Button& button = MakeButton("Play", canvas.gameObject(), kButtonRect, "Play");
    int clicks = 0;

    OneButton() {
        // Captures this, so a OneButton has to stay where it was built; the callback of a copy
        // would still count into the first one.
        button.onClick.push_back([this] { ++clicks; });
    }
};

// Returns the first sprite command, or nullptr when none is drawn. The pointer leads into the
// list, so with a temporary, as in FindSprite(f.Draw())->sprite.size, it must be used or copied
// within the same expression.
const DrawCommand* FindSprite(const DrawList& list) {
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Sprite) return &c;
    }
    return nullptr;
}

// Compares just the first run of a text, so a label split into several runs is found by its
// opening piece. The check for empty runs has to precede front().
const DrawCommand* FindText(const DrawList& list, const std::string& text) {
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Text && !c.text.runs.empty() && c.text.runs.front().text == text)
            return &c;
    }
    return nullptr;
}

TEST(UiSystem, HitTestIsTrueOnAButtonAndFalseBesideIt) {
    OneButton f;
    const Input& input = f.services.input;
    EXPECT_TRUE(f.ui.IsOverInterface(kOnButton));
    // The top left corner belongs to the button while the corner at max(), here (400, 220), does
    // not. With such half-open edges two touching rects don't both claim a point.
    EXPECT_TRUE(f.ui.IsOverInterface(kButtonRect.position));
    EXPECT_FALSE(f.ui.IsOverInterface(kBesideButton));
    EXPECT_FALSE(f.ui.IsOverInterface(kButtonRect.max()));
    // The input's own question goes through the same test.
    f.services.input.FingerDown(0, kOnButton);
    f.Frames(1);
    EXPECT_TRUE(input.IsPointerOverInterface());
}

TEST(UiSystem, ImagesThatAreNoRaycastTargetLetTapsThrough) {
    UiFixture f;
    GameObject& backdrop = f.MakePanel("Backdrop", f.MakeCanvas("Hud").gameObject(), kButtonRect);
    auto& image = backdrop.AddComponent<UiImage>();
    // The image has no sprite yet and still stops the tap: being hit depends on raycastTarget, not
    // on having a picture.
    EXPECT_TRUE(f.ui.IsOverInterface(kOnButton));
    image.raycastTarget = false;
    EXPECT_FALSE(f.ui.IsOverInterface(kOnButton));
}

TEST(UiSystem, ImageKeepingItsAspectFitsInsideItsRectByThePivot) {
    UiFixture f;
    SpriteLibrary sprites;
    SpriteDef def;
    def.generate = [] { return PixelImage(200, 100); };
    const SpriteId wide = sprites.Register("wide", def);
    f.ui.SetSpriteLibrary(&sprites);
    GameObject& frame = f.MakePanel("Frame", f.MakeCanvas("Hud").gameObject(), {{100, 100}, {400, 400}});
    auto& image = frame.AddComponent<UiImage>();
    image.sprite = wide;
    EXPECT_EQ(FindSprite(f.Draw())->sprite.size, (Vec2{400, 400}));

    image.preserveAspect = true;
    // The 200 by 100 picture may grow by 400/200 = 2 across and 400/100 = 4 down; the smaller
    // factor wins, which gives 400 by 200.
    EXPECT_EQ(FindSprite(f.Draw())->sprite.size, (Vec2{400, 200}));
    EXPECT_EQ(FindSprite(f.Draw())->sprite.position, (Vec2{100, 100}));  // pinned by its top left
    auto& rect = *frame.GetComponent<UiRect>();
    rect.pivot = {0.5f, 0.5f};
    // The anchored position places the pivot, so moving the pivot alone would shift the rect. Half
    // of 400 plus 100 puts the centre at (300, 300), and the top left corner stays at (100, 100).
    rect.anchoredPosition = rect.sizeDelta * 0.5f + Vec2{100, 100};  // the same rect, centred pivot
    // The fitted picture leaves 200 of height unused. The pivot's y of 0.5 puts half of that above
    // it, hence 100 + 100 = 200; with a pivot of 0 it stayed at 100.
    EXPECT_EQ(FindSprite(f.Draw())->sprite.position, (Vec2{100, 200}));
}

TEST(UiSystem, AnImageTurnsWithItsLocalRotationAboutItsMiddle) {
    UiFixture f;
    GameObject& ray = f.MakePanel("Ray", f.MakeCanvas("Reward").gameObject(), {{100, 100}, {400, 400}});
    ray.AddComponent<UiImage>().sprite = SpriteId{1};
    EXPECT_EQ(FindSprite(f.Draw())->sprite.rotation, 0.0f);
    ray.transform().SetLocalRotation(-90.0f);  // a quarter turn clockwise
    // Copied by value, because the list it comes from is gone at the end of this line.
    const SpriteDraw turned = FindSprite(f.Draw())->sprite;
    EXPECT_EQ(turned.rotation, 90.0f);
    EXPECT_EQ(turned.pivot, (Vec2{0.5f, 0.5f}));
    // A turned sprite is placed by its middle rather than its top left corner: 100 + 400/2 = 300
    // on both axes. The size stays that of the unturned rect.
    EXPECT_EQ(turned.position, (Vec2{300, 300}));
    EXPECT_EQ(turned.size, (Vec2{400, 400}));
}

TEST(UiSystem, AChildPictureTurnsWithItsParentButKeepsItsPlace) {
    UiFixture f;
    GameObject& arrow = f.MakePanel("Arrow", f.MakeCanvas("Hud").gameObject(), {{100, 100}, {200, 100}});
    arrow.AddComponent<UiImage>().sprite = SpriteId{1};
    GameObject& tip = f.MakePanel("Tip", arrow, {{0, 0}, {50, 50}});
    tip.AddComponent<UiImage>().sprite = SpriteId{2};
    EXPECT_EQ(FindSprite(f.Draw())->sprite.rotation, 0.0f);

    // The parent's 90 and the child's own 10 add up to 100 for the child, and the sign flips on
    // the way to the draw list, which counts clockwise.
    arrow.transform().SetLocalRotation(90.0f);  // counter-clockwise, as transforms turn
    tip.transform().SetLocalRotation(10.0f);
    const DrawList list = f.Draw();
    std::vector<SpriteDraw> drawn;
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Sprite) drawn.push_back(c.sprite);
    }
    // Stops the test here on a wrong count, since the lines below index both entries. The parent
    // is drawn first, so drawn[0] is the arrow.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].rotation, -90.0f);  // clockwise on screen
    EXPECT_EQ(drawn[0].pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(drawn[0].position, (Vec2{200, 150}));
    EXPECT_EQ(drawn[1].rotation, -100.0f);
    // The child's middle is still its unturned corner plus half its size, 100 + 25 = 125. Only the
    // picture turns; the child does not swing round the arrow's middle at (200, 150).
    EXPECT_EQ(drawn[1].position, (Vec2{125, 125})) << "the layout is not turned";
}

TEST(UiSystem, TapOnAButtonClicksItOnceOnRelease) {
    OneButton f;
    f.services.input.FingerDown(0, kOnButton);
    // Several frames are held and several more follow the release, so a click fired on press or
    // repeated per frame would show up in the count.
    f.Frames(3);
    EXPECT_EQ(f.clicks, 0);
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(3);
    EXPECT_EQ(f.clicks, 1);
}

TEST(UiSystem, PressAndReleaseInOneFrameStillClicks) {
    OneButton f;
    f.services.input.FingerDown(0, kOnButton);
    // Both events are queued before any frame runs, so the interface meets a touch that has
    // already ended and must still treat it as a press followed by a release.
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(2);
    EXPECT_EQ(f.clicks, 1);
}

/// How this frame's press looks to a component reading it in its Update, after the interface.
struct PressReader : Component {
    bool pressed = false, overInterface = false, takenByControl = false;
    void Update() override {
        const Input& input = services().input;
        pressed = input.PointerPressedThisFrame();
        // Asks both for the pointer in general and for finger 0, so the flag is true only when the
        // two forms agree.
        overInterface = input.IsPointerOverInterface() && input.IsPointerOverInterface(0);
        takenByControl = input.PressTakenByControl();
    }
};

TEST(UiSystem, AOneFrameClickThatHidesItsButtonKeepsThePressFromWhatLiesBeneath) {
    OneButton f;
    // Runs after the counting callback and hides the canvas in the middle of the click. By the
    // time the reader updates, a fresh hit test at that point would find nothing, so the answer
    // has to come from where the press landed.
    f.button.onClick.push_back([&f] { f.canvas.SetShown(false); });
    const PressReader& reader = f.scene.CreateObject("Reader").AddComponent<PressReader>();
    f.services.input.FingerDown(0, kOnButton);
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(1);
    ASSERT_EQ(f.clicks, 1);
    EXPECT_TRUE(reader.pressed);
    EXPECT_TRUE(reader.overInterface) << "the press landed on the button";
    EXPECT_TRUE(reader.takenByControl);

    // With the button gone, the next press at the same point is the world's.
    f.services.input.FingerDown(0, kOnButton);
    // The same gesture again, now with nothing shown there: what was remembered about the previous
    // press must not leak into this one.
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(1);
    EXPECT_TRUE(reader.pressed);
    EXPECT_FALSE(reader.overInterface);
    EXPECT_FALSE(reader.takenByControl);
}

TEST(UiSystem, ClickNeedsPressAndReleaseOnTheSameButton) {
    OneButton f;
    Button& other = f.MakeButton("Quit", f.canvas.gameObject(), {{100, 400}, {300, 120}});
    int otherClicks = 0;
    other.onClick.push_back([&] { ++otherClicks; });
    f.Tap(kOnButton, kBesideButton);
    f.Tap(kBesideButton, kOnButton);
    // The three taps cover leaving the button, sliding onto it, and going from one button to the
    // other; (250, 460) is the middle of Quit.
    f.Tap(kOnButton, {250, 460});
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

TEST(UiSystem, PressOnTheLabelReachesTheButton) {
    OneButton f;
    ASSERT_TRUE(f.button.label()->raycastTarget);  // the label covers the button and is hit first
    f.Tap(kOnButton);
    EXPECT_EQ(f.clicks, 1);
}

TEST(UiSystem, HeldButtonDrawsSlightlySmaller) {
    OneButton f;
    const float fullWidth = FindSprite(f.Draw())->sprite.size.x;
    f.services.input.FingerDown(0, kOnButton);
    f.Frames(1);
    EXPECT_FLOAT_EQ(FindSprite(f.Draw())->sprite.size.x, fullWidth * Button::kPressedScale);
    // The label shrinks along with its button: 48 is its font size at rest, so text and picture
    // keep their proportions.
    EXPECT_FLOAT_EQ(FindText(f.Draw(), "Play")->text.fontSize, 48.0f * Button::kPressedScale);
    f.services.input.FingerUp(0, kOnButton);
    // The cast drops any part of a frame, so the extra two make up for that and for the frame that
    // handles the release.
    f.Frames(static_cast<int>(Button::kClickSpringSeconds / GameTime::kFrameSeconds) + 2);
    EXPECT_FLOAT_EQ(FindSprite(f.Draw())->sprite.size.x, fullWidth);
    EXPECT_EQ(f.button.transform().localScale(), (Vec2{1, 1}));
}

TEST(UiSystem, AClickWithinOneFrameStillShowsTheButtonSpringBack) {
    OneButton f;
    const float fullWidth = FindSprite(f.Draw())->sprite.size.x;
    ASSERT_TRUE(f.button.Click());
    // Pressed-small at the click, then past its size and back; the tap area never moves.
    std::vector<float> widths;
    // The width is sampled before the frame advances, so widths.front() is the look right at the
    // click. The loop ends once the spring's time has run out, when the button must be back at
    // rest.
    for (int frame = 0; frame * GameTime::kFrameSeconds < Button::kClickSpringSeconds; ++frame) {
        widths.push_back(FindSprite(f.Draw())->sprite.size.x);
        // Probes the very corner of the rect, which a button drawn smaller about its middle would
        // no longer cover. This fails if hit testing follows the drawn size.
        EXPECT_TRUE(f.ui.IsOverInterface(kButtonRect.position));
        f.Frames(1);
    }
    EXPECT_FLOAT_EQ(widths.front(), fullWidth * Button::kPressedScale);
    EXPECT_GT(*std::max_element(widths.begin(), widths.end()), fullWidth);
    EXPECT_FLOAT_EQ(FindSprite(f.Draw())->sprite.size.x, fullWidth);
}

/// A menu canvas whose panel pops, over a bare one.
struct PoppingMenu : OneButton {
    // Sits on the canvas object while the button is the panel it moves, so the constructor has to
    // hand it over through SetPanel.
    UiTransition& transition = canvas.gameObject().AddComponent<UiTransition>();
    PoppingMenu() {
        transition.SetPanel(button.gameObject());
        Frames(1);  // the first state seen is settled
    }
    // Dereferences the sprite without a check, so it may be called only while the menu is still
    // being drawn; once it has faded out, test FindSprite against nullptr instead.
    float DrawnAlpha() const { return FindSprite(Draw())->sprite.tint.a; }
    float DrawnWidth() const { return FindSprite(Draw())->sprite.size.x; }
};

TEST(UiSystem, AShownMenuPopsInButTakesTapsAtOnce) {
    PoppingMenu f;
    const float fullWidth = f.DrawnWidth();
    f.canvas.SetShown(false);
    // Waits until the fade-out is over, so that showing the canvas again starts a full pop from
    // hidden rather than turning back one still under way.
    f.Frames(static_cast<int>(UiTransition::kOutSeconds / GameTime::kFrameSeconds) + 2);
    f.canvas.SetShown(true);
    f.Frames(1);
    EXPECT_LT(f.DrawnAlpha(), 1.0f);
    EXPECT_LT(f.DrawnWidth(), fullWidth);
    // The tap lands on the settled button, in the very frame it shows.
    f.Tap(kButtonRect.position + Vec2{2, 2});
    EXPECT_EQ(f.clicks, 1);
    f.Frames(static_cast<int>(UiTransition::kInSeconds / GameTime::kFrameSeconds) + 1);
    EXPECT_FLOAT_EQ(f.DrawnAlpha(), 1.0f);
}

TEST(UiSystem, AHiddenMenuFadesOutWithoutTakingTapsThenIsGone) {
    PoppingMenu f;
    f.canvas.SetShown(false);
    f.Frames(2);
    // An assertion, not an expectation, because DrawnAlpha on the next line would follow a null
    // pointer if the menu had vanished at once.
    ASSERT_NE(FindSprite(f.Draw()), nullptr);
    EXPECT_LT(f.DrawnAlpha(), 1.0f);
    // Although still painted, the menu no longer counts as interface: taps pass it and its
    // controls aren't listed from the moment it is hidden.
    EXPECT_FALSE(f.ui.IsOverInterface(kOnButton));
    EXPECT_TRUE(f.ui.ShownControls().empty());
    f.Tap(kOnButton);
    EXPECT_EQ(f.clicks, 0);
    // The two frames above and the two of the tap have already used up part of the fade, so this
    // is more than enough to finish it.
    f.Frames(static_cast<int>(UiTransition::kOutSeconds / GameTime::kFrameSeconds) + 1);
    EXPECT_EQ(FindSprite(f.Draw()), nullptr);
}

TEST(UiSystem, AMenuSeenFirstIsSettledAndAnUnchangedOneNeverMoves) {
    PoppingMenu f;
    const float fullWidth = f.DrawnWidth();
    f.Frames(10);
    EXPECT_FLOAT_EQ(f.DrawnAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(f.DrawnWidth(), fullWidth);
}

TEST(UiSystem, HiddenCanvasKeepsItsContentsButTakesNoTapsOrPresses) {
    OneButton f;
    f.button.SetInteractable(false);
    f.button.label()->text = "Play again";
    f.canvas.SetShown(false);

    // Hiding a canvas leaves its objects active, which is what sets SetShown apart from SetActive
    // and lets button state and texts outlive it.
    EXPECT_TRUE(f.button.gameObject().activeSelf());
    EXPECT_FALSE(f.ui.IsOverInterface(kOnButton));
    EXPECT_TRUE(f.Draw().commands().empty());
    EXPECT_TRUE(f.ui.ShownControls().empty());

    f.canvas.SetShown(true);
    EXPECT_FALSE(f.button.interactable());
    EXPECT_EQ(f.button.label()->text, "Play again");
    f.button.SetInteractable(true);
    f.canvas.SetShown(false);
    f.Tap(kOnButton);
    EXPECT_FALSE(f.button.Click());
    EXPECT_EQ(f.clicks, 0);

    f.canvas.SetShown(true);
    f.Tap(kOnButton);
    EXPECT_TRUE(f.button.Click());
    // One click from the tap and one from Click() just above; the tap and Click() made while
    // hidden must have added nothing.
    EXPECT_EQ(f.clicks, 2);
}

TEST(UiSystem, ALabelSetWhileItsScreenIsSwitchedOffIsKept) {
    OneButton f;
    f.canvas.gameObject().SetActive(false);
    // The label has to be found although its whole branch is switched off; a search limited to
    // active objects would return null here.
    ASSERT_NE(f.button.label(), nullptr);
    f.button.label()->text = "Owned";
    f.canvas.gameObject().SetActive(true);
    EXPECT_EQ(f.button.LabelText(), "Owned");
}

TEST(UiSystem, HidingTheCanvasWhileHeldCancelsTheClick) {
    OneButton f;
    f.services.input.FingerDown(0, kOnButton);
    f.Frames(1);
    // Hidden between press and release. The canvas is shown again afterwards and given one more
    // frame, so a click that was merely postponed would be caught too.
    f.canvas.SetShown(false);
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(1);
    f.canvas.SetShown(true);
    f.Frames(1);
    EXPECT_EQ(f.clicks, 0);
}

TEST(UiSystem, InactiveButtonRefusesPresses) {
    OneButton f;
    f.button.gameObject().SetActive(false);
    EXPECT_FALSE(f.button.Click());
    EXPECT_FALSE(f.ui.IsOverInterface(kOnButton));
    f.button.gameObject().SetActive(true);
    // The second way to switch a button off: its object stays active and just the component is
    // disabled, yet Click() must refuse as well.
    f.button.SetEnabled(false);
    EXPECT_FALSE(f.button.Click());
    EXPECT_EQ(f.clicks, 0);
}

TEST(UiSystem, UnusableButtonTakesTheTapButDoesNotClickAndLooksDimmed) {
    OneButton f;
    f.button.targetImage()->color = Color{0.2f, 0.4f, 0.6f, 0.8f};
    f.button.SetInteractable(false);
    f.Tap(kOnButton);
    EXPECT_FALSE(f.button.Click());
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(f.ui.IsOverInterface(kOnButton));  // the world below does not get it either

    const DrawList list = f.Draw();
    const SpriteDraw& image = FindSprite(list)->sprite;
    // The dimming multiplies the image's own alpha, 0.8 * 0.5 = 0.4, and leaves its red as it was.
    // The label is dimmed less, to 0.7.
    EXPECT_FLOAT_EQ(image.tint.a, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(image.tint.r, 0.2f);
    EXPECT_FLOAT_EQ(FindText(list, "Play")->text.alpha, 0.7f);
    // The stored colour is untouched because dimming applies while drawing. Making the button
    // usable again therefore brings back exactly 0.8, with nothing to restore.
    EXPECT_EQ(f.button.targetImage()->color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));

    f.button.SetInteractable(true);
    EXPECT_FLOAT_EQ(FindSprite(f.Draw())->sprite.tint.a, 0.8f);
    EXPECT_FLOAT_EQ(FindText(f.Draw(), "Play")->text.alpha, 1.0f);
}

TEST(UiSystem, TopmostCanvasWinsWhereTwoOverlap) {
    struct Case {
        int firstOrder, secondOrder;
        bool firstWins;
    };
    // The first two cases let the higher sorting order win whichever canvas was made first. With
    // equal orders, 2 and 2, the later canvas lies on top and takes the tap.
    for (const Case c : {Case{5, 0, true}, Case{0, 5, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " vs " << c.secondOrder);
        UiFixture f;
        int first = 0, second = 0;
        f.MakeButton("A", f.MakeCanvas("First", c.firstOrder).gameObject(), kButtonRect)
            .onClick.push_back([&] { ++first; });
        f.MakeButton("B", f.MakeCanvas("Second", c.secondOrder).gameObject(), kButtonRect)
            .onClick.push_back([&] { ++second; });
        f.Tap(kOnButton);
        EXPECT_EQ(first, c.firstWins ? 1 : 0);
        EXPECT_EQ(second, c.firstWins ? 0 : 1);
    }
}

TEST(UiSystem, DrawsCanvasesBySortingOrderThenHierarchyParentsFirst) {
    UiFixture f;
    // The canvas to be drawn last is created first, so creation order alone would give the wrong
    // result.
    GameObject& top = f.MakeCanvas("Top", 1).gameObject();
    GameObject& bottom = f.MakeCanvas("Bottom", 0).gameObject();
    auto addText = [&](GameObject& parent, const char* name) -> GameObject& {
        GameObject& o = f.scene.CreateObject(name, &parent);
        o.AddComponent<UiText>().text = name;
        return o;
    };
    GameObject& panel = addText(top, "panel");
    addText(panel, "panel child");
    addText(top, "after panel");
    addText(bottom, "bottom");
    GameObject& hidden = addText(bottom, "inactive");
    hidden.SetActive(false);

    std::vector<std::string> order;
    const DrawList list = f.Draw();
    // Reads the text of every command unchecked, which works because this scene holds nothing but
    // non-empty texts; adding an image here would break it.
    for (const DrawCommand& c : list.commands()) order.push_back(c.text.runs.front().text);
    EXPECT_EQ(order, (std::vector<std::string>{"bottom", "panel", "panel child", "after panel"}));
}

TEST(UiSystem, ListsTheSpritesOfShownImagesAndOfEveryImageWithoutPaintingThem) {
    UiFixture f;
    GameObject& top = f.MakeCanvas("Top", 1).gameObject();
    Canvas& hiddenCanvas = f.MakeCanvas("Hidden", 2);
    auto addImage = [&](GameObject& parent, std::uint32_t sprite) -> GameObject& {
        GameObject& o = f.scene.CreateObject("image", &parent);
        o.AddComponent<UiImage>().sprite = SpriteId{sprite};
        return o;
    };
    addImage(top, 3);
    addImage(top, 0);  // no sprite
    addImage(top, 4).SetActive(false);
    addImage(hiddenCanvas.gameObject(), 5);
    hiddenCanvas.SetShown(false);
    addImage(f.MakeCanvas("Bottom", 0).gameObject(), 2);
    // Shown sprites come in drawing order, so the lower canvas's 2 precedes 3. The full list
    // follows the order of creation, ignores sorting, and includes inactive and hidden images; the
    // image without a sprite is in neither.
    EXPECT_EQ(f.ui.ShownSprites(), (std::vector<SpriteId>{SpriteId{2}, SpriteId{3}}));
    EXPECT_EQ(f.ui.EverySprite(), (std::vector<SpriteId>{SpriteId{3}, SpriteId{4}, SpriteId{5}, SpriteId{2}}));
}

TEST(UiSystem, ListsAndFindsShownControlsByName) {
    OneButton f;
    Button& off = f.MakeButton("Shop", f.canvas.gameObject(), {{100, 400}, {300, 120}}, "<b>Shop</b>");
    // With rich text on, the listed label is the plain "Shop" without its tags, as the expected
    // entry below shows.
    off.label()->richText = true;
    off.SetInteractable(false);
    Canvas& other = f.MakeCanvas("Pause");
    Button& resume = f.MakeButton("Play", other.gameObject(), kButtonRect, "Resume");
    other.SetShown(false);

    // An unusable button is still listed, with its last field false, while the button on the
    // hidden canvas is left out.
    EXPECT_EQ(f.ui.ShownControls(), (std::vector<ControlInfo>{{"Play", "Play", ControlKind::Button, true},
                                                              {"Shop", "Shop", ControlKind::Button, false}}));
    EXPECT_EQ(f.ui.FindControl("Play"), &f.button);
    EXPECT_EQ(f.ui.FindControl("Missing"), nullptr);

    // Of two namesakes the shown one is found; with neither shown, the first, which refuses.
    f.canvas.SetShown(false);
    other.SetShown(true);
    EXPECT_EQ(f.ui.FindControl("Play"), &resume);
    other.SetShown(false);
    EXPECT_EQ(f.ui.FindControl("Play"), &f.button);
    EXPECT_FALSE(f.button.Click());
}

TEST(UiSystem, ButtonDestroyedWhileHeldIsForgotten) {
    OneButton f;
    f.services.input.FingerDown(0, kOnButton);
    f.Frames(1);
    // From here on f.button refers to a destroyed object and must not be used. The release below
    // has to find that the held button is gone instead of reaching for it.
    f.scene.Destroy(f.button.gameObject());
    f.Frames(1);
    f.services.input.FingerUp(0, kOnButton);
    f.Frames(1);
    EXPECT_TRUE(f.Draw().commands().empty());
}

TEST(UiSystem, DetachLeavesTheSceneWithoutInterface) {
    OneButton f;
    f.ui.Detach();
    // The input's question must still be answerable with no interface behind it, and the answer is
    // then no.
    EXPECT_FALSE(f.services.input.IsPointerOverInterface());
    f.Tap(kOnButton);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(f.ui.ShownControls().empty());
}

}  // namespace
}  // namespace qb::test
