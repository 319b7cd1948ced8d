/*
 * Assembles the whole game in one scene, in a fixed order. Save key names are checked first, then
 * come the camera and the sound, then the home, whose GameStateManager is passed on to the
 * builders that extend it. The order matters: the services builder looks up objects that the home
 * and the run have made. Last, the session receives closures that go on using the scene after
 * building has ended.
 */
#include "app/scenes/SceneBuilder.h"

#include "app/GameSession.h"
#include "app/demo/DemoScene.h"
#include "app/scenes/AlbumSceneBuilder.h"
#include "app/scenes/BestRunSceneBuilder.h"
#include "app/scenes/DecorationSceneBuilder.h"
#include "app/scenes/FeelSceneBuilder.h"
#include "app/scenes/FoodSceneBuilder.h"
#include "app/scenes/HomeLifeSceneBuilder.h"
#include "app/scenes/HomeSceneBuilder.h"
#include "app/scenes/RunSceneBuilder.h"
#include "app/scenes/ServicesSceneBuilder.h"
#include "app/scenes/StandinScreensBuilder.h"
#include "audiofx/SoundManager.h"
#include "decoration/DecorationCatalogue.h"
#include "home/FoodDataManager.h"
#include "pets/PetCatalogue.h"
#include "platform/AudioMixer.h"
#include "platform/Camera.h"
#include "platform/KeyValueStore.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"
#include "shell/GameStateManager.h"
#include "shell/RefusalNote.h"
#include "shell/SaveKeyClaims.h"
#include "shell/SaveKeys.h"
#include "wallet/CoinCounter.h"

namespace qb {

namespace {

// The players' volumes: what "on" means for the music and effects settings.
constexpr float kMusicVolume = 0.55f;
constexpr float kEffectsVolume = 0.9f;

// First of all, so its handlers come before any other listener's that subscribes when created.
void BuildSound(Scene& scene) {
    Services& services = scene.services();
    // Without an audio service the scene gets no SoundManager object at all.
    if (!services.audio) return;
    services.audio->music().SetVolume(kMusicVolume);
    services.audio->effects().SetVolume(kEffectsVolume);
    GameObject& object = scene.CreateObject("SoundManager");
    object.SetActive(false);  // configured before it is created
    auto& sound = object.AddComponent<SoundManager>();
    // Both players are borrowed from the audio service, and the mixer volumes above are already
    // set when the component wakes.
    sound.bgmPlayer = &services.audio->music();
    sound.sfxPlayer = &services.audio->effects();
    sound.clips = services.clips;
    object.SetActive(true);
}

}  // namespace

void SceneBuilder::CheckSaveKeyNames(const ContentPaths& content) {
    // One claims object passes through all four catalogues, so a clash between two files is found
    // as well as one inside a single file.
    SaveKeyClaims claims;
    PetCatalogue::ClaimSaveKeys(ContentFile::Load(content, PetCatalogue::kFile), claims);
    FoodDataManager::ClaimSaveKeys(ContentFile::Load(content, FoodDataManager::kCatalogueFile), claims);
    AchievementsManager::ClaimSaveKeys(ContentFile::Load(content, AchievementsManager::kFile), claims);
    DecorationCatalogue::ClaimSaveKeys(ContentFile::Load(content, DecorationCatalogue::kFile), claims);
}

void SceneBuilder::BuildGame(GameSession& session) {
    const ContentPaths content{QB_CONTENT_DIR};
    CheckSaveKeyNames(content);
    Scene& scene = session.scene();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>();
    BuildSound(scene);

    // The reference points into the scene, and the builders below hang their parts on it, so the
    // home has to be built first.
    GameStateManager& flow = HomeSceneBuilder::Build(scene, content);
    // Subsystem scene builders: each adds its objects, canvases and controls to the home.
    DecorationSceneBuilder::Build(scene, flow, content);
    FoodSceneBuilder::Build(scene, flow, content);
    // Must come before the services, which throw if they find no game-over panel with its revive
    // button.
    session.spawnRunContent = RunSceneBuilder::Build(scene, flow, content);
    HomeLifeSceneBuilder::Build(scene, flow, content);
    ServicesSceneBuilder::Build(scene, flow, content);
    AlbumSceneBuilder::Build(scene, flow);
    if (StandinServices* standins = session.standins()) StandinScreensBuilder::Build(scene, *standins);
    FeelSceneBuilder::Build(scene, flow);
    // Holds the scene by reference, so the note may be asked for only while the scene exists.
    session.ui().SetRefusalNote([&scene](const UiControl& control) {
        RefusalNote::ShowIn(scene, control.whyNotInteractable(), control.gameObject());
    });

    // Keeps the object's id instead of a pointer to the manager: each call resolves it afresh, and
    // "gameState" is left out if the object or its component is gone.
    session.describeState = [&scene, id = flow.gameObject().id()](nlohmann::json& state) {
        const GameObject* owner = scene.Resolve(id);
        if (const auto* manager = owner ? owner->GetComponent<GameStateManager>() : nullptr) {
            state["gameState"] = std::string(GameStateName(manager->gameState));
        }
        // An area is reported only when the stored text is one of the two known names; an unset or
        // different value leaves "area" absent.
        const std::string area = scene.services().store->GetString(SaveKeys::kCurrentArea);
        if (area == SaveKeys::kHouse || area == SaveKeys::kBackyard) state["area"] = area;
        RunSceneBuilder::DescribeState(state);
        BestRunSceneBuilder::DescribeState(state);
        AlbumSceneBuilder::DescribeState(state);
        // What the coin display shows, which may lag the stored balance if a redraw was missed.
        if (const CoinCounter* coins = CoinCounter::i; coins && coins->counter)
            state["coinDisplay"] = coins->counter->text;
    };
}

void SceneBuilder::BuildDemo(GameSession& session) { BuildDemoScene(session); }

}  // namespace qb
