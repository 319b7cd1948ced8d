// Executes DrawLists on an SDL_Renderer: sprite textures, 9-slice panels and text, into a window
// (letterboxed) or an offscreen surface, and reads the last frame back for screenshots.
#pragma once

#include <SDL_rect.h>
#include <SDL_stdinc.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/sdl/SdlTexturePtr.h"
#include "platform/sdl/SurfaceSpriteBlitter.h"

struct SDL_Surface;
struct SDL_Window;

namespace qb {

class SpriteLibrary;

/// What the system's own bars or the display's cut-outs take along each edge of a window, in its
/// points: the game area is fitted inside the rest.
struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

struct SdlRendererDef {
    /// Draw each frame into the window's game area, letterboxed, and show it. Otherwise frames go
    /// straight into the renderer's output (an offscreen surface), unshown.
    bool letterboxToWindow = false;
    /// The bars beside or above the game area in a window of another shape.
    Color barColor = Color::Hex(0xF4E6D4);
    /// The surface a software renderer draws into (ARGB8888). Sprites are then composited into it
    /// directly, which is far faster than SDL's software blits of tinted, turned textures.
    SDL_Surface* surface = nullptr;
    /// Or the window whose surface a software renderer draws into, composited into the same way; the
    /// surface is the window's latest (it changes as the window is resized).
    SDL_Window* compositedWindow = nullptr;
    /// In a window drawn with textures: in place of the bars, the screen's backdrop (the frame's first
    /// sprite, when it covers the game area) reaches to the window's edges, its edge pixels drawn out,
    /// with the world over it as far as it goes; the interface stays in the game area.
    bool extendBackdrop = false;
};

/// Sprites are drawn with their tint as colour and alpha modulation, turned about their pivot,
/// mirrored inside their box. A sprite with 9-slice borders in the library is drawn sliced (its
/// corners keep their size, one image pixel per reference pixel) and unturned.
/// Uploaded sprites are released from the library (drawing reads only textures), and a texture not
/// drawn for kKeepUnusedFrames frames is dropped: the screens on show hold the memory, not every one
/// ever seen. Compositing reads the library's images instead, and into a window releases them too.
class SdlRenderer final : public Renderer {
public:
    /// A sprite texture not drawn for this many frames is dropped, to be uploaded again when needed.
    static constexpr long kKeepUnusedFrames = 90;

    /// Draws with `renderer` (not owned; it must outlive this) and the library's images.
    SdlRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const SdlRendererDef& def = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list) override;
    /// From now on a window's frame is drawn but held until PresentHeld shows it, so that a loop can
    /// show its frames at a steady cadence whatever each one's work took.
    void HoldFrames() { holdFrames_ = true; }
    /// Shows the frame held since the last call; false when none is held.
    bool PresentHeld();
    PixelImage CaptureFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    PixelSize OutputSize() const override;

    /// The largest 9:16 area centred in an output of this size within its insets: where the game is
    /// shown.
    static SDL_Rect Letterbox(int outputWidth, int outputHeight, const SafeInsets& insets = {});
    /// The window's safe insets, in its points (none unless told).
    void SetSafeInsets(const SafeInsets& insets) { insets_ = insets; }
    const SafeInsets& safeInsets() const { return insets_; }
    Vec2 ShownBeyondGameArea() const override;
    /// Laid-out texts held for the coming frames.
    std::size_t CachedTexts() const { return text_.CachedTexts(); }
    /// Sprite textures held for the coming frames.
    std::size_t CachedTextures() const { return textures_.size(); }

private:
    struct CachedTexture {
        std::uint32_t version = 0;
        SdlTexturePtr texture;
        long lastUsed = 0;
    };

    SDL_Texture* Texture(SpriteId sprite);
    SdlTexturePtr Upload(const PixelImage& image);
    /// Draws the sprite with its reference position scaled and then moved by `offset`, unless it lies
    /// wholly off an output of this size.
    void DrawSprite(const SpriteDraw& draw, Vec2 scale, Vec2 offset, PixelSize output);
    /// The game area in the window's output, within its safe insets.
    SDL_Rect GameArea() const;
    bool ExtendsBackdrop() const { return def_.letterboxToWindow && def_.extendBackdrop && !blitter_; }
    /// The whole output: the world (and the backdrop's edges past it), then the interface in `area`.
    void DrawReachingEdges(const DrawList& list, const SDL_Rect& area);
    /// A sprite's outermost rows and columns drawn out from its box to the output's edges, past the
    /// edges of the game area it reaches.
    void StretchEdges(const SpriteDraw& backdrop, DrawList::Edges edges, Vec2 scale, Vec2 offset);
    /// The nine pieces of a 9-slice sprite over `target`, each as (image part, output rectangle).
    template <class DrawPiece>
    void ForEachSlice(SpriteId sprite, const SDL_FRect& target, Vec2 scale, DrawPiece&& draw) const;
    /// SDL queues its own drawing; it must reach the surface before sprites are composited onto it.
    void FlushQueued();
    /// Clears to the list's colour (filling the viewport, or clearing the whole target) and draws it
    /// into `area` of the output, which is the viewport when filling it.
    void DrawFrame(const DrawList& list, const SDL_Rect& area, bool fillViewport);
    /// Draws the commands from `first` on into a viewport of this size, and ends the frame.
    void DrawCommands(const std::vector<DrawCommand>& commands, std::size_t first, Vec2 scale,
                      PixelSize size);
    /// Draws into the window's game area, leaving the viewport there.
    void DrawLetterboxed(const DrawList& list);
    /// A renderer may make the code for a way of drawing (blended or copied, from a texture whose
    /// sides are powers of two or not) the first time it is used, which a software one does slowly:
    /// each frame drawn on a renderer (not into a surface) uses one more of them, under what the
    /// frame draws, until all have been, so that no later frame stalls on a new one.
    void WarmUpOneWayOfDrawing();
    PixelSize RendererOutputSize() const;

    SDL_Renderer* renderer_;
    const SpriteLibrary& sprites_;
    SdlRendererDef def_;
    Uint32 uploadFormat_;
    std::unordered_map<std::uint32_t, CachedTexture> textures_;  // by sprite id
    long framesDrawn_ = 0;
    std::optional<DrawList> shown_;  // the window's last frame
    std::optional<DrawList> held_;   // drawn into the window, not yet shown; a capture reads it
    bool holdFrames_ = false;
    SdlTextRenderer text_;
    std::optional<SurfaceSpriteBlitter> blitter_;  // when compositing
    std::vector<SpriteId> drawnSprites_;           // this frame's, for the blitter to prepare
    bool queued_ = false;                          // SDL has drawing not yet on the surface
    std::size_t waysWarmedUp_ = 0;
    SafeInsets insets_;
    std::vector<SdlTexturePtr> warmUpTextures_;  // made for the warm-up, dropped once it is over
};

}  // namespace qb
