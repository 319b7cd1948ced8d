/*
 * Grants the effects of power-ups and announces them. Activate picks the method for the kind; each
 * one changes the runner, switches on the matching HUD parts where it has any, and ends up in
 * ShowPowerUpInfo, which starts a routine that hides the text again. The runner's components and
 * the HUD are checked separately, so a scene without one of them still gets the rest.
 */
#include "pickups/PowerUpsManager.h"

#include <cmath>

#include "pets/CharacterScript.h"
#include "pickups/CoinMagnet.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UiText.h"
#include "run/CharacterPlayAreaAI.h"
#include "run/PlayAreaCharInfo.h"

namespace qb {
namespace {

void Show(GameObject* object) {
    if (object) object->SetActive(true);
}

}  // namespace

void PowerUpsManager::Awake() {
    Instance = this;
}

void PowerUpsManager::OnDestroy() {
    // Clears the pointer only if it is still this one, so a manager that woke later is not lost
    // when an older one goes.
    if (Instance == this) Instance = nullptr;
}

SpriteId PowerUpsManager::SpriteOf(PowerUpType type) const {
    switch (type) {
        case PowerUpType::CoinMagnet:
            return MagnetSprite;
        case PowerUpType::DashUp:
            return DashSprite;
        case PowerUpType::Shield:
            return ShieldSprite;
        case PowerUpType::Potion:
            return PotionSprite;
    }
    // Reached only by a value outside the four kinds, which gets an empty sprite.
    return {};
}

void PowerUpsManager::Activate(PowerUpType type, GameObject& player) {
    switch (type) {
        case PowerUpType::CoinMagnet:
            ActivateMagnet(player);
            break;
        case PowerUpType::DashUp:
            ActivateDashUp(player);
            break;
        case PowerUpType::Shield:
            ActivateShield(player);
            break;
        case PowerUpType::Potion:
            ActivatePotion(player);
            break;
    }
}

void PowerUpsManager::ActivateMagnet(GameObject& player) {
    if (coinMagnetSensor) {
        GameObject& sensor = scene().Instantiate(coinMagnetSensor, &player);
        sensor.transform().SetPosition(player.transform().position());
        sensor.transform().SetRotation(0.0f);
        // The reach is set in world units, whatever the runner's size.
        const Vec2 size = player.transform().lossyScale();
        // Cancels the scale inherited from the runner: at a runner scale of 0.5 the local scale is
        // 2, and the sensor's radius keeps its world size. The absolute value keeps the scale
        // positive for a mirrored runner. Neither axis of the runner's scale may be zero.
        sensor.transform().SetLocalScale({1.0f / std::fabs(size.x), 1.0f / std::fabs(size.y)});
        if (auto* magnet = sensor.GetComponent<CoinMagnet>()) {
            magnet->coinMagnetDuration = magnetDuration;
            magnet->curCoinMagnetDuration = magnetDuration;
        }
    }
    if (PlayAreaCharInfo* hud = PlayAreaCharInfo::i) {
        Show(hud->coinMagnet);
        Show(hud->coinMagnetDurationBar);
        Show(hud->cornerVignette);
    }
    ShowPowerUpInfo("MAGNETIC FUR");
    Log::Info("Got Powerup: Coin Magnet");
}

void PowerUpsManager::ActivateDashUp(GameObject& player) {
    if (auto* runner = player.GetComponent<CharacterPlayAreaAI>()) {
        runner->AddJumpBoost(jumpBoostAmount, jumpBoostDuration);
        runner->extraJumps = kBoostedExtraJumps;
        Show(runner->superBoostShades);
    }
    if (PlayAreaCharInfo* hud = PlayAreaCharInfo::i) {
        Show(hud->superBoost);
        Show(hud->superBoostDurationBar);
        // The HUD gets the same number of seconds as the runner, so a change to one duration must
        // reach both.
        hud->superBoostDur = jumpBoostDuration;
    }
    ShowPowerUpInfo("MAXIMUM BORKDRIVE");
    Log::Info("Got Powerup: Jump Boost");
}

void PowerUpsManager::ActivateShield(GameObject& player) {
    if (auto* runner = player.GetComponent<CharacterPlayAreaAI>()) {
        runner->AddShield(shieldDuration);
        Show(runner->shield);
    }
    if (PlayAreaCharInfo* hud = PlayAreaCharInfo::i) {
        Show(hud->shield);
        Show(hud->shieldDurationBar);
        hud->shieldDur = shieldDuration;
    }
    ShowPowerUpInfo("HAMSTER BALL");
    Log::Info("Got Powerup: Shield");
}

void PowerUpsManager::ActivatePotion(GameObject& character) {
    // From 2 of 3 points the potion gives 3; at 3 of 3 it adds nothing.
    if (auto* stats = character.GetComponent<CharacterScript>();
        stats && stats->curHitPoints < stats->hitPoints) {
        stats->curHitPoints += 1.0f;
    }
    Log::Info("Got Powerup: HealthUp");
    ShowPowerUpInfo("+1 HP");
}

void PowerUpsManager::ShowPowerUpInfo(const std::string& powerUpName) {
    if (!powerUpInfo) return;
    powerUpInfo->gameObject().SetActive(true);
    powerUpInfo->text = powerUpName;
    // The routine is started under the manager's object and not the text's, which is the object
    // being switched on and off.
    scene().routines().Start(HidePowerUpInfo(), gameObject().id());
}

void PowerUpsManager::HidePowerUpInfoNow() {
    if (powerUpInfo) powerUpInfo->gameObject().SetActive(false);
}

Routine PowerUpsManager::HidePowerUpInfo() {
    co_await WaitSeconds(static_cast<float>(powerUpInfoShowTime));
    HidePowerUpInfoNow();
}

}  // namespace qb
