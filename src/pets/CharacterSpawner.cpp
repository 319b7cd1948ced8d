/*
 * On enable, instantiates the front entry of the roster's active list, moves it to the spawn point
 * and stores its id, which leader() resolves afresh on each call, so no pointer to a destroyed pet
 * is held.
 */
#include "pets/CharacterSpawner.h"

#include "pets/CharacterDataManager.h"
#include "pets/CharacterScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace qb {

void CharacterSpawner::Awake() {
    i = this;
}

void CharacterSpawner::OnDestroy() {
    // A newer spawner may already have taken `i`, and its registration must survive this one's
    // end.
    if (i == this) i = nullptr;
}

GameObject* CharacterSpawner::leader() const {
    return scene().Resolve(curZeppaLeader);
}

void CharacterSpawner::OnEnable() {
    const CharacterDataManager* roster = CharacterDataManager::i;
    // With no active pet there is nothing to place.
    if (!roster || roster->activeCharList.empty()) return;
    const CharacterData& pet = *roster->activeCharList.front();
    GameObject& placed = scene().Instantiate(pet.characterPrefab);
    placed.transform().SetPosition(spawnPoint);
    placed.transform().SetRotation(0.0f);
    curZeppaLeader = placed.id();
    if (auto* stats = placed.GetComponent<CharacterScript>()) stats->reduceStatusPoints();
}

}  // namespace qb
