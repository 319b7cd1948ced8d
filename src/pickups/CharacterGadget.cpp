/*
 * Turns the runner's list of gadget data into scene objects and remembers them by id, so that one
 * which has gone in the meantime resolves to null. Start spawns them during play mode only.
 * DestroyActiveGadget and OnDestroy both empty the id list, so whichever runs second finds nothing
 * left to destroy.
 */
#include "pickups/CharacterGadget.h"

#include "pickups/GadgetData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/GameStateManager.h"

namespace qb {

void CharacterGadget::Start() {
    // Without a GameStateManager this counts as not being in a run.
    const bool inRun = GameStateManager::i && GameStateManager::i->gameState == GameState::playMode;
    if (inRun && !equippedGadget.empty() && !isOnSecondTry) SpawnEquippedGadget();
}

void CharacterGadget::SpawnEquippedGadget() {
    const Vec2 at = transform().position();
    for (const std::shared_ptr<const GadgetData>& gadget : equippedGadget) {
        if (!gadget || !gadget->gadgetPrefab) continue;
        // Beside the runner in its parent (the play area), so it goes with the run.
        GameObject& made = scene().Instantiate(gadget->gadgetPrefab, gameObject().parent());
        made.transform().SetPosition(at + gadget->gadgetOffsetPosition);
        made.transform().SetRotation(0.0f);
        activeGadget.push_back(made.id());
        if (gadget->makeChildOfChar) made.SetParent(&gameObject(), true);
        Log::Info("Gadget Spawned: ", gadget->name);
    }
}

void CharacterGadget::DestroyActiveGadget() {
    for (std::size_t n = 0; n < activeGadget.size(); ++n) {
        if (GameObject* made = scene().Resolve(activeGadget[n])) scene().Destroy(*made);
        const GadgetData* gadget = n < equippedGadget.size() ? equippedGadget[n].get() : nullptr;
        Log::Info("Gadget Destroyed ", gadget ? gadget->name : std::string());
    }
    activeGadget.clear();
}

void CharacterGadget::OnDestroy() {
    for (const ObjectId id : activeGadget) {
        GameObject* made = scene().Resolve(id);
        // An id can still resolve to an object already marked as destroyed, for instance a gadget
        // that is a child of the runner; it is not destroyed a second time.
        if (made && !made->IsDestroyed()) scene().Destroy(*made);
    }
    activeGadget.clear();
}

}  // namespace qb
