// A burst of particles thrown out from an object: hits, poofs, sparkles. Each Play restarts it.
#include "platform/ParticleBurst.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Transform.h"

namespace qb {

namespace {

// A 64-bit linear congruential step (Knuth's MMIX constants); the top bits are well mixed.
constexpr std::uint64_t kLcgMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kLcgIncrement = 1442695040888963407ull;
constexpr int kUnitBits = 24;
// Spreads neighbouring seeds far apart in the generator's state.
constexpr std::uint64_t kSeedMix = 0x9E3779B97F4A7C15ull;

}  // namespace

void ParticleBurst::Awake() {
    // Seeded from the object, not the game's generator: adding an effect to the scene must not
    // change what a seeded run draws.
    state_ = (gameObject().id().value + services().random.seed()) * kSeedMix + kLcgIncrement;
}

float ParticleBurst::NextUnit() {
    state_ = state_ * kLcgMultiplier + kLcgIncrement;
    return static_cast<float>(state_ >> (64 - kUnitBits)) / static_cast<float>(1u << kUnitBits);
}

void ParticleBurst::Play() {
    particles_.clear();
    const Vec2 origin = transform().position();
    const int emitted = std::max(count, 0);
    particles_.reserve(static_cast<std::size_t>(emitted));
    for (int i = 0; i < emitted; ++i) {
        Particle p;
        p.position = origin;
        const float angle = direction + (NextUnit() - 0.5f) * spread;
        p.velocity = Vec2::Rotate({NextRange(minSpeed, maxSpeed), 0.0f}, angle);
        p.lifetime = std::max(NextRange(minLifetime, maxLifetime), 1e-3f);
        p.spin = NextRange(-maxSpin, maxSpin);
        p.rotation = maxSpin != 0.0f ? NextRange(0.0f, 360.0f) : 0.0f;
        p.scale = 1.0f - sizeJitter * NextUnit();
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    const float dt = services().time.deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleBurst::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return (startSize + (endSize - startSize) * t) * p.scale;
}

Color ParticleBurst::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace qb
