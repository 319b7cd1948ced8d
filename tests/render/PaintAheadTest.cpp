// Painting ahead: helpers paint exactly what the game's thread would, kept packed; what is wanted soon
// goes first; a sprite registered again while it is painted ends up with its new picture.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "platform/SpriteArt.h"

namespace qb::test {
namespace {

using namespace std::chrono_literals;

// How long a test waits for a helper: background painters run at the lowest priority, and a busy
// machine may hold them back for a while.
constexpr int kWaitSteps = 3000;  // of 10 ms

/// A sprite whose painting waits until the test lets it go, so the test knows what a helper is doing.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::promise<void> entered;
    std::future<void> reached = entered.get_future();

    PixelImage Paint(PixelImage::Pixel pixel) {
        entered.set_value();
        opened.wait();
        return FlatImage(8, 8, pixel);
    }
};

/// Records the order sprites are painted in.
struct PaintLog {
    std::mutex mutex;
    std::vector<std::string> names;

    std::function<PixelImage()> Painter(std::string name) {
        return [this, name] {
            const std::lock_guard lock(mutex);
            names.push_back(name);
            return FlatImage(4, 4, kRed);
        };
    }
    /// Waits (half a minute at most) until `count` sprites are painted; the names in painting order.
    std::vector<std::string> Await(std::size_t count) {
        for (int i = 0; i < kWaitSteps; ++i) {
            {
                const std::lock_guard lock(mutex);
                if (names.size() >= count) return names;
            }
            std::this_thread::sleep_for(10ms);
        }
        return names;
    }
};

// The art of a few kinds, as the game registers it.
void RegisterArt(SpriteLibrary& library) {
    library.Register("coin", {[] { return SpriteArt::Coin(64); }});
    library.Register("cloud", {[] { return SpriteArt::Cloud(128); }});
    library.Register("panel", {[] { return SpriteArt::Panel(120, 90); }, 1.0f, {}, {20, 20, 20, 20}});
    library.Register("sparkle", {[] { return SpriteArt::Sparkle(48); }});
}

TEST(PaintAhead, HelpersPaintTheSameImagesAsTheGamesThread) {
    for (const bool bleed : {false, true}) {
        SCOPED_TRACE(bleed ? "bled for scaling" : "as painted");
        SpriteLibrary inPlace, ahead;
        RegisterArt(inPlace);
        RegisterArt(ahead);
        ahead.StartPainters({.painters = 3, .bleedForScaling = bleed});
        ahead.PaintEverything();
        for (const char* name : {"coin", "cloud", "panel", "sparkle"}) {
            PixelImage expected = inPlace.Image(inPlace.Find(name));
            if (bleed) expected.BleedIntoClear();
            EXPECT_EQ(ahead.Image(ahead.Find(name)), expected) << name;
            EXPECT_EQ(ahead.WorldSize(ahead.Find(name)), inPlace.WorldSize(inPlace.Find(name))) << name;
        }
        EXPECT_EQ(ahead.bledForScaling(), bleed);
    }
}

TEST(PaintAhead, AReleasedImageUnpacksWithPaintersAndIsPaintedAgainWithout) {
    for (const bool painters : {true, false}) {
        SCOPED_TRACE(painters ? "with painters" : "without");
        SpriteLibrary library;
        std::atomic<int> paints = 0;
        const SpriteId cloud = library.Register("cloud", {[&paints] {
                                                    ++paints;
                                                    return SpriteArt::Cloud(128);
                                                }});
        if (painters) library.StartPainters({});
        const PixelImage first = library.Image(cloud);
        library.Release(cloud);
        EXPECT_EQ(library.ImageSize(cloud), (PixelSize{first.width(), first.height()}));
        EXPECT_FALSE(library.Opaque(cloud));
        EXPECT_EQ(paints, 1) << "size and opacity are kept without the pixels";
        EXPECT_EQ(library.Image(cloud), first);
        EXPECT_EQ(paints, painters ? 1 : 2);
    }
}

TEST(PaintAhead, WhatIsWantedSoonDoesNotWaitBehindTheBackground) {
    Gate gate;  // outlives the library, whose painter may still be leaving it
    SpriteLibrary library;
    PaintLog log;
    library.Register("first", {[&] { return gate.Paint(kBlue); }});
    for (const char* name : {"a", "b", "c"}) library.Register(name, {log.Painter(name)});
    library.StartPainters({.painters = 1, .backgroundPainters = 1});
    library.PaintEverything();
    gate.reached.wait();  // the background painter holds "first"; a, b and c wait behind it
    const SpriteId soon[] = {library.Find("c"), library.Find("b")};
    library.PaintSoon(soon);
    EXPECT_EQ(log.Await(2), (std::vector<std::string>{"c", "b"})) << "in the order asked, while it still holds";
    gate.open.set_value();
    EXPECT_EQ(log.Await(3), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(PaintAhead, WithoutPaintersTheQueueIsPaintedOnThisThreadUntilTimeIsUp) {
    SpriteLibrary library;
    PaintLog log;
    for (const char* name : {"a", "b", "c"}) library.Register(name, {log.Painter(name)});
    library.PaintEverything();
    const SpriteId soon[] = {library.Find("c")};
    library.PaintSoon(soon);
    EXPECT_EQ(library.PaintQueued(std::chrono::steady_clock::now()), 0) << "no time left, nothing begun";
    EXPECT_EQ(library.PaintQueued(std::chrono::steady_clock::now() + 1h), 3);
    EXPECT_EQ(log.names, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(library.PaintQueued(std::chrono::steady_clock::now() + 1h), 0) << "each is painted once";
    EXPECT_EQ(library.Image(library.Find("b")).At(0, 0), kRed);
}

TEST(PaintAhead, ASpriteRegisteredAgainWhileAHelperPaintsItGetsItsNewPicture) {
    Gate gate;  // outlives the library, whose painter may still be leaving it
    SpriteLibrary library;
    const SpriteId id = library.Register("dot", {[&] { return gate.Paint(kBlue); }});
    library.StartPainters({});
    const SpriteId soon[] = {id};
    library.PaintSoon(soon);
    gate.reached.wait();
    library.Register("dot", {[] { return FlatImage(8, 8, kGreen); }});
    gate.open.set_value();
    EXPECT_EQ(library.Image(id).At(0, 0), kGreen);
}

TEST(PaintAhead, TheGamesThreadPaintsASpriteItNeedsRatherThanWaitForTheBackground) {
    Gate gate;  // outlives the library, whose painter may still be leaving it
    SpriteLibrary library;
    std::atomic<int> paints = 0;
    std::atomic<bool> next = false;
    const SpriteId id = library.Register("dot", {[&] {
                                             // The background painter's attempt hangs; the game's is quick.
                                             return ++paints == 1 ? gate.Paint(kBlue) : FlatImage(8, 8, kGreen);
                                         }});
    library.Register("next", {[&next] {
                         next = true;
                         return FlatImage(4, 4, kRed);
                     }});
    library.StartPainters({.backgroundPainters = 1});
    library.PaintEverything();
    gate.reached.wait();
    EXPECT_EQ(library.Image(id).At(0, 0), kGreen) << "painted here while the background painter hangs";
    gate.open.set_value();
    // The one background painter goes on to the next sprite once it is done with this one.
    for (int i = 0; i < kWaitSteps && !next; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(next);
    EXPECT_EQ(library.Image(id).At(0, 0), kGreen) << "the late picture is dropped";
    EXPECT_EQ(paints, 2);
}

TEST(PaintAhead, SpritesRegisteredLaterArePaintedInTheBackgroundToo) {
    SpriteLibrary library;
    library.StartPainters({});
    library.PaintEverything();
    std::atomic<bool> painted = false;
    const SpriteId late = library.Register("late", {[&painted] {
                                               painted = true;
                                               return FlatImage(4, 4, kRed);
                                           }});
    for (int i = 0; i < kWaitSteps && !painted; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(painted);
    EXPECT_EQ(library.Image(late).At(1, 1), kRed);
}

/// A full-screen sprite draw in reference pixels.
SpriteDraw FullScreen(SpriteId sprite) {
    SpriteDraw draw;
    draw.sprite = sprite;
    draw.pivot = {0, 0};
    draw.size = {1080, 1920};
    return draw;
}

TEST(DrawListCover, AnOpaqueFullScreenSpriteHidesWhatCameBefore) {
    SpriteLibrary library;
    const SpriteId opaque = library.Register("opaque", {[] { return FlatImage(54, 96, kRed); }});
    PixelImage holed = FlatImage(54, 96, kRed);
    holed.Set(20, 40, {0, 0, 0, 0});
    const SpriteId withHole = library.Register("with a hole", {[holed] { return holed; }});
    struct Case {
        const char* what;
        SpriteDraw cover;
        bool hides;
    };
    SpriteDraw turned = FullScreen(opaque), faded = FullScreen(opaque), short_ = FullScreen(opaque),
               centred = FullScreen(opaque);
    turned.rotation = 1.0f;
    faded.tint.a = 0.99f;
    short_.size.y = 1900;
    centred.position = {540, 960};
    centred.pivot = {0.5f, 0.5f};
    const Case cases[] = {
        {"opaque over the whole screen", FullScreen(opaque), true},
        {"placed by its centre", centred, true},
        {"clear pixels let the world through", FullScreen(withHole), false},
        {"turned", turned, false},
        {"faded", faded, false},
        {"short of the bottom", short_, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(FullScreen(withHole));
        TextDraw text;
        text.runs = {{"under"}};
        list.Add(text);
        list.Add(c.cover);
        TextDraw label;
        label.runs = {{"over"}};
        list.Add(label);
        EXPECT_FALSE(list.OpensWithCover(library)) << c.what;
        EXPECT_EQ(list.DropHidden(library), c.hides) << c.what;
        EXPECT_EQ(list.commands().size(), c.hides ? 2u : 4u) << c.what;
        EXPECT_EQ(list.commands().back().text.runs.front().text, "over") << c.what;
        EXPECT_EQ(list.OpensWithCover(library), c.hides) << c.what << ": no fill is needed under it";
    }
}

}  // namespace
}  // namespace qb::test
