/*
 * Dresses a finished scene in separate passes, which Build runs in turn through a local helper
 * that shares the scene, the flow and one UiKit. A pass reaches its target through a pointer of
 * the flow or by object name, adds objects and components there and hands the components the
 * pointers they work with. If a target is missing, that pass or that part of it changes nothing.
 * No pass looks up an object that another pass creates, so the order that counts is outside them:
 * the screens must already exist and the art must be registered first.
 */
#include "app/scenes/FeelSceneBuilder.h"

#include <string>

#include "app/art/FeelArt.h"
#include "app/scenes/UiKit.h"
#include "audiofx/EffectArt.h"
#include "audiofx/PopupTexts.h"
#include "pets/LevelUpCelebration.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiBob.h"
#include "platform/UiDrift.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "run/DangerEdge.h"
#include "run/RunArt.h"
#include "run/RunLayers.h"
#include "run/RunnerFeedback.h"
#include "shell/GameStateManager.h"
#include "shell/PetPointer.h"
#include "shell/RefusalNote.h"
#include "wallet/CoinCounter.h"

namespace qb {
namespace {

using Face = UiKit::Face;

// Above the home and run screens, below every menu.
constexpr int kPopupOrder = 15;
constexpr std::string_view kNoteSprite = "ui/button/cream";
// Why a control cannot be used: a pill over every screen of the game, by the control.
constexpr int kRefusalNoteOrder = 85;
// Anchored to the bottom edge. Offsets grow downwards, so -470 lifts the pill 470 units above that
// edge.
constexpr Place kRefusalNotePlace = Place::At({0.5f, 1.0f}, {0.0f, -470.0f}, {640.0f, 120.0f});
constexpr TextStyle kRefusalNoteStyle{50.0f, Palette::kInk, true};
constexpr float kDangerEdgeHeight = 460.0f;
constexpr Vec2 kGameOverButton{400.0f, 150.0f};
constexpr float kGameOverButtonLift = 60.0f;
// Distance of a button's centre from the middle of the panel. At a width of 400 the inner edges
// sit 12 from the middle (212 - 200), a gap of 24, so wider buttons need a larger value here.
constexpr float kGameOverButtonHalfGap = 212.0f;
constexpr TextStyle kBadgeStyle{58.0f, Palette::kGoldLight, true, Palette::kInk.WithAlpha(0.9f), 6.0f};

// Numbers that override those of a shared effect style. Burst copies them field by field, so a
// field added here also needs a line there.
struct BurstScale {
    int count;
    float direction, spread;
    float minSpeed, maxSpeed, gravity;
    float startSize, endSize;
    float minLifetime, maxLifetime;
    int sortingLayer;
};
// Dust kicked out to both sides of a landing, and the stars a runner pops into at the end.
constexpr BurstScale kDust{7, 90.0f, 170.0f, 3.0f, 7.0f, 4.0f, 1.4f, 2.4f, 0.3f, 0.5f, RunDrawLayers::kPickups};
// The pieces shrink from 2.2 to 0.6, while the dust above grows from 1.4 to 2.4.
constexpr BurstScale kEndBurst{26, 90.0f, 360.0f, 10.0f, 22.0f, 14.0f, 2.2f, 0.6f, 0.6f, 1.0f, RunDrawLayers::kGoo + 1};

// Where a cloud starts, measured from the backdrop's top left corner, and how fast it drifts. The
// height is not stored but taken as 0.55 of the width, so a cloud 300 wide is 165 high.
struct Cloud {
    float top;
    float width;
    float x;
    float speed;
};
constexpr Cloud kTitleClouds[] = {
    {120.0f, 300.0f, 80.0f, 22.0f}, {560.0f, 220.0f, 760.0f, 14.0f}, {700.0f, 220.0f, 380.0f, 18.0f}};

class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow) : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

    void Popups() {
        if (!flow_.gameUI) return;
        // Drawn under the pets, so a runner winning coin after coin stays in sight.
        Canvas& popups = kit_.AddCanvas("popupTexts", flow_.gameUI, kPopupOrder, true);
        popups.worldLayer = RunDrawLayers::kRunner;
        popups.gameObject().AddComponent<PopupTexts>();
        // Coins won fly to the coin on the counter, under the pets as long as they are in the world.
        const SpriteLibrary* sprites = scene_.services().sprites;
        // Without a counter or a sprite library the popup canvas is still made, and the counter's
        // flight fields keep the values they had.
        if (CoinCounter* counter = CoinCounter::i; counter && sprites) {
            counter->flyingCoinSprite = sprites->Find(UiKit::kCoinSprite);
            counter->flightTarget = scene_.Find("coinIcon", true);
            counter->worldFlights = &popups.gameObject();
        }
    }

    // The canvas has no parent, so hiding a screen does not hide the note. Neither the back nor
    // the text takes raycasts, which lets a tap pass through the pill to the control behind it.
    void RefusalNotes() {
        Canvas& canvas = kit_.AddCanvas("refusalNote", nullptr, kRefusalNoteOrder, false);
        RefusalNote& note = canvas.gameObject().AddComponent<RefusalNote>();
        note.canvas = &canvas;
        GameObject& pill = kit_.Box("refusalNotePill", canvas.gameObject(), kRefusalNotePlace);
        note.pill = &pill;
        kit_.Backdrop("refusalNoteBack", pill, kNoteSprite).raycastTarget = false;
        note.text = &kit_.Text("refusalNoteText", pill, Place::Centered({0.0f, -6.0f}, {600.0f, 100.0f}), "",
                               kRefusalNoteStyle);
        note.text->raycastTarget = false;
    }

    // Makes room by moving the existing home button to the left slot and puts the new button in
    // the right one. Both the panel and the home button are looked up before anything moves, so a
    // scene with just one of them keeps its layout.
    void PlayAgain() {
        GameObject* panel = scene_.Find("gameOverPanel", true);
        GameObject* home = scene_.Find("gameOverHomeButton", true);
        if (!panel || !home) return;
        // Side is -1 for left and 1 for right, giving centres at -212 and 212, with the lower edge
        // 60 above the panel's bottom.
        auto slot = [](float side) {
            return Place::At({0.5f, 1.0f}, {side * kGameOverButtonHalfGap, -kGameOverButtonLift}, kGameOverButton);
        };
        if (auto* rect = home->GetComponent<UiRect>()) {
            const Place left = slot(-1.0f);
            rect->Pin(left.anchor, left.pivot, left.offset, left.size);
        }
        Button& again =
            kit_.TextButton("playAgainButton", *panel, slot(1.0f), "Play again", Face::Gold, IconArt::Icon::Play);
        // Captures the flow and not this: the builder is a local of Build and is gone by the time
        // the button is clicked, while the flow has to outlive the button.
        again.onClick.push_back([flow = &flow_] {
            // Home first, which clears the old run away, then straight into a new one with the same pet.
            flow->StartMainMenu();
            flow->PlayArea();
        });
    }

    void RunnerMoves() {
        if (!flow_.playArea) return;
        GameObject& object = scene_.CreateObject("RunnerFeedback", flow_.playArea);
        RunnerFeedback& feedback = object.AddComponent<RunnerFeedback>();
        feedback.dust = &Burst("runnerDust", object, EffectArt::StylePoof, kDust);
        feedback.deathBurst = &Burst("runnerEndBurst", object, EffectArt::StyleHit, kEndBurst);
    }

    void DangerGlow() {
        if (!flow_.playAreaCharInfo) return;
        GameObject& status = flow_.playAreaCharInfo->gameObject();
        // Starts fully transparent, so nothing shows until its alpha is raised. The strip spans
        // 1080 by 460 along the bottom and is stretched to that shape, since its aspect is not
        // preserved.
        UiImage& edge = kit_.Image("dangerEdge", status,
                                   Place::At({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, kDangerEdgeHeight}),
                                   FeelArt::kDangerEdgeSprite, Color::White().WithAlpha(0.0f));
        edge.preserveAspect = false;
        edge.gameObject().AddComponent<DangerEdge>();
    }

    // The logo, the hint and the clouds are handled one by one, so a missing logo or hint does not
    // cost the title its clouds.
    void TitleBreathing() {
        if (GameObject* logo = scene_.Find("gameLogo", true)) {
            UiBob& bob = logo->AddComponent<UiBob>();
            bob.height = 18.0f;
            bob.period = 3.2f;
            bob.swell = 0.02f;
        }
        if (GameObject* hint = scene_.Find("tapToStartHint", true)) Pulse(*hint);
        GameObject* backdrop = scene_.Find("titleBackdrop", true);
        if (!backdrop) return;
        // Children of the backdrop: they draw over the sky and under the logo.
        int index = 0;
        for (const Cloud& cloud : kTitleClouds) {
            UiImage& image = kit_.Image("titleCloud" + std::to_string(index++), *backdrop,
                                        Place::At({0.0f, 0.0f}, {cloud.x, cloud.top}, {cloud.width, cloud.width * 0.55f}),
                                        RunArt::kCloud, Color::White().WithAlpha(0.9f));
            // The place set x as the left edge; with this pivot the same x becomes the cloud's
            // centre. The first cloud, at 80 and 300 wide, then spans -70 to 230 and starts partly
            // off the left side.
            if (auto* rect = image.gameObject().GetComponent<UiRect>()) rect->pivot = {0.5f, 0.0f};
            image.gameObject().AddComponent<UiDrift>().speed = cloud.speed;
        }
    }

    // PetPointer sits on the parent and the picture on a child, so the arrow can be switched off
    // while the object that controls it stays active.
    void FirstSteps() {
        GameObject& pointer = scene_.CreateObject("petPointer");
        GameObject& arrow = scene_.CreateObject("petPointerArrow", &pointer);
        const SpriteLibrary* sprites = scene_.services().sprites;
        arrow.AddComponent<SpriteRenderer>(sprites ? sprites->Find(FeelArt::kPointerSprite) : SpriteId{}).sortingLayer =
            EffectArt::kSortingLayer;
        arrow.SetActive(false);
        pointer.AddComponent<PetPointer>().arrow = &arrow;

        if (GameObject* hint = scene_.Find("runInstructions", true)) Pulse(*hint);
    }

    // Needs the character info object, the level display and the panel; with one of them missing
    // no badge is made.
    void LevelUp() {
        if (!flow_.characterInfo) return;
        GameObject* chip = scene_.Find("charLevelUI", true);
        GameObject* panel = scene_.Find("characterInfoPanel", true);
        if (!chip || !panel) return;
        const auto* chipRect = chip->GetComponent<UiRect>();
        const Vec2 at = chipRect ? chipRect->anchoredPosition : Vec2{};
        UiText& badge = kit_.Text("levelUpBadge", *panel,
                                  Place::At({0.0f, 0.0f}, {at.x + 40.0f, at.y - 62.0f}, {360.0f, 80.0f}), "Level up!",
                                  kBadgeStyle);
        badge.wrap = false;
        badge.gameObject().SetActive(false);
        // The component goes on the character info object because the badge itself starts
        // inactive, and it receives the badge to show.
        flow_.characterInfo->gameObject().AddComponent<LevelUpCelebration>().badge = &badge.gameObject();
    }

private:
    /// A shared effect's look, thrown at a run's scale.
    ParticleBurst& Burst(const char* name, GameObject& parent, void (*style)(ParticleBurst&, const SpriteLibrary*),
                         const BurstScale& scale) {
        ParticleBurst& burst = scene_.CreateObject(name, &parent).AddComponent<ParticleBurst>();
        // The style runs first so that the numbers from the scale have the last word over whatever
        // it set.
        style(burst, scene_.services().sprites);
        burst.count = scale.count;
        burst.direction = scale.direction;
        burst.spread = scale.spread;
        burst.minSpeed = scale.minSpeed;
        burst.maxSpeed = scale.maxSpeed;
        burst.gravity = scale.gravity;
        burst.startSize = scale.startSize;
        burst.endSize = scale.endSize;
        burst.minLifetime = scale.minLifetime;
        burst.maxLifetime = scale.maxLifetime;
        burst.sortingLayer = scale.sortingLayer;
        return burst;
    }

    // A smaller, quicker bob than the logo's: 6 high every 1.4 against 18 every 3.2, with more
    // swell. It adds a new UiBob on each call, so call it once per object.
    static void Pulse(GameObject& object) {
        UiBob& bob = object.AddComponent<UiBob>();
        bob.height = 6.0f;
        bob.period = 1.4f;
        bob.swell = 0.07f;
    }

    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
};

}  // namespace

void FeelSceneBuilder::Build(Scene& scene, GameStateManager& flow) {
    // Has to come before the passes, which ask the library for these sprites by name while they
    // build.
    if (SpriteLibrary* sprites = scene.services().sprites) FeelArt::RegisterAll(*sprites);
    Builder builder(scene, flow);
    builder.Popups();
    builder.RefusalNotes();
    builder.PlayAgain();
    builder.RunnerMoves();
    builder.DangerGlow();
    builder.TitleBreathing();
    builder.FirstSteps();
    builder.LevelUp();
}

}  // namespace qb
