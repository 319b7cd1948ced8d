// The rules every writer of the save store follows: presence flags, the coin clamp, on/off settings,
// and the two-decimal rounding of pet stats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qb {

class KeyValueStore;

/// The highest coin balance the clamp allows.
inline constexpr std::int32_t kMaxCoins = 99999;

/// Writes a presence flag: the key with the int 0, whose existence alone carries the meaning.
void SetPresenceFlag(KeyValueStore& store, std::string_view key);
/// Whether the flag was written; its value (and type) never matters.
bool HasPresenceFlag(const KeyValueStore& store, std::string_view key);

/// The stored balance, 0 when absent (or not an int).
std::int32_t CoinBalance(const KeyValueStore& store);
/// Every earning and spending of coins: the balance becomes clamp(balance + delta, 0, kMaxCoins).
/// Returns the new balance.
std::int32_t AddCoins(KeyValueStore& store, std::int32_t delta);
/// What a control that costs `price` says while the balance falls short: "130 more coins".
std::string MoreCoinsNote(const KeyValueStore& store, std::int32_t price);
/// The reward for cleaning a poop, added without the upper clamp: it may pass kMaxCoins (never the
/// int range, and never below 0).
std::int32_t AddPoopCleaningReward(KeyValueStore& store, std::int32_t reward);
/// The developer top-up at start, added without the upper clamp, like the cleaning reward.
std::int32_t AddDeveloperTopUp(KeyValueStore& store, std::int32_t amount);

/// Adds `delta` to the int under the key (0 when absent or not an int) and writes it, stopping at the
/// ends of the int range instead of wrapping round. Returns the new value.
std::int32_t AddToStoredInt(KeyValueStore& store, std::string_view key, std::int64_t delta);

/// An on/off setting ("Music", "SFX", "Vibration"): on only when it holds 1; when absent, as
/// `onWhenAbsent` says (on for those three).
bool IsSettingOn(const KeyValueStore& store, std::string_view key, bool onWhenAbsent = true);
/// The player chose "Reduce motion": no screen shake, flashes or squash.
bool ReducesMotion(const KeyValueStore& store);
/// Writes 0 when the setting is on, 1 otherwise; returns whether it is on now.
bool ToggleSetting(KeyValueStore& store, std::string_view key, bool onWhenAbsent = true);

/// x × 100 rounded to a whole number with halves to the even neighbour, divided by 100, all in float
/// as the stats are stored. Not-a-number, infinities and values too large to hold a fraction come back
/// unchanged.
float round2(float x);

}  // namespace qb
