/*
 * Packs a run's poses and hits into text over a fixed alphabet, unpacks them again, and
 * interpolates poses for playback. Encode and Decode mirror each other: both go through stamp,
 * sample rate, pet, hits and poses in one order, and both run an Axis per coordinate, so that just
 * the difference from the predicted position is stored. Changing the order, a bit width or the
 * prediction on one side makes the other misread what follows. Decode refuses a damaged head but
 * keeps the leading poses of a cut recording. Stamp fingerprints the floor designs.
 */
#include "run/RunRecording.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "run/FloorCatalogue.h"
#include "run/RunTuning.h"

namespace qb {
namespace {

constexpr int kBitsPerChar = 6;
constexpr int kStampBits = 32;
constexpr int kByteBits = 8;
constexpr int kSpinBits = 6;
static_assert(1 << kSpinBits == RunRecording::kSpinSteps);
/// A code longer than this is damage: no value the game writes comes near it.
constexpr int kMaxCodeZeros = 40;
/// Positions past this many steps from the origin are damage, not a climb.
constexpr std::int64_t kMaxSteps = std::int64_t{1} << 26;
constexpr std::int32_t kMaxSampleMilliseconds = 1000;
/// What changed in a pose besides its position.
constexpr std::uint64_t kFacingTurned = 1;
constexpr std::uint64_t kSpinChanged = 2;

/// Bits written most significant first, six to a character of the alphabet.
class BitWriter {
public:
    void Bits(std::uint64_t value, int count) {
        for (int n = count - 1; n >= 0; --n) Bit(((value >> n) & 1U) != 0);
    }
    /// Exp-Golomb: small values take few bits, 0 takes one.
    void Unsigned(std::uint64_t value) {
        // The added 1 guarantees a leading one bit, and as many zeros go before it as bits follow
        // it. For 4: 5 is 101, width 3, so two zeros and then 101 are written, 00101.
        const std::uint64_t shifted = value + 1;
        const int width = std::bit_width(shifted);
        Bits(0, width - 1);
        Bits(shifted, width);
    }
    // Folds the sign into the lowest bit so that small values of either sign stay short: 0, -1, 1,
    // -2 become 0, 1, 2, 3. Adding 1 before negating keeps the lowest int64 from overflowing.
    void Signed(std::int64_t value) {
        Unsigned(value >= 0 ? static_cast<std::uint64_t>(value) * 2
                            : static_cast<std::uint64_t>(-(value + 1)) * 2 + 1);
    }
    // Fills the last character with zeros; with 4 bits gathered, 2 are added. Decoding goes by the
    // stored counts, so the padding is not taken for data. This ends the writer's use, as the text
    // is moved out.
    std::string Finish() {
        if (filled_ > 0) Bits(0, kBitsPerChar - filled_);
        return std::move(text_);
    }

private:
    void Bit(bool set) {
        pending_ = (pending_ << 1) | (set ? 1U : 0U);
        if (++filled_ == kBitsPerChar) {
            text_ += RunRecording::kAlphabet[pending_];
            pending_ = 0;
            filled_ = 0;
        }
    }

    std::string text_;
    unsigned pending_ = 0;
    int filled_ = 0;
};

/// Reads what BitWriter wrote; every read fails (nullopt) past the end or at a foreign character.
class BitReader {
public:
    explicit BitReader(std::string_view text) : text_(text) {}

    std::optional<std::uint64_t> Bits(int count) {
        std::uint64_t value = 0;
        for (int n = 0; n < count; ++n) {
            const std::optional<bool> bit = Bit();
            if (!bit) return std::nullopt;
            value = (value << 1) | (*bit ? 1U : 0U);
        }
        return value;
    }
    std::optional<std::uint64_t> Unsigned() {
        int zeros = 0;
        for (;;) {
            const std::optional<bool> bit = Bit();
            // Accepts at most 40 zeros, which keeps the shift below well inside 64 bits.
            if (!bit || zeros > kMaxCodeZeros) return std::nullopt;
            if (*bit) break;
            ++zeros;
        }
        const std::optional<std::uint64_t> rest = Bits(zeros);
        if (!rest) return std::nullopt;
        // Puts the leading one back and takes off the writer's 1: for 00101, two zeros and the
        // rest 01 give 4 + 1 - 1 = 4.
        return ((std::uint64_t{1} << zeros) | *rest) - 1;
    }
    std::optional<std::int64_t> Signed() {
        const std::optional<std::uint64_t> folded = Unsigned();
        if (!folded) return std::nullopt;
        const auto half = static_cast<std::int64_t>(*folded >> 1);
        return (*folded & 1U) != 0 ? -half - 1 : half;
    }

private:
    std::optional<bool> Bit() {
        if (left_ == 0) {
            if (next_ >= text_.size()) return std::nullopt;
            const std::size_t value = RunRecording::kAlphabet.find(text_[next_++]);
            if (value == std::string_view::npos) return std::nullopt;
            current_ = static_cast<unsigned>(value);
            left_ = kBitsPerChar;
        }
        --left_;
        return ((current_ >> left_) & 1U) != 0;
    }

    std::string_view text_;
    std::size_t next_ = 0;
    unsigned current_ = 0;
    int left_ = 0;
};

/// Positions as whole steps of 1/kPositionSteps unit.
std::int64_t ToSteps(float units) {
    return std::llround(static_cast<double>(units) * RunRecording::kPositionSteps);
}
float FromSteps(std::int64_t steps) {
    return static_cast<float>(static_cast<double>(steps) / RunRecording::kPositionSteps);
}

// The double remainder brings negative and whole turns into 0 to 63: -90 gives -16, then 48, and
// 360 gives 64, then 0. A single % would leave -16, which does not fit the unsigned result.
std::uint64_t SpinStep(float degrees) {
    const long step = std::lround(static_cast<double>(degrees) / 360.0 * RunRecording::kSpinSteps);
    return static_cast<std::uint64_t>(((step % RunRecording::kSpinSteps) + RunRecording::kSpinSteps) %
                                      RunRecording::kSpinSteps);
}
float SpinDegrees(std::uint64_t step) {
    return static_cast<float>(step) * 360.0f / RunRecording::kSpinSteps;
}

/// Where the next position along one axis is expected from the ones before it, newest first: held,
/// then moving on at the last speed, then (`order` 3) at the last speed and its last change too.
/// Only the difference from it is written, so steady running and falling cost a bit a pose.
std::int64_t Predict(const std::array<std::int64_t, 3>& recent, std::size_t known, int order) {
    const std::size_t use = std::min<std::size_t>(known, static_cast<std::size_t>(order));
    if (use == 1) return recent[0];
    if (use == 2) return 2 * recent[0] - recent[1];
    // With 9, 4, 1 newest first this gives 27 - 12 + 1 = 16, carrying on the squares exactly;
    // order 2 would give 14.
    return 3 * recent[0] - 3 * recent[1] + recent[2];
}

/// One axis of the poses, as the reader rebuilds it: the writer predicts from the rebuilt values, so
/// the rounding never adds up along a run.
struct Axis {
    int order;
    std::array<std::int64_t, 3> recent{};
    std::size_t known = 0;

    // With nothing known the expectation is 0, so the first position is stored in full.
    std::int64_t Expected() const { return known == 0 ? 0 : Predict(recent, known, order); }
    void Push(std::int64_t steps) {
        recent = {steps, recent[0], recent[1]};
        ++known;
    }
};
/// Sideways the runner keeps its speed; upwards gravity changes it steadily.
constexpr int kSidewaysOrder = 2;
constexpr int kUpwardsOrder = 3;

// FNV-1a with the hash so far passed in, so calls chain and their order matters.
std::uint32_t Fnv(std::uint32_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t n = 0; n < size; ++n) hash = (hash ^ bytes[n]) * 16777619U;
    return hash;
}
std::uint32_t FnvFloat(std::uint32_t hash, float value) {
    return Fnv(hash, &value, sizeof value);
}

}  // namespace

// Turns the short way round while the spins differ by less than 540 degrees: from 350 to 10 the
// sum is 200 and the turn 20, so halfway gives 360 rather than 180. The facing cannot be blended
// and flips at the middle.
RunPose RunPose::Blend(const RunPose& to, float t) const {
    const float turn = std::fmod(to.spin - spin + 540.0f, 360.0f) - 180.0f;
    return {position + (to.position - position) * t, t < 0.5f ? facingRight : to.facingRight,
            spin + turn * t};
}

float RunRecording::Duration() const {
    return poses.empty() ? 0.0f : TimeOf(static_cast<std::int32_t>(poses.size()) - 1);
}

// Needs at least one pose. At 80 ms a pose, 0.2 s is place 2.5, halfway between poses 2 and 3.
// Times before the start give the first pose, and times past the end hold the last.
RunPose RunRecording::At(float seconds) const {
    const float place = std::max(seconds, 0.0f) / sampleSeconds();
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= poses.size()) return poses.back();
    return poses[before].Blend(poses[before + 1], place - static_cast<float>(before));
}

std::string RunRecording::Encode() const {
    BitWriter out;
    out.Bits(contentStamp, kStampBits);
    out.Unsigned(static_cast<std::uint64_t>(sampleMilliseconds));
    // Cut here, as Decode refuses a longer name.
    const std::string_view pet = std::string_view(petId).substr(0, kMaxPetIdLength);
    out.Unsigned(pet.size());
    for (const char c : pet) out.Bits(static_cast<unsigned char>(c), kByteBits);
    out.Unsigned(hits.size());
    std::int32_t previousHit = 0;
    for (const std::int32_t hit : hits) {
        // Stored as gaps. A hit out of order counts as simultaneous with the latest: 5, 3, 9 is
        // written as 5, 0, 4 and read as 5, 5, 9.
        out.Unsigned(static_cast<std::uint64_t>(std::max(hit - previousHit, 0)));
        previousHit = std::max(hit, previousHit);
    }

    const std::size_t count = std::min(poses.size(), kMaxPoses);
    out.Unsigned(count);
    Axis x{kSidewaysOrder}, y{kUpwardsOrder};
    for (std::size_t n = 0; n < count; ++n) {
        const RunPose& pose = poses[n];
        for (auto [axis, value] : {std::pair{&x, pose.position.x}, std::pair{&y, pose.position.y}}) {
            const std::int64_t residual = ToSteps(value) - axis->Expected();
            out.Signed(residual);
            // Expected() plus the residual is what the reader will hold after this pose, so both
            // sides predict the next one from the same whole steps.
            axis->Push(axis->Expected() + residual);
        }
        const std::uint64_t spin = SpinStep(pose.spin);
        if (n == 0) {
            out.Bits(pose.facingRight ? 1 : 0, 1);
            out.Bits(spin, kSpinBits);
            continue;
        }
        const RunPose& last = poses[n - 1];
        // Spins are compared as steps, so a turn too small to change the step costs nothing extra.
        const std::uint64_t changes = (pose.facingRight != last.facingRight ? kFacingTurned : 0) |
                                      (spin != SpinStep(last.spin) ? kSpinChanged : 0);
        out.Unsigned(changes);
        if ((changes & kSpinChanged) != 0) out.Bits(spin, kSpinBits);
    }
    return std::string(kPrefix) + out.Finish();
}

// There are three outcomes: a recording with an empty error is whole, a recording with an error
// set was cut short, and nullopt means nothing usable. Callers that need a complete run must look
// at `error` too.
std::optional<RunRecording> RunRecording::Decode(std::string_view text, std::string& error) {
    error.clear();
    if (!text.starts_with(kPrefix)) {
        error = "it is not a recording of this version of the game";
        return std::nullopt;
    }
    BitReader in(text.substr(kPrefix.size()));
    RunRecording made;
    const auto stamp = in.Bits(kStampBits);
    const auto milliseconds = in.Unsigned();
    const auto petLength = in.Unsigned();
    if (!stamp || !milliseconds || !petLength) {
        error = "its head is cut short";
        return std::nullopt;
    }
    // A rate of 0 would make At divide by zero.
    if (*milliseconds == 0 || *milliseconds > kMaxSampleMilliseconds) {
        error = "its rate of " + std::to_string(*milliseconds) + " ms between poses is out of range";
        return std::nullopt;
    }
    if (*petLength > kMaxPetIdLength) {
        error = "its pet's name has a length of " + std::to_string(*petLength);
        return std::nullopt;
    }
    made.contentStamp = static_cast<std::uint32_t>(*stamp);
    made.sampleMilliseconds = static_cast<std::int32_t>(*milliseconds);
    for (std::uint64_t n = 0; n < *petLength; ++n) {
        const auto c = in.Bits(kByteBits);
        if (!c) {
            error = "its pet's name is cut short";
            return std::nullopt;
        }
        made.petId += static_cast<char>(*c);
    }
    const auto hitCount = in.Unsigned();
    if (!hitCount || *hitCount > kMaxPoses) {
        error = "its count of hits cannot be read";
        return std::nullopt;
    }
    std::int64_t hit = 0;
    for (std::uint64_t n = 0; n < *hitCount; ++n) {
        const auto gap = in.Unsigned();
        if (!gap || *gap > kMaxPoses) {
            error = "its hits cannot be read";
            return std::nullopt;
        }
        hit += static_cast<std::int64_t>(*gap);
        made.hits.push_back(static_cast<std::int32_t>(std::min<std::int64_t>(hit, kMaxPoses)));
    }
    const auto count = in.Unsigned();
    if (!count || *count == 0 || *count > kMaxPoses) {
        error = "its count of poses cannot be read";
        return std::nullopt;
    }

    Axis x{kSidewaysOrder}, y{kUpwardsOrder};
    made.poses.reserve(static_cast<std::size_t>(*count));
    // Reads one pose in Encode's order. It builds on made.poses.back() and on both axes, so each
    // pose must be appended before the next is read.
    auto readPose = [&](std::size_t n) -> std::optional<RunPose> {
        RunPose pose;
        for (auto [axis, value] : {std::pair{&x, &pose.position.x}, std::pair{&y, &pose.position.y}}) {
            const auto residual = in.Signed();
            // The residual is bounded before it is added and the sum before it is pushed, so the
            // predictions made from them stay far from overflowing.
            if (!residual || std::llabs(*residual) > kMaxSteps) return std::nullopt;
            const std::int64_t steps = axis->Expected() + *residual;
            if (std::llabs(steps) > kMaxSteps) return std::nullopt;
            axis->Push(steps);
            *value = FromSteps(steps);
        }
        if (n == 0) {
            const auto facing = in.Bits(1);
            const auto spin = in.Bits(kSpinBits);
            if (!facing || !spin) return std::nullopt;
            pose.facingRight = *facing != 0;
            pose.spin = SpinDegrees(*spin);
            return pose;
        }
        const RunPose& last = made.poses.back();
        const auto changes = in.Unsigned();
        if (!changes || *changes > (kFacingTurned | kSpinChanged)) return std::nullopt;
        // Comparing the change bit with the last facing works as an exclusive or: a set bit flips
        // it, a clear one keeps it.
        pose.facingRight = ((*changes & kFacingTurned) != 0) != last.facingRight;
        pose.spin = last.spin;
        if ((*changes & kSpinChanged) != 0) {
            const auto spin = in.Bits(kSpinBits);
            if (!spin) return std::nullopt;
            pose.spin = SpinDegrees(*spin);
        }
        return pose;
    };
    for (std::size_t n = 0; n < *count; ++n) {
        const std::optional<RunPose> pose = readPose(n);
        // Later poses depend on this one, so reading stops here and the ones before it are kept.
        if (!pose) break;
        made.poses.push_back(*pose);
    }
    if (made.poses.empty()) {
        error = "it holds no pose that can be read";
        return std::nullopt;
    }
    if (made.poses.size() < *count) {
        error = "it is cut short after " + std::to_string(made.poses.size()) + " of its " +
                std::to_string(*count) + " poses";
    }
    return made;
}

// Covers the tower's sizes and each design's name, heights and platforms, in catalogue order.
// Spawn points and their contents take no part, so changing them leaves the stamp the same.
std::uint32_t RunRecording::Stamp(const FloorCatalogue& floors, const TowerTuning& tower) {
    std::uint32_t hash = 2166136261U;
    for (const float value : {tower.halfWidth, tower.wallThickness, tower.platformThickness})
        hash = FnvFloat(hash, value);
    for (const FloorDesign& design : floors.designs) {
        // The extra byte takes in the name's terminating zero, which separates the name from what
        // is hashed next.
        hash = Fnv(hash, design.name.data(), design.name.size() + 1);
        hash = FnvFloat(FnvFloat(hash, design.height), design.customHeight);
        for (const PlatformDesign& platform : design.platforms) {
            for (const float value : {platform.x, platform.y, platform.width, platform.landing ? 1.0f : 0.0f})
                hash = FnvFloat(hash, value);
        }
    }
    return hash;
}

}  // namespace qb
