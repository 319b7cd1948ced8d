/*
 * Reads and writes coins, flags and settings in the store under one set of rules, and rounds pet
 * stats. The coin additions share WriteCoins, which reads the balance, adds, clamps and writes
 * back; they differ in the ceiling they pass. ToggleSetting reads through IsSettingOn, so it
 * agrees with other readers as long as they pass the same default.
 */
#include "shell/SavedState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/KeyValueStore.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

constexpr std::int32_t kPresenceValue = 0;
constexpr std::int32_t kSettingOn = 1;
constexpr std::int32_t kSettingOff = 0;

/// The balance plus `delta` within [floor, ceiling], computed wide so no sum can wrap.
std::int32_t WriteCoins(KeyValueStore& store, std::int32_t delta, std::int64_t floor, std::int64_t ceiling) {
    // With 30 coins a delta of -50 writes 0 rather than failing, so a price must be checked before
    // it is spent.
    const std::int64_t sum = std::int64_t{CoinBalance(store)} + delta;
    const auto balance = static_cast<std::int32_t>(std::clamp(sum, floor, ceiling));
    store.SetInt(SaveKeys::kCoins, balance);
    return balance;
}

}  // namespace

void SetPresenceFlag(KeyValueStore& store, std::string_view key) {
    store.SetInt(key, kPresenceValue);
}

bool HasPresenceFlag(const KeyValueStore& store, std::string_view key) {
    return store.HasKey(key);
}

std::int32_t CoinBalance(const KeyValueStore& store) {
    return store.GetInt(SaveKeys::kCoins, 0);
}

std::int32_t AddCoins(KeyValueStore& store, std::int32_t delta) {
    // A balance that the unclamped additions took past the ceiling comes down here: 100010 + 5
    // becomes 99999.
    return WriteCoins(store, delta, 0, kMaxCoins);
}

std::string MoreCoinsNote(const KeyValueStore& store, std::int32_t price) {
    const std::int64_t missing = std::int64_t{price} - CoinBalance(store);
    return std::to_string(missing) + (missing == 1 ? " more coin" : " more coins");
}

// The two unclamped additions still stop at the int range: wrapping around would turn a large
// balance negative.
std::int32_t AddPoopCleaningReward(KeyValueStore& store, std::int32_t reward) {
    return WriteCoins(store, reward, 0, std::numeric_limits<std::int32_t>::max());
}

std::int32_t AddDeveloperTopUp(KeyValueStore& store, std::int32_t amount) {
    return WriteCoins(store, amount, 0, std::numeric_limits<std::int32_t>::max());
}

std::int32_t AddToStoredInt(KeyValueStore& store, std::string_view key, std::int64_t delta) {
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    const auto value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{store.GetInt(key)} + delta, kLowest, kHighest));
    store.SetInt(key, value);
    return value;
}

bool IsSettingOn(const KeyValueStore& store, std::string_view key, bool onWhenAbsent) {
    return store.GetInt(key, onWhenAbsent ? kSettingOn : kSettingOff) == kSettingOn;
}

bool ReducesMotion(const KeyValueStore& store) {
    return IsSettingOn(store, SaveKeys::kReduceMotion, false);
}

bool ToggleSetting(KeyValueStore& store, std::string_view key, bool onWhenAbsent) {
    // A stored value other than 1 counts as off, so flipping a 2 writes 1; an absent setting that
    // defaults to on gets 0.
    const bool nowOn = !IsSettingOn(store, key, onWhenAbsent);
    store.SetInt(key, nowOn ? kSettingOn : kSettingOff);
    return nowOn;
}

float round2(float x) {
    // From 2^23 on every float is a whole number; scaling such a value by 100 could overflow.
    constexpr float kNoFractionFrom = 8388608.0f;
    if (!std::isfinite(x) || std::fabs(x) >= kNoFractionFrom) return x;
    const float scaled = x * 100.0f;
    float whole = std::floor(scaled);
    const float fraction = scaled - whole;
    // 0.125 scales to 12.5 and 12 is even, giving 0.12; 0.375 scales to 37.5 and 37 is odd, giving
    // 0.38. Since floor goes down for negatives too, -0.125 starts from -13, which is odd, and
    // ends at -0.12.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
    return whole / 100.0f;
}

}  // namespace qb
