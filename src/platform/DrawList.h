// What one frame draws, in reference pixels (1080 x 1920, y down), in drawing order.
// The world and the interface fill it; a renderer (SDL window or offscreen) executes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteLibrary;

/// A sprite registered in the SpriteLibrary; 0 is no sprite.
struct SpriteId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const SpriteId&) const = default;
};

struct SpriteDraw {
    SpriteId sprite;
    Vec2 position;              ///< where the sprite's pivot lands
    Vec2 size;                  ///< drawn size
    Vec2 pivot{0.5f, 0.5f};     ///< 0..1 within the sprite, from its top left
    float rotation = 0.0f;      ///< degrees, clockwise on screen
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
};

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
};

enum class TextAlign { Start, Center, End };

struct TextDraw {
    std::vector<TextRun> runs;
    Vec2 boxPosition;           ///< top left of the box the text is laid out in
    Vec2 boxSize;
    float fontSize = 48.0f;     ///< line height in reference pixels
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool wrap = true;           ///< wrap at the box width; otherwise shrink to fit it
    float alpha = 1.0f;         ///< multiplies every run's alpha
    Color outline = Color::Clear();  ///< drawn around the glyphs when its alpha is above 0
    float outlineWidth = 0.0f;
};

struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    SpriteDraw sprite;
    TextDraw text;
};

class DrawList {
public:
    Color clearColor = Color::Hex(0x9FD8EF);
    /// The first commands, this many, are the world's, and the rest the interface's: a window wider
    /// or taller than the game area shows the world past it, the interface never.
    std::size_t worldCommands = 0;

    void Add(const SpriteDraw& sprite) { commands_.push_back({DrawCommand::Kind::Sprite, sprite, {}}); }
    void Add(TextDraw text) { commands_.push_back({DrawCommand::Kind::Text, {}, std::move(text)}); }
    /// Adds another list's commands after these.
    void Append(const DrawList& other);
    void Clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    /// Drops every command hidden under a later opaque sprite that covers the whole screen, so it is
    /// neither painted nor drawn; true when there is such a sprite.
    bool DropHidden(const SpriteLibrary& sprites);
    /// Whether the draw covers every reference pixel with an opaque, unturned sprite at full alpha.
    static bool CoversScreen(const SpriteDraw& draw, const SpriteLibrary& sprites);
    /// Whether the draw is unturned and its box holds every reference pixel (a backdrop, a dimming veil).
    static bool SpansScreen(const SpriteDraw& draw);
    /// The edges of the screen an unturned draw's box reaches along their whole length: all four for
    /// a backdrop, the top, left and right for a band across the top.
    struct Edges {
        bool left = false, top = false, right = false, bottom = false;
        bool any() const { return left || top || right || bottom; }
    };
    static Edges EdgesReached(const SpriteDraw& draw);
    /// Whether the first command is a sprite that covers the screen, so nothing under it shows.
    bool OpensWithCover(const SpriteLibrary& sprites) const;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace qb
