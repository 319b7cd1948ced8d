/*
 * Shows a card once, when a living creature is first in view during play. Update either times the
 * open card or looks for a creature; `shownFor_` holds both the state and the clock, negative
 * meaning hidden. The stored flag keeps later runs from searching at all.
 */
#include "enemies/KnockOutLessons.h"

#include "enemies/EnemyAI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "run/PlayAreaCharInfo.h"
#include "run/RunLayers.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void KnockOutLessons::OnEnable() {
    Hide();
}

void KnockOutLessons::Update() {
    if (showing()) {
        // Game time: a paused run keeps the card up as long as it is paused.
        shownFor_ += services().time.deltaTime;
        if (shownFor_ >= kShowSeconds) Hide();
        return;
    }
    // Without a GameStateManager the run counts as being played.
    const bool playing = !GameStateManager::i || GameStateManager::i->gameState == GameState::playMode;
    if (!playing || HasPresenceFlag(*services().store, SaveKeys::kRunLessonsDone)) return;
    if (const GameObject* creature = CreatureInView()) Show(*creature);
}

const GameObject* KnockOutLessons::CreatureInView() const {
    const Camera* camera = scene().mainCamera();
    if (!camera) return nullptr;
    // Screen y grows downwards, so the band is the range from 0 to `top`: at a height of 1000 and
    // a share of 0.1, a creature counts from y 100 on. Only its middle is tested, and the first
    // match wins, not the nearest.
    const float top = Input::kReferenceSize.y * hudBandShare;
    for (const GameObject* creature : scene().FindAllWithTag(RunLayers::kEnemiesTag)) {
        const auto* ai = creature->GetComponent<EnemyAI>();
        if (!ai || ai->dying || !creature->activeInHierarchy()) continue;
        const Vec2 at = camera->WorldToScreen(creature->transform().position());
        if (at.x >= 0.0f && at.x <= Input::kReferenceSize.x && at.y >= top && at.y <= Input::kReferenceSize.y)
            return creature;
    }
    return nullptr;
}

void KnockOutLessons::Show(const GameObject& creature) {
    const auto* ai = creature.GetComponent<EnemyAI>();
    const UiImage* hudFace = PlayAreaCharInfo::i ? PlayAreaCharInfo::i->charIcon : nullptr;
    for (UiImage* face : runnerFaces) {
        if (hudFace) face->sprite = hudFace->sprite;
    }
    for (UiImage* face : creatureFaces) {
        if (ai && ai->face) face->sprite = ai->face->sprite;
    }
    if (card) card->SetActive(true);
    shownFor_ = 0.0f;
    // Stored as the card opens, not when it closes, so a run that ends while it is up still counts
    // as having shown it.
    SetPresenceFlag(*services().store, SaveKeys::kRunLessonsDone);
    Log::Info("Run lessons shown: the stomp and the spin");
}

void KnockOutLessons::Hide() {
    if (card) card->SetActive(false);
    shownFor_ = -1.0f;
}

}  // namespace qb
