// Executes DrawLists on an SDL_Renderer: sprite textures, 9-slice panels and text, into a window
// (letterboxed) or an offscreen surface, and reads the last frame back for screenshots.
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SpriteLibrary.h"
#include "platform/sdl/PngFile.h"

namespace qb {

namespace {

// Channels outside 0 to 1 are clamped before rounding to the nearest byte, so 0.5 becomes 128. An
// alpha of 0.999 becomes 255, which is why the tests for opacity compare the byte and not the
// float.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// The format sprites are uploaded in. The library's RGBA bytes go up as they are where the renderer
// takes them natively; otherwise ARGB8888, which every renderer takes natively, the software one
// included, so that drawing never converts.
Uint32 UploadFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot describe itself is treated like the software one, since ARGB8888 is
    // the fallback in either case.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_PIXELFORMAT_ARGB8888;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) return SDL_PIXELFORMAT_RGBA32;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool OffOutput(const SDL_FRect& box, float rotation, PixelSize output) {
    // Turned sprites may reach as far as their diagonal from any corner.
    const float reach = rotation != 0.0f ? std::hypot(box.w, box.h) : 0.0f;
    // The comparisons are strict, so a box that just touches an edge is still drawn. A turned 30
    // by 40 sprite has a reach of 50: with its left side at -75 it is kept, as -75 + 30 + 50 is 5.
    return box.x + box.w + reach < 0.0f || box.y + box.h + reach < 0.0f ||
           box.x - reach > static_cast<float>(output.width) || box.y - reach > static_cast<float>(output.height);
}

// Reference pixels to the pixels of a game area.
Vec2 ScaleTo(const SDL_Rect& area) {
    // The two factors are worked out apart because the area's sides were rounded to whole pixels
    // and may no longer match the reference shape exactly.
    return {static_cast<float>(area.w) / Input::kReferenceSize.x,
            static_cast<float>(area.h) / Input::kReferenceSize.y};
}

}  // namespace

// text_ is built from uploadFormat_, so that member has to stay declared before text_ in the
// class: members are initialized in declaration order, not in the order of this list.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const SdlRendererDef& def)
    : renderer_(renderer),
      sprites_(sprites),
      def_(def),
      uploadFormat_(UploadFormat(renderer)),
      text_(renderer, uploadFormat_) {
    // Whether blitter_ holds a value decides from here on how sprites are drawn: composited into a
    // surface when it does, through SDL textures when it does not. Text goes through SDL both
    // ways.
    if (def.surface || def.compositedWindow) blitter_.emplace(sprites, def.compositedWindow != nullptr);
}

// The textures held by the members are let go here, so the SDL renderer must still exist:
// destroying it first would already have freed them.
SdlRenderer::~SdlRenderer() = default;

// The tighter of the two directions sets the scale, and the area is centred in what the insets
// leave. For a 1080x2160 output with a top inset of 100, the free height is 2060; the width allows
// 1080x1920, and the area starts at y = 100 + (2060 - 1920) / 2 = 170.
SDL_Rect SdlRenderer::Letterbox(int outputWidth, int outputHeight, const SafeInsets& insets) {
    // A negative inset counts as none, so the area never grows past the output because of one.
    const float left = std::max(0.0f, insets.left), top = std::max(0.0f, insets.top);
    const float right = std::max(0.0f, insets.right), bottom = std::max(0.0f, insets.bottom);
    // At least one pixel is left in each direction, even when the insets take the whole output,
    // which keeps the scale above zero.
    const float width = std::max(1.0f, static_cast<float>(outputWidth) - left - right);
    const float height = std::max(1.0f, static_cast<float>(outputHeight) - top - bottom);
    const float scale = std::min(width / Input::kReferenceSize.x, height / Input::kReferenceSize.y);
    // Rounding may not bring a side down to 0, as ShownBeyondGameArea divides by both.
    const int w = std::max(1, static_cast<int>(std::lround(Input::kReferenceSize.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(Input::kReferenceSize.y * scale)));
    return {static_cast<int>(std::lround(left + (width - static_cast<float>(w)) / 2.0f)),
            static_cast<int>(std::lround(top + (height - static_cast<float>(h)) / 2.0f)), w, h};
}

// Worked out anew from the current output and insets at each call, so a resized window or changed
// insets take effect with the next frame and no cached area can go stale.
SDL_Rect SdlRenderer::GameArea() const {
    const PixelSize output = RendererOutputSize();
    // Stays 0 for a renderer without a window, which makes the ratio below 1.
    int points = 0;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) SDL_GetWindowSize(window, &points, nullptr);
    // The insets are in the window's points; the output may hold more pixels than it has points.
    const float ratio = points > 0 ? static_cast<float>(output.width) / static_cast<float>(points) : 1.0f;
    // The horizontal ratio serves both directions. With 1170 pixels across 390 points it is 3, and
    // a top inset of 47 points becomes 141 pixels.
    const SafeInsets inPixels{insets_.top * ratio, insets_.right * ratio, insets_.bottom * ratio,
                              insets_.left * ratio};
    return Letterbox(output.width, output.height, inPixels);
}

Vec2 SdlRenderer::ShownBeyondGameArea() const {
    // With plain bars, or when compositing, nothing of the world shows outside the game area.
    if (!ExtendsBackdrop()) return {};
    const PixelSize output = RendererOutputSize();
    const SDL_Rect area = GameArea();
    // The wider of the two sides is reported, so the other may show less. With an area 1920 tall
    // at y 170 in an output 2160 tall, 170 pixels lie above and 70 below, and the 170 are turned
    // into reference pixels.
    const float across = static_cast<float>(std::max(area.x, output.width - area.x - area.w));
    const float upDown = static_cast<float>(std::max(area.y, output.height - area.y - area.h));
    return {across * Input::kReferenceSize.x / static_cast<float>(area.w),
            upDown * Input::kReferenceSize.y / static_cast<float>(area.h)};
}

// SDL reports the render target's size while one is set, so this gives the window's size only
// outside the part of CaptureFrame that draws into a texture.
PixelSize SdlRenderer::RendererOutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

// For a window this is the game area alone, without the bars or an extended backdrop, and so also
// the size of a captured frame.
PixelSize SdlRenderer::OutputSize() const {
    const PixelSize output = RendererOutputSize();
    if (!def_.letterboxToWindow) return output;
    const SDL_Rect area = GameArea();
    return {area.w, area.h};
}

// A window's list is kept after drawing because presented pixels cannot be relied on for reading
// back; CaptureFrame draws the list again. An offscreen frame stays in its surface, so its list is
// not kept.
void SdlRenderer::Draw(const DrawList& list) {
    if (!def_.letterboxToWindow) {
        const PixelSize output = OutputSize();
        DrawFrame(list, {0, 0, output.width, output.height}, false);
        return;
    }
    DrawLetterboxed(list);
    // DrawLetterboxed leaves the viewport on the game area; it is put back to the whole window
    // before the frame is shown.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (holdFrames_) {
        // The drawing starts now; showing it waits for the loop's next tick.
        SDL_RenderFlush(renderer_);
        // A frame still held from an earlier Draw is replaced, so PresentHeld shows the latest one
        // only. shown_ keeps the previous list until then.
        held_ = list;
        return;
    }
    SDL_RenderPresent(renderer_);
    shown_ = list;
}

bool SdlRenderer::PresentHeld() {
    if (!held_) return false;
    SDL_RenderPresent(renderer_);
    shown_ = std::move(held_);
    // Moving from an optional leaves it holding a moved-from value. Without the reset, the next
    // call would present again and a capture would draw an emptied list.
    held_.reset();
    return true;
}

void SdlRenderer::DrawLetterboxed(const DrawList& list) {
    // Straight into the window: the bars, then the game area as a viewport of its own.
    const Color& bars = def_.barColor;
    // DrawReachingEdges places its sprites in whole-window pixels, so a viewport left over from
    // earlier drawing would shift and clip them.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(bars.r), ToByte(bars.g), ToByte(bars.b), 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area = GameArea();
    if (ExtendsBackdrop()) {
        DrawReachingEdges(list, area);
        return;
    }
    // Inside the viewport positions count from the area's corner and drawing is clipped to it,
    // which is why DrawFrame's commands need no offset.
    SDL_RenderSetViewport(renderer_, &area);
    DrawFrame(list, area, true);
}

// Draws in two passes: first the sprites that may show outside the game area, in whole-window
// pixels with the area's corner as offset, then the interface inside the area's viewport. The
// second pass also ends the frame, so it has to run even when no interface commands follow.
void SdlRenderer::DrawReachingEdges(const DrawList& list, const SDL_Rect& area) {
    WarmUpOneWayOfDrawing();
    const PixelSize output = RendererOutputSize();
    const Vec2 scale = ScaleTo(area);
    const Vec2 offset{static_cast<float>(area.x), static_cast<float>(area.y)};
    const std::vector<DrawCommand>& commands = list.commands();
    // Guards against a world count larger than the list, which would otherwise start the interface
    // pass past its end.
    const std::size_t world = std::min(list.worldCommands, commands.size());
    if (!list.OpensWithCover(sprites_)) {
        // The frame's own clear colour covers the bar colour across the whole window, so bars do
        // not show round a world without a covering backdrop.
        const Color& clear = list.clearColor;
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        SDL_RenderClear(renderer_);
    }
    // Past the game area: the world, and the edges of whatever reaches an edge along its whole length
    // (backdrops, the interface's veils and bands), in their order; the rest of the interface only
    // inside it.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.kind != DrawCommand::Kind::Sprite) continue;
        // Interface sprites are tested too, but get only their outer strips here; their boxes are
        // drawn in the second pass, over all the world.
        if (const DrawList::Edges edges = DrawList::EdgesReached(command.sprite); edges.any()) {
            StretchEdges(command.sprite, edges, scale, offset);
        }
        if (i < world) DrawSprite(command.sprite, scale, offset, output);
    }
    // From here positions are relative to the area again, so the same scale is used with no
    // offset.
    SDL_RenderSetViewport(renderer_, &area);
    DrawCommands(commands, world, scale, {area.w, area.h});
}

void SdlRenderer::StretchEdges(const SpriteDraw& backdrop, DrawList::Edges edges, Vec2 scale, Vec2 offset) {
    if (backdrop.tint.a <= 0.0f) return;
    // A 9-slice sprite is not stretched: its null texture ends the call below.
    SDL_Texture* texture = sprites_.Borders(backdrop.sprite).any() ? nullptr : Texture(backdrop.sprite);
    int width = 0, height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
    const PixelSize output = RendererOutputSize();
    const Vec2 size{backdrop.size.x * scale.x, backdrop.size.y * scale.y};
    const float left = offset.x + backdrop.position.x * scale.x - backdrop.pivot.x * size.x;
    const float top = offset.y + backdrop.position.y * scale.y - backdrop.pivot.y * size.y;
    // Across and down: the output before the box, the box, the output after it; and the rows and
    // columns of the image each of those shows (the first, all of them, the last).
    const float xs[] = {0.0f, left, left + size.x, static_cast<float>(output.width)};
    const float ys[] = {0.0f, top, top + size.y, static_cast<float>(output.height)};
    const int columns[][2] = {{0, 1}, {0, width}, {width - 1, 1}};
    const int rows[][2] = {{0, 1}, {0, height}, {height - 1, 1}};
    const Color& tint = backdrop.tint;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    const bool opaque = ToByte(tint.a) == 255 && sprites_.Opaque(backdrop.sprite);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const auto flip = static_cast<SDL_RendererFlip>((backdrop.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (backdrop.flipY ? SDL_FLIP_VERTICAL : 0));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;  // the box itself is drawn with the frame
            // Only out past the edges the box reaches: a band across the top grows up, not down.
            if ((row == 0 && !edges.top) || (row == 2 && !edges.bottom) || (column == 0 && !edges.left) ||
                (column == 2 && !edges.right)) {
                continue;
            }
            const SDL_FRect to{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Where the box already meets the output's edge, the strip beside it is empty.
            if (to.w <= 0.0f || to.h <= 0.0f) continue;
            // In a mirrored sprite the image's last column lies at the left of the box, so the
            // left strip (column 0) takes its pixels from column 2.
            const int sourceColumn = backdrop.flipX ? 2 - column : column;
            const int sourceRow = backdrop.flipY ? 2 - row : row;
            const SDL_Rect from{columns[sourceColumn][0], rows[sourceRow][0], columns[sourceColumn][1],
                                rows[sourceRow][1]};
            // The flip is still passed on, as a strip above or below spans the image's full width
            // and must mirror along it to line up with the box.
            SDL_RenderCopyExF(renderer_, texture, &from, &to, 0.0, nullptr, flip);
        }
    }
}

void SdlRenderer::DrawFrame(const DrawList& list, const SDL_Rect& area, bool fillViewport) {
    if (blitter_) {
        // The window's surface is fetched for each frame, since SDL invalidates an earlier one
        // when the window is resized.
        blitter_->Target(def_.surface ? def_.surface : SDL_GetWindowSurface(def_.compositedWindow), area);
        drawnSprites_.clear();
        for (const DrawCommand& command : list.commands()) {
            // Collected before anything is drawn, so that Prepare gets the whole frame's sprites
            // at once. One drawn several times is listed as often.
            if (command.kind == DrawCommand::Kind::Sprite && command.sprite.sprite) {
                drawnSprites_.push_back(command.sprite.sprite);
            }
        }
        blitter_->Prepare(drawnSprites_);
    } else {
        WarmUpOneWayOfDrawing();
    }
    // Where a backdrop covers the frame, the fill under it would never be seen.
    if (!list.OpensWithCover(sprites_)) {
        const Color& clear = list.clearColor;
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        if (fillViewport) {
            SDL_RenderFillRect(renderer_, nullptr);  // clearing would take the whole window
        } else {
            SDL_RenderClear(renderer_);
        }
    }
    // Set even when the fill was skipped: the bars' clear may still wait in SDL's queue, and
    // flushed later it would wipe out sprites already composited.
    queued_ = true;
    DrawCommands(list.commands(), 0, ScaleTo(area), {area.w, area.h});
}

void SdlRenderer::DrawCommands(const std::vector<DrawCommand>& commands, std::size_t first, Vec2 scale,
                               PixelSize size) {
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.kind == DrawCommand::Kind::Sprite) {
            // No offset is needed, as the viewport or the blitter's target area already carries
            // the corner's position.
            DrawSprite(command.sprite, scale, {}, size);
        } else {
            text_.Draw(command.text, scale);
            // Text goes through SDL's queue, so a composited sprite that follows it must flush
            // first to land on top of it.
            queued_ = true;
        }
    }
    text_.EndFrame();
    if (blitter_) blitter_->EndFrame();
    ++framesDrawn_;
    // Runs after the drawing, so no texture goes while the frame still uses it. One last used in
    // frame 10 is dropped at the end of frame 100, when the count reaches 101 and the difference
    // is 91.
    std::erase_if(textures_, [&](const auto& entry) {
        return framesDrawn_ - entry.second.lastUsed > kKeepUnusedFrames;
    });
}

void SdlRenderer::WarmUpOneWayOfDrawing() {
    // Texture sides, each a power of two or not, and the two ways sprites are drawn; last, a fill.
    static constexpr int kSides[][2] = {{64, 64}, {64, 48}, {48, 64}, {48, 48}};
    static constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE};
    static constexpr std::size_t kTextureWays = std::size(kSides) * std::size(kBlends);
    // Steps 0 to 7 draw the four texture shapes in both blend modes, step 8 is the fill, and at 9
    // the warm-up is over. Step 5 takes shape 5 % 4 = 1, the 64x48 one, with blend 5 / 4 = 1,
    // plain copying.
    if (waysWarmedUp_ > kTextureWays) return;
    // One pixel in the corner, under whatever the frame draws first.
    const SDL_Rect corner{0, 0, 1, 1};
    if (waysWarmedUp_ == kTextureWays) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &corner);
        warmUpTextures_.clear();
    } else {
        if (warmUpTextures_.empty()) {
            for (const auto& [width, height] : kSides) {
                // Made by Upload so that they share the sprites' pixel format and scale mode. A
                // failed one stays in the list as null, and its steps pass without drawing instead
                // of trying again each frame.
                warmUpTextures_.push_back(Upload(PixelImage(width, height)));
            }
        }
        SDL_Texture* texture = warmUpTextures_[waysWarmedUp_ % std::size(kSides)].get();
        if (texture) {
            SDL_SetTextureBlendMode(texture, kBlends[waysWarmedUp_ / std::size(kSides)]);
            SDL_RenderCopy(renderer_, texture, nullptr, &corner);
        }
    }
    ++waysWarmedUp_;
}

// The pointer stays valid until the frame ends, when DrawCommands may drop unused entries. It is
// null for an empty image or a failed upload.
SDL_Texture* SdlRenderer::Texture(SpriteId sprite) {
    CachedTexture& cached = textures_[sprite.value];
    cached.lastUsed = framesDrawn_;
    const std::uint32_t version = sprites_.Version(sprite);
    // A new entry starts at version 0, so the library's versions must not be 0 for a sprite to be
    // uploaded at all.
    if (cached.version != version) {
        // Noted before the upload, so a failure is logged once and not tried again in every frame,
        // only when the version changes or the entry has been dropped.
        cached.version = version;
        cached.texture = Upload(sprites_.Image(sprite));
        sprites_.Release(sprite);
    }
    return cached.texture.get();
}

SdlTexturePtr SdlRenderer::Upload(const PixelImage& image) {
    if (image.empty()) return nullptr;
    SdlTexturePtr texture(
        SDL_CreateTexture(renderer_, uploadFormat_, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    if (!texture) {
        Log::Error("A sprite texture could not be made (", SDL_GetError(), ").");
        return nullptr;
    }
    // Stays empty when the library's images are already bled, and then `image` is uploaded without
    // a copy. Otherwise the work is done on a copy, as the library's image is not to be changed.
    PixelImage bled;
    if (!sprites_.bledForScaling()) {
        bled = image;
        bled.BleedIntoClear();
    }
    const PixelImage& pixels = bled.empty() ? image : bled;
    if (uploadFormat_ == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pixels.pitch());
    } else {
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.width()) *
                                        static_cast<std::size_t>(image.height()));
        // A pitch is in bytes, not pixels: an image 100 wide has one of 400.
        const int argbPitch = image.width() * static_cast<int>(sizeof(std::uint32_t));
        SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, pixels.data(),
                          pixels.pitch(), SDL_PIXELFORMAT_ARGB8888, argb.data(), argbPitch);
        SDL_UpdateTexture(texture.get(), nullptr, argb.data(), argbPitch);
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderer::FlushQueued() {
    // Several sprites composited in a row cost one flush at most, since only SDL drawing in
    // between sets the flag again.
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw, Vec2 scale, Vec2 offset, PixelSize output) {
    if (!draw.sprite || draw.tint.a <= 0.0f || draw.size.x <= 0.0f || draw.size.y <= 0.0f) return;
    const Vec2 size{draw.size.x * scale.x, draw.size.y * scale.y};
    // The position names the pivot, not the corner. At position 100, scale 2 and pivot 0.5, a
    // sprite 40 wide is 80 wide on the output and starts at 200 - 40 = 160.
    const SDL_FRect target{offset.x + draw.position.x * scale.x - draw.pivot.x * size.x,
                           offset.y + draw.position.y * scale.y - draw.pivot.y * size.y, size.x, size.y};
    const bool sliced = sprites_.Borders(draw.sprite).any();
    // Sliced sprites are drawn unturned, so their rotation must not widen the test. Returning
    // before Texture is asked also lets the textures of sprites that stay off the output age and
    // be dropped.
    if (OffOutput(target, sliced ? 0.0f : draw.rotation, output)) return;
    const SDL_FPoint pivot{target.x + draw.pivot.x * size.x, target.y + draw.pivot.y * size.y};

    if (blitter_) {
        FlushQueued();
        if (sliced) {
            ForEachSlice(draw.sprite, target, scale, [&](const SDL_Rect& from, const SDL_FRect& to) {
                blitter_->DrawPart(draw.sprite, from, to, draw.tint);
            });
        } else {
            blitter_->Draw(draw.sprite, target, pivot, draw.rotation, draw.flipX, draw.flipY, draw.tint);
        }
        return;
    }

    SDL_Texture* texture = Texture(draw.sprite);
    if (!texture) return;
    // Tint and blend mode are kept by the texture, which all draws of the sprite share, so each
    // draw sets them again.
    SDL_SetTextureColorMod(texture, ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(draw.tint.a));
    // Blending an opaque sprite at full alpha gives its own pixels; copying them is much cheaper.
    const bool opaque = ToByte(draw.tint.a) == 255 && sprites_.Opaque(draw.sprite);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (sliced) {
        ForEachSlice(draw.sprite, target, scale, [&](const SDL_Rect& from, const SDL_FRect& to) {
            SDL_RenderCopyF(renderer_, texture, &from, &to);
        });
        return;
    }
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    if (draw.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        return;
    }
    // SDL wants the turning point relative to the target's corner, while the blitter is given it
    // in output pixels.
    const SDL_FPoint center{pivot.x - target.x, pivot.y - target.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, draw.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

template <class DrawPiece>
void SdlRenderer::ForEachSlice(SpriteId sprite, const SDL_FRect& target, Vec2 scale, DrawPiece&& draw) const {
    const PixelSize image = sprites_.ImageSize(sprite);
    const SliceBorders b = sprites_.Borders(sprite);
    // Borders keep their reference size; a box too small for both shrinks them alike.
    float left = static_cast<float>(b.left) * scale.x, right = static_cast<float>(b.right) * scale.x;
    float top = static_cast<float>(b.top) * scale.y, bottom = static_cast<float>(b.bottom) * scale.y;
    // Each direction shrinks by itself. Borders of 30 and 10 in a box 20 wide are halved to 15 and
    // 5, which leaves no width for the middle column.
    if (left + right > target.w) {
        const float fit = target.w / (left + right);
        left *= fit, right *= fit;
    }
    if (top + bottom > target.h) {
        const float fit = target.h / (top + bottom);
        top *= fit, bottom *= fit;
    }
    // Four cuts per direction bound the three columns and rows; the same index in the source and
    // target arrays names the same cut.
    const int sourceX[4] = {0, b.left, image.width - b.right, image.width};
    const int sourceY[4] = {0, b.top, image.height - b.bottom, image.height};
    const float targetX[4] = {target.x, target.x + left, target.x + target.w - right, target.x + target.w};
    const float targetY[4] = {target.y, target.y + top, target.y + target.h - bottom, target.y + target.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                sourceY[row + 1] - sourceY[row]};
            const SDL_FRect to{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                               targetY[row + 1] - targetY[row]};
            // Skips pieces of a border that is 0 and middles squeezed away by the shrinking.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0.0f || to.h <= 0.0f) continue;
            draw(from, to);
        }
    }
}

// Reads an offscreen surface as it stands, but draws a window's latest list again first. That
// redraw goes through DrawCommands and so counts as a frame for dropping unused textures.
PixelImage SdlRenderer::CaptureFrame() {
    const PixelSize size = OutputSize();
    PixelImage image(size.width, size.height);
    if (image.empty()) return image;
    // The window's frame went to the screen, or is held to go there next; the same list drawn again
    // gives its pixels: composited into the window's own (shown only when the next frame is), or
    // offscreen.
    SdlTexturePtr frame;
    if (def_.letterboxToWindow) {
        // A held frame is newer than the shown one, so it comes first.
        const std::optional<DrawList>& latest = held_ ? held_ : shown_;
        if (!latest) return image;  // nothing drawn yet
        if (blitter_) {
            DrawLetterboxed(*latest);
            FlushQueued();
        } else {
            frame.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                          size.height));
            if (!frame) {
                Log::Error("The frame could not be drawn again to be read (", SDL_GetError(), ").");
                return image;
            }
            SDL_SetRenderTarget(renderer_, frame.get());
            // The texture is exactly as large as the game area, so the list is drawn from its
            // corner and the whole target may be cleared.
            DrawFrame(*latest, {0, 0, size.width, size.height}, false);
        }
    }
    // A composited window's is read within the viewport, its game area.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0) {
        Log::Error("The frame could not be read back (", SDL_GetError(), ").");
    }
    // Only after the read, which takes its pixels from the current target, and before `frame` is
    // destroyed on return.
    if (frame) SDL_SetRenderTarget(renderer_, nullptr);
    if (def_.letterboxToWindow) SDL_RenderSetViewport(renderer_, nullptr);
    // Screens are opaque, whatever the target kept in its alpha channel.
    std::uint8_t* bytes = image.data();
    // Alpha is the fourth byte of each RGBA pixel: in a 2x2 image with a pitch of 8, bytes 3, 7,
    // 11 and 15.
    for (int i = 3; i < image.pitch() * image.height(); i += 4) bytes[i] = 255;
    return image;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    const PixelImage frame = CaptureFrame();
    if (frame.empty()) {
        Log::Error("No screenshot: the renderer has no output.");
        return false;
    }
    // SavePng logs its own failure, so its result is passed on as it is.
    return SavePng(frame, file);
}

}  // namespace qb
