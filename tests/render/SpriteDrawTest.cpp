/*
 * Checks how sprites get from scene objects to pixels: which ones are listed, in what order, where
 * they land, and how their images are cached on the way. Tests of SpriteDrawing run once on each
 * backend and read colours back from the frame, while those of WorldListing run once and look
 * mostly at the draw list or at one backend's cache. World points are turned into output pixels by
 * the fixture's At, at 96 pixels a unit with y pointing up. Objects removed in a test need Destroy
 * followed by FinishFrame before the next listing.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace qb::test {
namespace {

/// Every sprite test runs on both backends: they must draw alike.
struct SpriteDrawing : RenderFixture, ::testing::WithParamInterface<Backend> {
    // The fixture base has already set its default backend; the parameter replaces it before the
    // test body runs, and Output then picks the matching renderer.
    SpriteDrawing() { backend = GetParam(); }
};

using WorldListing = RenderFixture;

// The last argument names the test instances by backend instead of by number, so a failure tells
// which one broke.
INSTANTIATE_TEST_SUITE_P(Backends, SpriteDrawing, ::testing::Values(Backend::Composited, Backend::Textured),
                         [](const auto& info) { return info.param == Backend::Composited ? "Composited" : "Textured"; });

TEST_P(SpriteDrawing, HigherLayerThenHigherOrderThenLaterObjectDrawsOnTop) {
    struct Case {
        const char* what;
        int firstLayer, firstOrder, secondLayer, secondOrder;
        bool firstOnTop;
    };
    // Layer and order of the first sprite, then of the second. In the third case layer 2 beats
    // layer 1 although its order is -10 against 10, so order only matters within a layer.
    const Case cases[] = {
        {"equal: the later object", 0, 0, 0, 0, false},
        {"higher order wins over creation", 0, 5, 0, 1, true},
        {"higher layer wins over order", 2, -10, 1, 10, true},
        {"lower layer loses despite creation", -1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer& first = AddSprite(red, {0, 0});
        // Shifted by a fifth of a unit so the two overlap; the point read back, x 0.1, lies midway
        // between their centres.
        SpriteRenderer& second = AddSprite(blue, {0.2f, 0});
        first.sortingLayer = c.firstLayer, first.sortingOrder = c.firstOrder;
        second.sortingLayer = c.secondLayer, second.sortingOrder = c.secondOrder;
        const PixelImage frame = DrawWorld();
        EXPECT_TRUE(Near(At(frame, {0.1f, 0}), c.firstOnTop ? kRed : kBlue)) << c.what;
        scene.Destroy(first.gameObject());
        scene.Destroy(second.gameObject());
        // Cases share one scene. Without finishing the frame, the destroyed pair could still be
        // there when the next case draws.
        scene.FinishFrame();
    }
}

TEST_P(SpriteDrawing, FlipXMirrorsAboutThePivot) {
    SpriteRenderer& plain = AddSprite(split, {0, 2});
    SpriteRenderer& flipped = AddSprite(split, {0, -2});
    // The image is red on the left and blue on the right, so a mirrored one reads blue, then red.
    flipped.flipX = true;
    PixelImage frame = DrawWorld();
    EXPECT_TRUE(Near(At(frame, {-0.25f, 2}), kRed));
    EXPECT_TRUE(Near(At(frame, {0.25f, 2}), kBlue));
    EXPECT_TRUE(Near(At(frame, {-0.25f, -2}), kBlue));
    EXPECT_TRUE(Near(At(frame, {0.25f, -2}), kRed));

    // A pivot at the left edge: the flipped sprite now reaches to the left of its position.
    const SpriteId leftPivot = sprites.Register("left pivot", {[] { return FlatImage(100, 100, kGreen); }, 100, {0, 0.5f}});
    // 100 pixels at 100 a unit make one unit. With the pivot at x 0 the plain sprite covers 0 to 1
    // and the flipped one -1 to 0, so each leaves background where the other is green.
    plain.sprite = flipped.sprite = leftPivot;
    frame = DrawWorld();
    EXPECT_TRUE(Near(At(frame, {0.5f, 2}), kGreen));
    EXPECT_TRUE(Near(At(frame, {-0.5f, 2}), {0x20, 0x20, 0x20, 255}));
    EXPECT_TRUE(Near(At(frame, {-0.5f, -2}), kGreen));
    EXPECT_TRUE(Near(At(frame, {0.5f, -2}), {0x20, 0x20, 0x20, 255}));
}

TEST_P(SpriteDrawing, NegativeScaleMirrorsLikeAFlip) {
    SpriteRenderer& sprite = AddSprite(split, {0, 0});
    // No flipX here: the negative x scale alone must swap the halves.
    sprite.transform().SetLocalScale({-1, 1});
    const PixelImage frame = DrawWorld();
    EXPECT_TRUE(Near(At(frame, {-0.25f, 0}), kBlue));
    EXPECT_TRUE(Near(At(frame, {0.25f, 0}), kRed));
}

TEST_P(SpriteDrawing, TintMultipliesColourAndAlpha) {
    SpriteRenderer& opaque = AddSprite(white, {-1, 0});
    opaque.color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    SpriteRenderer& half = AddSprite(white, {1, 0});
    half.color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    const PixelImage frame = DrawWorld();
    // 255 x 0.5 is about 128 in green, and blue is multiplied away.
    EXPECT_TRUE(Near(At(frame, {-1, 0}), {255, 128, 0, 255}));
    // Half of 255 plus half of the background's 32 is about 144, which is 0x90.
    EXPECT_TRUE(Near(At(frame, {1, 0}), {0x90, 0x90, 0x90, 255})) << "half white over the dark background";
}

TEST_P(SpriteDrawing, WorldPlacementFollowsPositionRotationScaleAndSizeOverride) {
    SpriteRenderer& sprite = AddSprite(red, {1, 1});
    sprite.size = Vec2{2, 0.5f};
    sprite.transform().SetLocalScale({1, 2});  // 2 x 1 world units
    sprite.transform().SetLocalRotation(90);   // turned to 1 x 2
    // Kept in a local because the draw below is a reference into it.
    const DrawList list = WorldList();
    ASSERT_EQ(list.commands().size(), 1u);
    const SpriteDraw& draw = list.commands()[0].sprite;
    // One world unit is 192 reference pixels from the centre at (540, 960). Screen y grows
    // downwards, so a unit up is subtracted.
    EXPECT_FLOAT_EQ(draw.position.x, 540 + 192);
    EXPECT_FLOAT_EQ(draw.position.y, 960 - 192);
    // The size is that before turning, override times scale: 2 x 1 by 0.5 x 2 units. The turn
    // travels separately in rotation.
    EXPECT_FLOAT_EQ(draw.size.x, 2 * 192);
    EXPECT_FLOAT_EQ(draw.size.y, 192);
    EXPECT_FLOAT_EQ(draw.rotation, -90) << "counter-clockwise in the world is anticlockwise on screen";

    const PixelImage frame = DrawWorld();
    // Turned, the sprite spans y 0 to 2 but only x 0.5 to 1.5. Unturned it would have reached x
    // 1.8, so the two points tell the cases apart.
    EXPECT_TRUE(Near(At(frame, {1, 1.8f}), kRed));
    EXPECT_FALSE(Near(At(frame, {1.8f, 1}), kRed));
}

TEST_F(WorldListing, OnlyLiveSpritesOnScreenAreListed) {
    AddSprite(red, {0, 0}, "visible");
    // The view ends at 540 / 96 / 2 = 2.8125 units, so this sprite's centre is already outside;
    // its extent is what keeps it listed.
    AddSprite(red, {3.3f, 0}, "half off the right edge");
    AddSprite(red, {4.5f, 0}, "off the right edge");
    AddSprite(red, {0, -7}, "below");
    AddSprite(red, {0, 0}, "inactive").gameObject().SetActive(false);
    AddSprite(red, {0, 0}, "disabled").SetEnabled(false);
    AddSprite(SpriteId{}, {0, 0}, "no sprite");
    // The first two. The others fail on position, activity, the enabled flag or the missing
    // sprite.
    EXPECT_EQ(WorldList().commands().size(), 2u);

    // The view is 10 units high and now spans y -12 to -2, which leaves out the sprites at y 0.
    scene.mainCamera()->transform().SetPosition({0, -7});
    EXPECT_EQ(WorldList().commands().size(), 1u) << "the camera moved to the sprite below";
}

TEST_F(WorldListing, LiveSpritesAreListedOnScreenOrNotInCreationOrder) {
    AddSprite(blue, {0, -7}, "below");
    AddSprite(red, {0, 0}, "inactive").gameObject().SetActive(false);
    AddSprite(split, {0, 0}, "visible");
    // Being off screen does not matter here, being inactive does.
    EXPECT_EQ(WorldDrawer::LiveSprites(scene), (std::vector<SpriteId>{blue, split}));
}

TEST_F(WorldListing, WithoutACameraNothingIsDrawn) {
    AddSprite(red, {0, 0});
    scene.Destroy(scene.mainCamera()->gameObject());
    scene.FinishFrame();
    // Without a camera there is no view to place sprites in, and the result is an empty list
    // rather than a failure.
    EXPECT_TRUE(WorldList().commands().empty());
}

TEST(SpriteLibrary, BakesOnFirstUseOnceAndReplacingBumpsTheVersion) {
    SpriteLibrary library;
    int bakes = 0;
    const SpriteId id = library.Register("dot", {[&] {
                                             ++bakes;
                                             return FlatImage(50, 20, kRed);
                                         },
                                         10});
    // Registering stores the painter without running it.
    EXPECT_EQ(bakes, 0);
    EXPECT_EQ(library.Find("dot"), id);
    EXPECT_FALSE(library.Find("missing"));
    // 50 x 20 pixels at 10 a unit.
    EXPECT_EQ(library.WorldSize(id), (Vec2{5, 2}));
    library.Image(id);
    EXPECT_EQ(bakes, 1);

    const std::uint32_t before = library.Version(id);
    // The id stays, so sprites already holding it get the new image; the changed version is how a
    // cached copy can be told to be out of date.
    EXPECT_EQ(library.Register("dot", {[] { return FlatImage(10, 10, kBlue); }, 10}), id) << "same name, same id";
    EXPECT_NE(library.Version(id), before);
    EXPECT_EQ(library.Image(id).At(0, 0), kBlue);
    // An id that was never registered gives an empty image.
    EXPECT_TRUE(library.Image(SpriteId{99}).empty());
}

TEST_P(SpriteDrawing, AReplacedSpriteIsUploadedAgain) {
    AddSprite(red, {0, 0});
    EXPECT_TRUE(Near(At(DrawWorld(), {0, 0}), kRed));
    // Drawn twice so that the backend has its copy of the red image in use before the sprite is
    // replaced.
    EXPECT_TRUE(Near(At(DrawWorld(), {0, 0}), kRed));
    sprites.Register("red", {[] { return FlatImage(100, 100, kGreen); }});
    EXPECT_TRUE(Near(At(DrawWorld(), {0, 0}), kGreen));
}

TEST_F(WorldListing, UploadedSpritesLeaveTheLibraryAndUnusedTexturesGo) {
    int paints = 0;
    const SpriteId counted = sprites.Register("counted", {[&paints] {
                                                  ++paints;
                                                  return FlatImage(100, 100, kGreen);
                                              }});
    backend = Backend::Textured;
    AddSprite(counted, {0, 0});
    EXPECT_TRUE(Near(At(DrawWorld(), {0, 0}), kGreen));
    EXPECT_EQ(textured.renderer->CachedTextures(), 1u);
    EXPECT_EQ(paints, 1);
    // Asked for only to make the library produce the image again; the paint count shows that it no
    // longer had it.
    sprites.Image(counted);
    EXPECT_EQ(paints, 2) << "released once uploaded: with no painters to pack it, it is painted again";

    // Runs one frame short of the limit, so the texture must still be there. The single empty draw
    // after the loop reaches the limit and drops it.
    for (long i = 1; i < SdlRenderer::kKeepUnusedFrames; ++i) textured.renderer->Draw(DrawList{});
    EXPECT_EQ(textured.renderer->CachedTextures(), 1u);
    textured.renderer->Draw(DrawList{});
    EXPECT_EQ(textured.renderer->CachedTextures(), 0u);
    EXPECT_TRUE(Near(At(DrawWorld(), {0, 0}), kGreen)) << "uploaded again";
}

TEST_P(SpriteDrawing, AnOpaqueSpriteScaledUpKeepsHardEdgesAndAClearOneFades) {
    const SpriteId small = sprites.Register("small", {[] { return FlatImage(54, 96, kBlue); }});
    const SpriteId ringed = sprites.Register("ringed", {[] {
                                                 PixelImage image = FlatImage(54, 96, kBlue);
                                                 // One clear pixel makes the sprite count as not
                                                 // opaque. It lands near (200, 200) in the output,
                                                 // far from the corner read below, so a change there
                                                 // comes from the edge treatment and not from the
                                                 // hole.
                                                 image.Set(20, 20, {0, 0, 0, 0});
                                                 return image;
                                             }});
    const auto cover = [&](SpriteId sprite) {
        DrawList list;
        list.clearColor = kBackground;
        list.Add(FrameCover(sprite));  // ten times its size in the output
        Output().Draw(list);
        return Output().CaptureFrame();
    };
    const PixelImage hard = cover(small);
    // The four extreme pixels of the 540 x 960 output, where blending with the dark clear colour
    // would show first.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{539, 0}, std::pair{0, 959}, std::pair{539, 959}}) {
        EXPECT_TRUE(Near(hard.At(x, y), kBlue)) << x << ", " << y << ": it covers the frame to its corners";
    }
    if (GetParam() == Backend::Composited) {
        // Only the compositor is held to this. The wide tolerance of 30 asks for a clear fade, not
        // a rounding difference.
        EXPECT_FALSE(Near(cover(ringed).At(0, 0), kBlue, 30)) << "a sprite with clear pixels fades out at its edges";
    }
}

TEST_F(WorldListing, ACompositedSpriteDrawnSmallerLaterOrAgainAfterALongAbsenceLooksTheSame) {
    const auto frame = [&](OffscreenTarget& into, float size) {
        DrawList list;
        list.clearColor = kBackground;
        SpriteDraw draw;
        draw.sprite = split;
        draw.position = {540, 960};
        draw.size = {size, size};
        list.Add(draw);
        into.renderer().Draw(list);
        return into.renderer().CaptureFrame();
    };
    OffscreenTarget fresh(sprites);
    // 50 reference pixels are 25 in the output, a quarter of the 100 pixel image. The fresh target
    // has drawn nothing before, so this is the picture to match.
    const PixelImage quarter = frame(fresh, 50);  // its smaller levels made at once
    // Drawn at full size first, so the reduced image has to be made on a later frame.
    frame(target, 200);
    EXPECT_EQ(frame(target, 50), quarter) << "smaller levels made when first wanted";
    // One empty frame more than the limit, so the unused source is certainly past it. The
    // comparisons are exact: dropping and remaking must not change a pixel.
    for (int i = 0; i <= SurfaceSpriteBlitter::kKeepUnusedSourceFrames; ++i) target.renderer().Draw(DrawList{});
    EXPECT_EQ(frame(target, 50), quarter) << "made again after it was dropped";
}

TEST_P(SpriteDrawing, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30 x 30: a 10-pixel green frame around a white centre.
    const SpriteId panel = sprites.Register("panel", {[] {
                                                PixelImage image = FlatImage(30, 30, kGreen);
                                                for (int y = 10; y < 20; ++y) {
                                                    for (int x = 10; x < 20; ++x) image.Set(x, y, kWhite);
                                                }
                                                return image;
                                            },
                                            100, {0.5f, 0.5f}, {10, 10, 10, 10}});
    DrawList list;
    SpriteDraw draw;
    draw.sprite = panel;
    draw.position = {540, 960};
    draw.size = {600, 400};  // reference pixels: 300 x 200 in the output, borders 5 output pixels
    list.Add(draw);
    Output().Draw(list);
    const PixelImage frame = Output().CaptureFrame();
    // The output centre (270, 480) less half of 300 x 200 gives the panel's corner at (120, 380).
    const int left = 270 - 150, top = 480 - 100;
    EXPECT_TRUE(Near(frame.At(left + 2, top + 100), kGreen));
    // Stretched like the rest, the border would be 100 output pixels wide and this point green.
    EXPECT_TRUE(Near(frame.At(left + 8, top + 100), kWhite)) << "the border keeps its size instead of stretching";
    EXPECT_TRUE(Near(frame.At(left + 150, top + 2), kGreen));
    EXPECT_TRUE(Near(frame.At(left + 150, top + 100), kWhite));
    // Within the last 5 pixels both ways, so it reads the opposite corner.
    EXPECT_TRUE(Near(frame.At(left + 297, top + 197), kGreen));
}

}  // namespace
}  // namespace qb::test
