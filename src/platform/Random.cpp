/*
 * Turns raw 32-bit Mersenne Twister output into ranges, unit floats and weighted picks by its own
 * arithmetic. Every draw advances the one shared engine, and Below may take several outputs, so
 * adding or reordering calls changes all later results for a seed.
 */
#include "platform/Random.h"

#include <chrono>

namespace qb {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(seq);
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Rejection sampling instead of std::uniform_int_distribution, whose output differs between
    // standard libraries; a seed must replay the same run everywhere.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    // Outputs below limit, which is 2^32 mod bound, are redrawn to leave a whole multiple of
    // bound. For bound 6 that rejects 0 to 3. A bound of 0 would divide by zero.
    for (;;) {
        std::uint32_t r = engine_();
        if (r >= limit) return r % bound;
    }
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // The full int range has 2^32 values, one too many for Below's argument, so a raw output
    // serves as the offset.
    if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<std::int64_t>(min) + engine_());
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(static_cast<std::uint32_t>(span)));
}

float Random::Value() { return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::PickWeighted(std::span<const int> weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w > 0 ? w : 0;
    if (total <= 0) return -1;
    std::int64_t roll = total > 0x7FFFFFFF ? 1 + static_cast<std::int64_t>(Below(0xFFFFFFFFu) % total)
                                           : Range(1, static_cast<int>(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        // Weights 2, 0, 3 with a roll of 4: the first entry leaves 2, the second is skipped, and 2
        // <= 3 picks index 2.
        if (roll <= weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    return -1;  // unreachable: roll never exceeds the total
}

std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace qb
