/*
 * Start() sets the scene by showing the canvas and logo and putting the game UI, play area,
 * backyard and hazard away. From then on Update() waits for a tap and lets a stored flag decide
 * where it leads: to the main menu if a starting pet was chosen, otherwise to the choice. Both
 * steps rely on the GameStateManager; without it Start() skips the objects it holds and Update()
 * drops the tap.
 */
#include "shell/TitleScreenScript.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

void Deactivate(GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void TitleScreenScript::Start() {
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && !canvas->shown())
        canvas->SetShown(true);
    i = this;
    GameStateManager* flow = GameStateManager::i;
    if (flow) Deactivate(flow->gameUI);
    if (gameLogo) gameLogo->gameObject().SetActive(true);
    Deactivate(playArea);
    if (flow) {
        Deactivate(flow->backyard);
        Deactivate(flow->playAreaBG);
        Deactivate(flow->movingShadowHazard);
    }
}

void TitleScreenScript::OnDestroy() {
    if (i == this) i = nullptr;
}

bool TitleScreenScript::TappedThisFrame() const {
    const Input& input = services().input;
    // Taken anywhere on the screen, over pictures and texts too, but a press a control took (the
    // agreement's button) belongs to that control alone.
    if (input.PressTakenByControl()) return false;
    const std::vector<Touch>& touches = input.Touches();
    // Either source is enough: a pointer press, or a first finger that landed this frame. Later
    // fingers do not count, and a finger held down from an earlier frame is past its Began phase.
    return input.PointerPressedThisFrame() ||
           (!touches.empty() && touches.front().phase == TouchPhase::Began);
}

void TitleScreenScript::Update() {
    if (!TappedThisFrame()) return;
    GameStateManager* flow = GameStateManager::i;
    // A tap made while the agreement is up is dropped, not remembered, so the player has to tap
    // again once it is gone.
    if (!flow || (flow->agreement && flow->agreement->activeInHierarchy())) return;

    if (HasPresenceFlag(*services().store, SaveKeys::kStartingCharacter)) {
        if (flow->gameUI) flow->gameUI->SetActive(true);
        flow->StartMainMenu();
        flow->RespawnChars();
        return;
    }
    // The choice is revealed through its canvas alone, then the title's whole object is switched
    // off, which also ends this tap polling.
    if (startingCharacterSelection) startingCharacterSelection->SetShown(true);
    gameObject().SetActive(false);
}

}  // namespace qb
