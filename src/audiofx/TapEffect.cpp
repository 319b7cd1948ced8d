/*
 * On the frame a press begins, turns the pointer's screen position into a world point through the
 * main camera and replays one shared burst there.
 */
#include "audiofx/TapEffect.h"

#include "audiofx/ParticleEffectsManager.h"
#include "platform/Camera.h"
#include "platform/Scene.h"

namespace qb {

void TapEffect::Update() {
    const Input& input = services().input;
    const Camera* camera = scene().mainCamera();
    if (!input.PointerPressedThisFrame() || !camera) return;
    ParticleEffectsManager::PlayAt(TapEffectObject, camera->ScreenToWorld(input.PointerPosition()));
}

}  // namespace qb
