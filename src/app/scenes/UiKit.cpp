/*
 * Builds interface elements as scene objects with a rect, an image or text, and sometimes a
 * button. The larger pieces are made from the smaller: Box creates and places the object, AddImage
 * gives it a sprite, and buttons, panels and answer rows combine these. Sprites are found by name,
 * so RegisterArt has to fill the library before a kit looks them up. Image and Text switch off tap
 * catching, while buttons, panels, ribbons and backdrops keep the image's default so that taps
 * land on them.
 */
#include "app/scenes/UiKit.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/UiTransition.h"

namespace qb {
namespace {

constexpr std::string_view kPanelSprite = "ui/panel";
// Painted sizes and the 9-slice borders that keep their corners crisp at any size.
constexpr int kPanelSize = 256;
constexpr SliceBorders kPanelBorders{72, 72, 72, 80};
constexpr int kButtonWidth = 256, kButtonHeight = 200;
constexpr SliceBorders kButtonBorders{92, 84, 92, 108};
constexpr int kRoundButtonSize = 220;
constexpr int kCoinSize = 128;
constexpr int kWhiteSize = 128;  // large enough that filtering leaves no soft band at a stretched edge
constexpr int kBarWidth = 360, kBarHeight = 64;

constexpr float kRibbonHeight = 120.0f;
// Taken from the panel's width: a panel 940 wide gets a ribbon of 676.8.
constexpr float kRibbonWidthShare = 0.72f;
constexpr float kIconShare = 0.66f;          // icon size / round button size
constexpr float kLabelIconShare = 0.62f;     // icon size / text button height
constexpr float kCaptionGap = 4.0f;
constexpr float kCaptionHeight = 56.0f;
constexpr float kButtonTextInset = 36.0f;
constexpr Color kVeil = Palette::kInk.WithAlpha(0.45f);
constexpr Vec2 kCloseButtonSize{130.0f, 130.0f};
constexpr float kAnswerRowLift = 60.0f;  // from a panel's bottom edge
constexpr Color kLavender = Color::Hex(0xB9A6F0);

// One row ties a face to the name used in its sprite names and the color used to paint them. A new
// face needs a row here, or ArtOf falls back to the first one.
struct FaceArt {
    UiKit::Face face;
    const char* name;
    Color color;
};
constexpr FaceArt kFaces[] = {
    {UiKit::Face::Mint, "mint", Palette::kMint},       {UiKit::Face::Peach, "peach", Palette::kPeach},
    {UiKit::Face::Sky, "sky", Palette::kSky},          {UiKit::Face::Rose, "rose", Palette::kRose},
    {UiKit::Face::Gold, "gold", Palette::kGold},       {UiKit::Face::Lavender, "lavender", kLavender},
    {UiKit::Face::Cream, "cream", Palette::kCream},
};

const FaceArt& ArtOf(UiKit::Face face) {
    for (const FaceArt& art : kFaces) {
        if (art.face == face) return art;
    }
    // Reached just for a face without a row; it then looks like Mint.
    return kFaces[0];
}
// Registration and lookup both build their names through this function and the next, which keeps
// the two in step.
std::string ButtonSprite(UiKit::Face face) { return std::string("ui/button/") + ArtOf(face).name; }
std::string RoundSprite(UiKit::Face face) { return std::string("ui/round/") + ArtOf(face).name; }

void Pin(GameObject& object, const Place& place) {
    object.AddComponent<UiRect>().Pin(place.anchor, place.pivot, place.offset, place.size);
}

// Copies the whole style and makes the text ignore taps, so a label does not take the tap meant
// for the button under it.
void Style(UiText& text, const TextStyle& style) {
    text.fontSize = style.fontSize;
    text.color = style.color;
    text.bold = style.bold;
    text.outline = style.outline;
    text.outlineWidth = style.outlineWidth;
    text.raycastTarget = false;
}

}  // namespace

std::string UiKit::FaceSprite(Face face) { return ButtonSprite(face); }

void UiKit::RegisterArt(SpriteLibrary& library) {
    library.Register(kPanelSprite, {[] { return SpriteArt::Panel(kPanelSize, kPanelSize); }, 1.0f, {}, kPanelBorders});
    library.Register(kCoinSprite, {[] { return SpriteArt::Coin(kCoinSize); }});
    // Plain white takes on the tint of the image that shows it, which is how Veil gets its dark,
    // see-through sheet from this sprite.
    library.Register(kWhiteSprite, {[] {
                         PixelImage white(kWhiteSize, kWhiteSize);
                         white.Fill(Color::White());
                         return white;
                     }});
    library.Register(kBarSprite, {[] { return SpriteArt::Bar(kBarWidth, kBarHeight, 1.0f); }});
    for (const FaceArt& art : kFaces) {
        // Each painter function keeps its own copy of the color, used for both the wide and the
        // round button.
        const Color color = art.color;
        // Wide buttons are registered with slice borders because labels need many widths. The
        // round ones below have none and scale as a whole.
        library.Register(ButtonSprite(art.face),
                         {[color] { return SpriteArt::Button(kButtonWidth, kButtonHeight, color); }, 1.0f, {},
                          kButtonBorders});
        library.Register(RoundSprite(art.face),
                         {[color] { return SpriteArt::Button(kRoundButtonSize, kRoundButtonSize, color); }});
    }
    IconArt::RegisterAll(library);
}

Canvas& UiKit::AddCanvas(const std::string& name, GameObject* parent, int sortingOrder, bool shown) {
    Canvas& canvas = scene_.CreateObject(name, parent).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.SetShown(shown);
    return canvas;
}

GameObject& UiKit::Box(const std::string& name, GameObject& parent, const Place& place) {
    GameObject& object = scene_.CreateObject(name, &parent);
    Pin(object, place);
    return object;
}

GameObject& UiKit::Filler(const std::string& name, GameObject& parent, float margin) {
    GameObject& object = scene_.CreateObject(name, &parent);
    UiRect& rect = object.AddComponent<UiRect>();
    // The size is relative to the parent's, so the margin counts twice: a margin of 10 gives -20
    // on each axis, 10 pixels off every side. Anchors are left at the rect's defaults.
    rect.sizeDelta = {-2.0f * margin, -2.0f * margin};
    return object;
}

UiImage& UiKit::AddImage(GameObject& object, std::string_view sprite, const Color& tint) {
    UiImage& image = object.AddComponent<UiImage>();
    // Without a library the image gets an empty sprite id, and the element is still created with
    // its place and tint.
    image.sprite = sprites_ ? sprites_->Find(sprite) : SpriteId{};
    image.color = tint;
    return image;
}

UiImage& UiKit::Image(const std::string& name, GameObject& parent, const Place& place, std::string_view sprite,
                      const Color& tint) {
    UiImage& image = AddImage(Box(name, parent, place), sprite, tint);
    // Decoration lets taps through to what lies behind it. A picture that must stop taps goes
    // through AddImage or Backdrop instead.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

UiText& UiKit::Text(const std::string& name, GameObject& parent, const Place& place, std::string text,
                    const TextStyle& style) {
    UiText& label = Box(name, parent, place).AddComponent<UiText>();
    label.text = std::move(text);
    Style(label, style);
    return label;
}

// Lays out the label by hand from the button's size. For a button of 520 by 160 with an icon, the
// lip is 9.6 and the icon's side 99.2, so the label starts at 135.2 and is 348.8 wide. Without an
// icon it starts at 36 and is 448 wide.
Button& UiKit::TextButton(const std::string& name, GameObject& parent, const Place& place, std::string label,
                          Face face, std::optional<IconArt::Icon> icon) {
    GameObject& object = Box(name, parent, place);
    AddImage(object, ButtonSprite(face), Color::White());
    Button& button = object.AddComponent<Button>();
    // The label sits a little above the middle: the button's darker lip takes the bottom.
    const float lip = place.size.y * 0.06f;
    float textLeft = kButtonTextInset;
    if (icon) {
        const float side = place.size.y * kLabelIconShare;
        Image(name + "Icon", object, Place::At({0.0f, 0.5f}, {kButtonTextInset, -lip}, {side, side}),
              IconArt::SpriteName(*icon));
        textLeft += side;
    }
    // Anchored and pivoted at the left middle, so textLeft is the label's left edge. The width
    // takes off the same inset on the right.
    UiText& text = Text(name + "Label", object,
                        {{0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft, -lip},
                         {place.size.x - textLeft - kButtonTextInset, place.size.y * 0.7f}},
                        std::move(label), kLabel);
    text.wrap = false;
    return button;
}

Button& UiKit::IconButton(const std::string& name, GameObject& parent, const Place& place, IconArt::Icon icon,
                          Face face, std::string caption) {
    GameObject& object = Box(name, parent, place);
    AddImage(object, RoundSprite(face), Color::White());
    Button& button = object.AddComponent<Button>();
    // The shorter side decides, so the icon stays square and fits a button that is not. A close
    // button of 130 gets an icon of 85.8.
    const float side = std::min(place.size.x, place.size.y) * kIconShare;
    Image(name + "Icon", object, Place::Centered({0.0f, -place.size.y * 0.04f}, {side, side}), IconArt::SpriteName(icon));
    if (!caption.empty()) {
        // The caption's top edge hangs 4 pixels below the button's bottom edge, and it may be half
        // as wide again as the button. It lies outside the button's rect, so leave room for it in
        // the layout.
        UiText& text = Text(name + "Caption", object,
                            {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, kCaptionGap}, {place.size.x * 1.5f, kCaptionHeight}},
                            std::move(caption), kCaption);
        text.wrap = false;
    }
    return button;
}

// The parent needs its Canvas before this call for the panel to get a transition. Only the first
// panel placed on a canvas gets one, since a transition already there is left alone with its own
// panel.
GameObject& UiKit::Panel(const std::string& name, GameObject& parent, const Place& place, std::string title) {
    GameObject& panel = Box(name, parent, place);
    AddImage(panel, kPanelSprite, Color::White());
    // A panel that is its screen's own comes and goes with it: a sheet along the bottom edge
    // slides, any other pops.
    if (parent.GetComponent<Canvas>() && !parent.GetComponent<UiTransition>()) {
        UiTransition& transition = parent.AddComponent<UiTransition>();
        // An anchor on the parent's bottom edge has y at 1 and slides; a centered panel has 0.5
        // and pops.
        transition.style = place.anchor.y >= 1.0f ? UiTransition::Style::Slide : UiTransition::Style::Pop;
        transition.SetPanel(panel);
    }
    // An empty title leaves out the ribbon altogether.
    if (!title.empty()) {
        // The ribbon's middle is pinned to the panel's top edge, so 60 of its 120 pixels stand
        // above the panel. Content needs to start below the other 60.
        GameObject& ribbon = Box(name + "Ribbon", panel,
                                 {{0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {place.size.x * kRibbonWidthShare, kRibbonHeight}});
        // Part of the panel: half of it stands above the sheet, and taps there must not pass.
        AddImage(ribbon, ButtonSprite(Face::Peach), Color::White());
        UiText& text = Text(name + "Title", ribbon, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -8.0f},
                                                    {place.size.x * kRibbonWidthShare - 60.0f, kRibbonHeight * 0.7f}},
                            std::move(title), kRibbon);
        text.wrap = false;
    }
    return panel;
}

UiImage& UiKit::Backdrop(const std::string& name, GameObject& parent, std::string_view sprite, const Color& tint) {
    // Uses AddImage rather than Image, so the picture stretches without keeping its proportions
    // and still catches taps.
    return AddImage(Filler(name, parent), sprite, tint);
}

UiImage& UiKit::Veil(GameObject& canvas) { return Backdrop(canvas.name() + "Veil", canvas, kWhiteSprite, kVeil); }

GameObject& UiKit::MenuPanel(Canvas& canvas, const Place& place, std::string title) {
    // The veil is made before the panel, which has to lie above it to be seen undimmed and to
    // receive taps.
    Veil(canvas.gameObject());
    return Panel(canvas.gameObject().name() + "Panel", canvas.gameObject(), place, std::move(title));
}

// The buttons are pinned to the two ends of the row, so the gap is what the width leaves: 800 wide
// with buttons of 360 gives 80. A width under two buttons would make them overlap. Each click
// callback keeps its own copy of `answered`.
GameObject& UiKit::AnswerRow(const std::string& name, GameObject& panel, float width, Vec2 buttonSize,
                             const Answer& no, const Answer& yes, std::function<void(bool yes)> answered) {
    GameObject& row = Box(name, panel, Place::At({0.5f, 1.0f}, {0.0f, -kAnswerRowLift}, {width, buttonSize.y}));
    TextButton(no.name, row, Place::At({0.0f, 0.5f}, {0.0f, 0.0f}, buttonSize), no.label, Face::Cream)
        .onClick.push_back([answered] { answered(false); });
    TextButton(yes.name, row, Place::At({1.0f, 0.5f}, {0.0f, 0.0f}, buttonSize), yes.label, Face::Mint)
        .onClick.push_back([answered] { answered(true); });
    return row;
}

Button& UiKit::CloseButton(const std::string& name, GameObject& panel) {
    // The button's center lies 36 pixels in from both edges of the corner. With a half size of 65
    // it stands out 29 pixels beyond the panel's top and right.
    return IconButton(name, panel, {{1.0f, 0.0f}, {0.5f, 0.5f}, {-36.0f, 36.0f}, kCloseButtonSize},
                      IconArt::Icon::Close, Face::Rose);
}

}  // namespace qb
