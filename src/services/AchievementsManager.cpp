/*
 * Loads the achievement list, restores progress from the save store and turns progress into
 * unlocks. A change runs through UpdateProgress, which saves and reports it, then CheckProgress,
 * which sets isDone, then UpdateAchievements, which writes the unlock mark and hands the unlock
 * over. isDone lives in memory and is derived again from the saved progress in Start, so the list
 * must be filled before that. The saved mark is what stops this path from handing over the same
 * unlock again.
 */
#include "services/AchievementsManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <variant>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/AchievementsForGooglePlay.h"
#include "shell/SaveKeyClaims.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

std::vector<achievement> AchievementsManager::ReadList(const ContentFile& file) {
    std::vector<achievement> list;
    std::set<std::string, std::less<>> names;
    for (const ContentFile::Value& entry : file.root()["achievements"].Elements()) {
        achievement record;
        record.achievementName = entry["achievementName"].Name();
        // Progress and unlock mark are saved under the name, so two records sharing one would
        // overwrite each other, and findAchievementIndex would reach only the first.
        if (!names.insert(record.achievementName).second) {
            entry["achievementName"].Fail("\"" + record.achievementName + "\" is listed twice");
        }
        record.achievementID = entry["achievementID"].Name();
        record.neededAmount = entry["neededAmount"].WholeNumberAbove(0);
        record.title = entry["title"].Name();
        record.description = entry["description"].Name();
        list.push_back(std::move(record));
    }
    return list;
}

void AchievementsManager::ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims) {
    // The empty suffix claims the bare name, which is the key of the progress; the other claims
    // the key of the unlock mark.
    constexpr std::string_view kSuffixes[] = {"", SaveKeys::kUnlockedSuffix};
    for (const ContentFile::Value& entry : file.root()["achievements"].Elements()) {
        claims.Claim(entry["achievementName"], kSuffixes);
    }
}

void AchievementsManager::Start() {
    i = this;
    KeyValueStore& store = *services().store;
    for (int index = 0; index < static_cast<int>(achievementList.size()); ++index) {
        const std::string& name = achievementList[index].achievementName;
        // Progress that is not an int is treated like no progress saved yet.
        const std::optional<StoredValue> saved = store.Get(name);
        if (const std::int32_t* progress = saved ? std::get_if<std::int32_t>(&*saved) : nullptr) {
            achievementList[index].progressAmount = *progress;
            // Sets isDone again for progress that had reached its goal. If the unlock mark is
            // absent, this also completes the unlock; if it is there, UpdateAchievements returns
            // early.
            CheckProgress(index);
        } else {
            store.SetInt(name, 0);
        }
    }
}

void AchievementsManager::OnDestroy() {
    if (i == this) i = nullptr;
}

void AchievementsManager::Advance(std::string_view name, std::int32_t amount) {
    if (i) i->AdvanceUnlessDone(name, amount);
}

void AchievementsManager::AdvanceUnlessDone(std::string_view name, std::int32_t amount) {
    const int index = findAchievementIndex(name);
    if (index >= 0 && !achievementList[index].isDone) UpdateProgress(name, amount);
}

void AchievementsManager::UpdateProgress(std::string_view achievementToUpdate, std::int32_t amount) {
    const int index = findAchievementIndex(achievementToUpdate);
    if (index < 0) return;
    achievement& record = achievementList[index];
    // Added in 64 bits because overflow of a 32-bit sum is undefined: 2147483647 plus 1 is held
    // exactly here, then clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{record.progressAmount} + amount;
    record.progressAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // Saved before the unlock test, so the store already holds the progress when an unlock is
    // handed over.
    services().store->SetInt(record.achievementName, record.progressAmount);
    if (AchievementsForGooglePlay::Instance) AchievementsForGooglePlay::Instance->ReportProgress(record);
    CheckProgress(index);
}

void AchievementsManager::CheckProgress(int index) {
    if (!IsIndex(index)) return;
    achievement& record = achievementList[index];
    // With a needed amount of 3, progress 2 stops here and 3 goes on. A later drop below the goal
    // also stops here, which leaves isDone set.
    if (record.progressAmount < record.neededAmount) return;
    record.isDone = true;
    UpdateAchievements(index);
}

void AchievementsManager::UpdateAchievements(int index) {
    if (!IsIndex(index)) return;
    const achievement& record = achievementList[index];
    KeyValueStore& store = *services().store;
    const std::string unlocked = SaveKeys::UnlockedKey(record.achievementName);
    if (HasPresenceFlag(store, unlocked) || !record.isDone) return;
    // Marked whether or not a reporter exists or the player is signed in; ReportEverythingUnlocked
    // later reads this mark to catch up.
    SetPresenceFlag(store, unlocked);
    if (AchievementsForGooglePlay::Instance)
        AchievementsForGooglePlay::Instance->ActivateAchievement(record.achievementID);
    Log::Info("Achievement Unlocked: ", record.achievementName);
}

bool AchievementsManager::IsDone(std::string_view name) const {
    const int index = findAchievementIndex(name);
    return index >= 0 && achievementList[index].isDone;
}

int AchievementsManager::findAchievementIndex(std::string_view target) const {
    const auto found = std::find_if(achievementList.begin(), achievementList.end(),
                                    [&](const achievement& a) { return a.achievementName == target; });
    return found == achievementList.end() ? -1 : static_cast<int>(found - achievementList.begin());
}

void AchievementsManager::ClearAchievements() {
    // The saved progress and marks are not touched. While a mark remains, UpdateAchievements will
    // not unlock that achievement again.
    for (achievement& record : achievementList) {
        record.progressAmount = 0;
        record.isDone = false;
    }
}

}  // namespace qb
