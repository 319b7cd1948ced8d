// A coin lying on a floor: the runner's touch credits its value to the wallet at once, refreshes the
// coin display, advances the coin achievement and the run's coin count, and the coin goes.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class ParticleBurst;
class Transform;

/// On the coin's root, next to its trigger; its picture (and the bob) hang below it.
class CoinScript : public Component {
public:
    /// When the runner collects a coin, before the coin goes.
    static inline Event OnCoinCollect;
    /// The amount of the coin OnCoinCollect announces, set before it is raised.
    static inline std::int32_t lastCollectedAmount = 0;
    /// Each magnet step the coin covers this share of what is left to the runner.
    static constexpr float kFollowShare = 0.2f;

    std::int32_t coinAmount = 1;
    /// Set once collected: a collected coin is never credited again, however many touches arrive.
    bool collided = false;
    /// The sparks a collected coin leaves; they stay behind while the coin goes.
    ParticleBurst* sparks = nullptr;

    /// Moves the coin a share of the way to the player: the magnet's pull.
    void FollowPlayer(const Transform& player);
    /// Stops the coin's bob: what the magnet does before pulling it, and a collection.
    void StopBobbing();

protected:
    void OnTriggerBegin(const Contact& contact) override;

private:
    void Collect();
    /// Leaves the sparks where the coin was, playing, and lets them go once they have faded.
    void ReleaseSparks();
};

}  // namespace qb
