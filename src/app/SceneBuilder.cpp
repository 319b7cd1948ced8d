#include "app/SceneBuilder.h"

#include "app/DemoScene.h"
#include "app/GameSession.h"
#include "platform/Camera.h"

namespace qb {

void SceneBuilder::BuildGame(GameSession& session) {
    Scene& scene = session.scene();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>();
}

void SceneBuilder::BuildDemo(GameSession& session) { BuildDemoScene(session); }

}  // namespace qb
