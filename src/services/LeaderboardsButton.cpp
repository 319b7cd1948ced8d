/*
 * Finds its button once at start, then decides every frame from the sign-in and game states
 * whether it can be pressed.
 */
#include "services/LeaderboardsButton.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "shell/GameStateManager.h"

namespace qb {

void LeaderboardsButton::Start() {
    button_ = gameObject().GetComponent<Button>();
}

void LeaderboardsButton::Update() {
    if (!button_) return;
    const GameServices* client = services().gameServices;
    const bool signedIn = client && client->IsSignedIn();
    // With no state manager set this counts as outside a run, so the button stays usable.
    const bool inRun = GameStateManager::i && GameStateManager::i->gameState == GameState::playMode;
    button_->SetInteractable(signedIn || !inRun);
}

}  // namespace qb
