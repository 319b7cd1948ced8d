/*
 * Fills a new session's scene, either with a camera and the home or with the demonstration.
 * BuildGame also leaves a callback in the session that reads the game state and the stored area
 * afresh at each call.
 */
#include "app/SceneBuilder.h"

#include "app/DemoScene.h"
#include "app/GameSession.h"
#include "app/HomeSceneBuilder.h"
#include "platform/Camera.h"
#include "platform/KeyValueStore.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {

void SceneBuilder::BuildGame(GameSession& session) {
    Scene& scene = session.scene();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>();

    const ContentPaths content{QB_CONTENT_DIR};
    GameStateManager& flow = HomeSceneBuilder::Build(scene, content);
    // Subsystem scene builders: each adds its objects, canvases and controls to the home.

    session.describeState = [&scene, id = flow.gameObject().id()](nlohmann::json& state) {
        // Looked up by id at each call, so a destroyed manager leaves "gameState" out instead of
        // being reached through a stale reference.
        const GameObject* owner = scene.Resolve(id);
        if (const auto* manager = owner ? owner->GetComponent<GameStateManager>() : nullptr) {
            state["gameState"] = std::string(GameStateName(manager->gameState));
        }
        const std::string area = scene.services().store->GetString(SaveKeys::kCurrentArea);
        // Any other stored text, such as none yet, leaves "area" out.
        if (area == SaveKeys::kHouse || area == SaveKeys::kBackyard) state["area"] = area;
    };
}

void SceneBuilder::BuildDemo(GameSession& session) { BuildDemoScene(session); }

}  // namespace qb
