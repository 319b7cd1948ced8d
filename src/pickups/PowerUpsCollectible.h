// A power-up lying on a floor: the runner's touch grants its kind's effect once, bursts it open and
// names it, and the pick-up goes once the burst has played out.
#pragma once

#include "pickups/PowerUpType.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace qb {

class PowerUpsManager;

/// On the pick-up's root, with its sprite and round trigger; the first child carries the burst.
class PowerUpsCollectible : public Component {
public:
    /// Last step of the runner taking a power-up.
    static inline Event OnPowerUp;
    /// How long the taken pick-up stays (invisible) while its burst plays out.
    static constexpr float kBurstSeconds = 3.0f;

    PowerUpType PowerUp = PowerUpType::CoinMagnet;
    PowerUpsManager* PM = nullptr;
    /// Set at the pick-up: the effect is granted once, however many touches arrive.
    bool alreadyGot = false;

protected:
    /// Takes the manager and shows the kind's sprite.
    void Start() override;
    void OnTriggerBegin(const Contact& contact) override;

private:
    Routine RemoveAfterBurst();
};

}  // namespace qb
