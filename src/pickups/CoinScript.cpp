/*
 * A touch by a character runs the whole collection in one pass: the bob stops, the wallet is
 * credited, the displays and counters follow, listeners are told, and the coin is destroyed last.
 * Only the sparks outlive it, cleaned up by a routine that holds ids rather than the coin.
 */
#include "pickups/CoinScript.h"

#include <string>

#include "audiofx/PopupTexts.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/RunLayers.h"
#include "run/ScoreManager.h"
#include "services/AchievementsManager.h"
#include "shell/SavedState.h"
#include "wallet/CoinCounter.h"
#include "wallet/CoinsMovementAnim.h"

namespace qb {
namespace {

constexpr std::string_view kShinyCollector = "achievement_shiny_collector";

/// Waits for the sparks to fade, then removes them. A free routine: the coin is gone by then.
Routine FadeOut(Scene& scene, ObjectId burst, float seconds) {
    // The burst may vanish during the wait, so it is looked up by id afterwards.
    co_await WaitSeconds(seconds);
    if (GameObject* object = scene.Resolve(burst)) scene.Destroy(*object);
}

}  // namespace

void CoinScript::OnTriggerBegin(const Contact& contact) {
    if (collided || !contact.other || !contact.other->CompareTag(RunLayers::kCharactersTag)) return;
    Collect();
}

void CoinScript::StopBobbing() {
    for (auto* bob : gameObject().GetComponentsInChildren<CoinsMovementAnim>(true)) {
        bob->SetEnabled(false);
        scene().tweens().Kill(bob->gameObject());
    }
    scene().tweens().Kill(gameObject());
}

void CoinScript::Collect() {
    StopBobbing();
    // Set before the credit, so a further touch on this coin returns at the guard in
    // OnTriggerBegin.
    collided = true;
    KeyValueStore& store = *services().store;
    const std::int32_t before = CoinBalance(store);
    // The run's count takes the balance's actual change, while popup and achievement take the
    // coin's face value.
    const std::int32_t earned = AddCoins(store, coinAmount) - before;
    if (CoinCounter::i) {
        CoinCounter::i->UpdateCounter();
        CoinCounter::i->FlyFrom(transform().position(), coinAmount);
    }
    if (PopupTexts::i) PopupTexts::i->Show(transform().position(), "+" + std::to_string(coinAmount));
    AchievementsManager::Advance(kShinyCollector, coinAmount);
    if (ScoreManager::i) ScoreManager::i->collectedCoins += earned;
    lastCollectedAmount = coinAmount;
    OnCoinCollect.Raise();
    ReleaseSparks();
    scene().Destroy(gameObject());
}

void CoinScript::ReleaseSparks() {
    if (!sparks) return;
    GameObject& burst = sparks->gameObject();
    // Moved up beside the coin first, since a child would be destroyed along with it.
    burst.SetParent(gameObject().parent());
    sparks->Play();
    scene().routines().Start(FadeOut(scene(), burst.id(), sparks->maxLifetime), burst.id());
    sparks = nullptr;
}

void CoinScript::FollowPlayer(const Transform& player) {
    const Vec2 at = transform().position();
    // From 10 units away, successive calls leave 8, then 6.4, so the steps shrink as the coin
    // nears.
    transform().SetPosition(at + (player.position() - at) * kFollowShare);
}

}  // namespace qb
