// A burst of particles thrown out from an object: hits, poofs, sparkles. Each Play restarts it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace qb {

/// Particles live in world space: moving the object after Play leaves them where they flew.
/// The burst draws its own random numbers, seeded once at Awake from its object and the game's
/// seed, so effects never shift the game's randomness.
class ParticleBurst : public Component {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;  ///< degrees, counter-clockwise
        float spin = 0.0f;      ///< degrees per second
        float scale = 1.0f;     ///< this particle's share of the start and end sizes
    };

    SpriteId sprite;
    int count = 12;
    /// World units per second, drawn uniformly for each particle.
    float minSpeed = 2.0f;
    float maxSpeed = 5.0f;
    /// Centre of the spread, degrees counter-clockwise from +x, and its full width (360 is all round).
    float direction = 90.0f;
    float spread = 360.0f;
    /// World units per second squared, pulling down.
    float gravity = 0.0f;
    /// Seconds, drawn uniformly for each particle.
    float minLifetime = 0.4f;
    float maxLifetime = 0.7f;
    /// Width and height in world units at birth and at death.
    float startSize = 0.4f;
    float endSize = 0.1f;
    /// Each particle's size is multiplied by a factor from 1 - sizeJitter to 1.
    float sizeJitter = 0.3f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    /// Each particle spins at up to this many degrees per second, either way, from a random
    /// angle; without spin particles stay upright.
    float maxSpin = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Clears the particles still flying and emits `count` new ones at the object's world position.
    void Play();
    /// Removes every particle at once.
    void Clear() { particles_.clear(); }
    bool IsAlive() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Drawn size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Uniform in [0, 1), the same on every platform.
    float NextUnit();
    float NextRange(float min, float max) { return min + (max - min) * NextUnit(); }

    // Used only by a burst played before its object was ever active.
    static constexpr std::uint64_t kUnseededState = 0x853C49E6748FEA9Bull;

    std::vector<Particle> particles_;
    std::uint64_t state_ = kUnseededState;
};

}  // namespace qb
