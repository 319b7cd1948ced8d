// The scene's power-ups: the look of each kind, how long each lasts and how strong it is, what each
// grants the runner, and the large name text that says which one was taken.
#pragma once

#include <cstdint>
#include <string>

#include "pickups/PowerUpType.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace qb {

class UiText;

/// One per scene; `Instance` is set when it wakes. Everything but the text's state is configuration.
class PowerUpsManager : public Component {
public:
    static inline PowerUpsManager* Instance = nullptr;

    /// Jumps the runner has while the jump boost lasts.
    static constexpr std::int32_t kBoostedExtraJumps = 5;

    SpriteId MagnetSprite, DashSprite, ShieldSprite, PotionSprite;
    UiText* powerUpInfo = nullptr;
    std::int32_t powerUpInfoShowTime = 2;
    /// The magnet sensor made round the runner.
    ObjectTemplate coinMagnetSensor;
    float magnetDuration = 8.0f;
    float shieldDuration = 8.0f;
    float jumpBoostAmount = 300.0f;
    float jumpBoostDuration = 6.0f;

    SpriteId SpriteOf(PowerUpType type) const;
    /// Grants the kind's effect to the runner object.
    void Activate(PowerUpType type, GameObject& player);
    void ActivateMagnet(GameObject& player);
    void ActivateDashUp(GameObject& player);
    void ActivateShield(GameObject& player);
    void ActivatePotion(GameObject& character);
    /// Shows the name for powerUpInfoShowTime seconds (each call starts its own hiding).
    void ShowPowerUpInfo(const std::string& powerUpName);
    /// Hides the name at once: the start of a run.
    void HidePowerUpInfoNow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine HidePowerUpInfo();
};

}  // namespace qb
