// The game's interface pieces, built the same way everywhere: canvases, panels with a title ribbon,
// buttons with a label or an icon, texts and images, on the procedural art it registers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/art/IconArt.h"
#include "platform/Color.h"
#include "platform/Palette.h"
#include "platform/Vec2.h"

namespace qb {

class Button;
class Canvas;
class GameObject;
class Scene;
class SpriteLibrary;
class UiImage;
class UiText;

/// Where an element sits within its parent's rect (reference pixels, y down).
struct Place {
    Vec2 anchor{0.5f, 0.5f};  ///< point of the parent, 0..1
    Vec2 pivot{0.5f, 0.5f};   ///< point of the element placed there, 0..1
    Vec2 offset;              ///< from the anchor to the pivot, in pixels
    Vec2 size;

    /// The element's own point `anchor` on the parent's same point, moved by `offset`.
    static constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
    static constexpr Place Centered(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
};

struct TextStyle {
    float fontSize = 48.0f;
    Color color = Palette::kInk;
    bool bold = false;
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
};

class UiKit {
public:
    /// Button faces, from the palette.
    enum class Face { Mint, Peach, Sky, Rose, Gold, Lavender, Cream };

    static constexpr std::string_view kCoinSprite = "ui/coin";
    static constexpr std::string_view kWhiteSprite = "ui/white";
    /// A full rose bar in its track.
    static constexpr std::string_view kBarSprite = "ui/bar";

    /// How far inside a panel's left, right and top edges, and its bottom edge, its trim line runs:
    /// what the panel holds stays within it (the title ribbon and a corner button stand out).
    static constexpr float kPanelSideTrim = 20.0f;
    static constexpr float kPanelBottomTrim = 32.0f;

    static constexpr TextStyle kTitle{72.0f, Palette::kInk, true};
    static constexpr TextStyle kRibbon{60.0f, Color::White(), true, Palette::kInk.WithAlpha(0.75f), 4.0f};
    static constexpr TextStyle kBody{46.0f, Palette::kPanelInk, false};
    static constexpr TextStyle kLabel{52.0f, Color::White(), true, Palette::kInk.WithAlpha(0.8f), 4.0f};
    static constexpr TextStyle kCaption{38.0f, Color::White(), true, Palette::kInk.WithAlpha(0.85f), 4.0f};

    /// The sprite of a rounded button with this face.
    static std::string FaceSprite(Face face);
    /// Registers the interface sprites (panel, buttons, coin, plain white) and every icon.
    static void RegisterArt(SpriteLibrary& library);

    /// Sprites are looked up in `sprites`; without a library every image draws nothing.
    UiKit(Scene& scene, const SpriteLibrary* sprites) : scene_(scene), sprites_(sprites) {}

    Canvas& AddCanvas(const std::string& name, GameObject* parent, int sortingOrder, bool shown);
    /// An empty element placed in the parent.
    GameObject& Box(const std::string& name, GameObject& parent, const Place& place);
    /// An empty element filling the parent, less `margin` on every side.
    GameObject& Filler(const std::string& name, GameObject& parent, float margin = 0.0f);
    UiImage& Image(const std::string& name, GameObject& parent, const Place& place, std::string_view sprite,
                   const Color& tint = Color::White());
    UiText& Text(const std::string& name, GameObject& parent, const Place& place, std::string text,
                 const TextStyle& style);
    /// A rounded button with a label, and an icon before the label when given.
    Button& TextButton(const std::string& name, GameObject& parent, const Place& place, std::string label, Face face,
                       std::optional<IconArt::Icon> icon = std::nullopt);
    /// A round button holding an icon, with an optional caption under it.
    Button& IconButton(const std::string& name, GameObject& parent, const Place& place, IconArt::Icon icon, Face face,
                       std::string caption = {});
    /// A cream panel with its title on a ribbon across the top edge. Placed straight on a canvas, it
    /// pops in and out with it (slides, when it sits on the bottom edge).
    GameObject& Panel(const std::string& name, GameObject& parent, const Place& place, std::string title);
    /// An image filling the parent, stretched to it.
    UiImage& Backdrop(const std::string& name, GameObject& parent, std::string_view sprite,
                      const Color& tint = Color::White());
    /// A veil over the whole screen that darkens what is below and keeps taps from reaching it.
    UiImage& Veil(GameObject& canvas);
    /// A menu on its canvas: a veil over what is below and a panel with its title.
    GameObject& MenuPanel(Canvas& canvas, const Place& place, std::string title);
    /// A round close button at the panel's top right corner.
    Button& CloseButton(const std::string& name, GameObject& panel);

    /// One answer of a question: its button's name and label.
    struct Answer {
        std::string name;
        std::string label;
    };
    /// Two answers side by side at the bottom of a panel, `no` on the left and `yes` on the right, in
    /// a row `width` wide; a click on either calls `answered` with whether it was `yes`.
    GameObject& AnswerRow(const std::string& name, GameObject& panel, float width, Vec2 buttonSize,
                          const Answer& no, const Answer& yes, std::function<void(bool yes)> answered);

private:
    UiImage& AddImage(GameObject& object, std::string_view sprite, const Color& tint);

    Scene& scene_;
    const SpriteLibrary* sprites_;
};

}  // namespace qb
