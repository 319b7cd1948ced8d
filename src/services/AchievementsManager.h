// The game's own achievements: progress kept in the save store, unlocks handed once to the game services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ContentFile.h"

namespace qb {

class SaveKeyClaims;

/// One achievement of the list.
struct achievement {
    /// Its key: also the saved key of its progress.
    std::string achievementName;
    /// Its game-services id.
    std::string achievementID;
    std::int32_t progressAmount = 0;
    /// Progress at which it unlocks.
    std::int32_t neededAmount = 1;
    /// Progress has reached neededAmount.
    bool isDone = false;
    /// What the account's screen shows: its name and what it asks.
    std::string title;
    std::string description;
};

/// The one instance is `i`, set when it starts. Gameplay advances achievements by name with
/// AdvanceUnlessDone.
class AchievementsManager : public Component {
public:
    static inline AchievementsManager* i = nullptr;

    /// The achievements, in order (configuration, read from "achievements.json").
    std::vector<achievement> achievementList;

    /// Reads the list: {"achievements": [{"achievementName", "achievementID", "neededAmount"}, ...]}.
    /// Names must be distinct and needed amounts above 0; throws ContentError naming the bad field.
    static constexpr std::string_view kFile = "achievements.json";

    static std::vector<achievement> ReadList(const ContentFile& file);
    /// Claims the saved keys every achievement's name forms, for the check across catalogues.
    static void ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims);

    /// The way every caller advances an achievement: only while it is not done.
    void AdvanceUnlessDone(std::string_view name, std::int32_t amount);
    /// AdvanceUnlessDone on the scene's instance; nothing in a scene without achievements.
    static void Advance(std::string_view name, std::int32_t amount = 1);
    /// Adds progress to the named achievement, saves it and runs the unlock test. The sum stops at
    /// the int range instead of wrapping. An unknown name does nothing.
    void UpdateProgress(std::string_view achievementToUpdate, std::int32_t amount);
    /// The unlock test: marks the achievement done once its progress reaches the needed amount.
    void CheckProgress(int index);
    /// Unlocks a done achievement once: writes its "_Unlocked" mark, hands it to the reporter, logs it.
    void UpdateAchievements(int index);
    /// The named achievement has reached its needed amount (false for a name not in the list).
    bool IsDone(std::string_view name) const;
    /// Position of the named achievement in the list, or -1.
    int findAchievementIndex(std::string_view target) const;
    /// Every achievement back to progress 0 and not done, in memory only (deleting all data).
    void ClearAchievements();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(achievementList.size()); }
};

}  // namespace qb
