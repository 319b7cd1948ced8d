// A run as the ghost of the best one replays it: the runner's pose at a fixed rate from the run's
// start, the moments it was hit, and the compact text it is kept in under one save key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec2.h"

namespace qb {

class FloorCatalogue;
struct TowerTuning;

/// Where the runner was and how it was turned at one moment.
struct RunPose {
    Vec2 position;
    bool facingRight = true;
    /// The drawn pet's spin, in degrees, 0 when upright.
    float spin = 0.0f;

    /// The pose a share `t` (0..1) of the way to `to`: positions blended, the spin turned the short
    /// way round, the facing of the nearer one.
    RunPose Blend(const RunPose& to, float t) const;
};

/// Poses one `sampleSeconds()` apart, the first at the run's start; run time counts only while a
/// runner is alive and the game is not paused, so a revive continues where the death left off.
struct RunRecording {
    /// Text form: this prefix, then the bits six to a character of kAlphabet. A recording with
    /// another prefix is from another version of the game and is not read.
    static constexpr std::string_view kPrefix = "ghost1:";
    /// URL-safe, so the value survives every store, log and JSON copy as it is.
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    /// Positions are kept to this fraction of a world unit (an error of at most half of it).
    static constexpr float kPositionSteps = 16.0f;
    /// Spins are kept in this many steps of a full turn.
    static constexpr int kSpinSteps = 64;
    /// A recording never holds more than this: an hour at the game's rate.
    static constexpr std::size_t kMaxPoses = 45000;
    static constexpr std::size_t kMaxPetIdLength = 64;

    /// Fingerprint of the floor designs and the tower the run climbed (see Stamp).
    std::uint32_t contentStamp = 0;
    /// Milliseconds between two poses.
    std::int32_t sampleMilliseconds = 80;
    /// The pet identifier of the runner.
    std::string petId;
    std::vector<RunPose> poses;
    /// The pose indices nearest to each hit the runner took, in order.
    std::vector<std::int32_t> hits;

    float sampleSeconds() const { return static_cast<float>(sampleMilliseconds) / 1000.0f; }
    /// Run time of the last pose; 0 for none.
    float Duration() const;
    /// The pose at run time `seconds`, blended between the two poses around it; the first pose
    /// before the start and the last after the end. Needs at least one pose.
    RunPose At(float seconds) const;
    /// Run time of the pose at `index`.
    float TimeOf(std::int32_t index) const { return static_cast<float>(index) * sampleSeconds(); }

    /// The compact text: a few kilobytes for a long run.
    std::string Encode() const;
    /// Reads a text made by Encode. A recording whose head cannot be read (another version, a wrong
    /// value, a foreign text) gives nullopt with `error` saying why; one cut short or damaged after
    /// its head keeps the poses before the damage, so its ghost stops where it ends.
    static std::optional<RunRecording> Decode(std::string_view text, std::string& error);

    /// A fingerprint of what the ghost climbed through: the floor designs' shapes and the tower's
    /// width. A recording with another stamp was made on other floors.
    static std::uint32_t Stamp(const FloorCatalogue& floors, const TowerTuning& tower);
};

}  // namespace qb
