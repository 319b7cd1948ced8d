// A scene with a camera, a sprite library of flat test images, and a headless 540 x 960 target.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PixelImage.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldDrawer.h"
#include "platform/sdl/OffscreenTarget.h"

namespace qb::test {

/// Flat colours that are easy to tell apart when read back.
inline constexpr PixelImage::Pixel kRed{230, 40, 40, 255};
inline constexpr PixelImage::Pixel kBlue{40, 60, 230, 255};
inline constexpr PixelImage::Pixel kWhite{255, 255, 255, 255};
inline constexpr PixelImage::Pixel kGreen{40, 200, 60, 255};
inline constexpr Color kBackground = Color::Hex(0x202020);

inline PixelImage FlatImage(int width, int height, PixelImage::Pixel pixel) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Set(x, y, pixel);
    }
    return image;
}

/// Left half one colour, right half another: shows mirroring.
inline PixelImage SplitImage(int width, int height, PixelImage::Pixel left, PixelImage::Pixel right) {
    PixelImage image = FlatImage(width, height, left);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x) image.Set(x, y, right);
    }
    return image;
}

/// The sprite drawn over the whole frame, from its top left corner.
inline SpriteDraw FrameCover(SpriteId sprite) {
    SpriteDraw draw;
    draw.sprite = sprite;
    draw.pivot = {0, 0};
    draw.size = Input::kReferenceSize;
    return draw;
}

/// Close in every colour channel; alpha is ignored (screens are opaque).
inline ::testing::AssertionResult Near(PixelImage::Pixel actual, PixelImage::Pixel expected, int tolerance = 6) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                             << "), want (" << int(expected.r) << "," << int(expected.g) << ","
                                             << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

/// The two ways a frame reaches pixels: composited into a surface (headless) or through SDL textures
/// (windows), here on SDL's software renderer so both run without a display.
enum class Backend { Composited, Textured };

/// A software SDL renderer on its own surface, drawing sprites as textures like a window does.
struct TexturedTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, OffscreenTarget::kDefaultWidth,
                                                          OffscreenTarget::kDefaultHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlRenderer> renderer;

    explicit TexturedTarget(const SpriteLibrary& sprites) : renderer(std::make_unique<SdlRenderer>(sdl, sprites)) {}
    ~TexturedTarget() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

struct RenderFixture : ::testing::Test {
    /// The camera shows 10 world units top to bottom: 192 reference pixels, 96 output pixels per unit.
    static constexpr float kOrthographicSize = 5.0f;
    static constexpr float kOutputPixelsPerUnit = 96.0f;

    Services services;
    Scene scene{services};
    SpriteLibrary sprites;
    WorldDrawer drawer{sprites};
    OffscreenTarget target{sprites};
    TexturedTarget textured{sprites};
    Backend backend = Backend::Composited;
    SpriteId red = sprites.Register("red", {[] { return FlatImage(100, 100, kRed); }});
    SpriteId blue = sprites.Register("blue", {[] { return FlatImage(100, 100, kBlue); }});
    SpriteId white = sprites.Register("white", {[] { return FlatImage(100, 100, kWhite); }});
    SpriteId split = sprites.Register("split", {[] { return SplitImage(100, 100, kRed, kBlue); }});

    RenderFixture() {
        Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
        camera.orthographicSize = kOrthographicSize;
        camera.background = kBackground;
    }

    SpriteRenderer& AddSprite(SpriteId sprite, Vec2 position, std::string name = "sprite") {
        GameObject& object = scene.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<SpriteRenderer>(sprite);
    }

    /// The world as the drawer lists it this frame.
    DrawList WorldList() {
        DrawList list;
        drawer.Fill(scene, list);
        return list;
    }

    SdlRenderer& Output() { return backend == Backend::Composited ? target.renderer() : *textured.renderer; }

    /// Draws the world and reads the frame back.
    PixelImage DrawWorld() {
        Output().Draw(WorldList());
        return Output().CaptureFrame();
    }

    /// The output pixel where a world point lands.
    static PixelImage::Pixel At(const PixelImage& frame, Vec2 world) {
        return frame.At(static_cast<int>(OffscreenTarget::kDefaultWidth / 2 + world.x * kOutputPixelsPerUnit),
                        static_cast<int>(OffscreenTarget::kDefaultHeight / 2 - world.y * kOutputPixelsPerUnit));
    }
};

}  // namespace qb::test
