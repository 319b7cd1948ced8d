// The coin magnet round the runner: for its time it pulls every coin in its reach towards the runner,
// keeps the runner's magnet flag up and runs down the HUD's magnet bar; then it ends and goes.
#pragma once

#include "platform/Component.h"

namespace qb {

/// On the magnet sensor, a child of the runner whose trigger sets the reach. The power-up sets both
/// durations when it makes the sensor.
class CoinMagnet : public Component {
public:
    /// The most recently woken magnet.
    static inline CoinMagnet* Instance = nullptr;

    float coinMagnetDuration = 0.0f;
    float curCoinMagnetDuration = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerPersist(const Contact& contact) override;

private:
    /// Clears the runner's flag, resets the music and hides the magnet's HUD signs, unless another
    /// magnet on the runner still pulls; then the sensor goes.
    void End();
};

}  // namespace qb
