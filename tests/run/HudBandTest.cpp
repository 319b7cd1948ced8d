// The run's view: the HUD sits in an opaque band across the top that the camera keeps the floors out
// of, and what a run draws stacks so that the runner stays in sight: over its popups and the coins it
// wins, under the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RunFixture.h"
#include "app/scenes/FeelSceneBuilder.h"
#include "audiofx/PopupTexts.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/UiRect.h"
#include "platform/WorldDrawer.h"
#include "run/CameraScript.h"
#include "wallet/CoinCounter.h"

namespace qb::test {
namespace {

// Checks the run's screen layout in two ways: by the rectangles that HUD objects occupy, and by
// the order of the draw commands of one frame. The fixture adds the feel scene's objects before a
// test body starts, and both tests then call StartRun themselves. Screen y grows downward from the
// top edge, so a larger y is lower on the screen.
struct HudBand : RunFixture {
    HudBand() { FeelSceneBuilder::Build(*scene, *flow); }
};

// A missing object is reported by name without ending the test, so the null check is needed and
// the caller gets an empty rectangle.
ScreenRect RectOf(Scene& scene, const char* name) {
    const GameObject* object = scene.Find(name, true);
    EXPECT_NE(object, nullptr) << name;
    return object ? UiRect::PlacementOf(*object).Screen() : ScreenRect{};
}

TEST_F(HudBand, HoldsTheWholeHudAndTheCameraKeepsTheFloorAboveTheRunnerBelowIt) {
    StartRun();
    const ScreenRect band = RectOf(*scene, "runHudBandFill");
    EXPECT_EQ(band.position, (Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(band.size.x, Input::kReferenceSize.x);
    for (const char* name : {"coinPill", "runScore", "runBestLabel", "runBest", "pauseButton", "runHud",
                             "runHudMagnet", "runHudShield", "runHudBoost"}) {
        const ScreenRect rect = RectOf(*scene, name);
        EXPECT_GE(rect.position.y, 0.0f) << name;
        EXPECT_LE(rect.max().y, band.max().y) << name << " hangs out of the band";
    }
    // The ledge of the next floor, one floor above the runner's feet, at rest and after a climb.
    const float floorHeight = 12.0f;
    // The first pass measures at the start, the second after the loop's last line has lifted the
    // runner by 12; the second of play at the top lets the camera follow.
    for (int climb = 0; climb < 2; ++climb) {
        Seconds(1.0f);
        const Camera& camera = *scene->mainCamera();
        const float ledge = camera.WorldToScreen(RunnerPosition() + Vec2{0.0f, floorHeight}).y;
        EXPECT_GT(ledge, band.max().y + 150.0f) << "climb " << climb;
        const float runnerAt = camera.WorldToScreen(RunnerPosition()).y;
        // The target is the middle of the space under the band: a band ending at 200 on a screen
        // 1920 high would give (200 + 1920) / 2 = 1060.
        EXPECT_NEAR(runnerAt, (band.max().y + Input::kReferenceSize.y) * 0.5f, 60.0f) << "climb " << climb;
        runner()->transform().SetPosition(RunnerPosition() + Vec2{0.0f, floorHeight});
    }
}

TEST_F(HudBand, TheRunnerDrawsOverItsPopupsAndWinningsAndTheBandOverTheWholeWorld) {
    StartRun();
    PopupTexts::i->Show(RunnerPosition(), "+1");
    CoinCounter::i->FlyFrom(RunnerPosition(), 1);
    Frames(1);
    DrawList list;
    WorldDrawer(sprites).Fill(*scene, list, {}, ui.FillWithinWorld());
    // The UI is appended after the world, so an index below this count is a world command and one
    // at or above it a UI command.
    const std::size_t world = list.commands().size();
    ui.FillDrawList(list);
    const auto& commands = list.commands();
    // Gives commands.size() when nothing matches, so a missing item looks like one drawn last of
    // all.
    auto first = [&](auto&& is) {
        return static_cast<std::size_t>(std::find_if(commands.begin(), commands.end(), is) -
                                        commands.begin());
    };
    const std::size_t popup = first([](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Text && !c.text.runs.empty() && c.text.runs[0].text == "+1";
    });
    const SpriteId coin = CoinCounter::i->flyingCoinSprite;
    const std::size_t flight = first(
        [&](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Sprite && c.sprite.sprite == coin; });
    const SpriteId body = ai()->body->sprite;
    const std::size_t runnerAt = first(
        [&](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Sprite && c.sprite.sprite == body; });
    const SpriteId bandSprite = scene->Find("runHudBandImage")->GetComponent<UiImage>()->sprite;
    const std::size_t bandAt = first([&](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Sprite && c.sprite.sprite == bandSprite;
    });
    // Must hold first: a runner that was not found would have the index commands.size(), and the
    // two checks below would pass for whatever was drawn.
    ASSERT_LT(runnerAt, world);
    EXPECT_LT(popup, runnerAt);
    EXPECT_LT(flight, runnerAt);
    EXPECT_GE(bandAt, world);
    // Rules out a band that was not found, whose index would satisfy the check above.
    EXPECT_LT(bandAt, commands.size());
}

}  // namespace
}  // namespace qb::test
