/*
 * Reads the run's tuning and content, turns enemies, pickups and floors into templates, then sets
 * up the run on the play area objects and canvases the game state manager already holds. The
 * reading comes before any object is made, so a bad file throws while the scene is still
 * untouched. A short-lived Builder then works in steps: the first creates the play area, score and
 * scenery managers, and later steps fill these with texts, icons and callbacks. The same templates
 * feed the floor pool and the returned spawner, which places named content near the runner. The
 * run's state can also be written out as JSON.
 */
#include "app/scenes/RunSceneBuilder.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/BestRunSceneBuilder.h"
#include "app/scenes/UiKit.h"
#include "enemies/EnemyCatalogue.h"
#include "enemies/EnemyPrefabs.h"
#include "enemies/KnockOutLessons.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterScript.h"
#include "pickups/CharacterGadget.h"
#include "pickups/PickupArt.h"
#include "pickups/PickupCatalogue.h"
#include "pickups/PickupPrefabs.h"
#include "pickups/PowerUpsManager.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PhysicsSystem.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "run/CameraScript.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/FloorCatalogue.h"
#include "run/FloorScript.h"
#include "run/GameOverUI.h"
#include "run/LevelObjectSpawner.h"
#include "run/MovingDeath.h"
#include "run/Parallax.h"
#include "run/PlayAreaCharInfo.h"
#include "run/PlayAreaManager.h"
#include "run/RunArt.h"
#include "run/RunLayers.h"
#include "run/RunPrefabs.h"
#include "run/RunRecording.h"
#include "run/RunTuning.h"
#include "run/ScoreManager.h"
#include "run/ScoreUI.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

using Face = UiKit::Face;

// The death line's trigger reaches far below its surface, so a runner that falls through is caught.
constexpr Vec2 kDeathAreaSize{40.0f, 60.0f};
constexpr Color kGooDepths = Color::Hex(0x2E1A45);
// As wide as the goo art, so the plain fill below it continues the same edges.
constexpr Vec2 kGooDepthsSize{RunArt::kGooWidth, 40.0f};

// One backdrop picture. The effect goes to its Parallax component unchanged, and a looping layer
// also gets a copy above and below itself.
struct Layer {
    const char* name;
    const char* sprite;
    int drawLayer;
    float effect;
    bool looping;
};
constexpr Layer kLayers[] = {
    {"RunSky", RunArt::kSky, RunDrawLayers::kSky, 1.0f, false},
    {"RunFar", RunArt::kFarLayer, RunDrawLayers::kFar, 0.9f, true},
    {"RunNear", RunArt::kNearLayer, RunDrawLayers::kNear, 0.7f, true},
};

// Layout, in reference pixels (1080 × 1920, y down).
constexpr std::string_view kPillSprite = "ui/button/cream";
// The left margin of the pet's card, from which the chips' position is worked out too.
constexpr float kMargin = 40.0f;
// The HUD lives in a band of its own across the top: the coin display, the score, the best and the
// pause button in its first row, the pet's card and the power-ups in its second.
constexpr float kHudBandHeight = 340.0f;
// The shadow hangs below the band, from 340 to 358, so banners starting at 370 stay clear of it.
constexpr float kHudBandShadow = 18.0f;
// With the card's height of 124 the second row ends at 320, which leaves 20 of the band's 340
// below it.
constexpr float kHudTop = 196.0f;  // below the coin display, which stays up in runs
constexpr Vec2 kHudSize{640.0f, 124.0f};
// The first chip starts at 40 + 640 + 20 = 700. Three chips of 104 with gaps of 12 then end at
// 1036 on the 1080 wide layout, so a fourth would not fit.
constexpr float kChipLeft = kMargin + kHudSize.x + 20.0f;
constexpr Vec2 kChipSize{104.0f, 124.0f};
constexpr float kChipGap = 12.0f;
constexpr Vec2 kChipBar{76.0f, 12.0f};
// The score between the coin display and the pause button, and the best beside it, clear of both.
constexpr Vec2 kScoreSize{200.0f, 120.0f};
// The score is 120 tall, so it ends at 160, above the second row at 196.
constexpr float kScoreTop = 40.0f;
// Puts the middle of the 46 tall best line at 101, level with the middle of the score at 100.
constexpr float kBestTop = 78.0f;
// The centred score is 200 wide and ends at 540 + 100 = 640, ten pixels before this. The label
// then runs to 754 and the value from 766 to 896.
constexpr float kBestLeft = 650.0f;  // from the screen's left edge, right of the score
constexpr Vec2 kBestLabelSize{104.0f, 46.0f};
constexpr Vec2 kBestSize{130.0f, 46.0f};
constexpr float kBestGap = 12.0f;  // between the label and the value
// Banners stand just under the band, clear of the runner in the middle of the world below it.
constexpr float kBannerTop = kHudBandHeight + 30.0f;
constexpr Vec2 kPowerUpBannerSize{960.0f, 140.0f};
constexpr Vec2 kScorePopupSize{800.0f, 140.0f};
// The first run's lessons: a card low on the screen, under the runner and clear of the way up.
constexpr Place kLessonCard = Place::At({0.5f, 1.0f}, {0.0f, -70.0f}, {980.0f, 330.0f});
// Two rows of 150 fill 300 of the card's 330, so the card's height has to change along with this
// or with the number of lessons.
constexpr Vec2 kLessonRow{940.0f, 150.0f};
// Must cover the three pictures that stand side by side: 10 + 100 + 76 + 100 = 286. The text
// begins here.
constexpr float kLessonPicture = 290.0f;  // the width of each row's picture
constexpr Vec2 kLessonFace{100.0f, 100.0f};
constexpr Vec2 kLessonIcon{76.0f, 76.0f};
constexpr TextStyle kLessonStyle{44.0f, Palette::kInk, true};
constexpr Vec2 kGameOverPanel{880.0f, 1440.0f};
constexpr Vec2 kGameOverPanelOffset{0.0f, -20.0f};
// The revive offers' rows, from the panel's top: "Keep climbing?" and the two buttons under it.
constexpr float kContinueTop = 940.0f;
constexpr float kReviveTop = 1015.0f;
constexpr Vec2 kReviveButtonSize{390.0f, 150.0f};
// The lower edge of the offers, 1015 + 150 = 1165, used to work out how much of the panel they
// take up.
constexpr float kReviveRowBottom = kReviveTop + kReviveButtonSize.y;
// Distance of each button's centre from the panel's middle. With buttons 390 wide it leaves 210 −
// 195 = 15 on either side of the middle, a gap of 30, and the outer edges at 405 stay inside the
// panel's half width of 440.
constexpr float kReviveButtonsHalfGap = 210.0f;
constexpr TextStyle kScoreStyle{88.0f, Color::White(), true, Palette::kInk.WithAlpha(0.85f), 6.0f};
constexpr TextStyle kBestStyle{40.0f, Color::White(), true, Palette::kInk.WithAlpha(0.8f), 4.0f};
constexpr TextStyle kHintStyle{40.0f, Palette::kInk, true};
constexpr TextStyle kHudName{44.0f, Palette::kInk, true};
constexpr TextStyle kHudSmall{36.0f, Palette::kPanelInk, true};
constexpr TextStyle kResultStyle{60.0f, Palette::kInk, true};
constexpr TextStyle kPopupStyle{52.0f, Palette::kGoldLight, true, Palette::kInk.WithAlpha(0.85f), 5.0f};
constexpr TextStyle kPowerUpNameStyle{88.0f, Palette::kGoldLight, true, Palette::kInk.WithAlpha(0.9f), 7.0f};

/// The live floor whose walls span the height `y`.
GameObject* FloorAt(Scene& scene, const PlayAreaManager& area, float y) {
    // The live floors are held as ids, so each is looked up afresh and one that no longer resolves
    // is passed over, as is a floor without a left wall or one already destroyed.
    for (const ObjectId id : area.liveFloors) {
        GameObject* floor = scene.Resolve(id);
        const auto* script = floor ? floor->GetComponent<FloorScript>() : nullptr;
        if (!script || !script->leftWall || floor->IsDestroyed()) continue;
        // The wall's own position counts as the middle of the floor's height, so a wall at 10 on a
        // floor of height 8 covers 6 to 14.
        const float middle = script->leftWall->transform().position().y;
        // Both ends are included. A height exactly on the border of two floors goes to the one
        // that comes first in the list.
        if (std::fabs(y - middle) <= script->height * 0.5f) return floor;
    }
    // The height lies outside the live part of the tower, for instance above the topmost floor
    // built so far.
    return nullptr;
}

// Puts the named content at an offset from the runner and returns it, or returns null with the
// reason in `error`. The caller must pass `error` in empty, because any text in it counts as a
// failure.
GameObject* SpawnNear(Scene& scene, const std::map<std::string, ObjectTemplate>& named,
                      const std::string& name, Vec2 offset, std::string& error) {
    // The manager and its runner are looked up on each call, so the function can be called at any
    // time, also when there is no run.
    const PlayAreaManager* area = PlayAreaManager::i;
    const GameObject* runner = area ? area->runner() : nullptr;
    const auto found = named.find(name);
    // Ahead is the way the runner faces.
    const auto* ai = runner ? runner->GetComponent<CharacterPlayAreaAI>() : nullptr;
    // Only the sideways part is mirrored. For a runner at (1, 10) facing left, an offset of (2, 3)
    // becomes (−2, 3) and the content lands at (−1, 13). A runner without the play area AI counts
    // as facing right.
    const Vec2 turned{ai && !ai->facingRight ? -offset.x : offset.x, offset.y};
    const Vec2 at = runner ? runner->transform().position() + turned : Vec2{};
    // Searched at the content's height and not at the runner's, so an offset that leads out of the
    // live floors fails even while the runner stands on one.
    GameObject* floor = runner ? FloorAt(scene, *area, at.y) : nullptr;
    // The checks run from the broadest to the narrowest: without a runner the position is
    // meaningless, so that is reported before a wrong name or a missing floor.
    if (!runner) {
        error = "spawn needs a run with a runner";
    } else if (found == named.end()) {
        std::string known;
        for (const auto& entry : named) known += (known.empty() ? "" : ", ") + entry.first;
        // Lists the known names in the map's sorted order, separated by commas, so a mistyped name
        // can be corrected from the message alone.
        error = "no run content is named '" + name + "'; expected one of " + known;
    } else if (!floor) {
        error = "no floor of the tower reaches the height " + std::to_string(at.y);
    }
    if (!error.empty()) return nullptr;
    // The floor becomes the parent, which ties the content to that floor. The position is set
    // after that, as a place in the world and not relative to the floor.
    GameObject& content = scene.Instantiate(found->second, floor);
    content.transform().SetPosition(at);
    return &content;
}

// Handed to the play area as a function, so the choice is made when the play area asks and follows
// later changes to the list. Null when there is no roster or no pet is active.
const CharacterData* FirstActivePet() {
    const CharacterDataManager* roster = CharacterDataManager::i;
    return roster && !roster->activeCharList.empty() ? roster->activeCharList.front() : nullptr;
}

// Holds what the building steps share. It lives only during Build, so callbacks made here must
// capture the components they need and never the builder itself. PlayArea has to run first, since
// it sets the score and scenery pointers that later steps use without a check.
class Builder {
public:
    // The tuning is kept by reference and must outlive the builder. The sprite library may be
    // null, and the steps that look up sprites themselves allow for that.
    Builder(Scene& scene, GameStateManager& flow, const RunTuning& tuning)
        : scene_(scene), flow_(flow), tuning_(tuning), kit_(scene, scene.services().sprites) {}

    // Adds the manager to the existing play area object and copies the tuning and the floor
    // templates into it. The score and scenery managers become children of the same object.
    PlayAreaManager& PlayArea(const TowerPool& tower, const RunPrefabs& prefabs) {
        GameObject& area = *flow_.playArea;
        PlayAreaManager& manager = area.AddComponent<PlayAreaManager>();
        const PlayAreaTuning& t = tuning_.playArea;
        manager.spawnPoint = t.spawnPoint;
        manager.spawnFloorsInAdvance = t.spawnFloorsInAdvance;
        manager.maxLiveFloors = t.maxLiveFloors;
        manager.hygieneReductionForCurChar = t.hygieneReductionForCurChar;
        manager.hygieneReductionForBackyardChars = t.hygieneReductionForBackyardChars;
        manager.initialFloor = tower.initialFloor;
        manager.warmUpFloors = tower.warmUpFloors;
        manager.floors = tower.floors;
        manager.floorSet = tower.floorSets;
        manager.runnerTuning = tuning_.runner;
        manager.links.selectedPet = FirstActivePet;

        ScoreManager& score = scene_.CreateObject("ScoreManager", &area).AddComponent<ScoreManager>();
        score.startingAltitudeOffset = tuning_.score.startingAltitudeOffset;
        score.extraScoreInfoShowTime = tuning_.score.extraScoreInfoShowTime;
        score.leaderboard = tuning_.score.leaderboard;
        // Kept for the HUD and the game over screen, which attach their texts to it later.
        score_ = &score;
        // Deleting all data also has to clear the best score held in memory. The callback refers
        // to the score component itself, so it stays valid after the builder is gone.
        flow_.deleteAllSteps.Register(DeleteAllSteps::Step::ResetHighScore,
                                      [&score] { score.highScore = 0; });

        LevelObjectSpawner& scenery =
            scene_.CreateObject("LevelObjectSpawner", &area).AddComponent<LevelObjectSpawner>();
        scenery.altitudeConditionToSpawn = tuning_.scenery.altitudeConditionToSpawn;
        scenery.maxLiveObjects = tuning_.scenery.maxLiveObjects;
        scenery.distanceForObjectRespawn = tuning_.scenery.distanceForObjectRespawn;
        scenery.levelObjects = {prefabs.MakeCloud()};
        // Generated scenery is placed under the play area, next to the managers. The callback set
        // up in Links clears it again.
        scenery.parent = &area;
        scenery_ = &scenery;
        return manager;
    }

    // Turns the hazard object into the rising goo: a trigger, the goo art with a plain fill below
    // it, and the component that moves it.
    void DeathLine() {
        GameObject& hazard = *flow_.movingShadowHazard;
        const DeathLineTuning& t = tuning_.deathLine;
        hazard.SetTag(std::string(RunLayers::kDeathTag));
        hazard.transform().SetPosition({0.0f, t.startHeight});
        hazard.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic, .fixedRotation = true});
        // The box is centred half its height below the object, so its upper edge lies exactly at
        // the object's position and it reaches 60 down from there. The object's height is
        // therefore the height of the deadly surface.
        hazard.AddComponent<BoxCollider2D>(
            kDeathAreaSize, ColliderDef{.isTrigger = true, .offset = {0.0f, -kDeathAreaSize.y * 0.5f}});
        const SpriteLibrary* sprites = scene_.services().sprites;
        // Without a sprite library the renderers get an empty sprite id, and the trigger and the
        // movement are still set up.
        auto find = [&](std::string_view name) { return sprites ? sprites->Find(name) : SpriteId{}; };
        hazard.AddComponent<SpriteRenderer>(find(RunArt::kGoo)).sortingLayer = RunDrawLayers::kGoo;
        GameObject& depths = scene_.CreateObject("GooDepths", &hazard);
        // Half of the fill's height is taken off because its position is its centre. Its upper
        // edge ends up at −kGooHeight + 1, so it overlaps the art by one unit and no seam shows
        // between them.
        depths.transform().SetLocalPosition({0.0f, -RunArt::kGooHeight - kGooDepthsSize.y * 0.5f + 1.0f});
        auto& fill = depths.AddComponent<SpriteRenderer>(find(UiKit::kWhiteSprite));
        fill.size = kGooDepthsSize;
        fill.color = kGooDepths;
        fill.sortingLayer = RunDrawLayers::kGoo;

        MovingDeath& death = hazard.AddComponent<MovingDeath>();
        death.damagePoints = t.damagePoints;
        death.spawnDelay = t.spawnDelay;
        death.startingMoveSpeed = t.startingMoveSpeed;
        death.maxMoveSpeed = t.maxMoveSpeed;
        death.scoreIntervalforNextSpeed = t.scoreIntervalforNextSpeed;
        death.catchUpSpeed = t.catchUpSpeed;
        death.maxDistanceFromPlayer = t.maxDistanceFromPlayer;
        // Has to match the trigger's height, so both come from the same constant.
        death.depth = kDeathAreaSize.y;
    }

    // Without a main camera neither the camera script nor the backdrop is created, and the other
    // steps go on as usual.
    void CameraAndBackdrop() {
        Camera* camera = scene_.mainCamera();
        if (!camera) return;
        CameraScript& script = camera->gameObject().AddComponent<CameraScript>();
        script.shakeMagnitude = tuning_.camera.shakeMagnitude;
        script.dampingSpeed = tuning_.camera.dampingSpeed;
        // The share of the screen's height that the band covers, 340 / 1920 or about 0.177. A
        // share and not pixels, so it holds at any resolution.
        script.hudBandShare = kHudBandHeight / Input::kReferenceSize.y;

        const SpriteLibrary* sprites = scene_.services().sprites;
        for (const Layer& layer : kLayers) {
            GameObject& object = scene_.CreateObject(layer.name, flow_.playAreaBG);
            const SpriteId sprite = sprites ? sprites->Find(layer.sprite) : SpriteId{};
            object.AddComponent<SpriteRenderer>(sprite).sortingLayer = layer.drawLayer;
            Parallax& parallax = object.AddComponent<Parallax>();
            parallax.cam = &camera->gameObject();
            parallax.parallaxEffect = layer.effect;
            parallax.isLooping = layer.looping;
            // A layer that does not loop is a single picture and needs no copies.
            if (!layer.looping) continue;
            const float length = RunArt::kBackdropHeight;
            // One copy sits a full picture height below and one above. As children they move with
            // the layer, so the picture goes on past both of its ends when the layer shifts to
            // loop.
            for (const float side : {-1.0f, 1.0f}) {
                GameObject& copy = scene_.CreateObject(std::string(layer.name) + "Copy", &object);
                copy.transform().SetLocalPosition({0.0f, side * length});
                copy.AddComponent<SpriteRenderer>(sprite).sortingLayer = layer.drawLayer;
            }
        }
    }

    /// The opaque band under the HUD, a screen of its own drawn before the run's controls and status.
    void HudBand() {
        Canvas& controls = *flow_.playAreaUI;
        // One step below the controls in sorting order, so the opaque band never covers the score
        // or the buttons.
        Canvas& band = kit_.AddCanvas("runHudBand", &controls.gameObject(), controls.sortingOrder - 1, true);
        GameObject& shadow = kit_.Box(
            "runHudBandShadow", band.gameObject(),
            Place::At({0.5f, 0.0f}, {0.0f, kHudBandHeight}, {Input::kReferenceSize.x, kHudBandShadow}));
        // Decorations across the run's canvases switch off raycastTarget, so that they do not
        // catch the taps meant for jumping or for the buttons. A new picture here needs the same.
        kit_.Backdrop("runHudBandShadowImage", shadow, UiKit::kWhiteSprite, Palette::kShadow.WithAlpha(0.18f))
            .raycastTarget = false;
        GameObject& fill = kit_.Box("runHudBandFill", band.gameObject(),
                                    Place::At({0.5f, 0.0f}, {}, {Input::kReferenceSize.x, kHudBandHeight}));
        kit_.Backdrop("runHudBandImage", fill, RunArt::kHudBand).raycastTarget = false;
    }

    // Fills the controls canvas with score, best, hint and popup, and the status canvas with dirt,
    // vignette, pet card and power-up chips. The parts that change during a run are handed to the
    // play area manager, the score manager or the info component, which update them through these
    // pointers.
    void Hud(PlayAreaManager& manager) {
        GameObject& controls = flow_.playAreaUI->gameObject();
        UiText& score = kit_.Text("runScore", controls,
                                  Place::At({0.5f, 0.0f}, {0.0f, kScoreTop}, kScoreSize), "0", kScoreStyle);
        // A long score stays on one line and does not break inside its 200 pixel box.
        score.wrap = false;
        score.raycastTarget = false;
        score.gameObject().AddComponent<ScoreUI>();
        UiText& bestLabel =
            kit_.Text("runBestLabel", controls,
                      Place::At({0.0f, 0.0f}, {kBestLeft, kBestTop}, kBestLabelSize), "Best", kBestStyle);
        bestLabel.horizontal = TextAlign::Start;
        bestLabel.raycastTarget = false;
        UiText& best =
            kit_.Text("runBest", controls,
                      Place::At({0.0f, 0.0f}, {kBestLeft + kBestLabelSize.x + kBestGap, kBestTop}, kBestSize),
                      "0", kBestStyle);
        best.horizontal = TextAlign::Start;
        best.raycastTarget = false;
        // The same component as on the score, switched to show the best result.
        best.gameObject().AddComponent<ScoreUI>().showHighscore = true;
        UiText& hint =
            kit_.Text("runInstructions", controls, Place::Centered({0.0f, 380.0f}, {900.0f, 170.0f}),
                      "Tap to jump!\nTap again in the air to jump higher.", kHintStyle);
        hint.raycastTarget = false;
        // On a pill of its own, drawn under its words: it reads over the goo rising behind it.
        if (const SpriteLibrary* sprites = scene_.services().sprites) {
            UiImage& back = hint.gameObject().AddComponent<UiImage>();
            back.sprite = sprites->Find(kPillSprite);
            back.raycastTarget = false;
        }
        manager.instructions = &hint;
        // Placed below the power-up banner, at 370 + 140 = 510, so that both can be shown at once
        // without overlapping.
        UiText& popup =
            kit_.Text("extraScoreInfo", controls,
                      Place::At({0.5f, 0.0f}, {0.0f, kBannerTop + kPowerUpBannerSize.y}, kScorePopupSize), "",
                      kPopupStyle);
        popup.raycastTarget = false;
        score_->extraScoreInfo = &popup;

        GameObject& status = flow_.playAreaCharInfo->gameObject();
        // The run status filled in here replaces the spine's placeholder pill.
        if (GameObject* placeholder = scene_.Find("runStatus", true)) placeholder->SetActive(false);
        PlayAreaCharInfo& info = status.AddComponent<PlayAreaCharInfo>();

        // Starts hidden. The play area manager holds it, and removing the generated objects hides
        // it again, so dirt from one run does not carry over into the next.
        GameObject& dirt = kit_.Filler("screenDirt", status);
        kit_.Backdrop("screenDirtImage", dirt, RunArt::kScreenDirt).raycastTarget = false;
        dirt.SetActive(false);
        manager.screenDirt = &dirt;
        GameObject& vignette = kit_.Filler("cornerVignette", status);
        kit_.Backdrop("cornerVignetteImage", vignette, RunArt::kVignette).raycastTarget = false;
        info.cornerVignette = &vignette;

        GameObject& pill = kit_.Box("runHud", status, Place::At({0.0f, 0.0f}, {kMargin, kHudTop}, kHudSize));
        kit_.Backdrop("runHudBackground", pill, kPillSprite).raycastTarget = false;
        // One card in two lines: the face, then name, mood and level over the heart and its bar.
        info.charIcon = &kit_.Image("runHudFace", pill,
                                    {{0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, -4.0f}, {104.0f, 104.0f}}, "");
        info.charIcon->preserveAspect = true;
        info.charIcon->raycastTarget = false;
        info.charName = &kit_.Text(
            "runHudName", pill, {{0.0f, 0.0f}, {0.0f, 0.0f}, {128.0f, 6.0f}, {250.0f, 56.0f}}, "", kHudName);
        info.charName->horizontal = TextAlign::Start;
        info.status =
            &kit_.Text("runHudMood", pill, {{0.0f, 0.0f}, {0.0f, 0.0f}, {388.0f, 12.0f}, {150.0f, 48.0f}}, "",
                       kHudSmall);
        info.status->horizontal = TextAlign::Start;
        info.charlevel =
            &kit_.Text("runHudLevel", pill, {{1.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, 12.0f}, {80.0f, 48.0f}},
                       "1", kHudSmall);
        kit_.Image("runHudHeart", pill, {{0.0f, 0.0f}, {0.0f, 0.0f}, {126.0f, 64.0f}, {48.0f, 48.0f}},
                   RunArt::kHeart)
            .raycastTarget = false;
        GameObject& track =
            kit_.Box("runHudTrack", pill, {{0.0f, 0.0f}, {0.0f, 0.0f}, {182.0f, 70.0f}, {320.0f, 34.0f}});
        kit_.Backdrop("runHudTrackImage", track, UiKit::kWhiteSprite, Palette::kBarTrack).raycastTarget =
            false;
        // Anchored and pivoted at the track's left edge, so when the bar shrinks that edge stays
        // put and it empties from the right. At full width it covers the track exactly, so the two
        // sizes must stay equal.
        GameObject& bar =
            kit_.Box("runHudBar", track, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {320.0f, 34.0f}});
        kit_.Backdrop("runHudBarImage", bar, UiKit::kWhiteSprite, Palette::kRose).raycastTarget = false;
        info.hpBar = &bar;
        // Right-aligned in the card, from 510 to 620, just past the end of the track at 502.
        info.hitPoints =
            &kit_.Text("runHudHitPoints", pill,
                       {{1.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, 62.0f}, {110.0f, 48.0f}}, "3/3", kHudSmall);

        // The power-ups line up beside the card, each a chip with its icon over its time bar.
        struct PowerUp {
            // The last two members point at the info component's own pointer fields, so one loop
            // can build the chips and store each result in the right field.
            const char* name;
            const char* icon;
            GameObject** iconField;
            GameObject** barField;
        };
        const PowerUp powerUps[] = {
            {"runHudMagnet", RunArt::kMagnetIcon, &info.coinMagnet, &info.coinMagnetDurationBar},
            {"runHudShield", RunArt::kShieldIcon, &info.shield, &info.shieldDurationBar},
            {"runHudBoost", RunArt::kBoostIcon, &info.superBoost, &info.superBoostDurationBar}};
        float x = kChipLeft;
        // The chips land at 700, 816 and 932. Each keeps its slot whether or not the others are
        // shown.
        for (const PowerUp& p : powerUps) {
            const std::string name = p.name;
            GameObject& chip = kit_.Box(name, status, Place::At({0.0f, 0.0f}, {x, kHudTop}, kChipSize));
            kit_.Backdrop(name + "Background", chip, kPillSprite).raycastTarget = false;
            kit_.Image(name + "Icon", chip, Place::At({0.5f, 0.0f}, {0.0f, 8.0f}, {80.0f, 80.0f}), p.icon)
                .raycastTarget = false;
            GameObject& track =
                kit_.Box(name + "Track", chip, Place::At({0.5f, 1.0f}, {0.0f, -16.0f}, kChipBar));
            kit_.Backdrop(name + "TrackImage", track, UiKit::kWhiteSprite, Palette::kBarTrack).raycastTarget =
                false;
            // Pinned to the track's left edge like the health bar, so the time left runs down
            // towards the left.
            GameObject& timer =
                kit_.Box(name + "Bar", track, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, kChipBar});
            kit_.Backdrop(name + "BarImage", timer, UiKit::kWhiteSprite, Palette::kGold).raycastTarget =
                false;
            *p.iconField = &chip;
            *p.barField = &timer;
            x += kChipSize.x + kChipGap;
        }
    }

    // Builds the card that teaches how to knock out enemies, with one row per move, and hands the
    // card and the faces to the component that shows it.
    void Lessons() {
        GameObject& controls = flow_.playAreaUI->gameObject();
        KnockOutLessons& lessons =
            scene_.CreateObject("KnockOutLessons", flow_.playArea).AddComponent<KnockOutLessons>();
        // The same share that the camera gets, so both agree on how much of the view the band
        // hides.
        lessons.hudBandShare = kHudBandHeight / Input::kReferenceSize.y;
        GameObject& card = kit_.Box("runLessons", controls, kLessonCard);
        kit_.Backdrop("runLessonsBackground", card, kPillSprite).raycastTarget = false;
        // Each row: the picture (the runner, the move's arrow, the creature), then what to do.
        struct Lesson {
            const char* name;
            const char* icon;
            const char* text;
        };
        const Lesson rows[] = {
            {"runLessonStomp", RunArt::kStompIcon, "Stomp: land on a bug to knock it out!"},
            {"runLessonSpin", RunArt::kSpinIcon, "Spin: tap again in the air, and spin right through it!"}};
        // The rows start at 15 and 165 and end at 315, which leaves the same 15 below them in the
        // 330 tall card.
        float top = 15.0f;
        for (const Lesson& lesson : rows) {
            const std::string name = lesson.name;
            GameObject& row = kit_.Box(name, card, Place::At({0.5f, 0.0f}, {0.0f, top}, kLessonRow));
            // Places one picture of the row at `x` from its left edge, centred in height. The
            // aspect is kept because the faces change and need not be square.
            auto image = [&](const std::string& part, float x, Vec2 size,
                             std::string_view sprite) -> UiImage& {
                UiImage& made =
                    kit_.Image(name + part, row, Place::At({0.0f, 0.5f}, {x, 0.0f}, size), sprite);
                made.preserveAspect = true;
                made.raycastTarget = false;
                return made;
            };
            // The faces start without a sprite, since the runner and the creature are not known
            // yet. Both lists get one entry per row in the same order, so index 0 is the stomp row
            // and index 1 the spin row.
            lessons.runnerFaces.push_back(&image("Runner", 10.0f, kLessonFace, ""));
            image("Move", 10.0f + kLessonFace.x, kLessonIcon, lesson.icon);
            lessons.creatureFaces.push_back(
                &image("Creature", 10.0f + kLessonFace.x + kLessonIcon.x, kLessonFace, ""));
            UiText& text = kit_.Text(name + "Text", row,
                                     Place::At({0.0f, 0.5f}, {kLessonPicture, 0.0f},
                                               {kLessonRow.x - kLessonPicture - 20.0f, kLessonRow.y}),
                                     lesson.text, kLessonStyle);
            text.horizontal = TextAlign::Start;
            text.raycastTarget = false;
            top += kLessonRow.y;
        }
        lessons.card = &card;
        card.SetActive(false);
    }

    // Creates the power-up manager with its sprites, durations and magnet sensor, and the banner
    // that names a power-up.
    void PowerUps(PlayAreaManager& manager, const PickupCatalogue& pickups, const PickupPrefabs& prefabs) {
        auto& powerUps = scene_.CreateObject("PowerUpsManager").AddComponent<PowerUpsManager>();
        const SpriteLibrary* sprites = scene_.services().sprites;
        auto sprite = [&](PowerUpType type) {
            return sprites ? sprites->Find(PickupArt::PowerUpSprite(type)) : SpriteId{};
        };
        powerUps.MagnetSprite = sprite(PowerUpType::CoinMagnet);
        powerUps.DashSprite = sprite(PowerUpType::DashUp);
        powerUps.ShieldSprite = sprite(PowerUpType::Shield);
        powerUps.PotionSprite = sprite(PowerUpType::Potion);
        const PowerUpTuning& t = pickups.powerUps;
        powerUps.powerUpInfoShowTime = t.infoShowTime;
        powerUps.magnetDuration = t.magnetDuration;
        powerUps.shieldDuration = t.shieldDuration;
        powerUps.jumpBoostAmount = t.jumpBoostAmount;
        powerUps.jumpBoostDuration = t.jumpBoostDuration;
        powerUps.coinMagnetSensor = prefabs.MagnetSensor();

        UiText& name =
            kit_.Text("powerUpInfo", flow_.playAreaUI->gameObject(),
                      Place::At({0.5f, 0.0f}, {0.0f, kBannerTop}, kPowerUpBannerSize), "", kPowerUpNameStyle);
        name.raycastTarget = false;
        name.wrap = false;
        // Hidden until there is a power-up to announce.
        name.gameObject().SetActive(false);
        powerUps.powerUpInfo = &name;
        // Lets the play area manager hide the banner through a plain callback, without knowing the
        // power-up manager.
        manager.links.hidePowerUpInfo = [&powerUps] { powerUps.HidePowerUpInfoNow(); };
    }

    // Completes the game over panel that the home builder's canvases already contain: its size,
    // the four result rows and the revive offers.
    void GameOverScreen(PlayAreaManager& manager) {
        GameObject& canvas = flow_.gameOver->gameObject();
        GameObject* panel = scene_.Find("gameOverPanel", true);
        // Without the panel nothing on this screen can be built, so the result counters and the
        // offers are left out as well.
        if (!panel) return;
        auto* panelRect = panel->GetComponent<UiRect>();
        if (panelRect) panelRect->Pin({0.5f, 0.5f}, {0.5f, 0.5f}, kGameOverPanelOffset, kGameOverPanel);
        if (GameObject* line = scene_.Find("gameOverLine", true)) {
            if (auto* rect = line->GetComponent<UiRect>())
                rect->Pin({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {720.0f, 110.0f});
        }

        // Makes a result row with icon, caption and value, and returns the value text so the
        // caller can attach what keeps it up to date. The rows are 100 tall and placed 100 apart,
        // from 210 to 610.
        auto row = [&](const std::string& name, float top, std::string_view icon,
                       const std::string& label) -> UiText& {
            GameObject& box = kit_.Box(name, *panel, Place::At({0.5f, 0.0f}, {0.0f, top}, {640.0f, 100.0f}));
            kit_.Image(name + "Icon", box, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}}, icon)
                .raycastTarget = false;
            UiText& caption =
                kit_.Text(name + "Label", box, {{0.0f, 0.5f}, {0.0f, 0.5f}, {110.0f, 0.0f}, {300.0f, 90.0f}},
                          label, UiKit::kBody);
            caption.horizontal = TextAlign::Start;
            UiText& value =
                kit_.Text(name + "Value", box, {{1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {240.0f, 90.0f}},
                          "0", kResultStyle);
            value.horizontal = TextAlign::End;
            return value;
        };
        row("gameOverScore", 210.0f, RunArt::kBoostIcon, "Score").gameObject().AddComponent<ScoreUI>();
        row("gameOverBest", 310.0f, IconArt::SpriteName(IconArt::Icon::Paw), "Best")
            .gameObject()
            .AddComponent<ScoreUI>()
            .showHighscore = true;
        // These two values are written by the score manager directly, while the two rows above
        // update themselves through ScoreUI.
        score_->collectedCoinsCounter = &row("gameOverCoins", 410.0f, UiKit::kCoinSprite, "Coins");
        score_->expGainedCounter = &row("gameOverExp", 510.0f, RunArt::kHeart, "Experience");

        GameOverUI& offers = canvas.AddComponent<GameOverUI>();
        offers.reviveByCoinsAmount = tuning_.reviveByCoinsAmount;
        // The panel's rect goes along with its full offset and size, so the component can lay the
        // panel out again from known values. The rect may be null if the panel has none.
        offers.panel = panelRect;
        offers.panelOffset = kGameOverPanelOffset;
        offers.panelSize = kGameOverPanel;
        // From the question's top to the buttons' lower edge: 1165 − 940 = 225.
        offers.offersHeight = kReviveRowBottom - kContinueTop;
        UiText& question =
            kit_.Text("continueText", *panel, Place::At({0.5f, 0.0f}, {0.0f, kContinueTop}, {720.0f, 70.0f}),
                      "Keep climbing?", UiKit::kBody);
        offers.continueText = &question.gameObject();
        // The label is only a first value, and the component gets the button below.
        Button& revive = kit_.TextButton(
            RunSceneBuilder::kReviveButton, *panel,
            Place::At({0.5f, 0.0f}, {-kReviveButtonsHalfGap, kReviveTop}, kReviveButtonSize), "0", Face::Gold);
        offers.coinIcon =
            &kit_.Image("reviveCoinIcon", revive.gameObject(),
                        {{0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, -4.0f}, {96.0f, 96.0f}}, UiKit::kCoinSprite);
        offers.coinIcon->raycastTarget = false;
        offers.reviveByCoinsButton = &revive;
        // The click handler holds references to the two components, which belong to scene objects,
        // and so does not depend on the builder.
        revive.onClick.push_back([&offers, &manager] {
            offers.ReviveByCoins();
            manager.Respawn();
        });
        // The video offer; the adverts bind what it does.
        offers.reviveByAdsButton =
            &kit_.TextButton(RunSceneBuilder::kReviveVideoButton, *panel,
                             Place::At({0.5f, 0.0f}, {kReviveButtonsHalfGap, kReviveTop}, kReviveButtonSize),
                             "Watch", Face::Sky, IconArt::Icon::Video);
    }

    // Connects the managers through callbacks, so that the play area does not need to know about
    // gadgets, nor the game state manager about floors and scenery.
    void Links(PlayAreaManager& manager) {
        manager.links.destroyGadgets = [](GameObject& runner) {
            // A runner that carries no gadget component is simply left alone, here and in the next
            // callback.
            if (auto* gadgets = runner.GetComponent<CharacterGadget>()) gadgets->DestroyActiveGadget();
        };
        manager.links.gadgetsSecondTry = [](GameObject& runner) {
            if (auto* gadgets = runner.GetComponent<CharacterGadget>()) gadgets->isOnSecondTry = true;
        };
        flow_.links.hasRunner = [&manager] { return manager.runner() != nullptr; };
        flow_.links.destroyRunner = [&manager] { manager.RemoveCurrentChar(); };
        // The scenery pointer is copied into the callback. Using the member directly would capture
        // the builder, which no longer exists when the callback runs.
        flow_.links.removeGeneratedObjects = [&manager, scenery = scenery_] {
            manager.RemoveAllFloors();
            scenery->RemoveAll();
            if (manager.screenDirt) manager.screenDirt->SetActive(false);
        };
    }

private:
    Scene& scene_;
    GameStateManager& flow_;
    const RunTuning& tuning_;
    UiKit kit_;
    ScoreManager* score_ = nullptr;
    LevelObjectSpawner* scenery_ = nullptr;
};

}  // namespace

// Reads, checks, makes the templates, then builds, in that order. Throws ContentError when the
// content is bad or when the home's objects are not there yet.
RunSceneBuilder::Spawner RunSceneBuilder::Build(Scene& scene, GameStateManager& flow,
                                                const ContentPaths& content) {
    const RunTuning tuning = RunTuning::Read(ContentFile::Load(content, RunTuning::kFile));
    const EnemyCatalogue enemies = EnemyCatalogue::Read(ContentFile::Load(content, EnemyCatalogue::kFile));
    const PickupCatalogue pickups = PickupCatalogue::Read(ContentFile::Load(content, PickupCatalogue::kFile));
    // The floors refer to enemies, coins and power-ups by name, so those two catalogues must be
    // read first and their names given to the floor reader.
    const SpawnableNames names{enemies.Names(), pickups.CoinNames(), PickupCatalogue::PowerUpNames()};
    const FloorCatalogue catalogue =
        FloorCatalogue::Read(ContentFile::Load(content, FloorCatalogue::kFile), names);
    // The builder dereferences these pointers without further checks, so a missing one has to stop
    // the build here.
    if (!flow.playArea || !flow.playAreaBG || !flow.movingShadowHazard || !flow.playAreaUI ||
        !flow.playAreaCharInfo || !flow.gameOver) {
        throw ContentError("The run needs the spine's play area objects and canvases; build the home first");
    }

    // A runner on the passing layer goes through the ground. The setting applies to the layers as
    // a whole, so it is made once here and not for each runner or floor.
    if (PhysicsSystem* physics = scene.services().physics) {
        physics->SetLayersCollide(RunLayers::kRunnerPassing, RunLayers::kGround, false);
    }
    const EnemyPrefabs enemyPrefabs(scene.services().sprites);
    const PickupPrefabs pickupPrefabs(pickups, scene.services().sprites);
    // The floor designs name enemies, coins and power-ups apart from one another, so one map holds them.
    std::map<std::string, ObjectTemplate> named = pickupPrefabs.ByName();
    // Assigning by name means an enemy that shared a name with a pickup would replace it, so names
    // must differ across the catalogues.
    for (const EnemyKind& kind : enemies.kinds) named[kind.name] = enemyPrefabs.Make(kind);
    // The lookup uses `at`, which throws for an unknown name instead of quietly adding an empty
    // template. It refers to the local map, so the map must stay alive as long as this callback is
    // used.
    const RunPrefabs prefabs(tuning, scene.services().sprites,
                             [&named](ContentKind, const std::string& name) { return named.at(name); });
    const TowerPool tower = prefabs.MakeTower(catalogue);
    // The spawner places the hazards too, under the names the floors give them.
    std::map<std::string, ObjectTemplate> spawnable = named;
    // Only kinds placed before Enemy in the enumeration are made here, since they need no further
    // name. The later ones are already in the map under their own names, and a kind that yields an
    // empty template is skipped.
    for (const auto& [kind, name] : kKindNames) {
        if (ObjectTemplate hazard =
                kind < ContentKind::Enemy ? prefabs.MakeContent({kind}) : ObjectTemplate{})
            spawnable[std::string(name)] = std::move(hazard);
    }
    // The steps below depend on their order: PlayArea creates the managers that the others fill,
    // and Links comes last, when the scenery pointer it copies is set.
    Builder builder(scene, flow, tuning);
    PlayAreaManager& manager = builder.PlayArea(tower, prefabs);
    builder.DeathLine();
    builder.CameraAndBackdrop();
    builder.HudBand();
    builder.Hud(manager);
    builder.PowerUps(manager, pickups, pickupPrefabs);
    builder.Lessons();
    builder.GameOverScreen(manager);
    builder.Links(manager);
    // The stamp is computed from the floors and the tower's tuning, so it ties a recording to the
    // tower it was made on.
    BestRunSceneBuilder::Build(scene, flow, tuning, RunRecording::Stamp(catalogue, tuning.tower));
    // The map is moved into the returned function, which therefore owns its templates after Build
    // ends. The scene is only referred to and must outlive the function.
    return
        [&scene, spawnable = std::move(spawnable)](const std::string& name, Vec2 offset, std::string& error) {
            return SpawnNear(scene, spawnable, name, offset, error);
        };
}

// Adds a "run" entry to the state while the play area is active, and otherwise leaves the state
// untouched.
void RunSceneBuilder::DescribeState(nlohmann::json& state) {
    const PlayAreaManager* area = PlayAreaManager::i;
    if (!area || !area->isActiveAndEnabled()) return;
    nlohmann::json run = {{"floor", area->currentFloorLevel}, {"liveFloors", area->liveFloors.size()}};
    // The runner's values are left out when there is none, so a reader has to expect the keys to
    // be missing. Within the runner, each component adds its own values only if it is present.
    if (const GameObject* runner = area->runner()) {
        const Vec2 at = runner->transform().position();
        run["runner"] = {{"x", at.x}, {"y", at.y}};
        if (const auto* stats = runner->GetComponent<CharacterScript>())
            run["hitPoints"] = stats->curHitPoints;
        if (const auto* ai = runner->GetComponent<CharacterPlayAreaAI>()) {
            // Reported the other way round from the stored flag: a runner that can be damaged
            // gives false.
            run["invincible"] = !ai->canBeDamaged;
            run["extraJumps"] = ai->extraJumps;
            run["facingRight"] = ai->facingRight;
            run["powerUps"] = {{"jumpBoost", ai->hasSuperBoostPowerUp},
                               {"shield", ai->hasShieldPowerUp},
                               {"magnet", ai->hasCoinMagnetPowerUp}};
        }
    }
    if (const ScoreManager* score = ScoreManager::i) {
        run["score"] = score->finalScore;
        run["enemyBonus"] = score->knockedEnemyScore;
        run["coins"] = score->collectedCoins;
    }
    // The height of the goo's surface, which can be compared directly with the runner's "y".
    if (const MovingDeath* death = MovingDeath::i) run["deathLine"] = death->transform().position().y;
    // Assigned as a whole at the end, so it replaces an older "run" entry and does not merge with
    // it.
    state["run"] = run;
}

}  // namespace qb
