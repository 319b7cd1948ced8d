/*
 * FixedUpdate spends the magnet's time while persisting trigger contacts draw coins towards the
 * parent object, the runner. The runner's flag, the music pitch and the HUD signs are shared by
 * all magnets on that runner. End therefore looks for another one still running before it resets
 * them, and removes its own sensor either way.
 */
#include "pickups/CoinMagnet.h"

#include "audiofx/SoundManager.h"
#include "pickups/CoinScript.h"
#include "platform/Contact.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/PlayAreaCharInfo.h"
#include "run/PlayAreaManager.h"
#include "run/RunLayers.h"

namespace qb {
namespace {

// Looked up afresh on each call; null without a manager, a runner or the component, and callers
// then skip the flag.
CharacterPlayAreaAI* Runner() {
    GameObject* runner = PlayAreaManager::i ? PlayAreaManager::i->runner() : nullptr;
    return runner ? runner->GetComponent<CharacterPlayAreaAI>() : nullptr;
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CoinMagnet::Awake() {
    Instance = this;
}

void CoinMagnet::OnDestroy() {
    // Only the current holder clears the pointer, so an older magnet that goes leaves a newer one
    // in place.
    if (Instance == this) Instance = nullptr;
}

void CoinMagnet::FixedUpdate() {
    // Keeps End from running again if a step still arrives after the sensor was destroyed.
    if (gameObject().IsDestroyed()) return;
    // Tested before the time is spent, so the end comes one step after it runs out: with 0.05 s
    // left and steps of 0.02 s, three steps pull and the fourth ends.
    if (curCoinMagnetDuration <= 0.0f) {
        End();
        return;
    }
    if (CharacterPlayAreaAI* runner = Runner()) runner->hasCoinMagnetPowerUp = true;
    curCoinMagnetDuration -= services().time.fixedDeltaTime;
    PlayAreaCharInfo* hud = PlayAreaCharInfo::i;
    if (hud && hud->coinMagnetDurationBar) {
        hud->coinMagnetDurationBar->transform().SetLocalScale(
            {curCoinMagnetDuration / coinMagnetDuration, 1.0f});
    }
}

void CoinMagnet::End() {
    const GameObject* holder = gameObject().parent();
    bool anotherPulls = false;
    if (holder) {
        for (const CoinMagnet* other : holder->GetComponentsInChildren<CoinMagnet>()) {
            anotherPulls |=
                other != this && !other->gameObject().IsDestroyed() && other->curCoinMagnetDuration > 0.0f;
        }
    }
    if (!anotherPulls) {
        if (CharacterPlayAreaAI* runner = Runner()) runner->hasCoinMagnetPowerUp = false;
        if (SoundManager::i) SoundManager::i->ResetMusicPitch();
        if (PlayAreaCharInfo* hud = PlayAreaCharInfo::i) {
            Show(hud->coinMagnet, false);
            Show(hud->coinMagnetDurationBar, false);
            Show(hud->cornerVignette, false);
        }
    }
    scene().Destroy(gameObject());
}

void CoinMagnet::OnTriggerPersist(const Contact& contact) {
    const GameObject* holder = gameObject().parent();
    if (!holder || !contact.other || !contact.other->CompareTag(RunLayers::kCoinsTag)) return;
    auto* coin = contact.other->GetComponent<CoinScript>();
    if (!coin || coin->collided) return;
    coin->StopBobbing();
    coin->FollowPlayer(holder->transform());
}

}  // namespace qb
