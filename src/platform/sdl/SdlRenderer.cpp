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

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Smooth scaling blends each edge pixel with its transparent neighbours; giving those neighbours
// the edge's colour (still fully transparent) keeps dark fringes off straight-alpha sprites.
PixelImage BleedIntoTransparent(const PixelImage& source) {
    PixelImage bled = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (source.At(x, y).a != 0) continue;
            int r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const PixelImage::Pixel n = source.At(x + dx, y + dy);  // transparent outside
                    r += n.r * n.a, g += n.g * n.a, b += n.b * n.a, weight += n.a;
                }
            }
            if (weight > 0) {
                bled.Set(x, y, {static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
                                static_cast<std::uint8_t>(b / weight), 0});
            }
        }
    }
    return bled;
}

bool OffOutput(const SDL_FRect& box, float rotation, PixelSize output) {
    // Turned sprites may reach as far as their diagonal from any corner.
    const float reach = rotation != 0.0f ? std::hypot(box.w, box.h) : 0.0f;
    return box.x + box.w + reach < 0.0f || box.y + box.h + reach < 0.0f ||
           box.x - reach > static_cast<float>(output.width) || box.y - reach > static_cast<float>(output.height);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const SdlRendererDef& def)
    : renderer_(renderer), sprites_(sprites), def_(def), text_(renderer) {
    if (def.surface) blitter_.emplace(def.surface, sprites);
}

SdlRenderer::~SdlRenderer() = default;

SDL_Rect SdlRenderer::Letterbox(int outputWidth, int outputHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / Input::kReferenceSize.x,
                                 static_cast<float>(outputHeight) / Input::kReferenceSize.y);
    const int w = std::max(1, static_cast<int>(std::lround(Input::kReferenceSize.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(Input::kReferenceSize.y * scale)));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

PixelSize SdlRenderer::RendererOutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

PixelSize SdlRenderer::OutputSize() const {
    const PixelSize output = RendererOutputSize();
    if (!def_.letterboxToWindow) return output;
    const SDL_Rect area = Letterbox(output.width, output.height);
    return {area.w, area.h};
}

SDL_Texture* SdlRenderer::FrameTexture(PixelSize size) {
    if (!frame_ || frameSize_ != size) {
        frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                       size.height));
        frameSize_ = size;
        if (!frame_) Log::Error("The window's frame texture could not be made (", SDL_GetError(), ").");
    }
    return frame_.get();
}

void SdlRenderer::Draw(const DrawList& list) {
    const PixelSize size = OutputSize();
    if (def_.letterboxToWindow) {
        if (!FrameTexture(size)) return;
        SDL_SetRenderTarget(renderer_, frame_.get());
    }
    const Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(renderer_);
    queued_ = true;

    const Vec2 scale{static_cast<float>(size.width) / Input::kReferenceSize.x,
                     static_cast<float>(size.height) / Input::kReferenceSize.y};
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Sprite) {
            DrawSprite(command.sprite, scale, size);
        } else {
            text_.Draw(command.text, scale);
            queued_ = true;
        }
    }
    text_.EndFrame();
    if (blitter_) blitter_->EndFrame();

    if (def_.letterboxToWindow) {
        SDL_SetRenderTarget(renderer_, nullptr);
        const Color& bars = def_.barColor;
        SDL_SetRenderDrawColor(renderer_, ToByte(bars.r), ToByte(bars.g), ToByte(bars.b), 255);
        SDL_RenderClear(renderer_);
        const PixelSize output = RendererOutputSize();
        const SDL_Rect area = Letterbox(output.width, output.height);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, &area);
        SDL_RenderPresent(renderer_);
    }
}

SDL_Texture* SdlRenderer::Texture(SpriteId sprite) {
    CachedTexture& cached = textures_[sprite.value];
    const std::uint32_t version = sprites_.Version(sprite);
    if (cached.version != version) {
        cached.version = version;
        cached.texture = Upload(sprites_.Image(sprite));
    }
    return cached.texture.get();
}

SdlTexturePtr SdlRenderer::Upload(const PixelImage& image) {
    if (image.empty()) return nullptr;
    // ARGB8888 is what every renderer takes natively, the software one included, so drawing never converts.
    SdlTexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    if (!texture) {
        Log::Error("A sprite texture could not be made (", SDL_GetError(), ").");
        return nullptr;
    }
    const PixelImage bled = BleedIntoTransparent(image);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    const int argbPitch = image.width() * static_cast<int>(sizeof(std::uint32_t));
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, bled.data(), bled.pitch(),
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), argbPitch);
    SDL_UpdateTexture(texture.get(), nullptr, argb.data(), argbPitch);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderer::FlushQueued() {
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw, Vec2 scale, PixelSize output) {
    if (!draw.sprite || draw.tint.a <= 0.0f || draw.size.x <= 0.0f || draw.size.y <= 0.0f) return;
    const Vec2 size{draw.size.x * scale.x, draw.size.y * scale.y};
    const SDL_FRect target{draw.position.x * scale.x - draw.pivot.x * size.x,
                           draw.position.y * scale.y - draw.pivot.y * size.y, size.x, size.y};
    const bool sliced = sprites_.Borders(draw.sprite).any();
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
    SDL_SetTextureColorMod(texture, ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(draw.tint.a));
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
    const SDL_FPoint center{pivot.x - target.x, pivot.y - target.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, draw.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

template <class DrawPiece>
void SdlRenderer::ForEachSlice(SpriteId sprite, const SDL_FRect& target, Vec2 scale, DrawPiece&& draw) const {
    const PixelImage& image = sprites_.Image(sprite);
    const SliceBorders b = sprites_.Borders(sprite);
    // Borders keep their reference size; a box too small for both shrinks them alike.
    float left = static_cast<float>(b.left) * scale.x, right = static_cast<float>(b.right) * scale.x;
    float top = static_cast<float>(b.top) * scale.y, bottom = static_cast<float>(b.bottom) * scale.y;
    if (left + right > target.w) {
        const float fit = target.w / (left + right);
        left *= fit, right *= fit;
    }
    if (top + bottom > target.h) {
        const float fit = target.h / (top + bottom);
        top *= fit, bottom *= fit;
    }
    const int sourceX[4] = {0, b.left, image.width() - b.right, image.width()};
    const int sourceY[4] = {0, b.top, image.height() - b.bottom, image.height()};
    const float targetX[4] = {target.x, target.x + left, target.x + target.w - right, target.x + target.w};
    const float targetY[4] = {target.y, target.y + top, target.y + target.h - bottom, target.y + target.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                sourceY[row + 1] - sourceY[row]};
            const SDL_FRect to{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                               targetY[row + 1] - targetY[row]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0.0f || to.h <= 0.0f) continue;
            draw(from, to);
        }
    }
}

PixelImage SdlRenderer::CaptureFrame() {
    const PixelSize size = OutputSize();
    PixelImage image(size.width, size.height);
    if (image.empty()) return image;
    const bool fromFrameTexture = def_.letterboxToWindow && frame_ && frameSize_ == size;
    if (def_.letterboxToWindow && !fromFrameTexture) return image;  // nothing drawn at this size yet
    if (fromFrameTexture) SDL_SetRenderTarget(renderer_, frame_.get());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0) {
        Log::Error("The frame could not be read back (", SDL_GetError(), ").");
    }
    if (fromFrameTexture) SDL_SetRenderTarget(renderer_, nullptr);
    // Screens are opaque, whatever the target kept in its alpha channel.
    std::uint8_t* bytes = image.data();
    for (int i = 3; i < image.pitch() * image.height(); i += 4) bytes[i] = 255;
    return image;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    const PixelImage frame = CaptureFrame();
    if (frame.empty()) {
        Log::Error("No screenshot: the renderer has no output.");
        return false;
    }
    return SavePng(frame, file);
}

}  // namespace qb
