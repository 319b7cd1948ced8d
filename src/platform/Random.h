// The game's one random generator, seeded from --seed or the clock.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace qb {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    /// Whole number from min to max, both included (min when max < min).
    int Range(int min, int max);
    /// Float from min to max, both included.
    float Range(float min, float max);
    /// Float from 0 to 1, both included.
    float Value();

    /// The weighted draw: entries get the contiguous ranges 1..w1, w1+1..w1+w2, ...; a whole
    /// number drawn from 1 to the total picks the entry whose range holds it. Entries with a
    /// weight of 0 or less are never picked. Returns -1 when no entry has a positive weight.
    int PickWeighted(std::span<const int> weights);

    /// Seed taken from the system clock, for runs without --seed.
    static std::uint64_t ClockSeed();

private:
    std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), identical on every platform

    std::mt19937 engine_;
    std::uint64_t seed_ = 1;
};

}  // namespace qb
