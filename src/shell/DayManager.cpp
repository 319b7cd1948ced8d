/*
 * Compares today's date with the stored one and, when they differ, clears the daily ad count and
 * the claimed reward. The first launch only stores the date, and without a clock nothing is
 * checked.
 */
#include "shell/DayManager.h"

#include <string>

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "shell/SaveKeys.h"

namespace qb {

void DayManager::Awake() {
    i = this;
    if (!services().clock) return;
    KeyValueStore& store = *services().store;
    const std::string today = services().clock->Today().ToString();
    if (!store.HasKey(SaveKeys::kLastDate)) {
        store.SetString(SaveKeys::kLastDate, today);
        return;
    }
    if (store.GetString(SaveKeys::kLastDate) == today) {
        Log::Info("Day: Same");
        return;
    }
    if (store.GetInt(SaveKeys::kDailyAdsCountForCoins) > 0) store.SetInt(SaveKeys::kDailyAdsCountForCoins, 0);
    store.DeleteKey(SaveKeys::kDailyRewardDone);
    // Written after the resets, so a stop in between makes the next launch repeat them.
    store.SetString(SaveKeys::kLastDate, today);
    Log::Info("Day: Not Same");
}

void DayManager::OnDestroy() {
    if (i == this) i = nullptr;
}

}  // namespace qb
