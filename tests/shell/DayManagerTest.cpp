// The day tracker: the first launch only writes the date, a launch on another date resets the daily
// counters, a launch on the same date changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "platform/Clock.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "shell/DayManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

// Runs the day check once per row against a fresh store and a clock fixed at 2 May 2024, then
// looks at the two daily keys and the stored date. The check happens while the component is being
// added, as no frame is run before the results are read. Both daily keys are therefore filled in
// beforehand, and whether they survive depends on the stored date alone.
TEST(DayManager, ALaunchOnANewDateResetsTheDailyCounters) {
    struct Case {
        const char* name;
        std::optional<std::string> lastDate;
        std::int32_t videosWatchedAfter;
        bool rewardDoneAfter;
    };
    const Case cases[] = {
        {"first launch", std::nullopt, 2, true},
        {"same day", "2024-05-02", 2, true},
        {"next day", "2024-05-01", 0, false},
        {"any other text", "5/2/2024", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        FixedClock clock({2024, 5, 2});
        Services services;
        services.store = &store;
        services.clock = &clock;
        // The first-launch row leaves the key absent, which is a different case from an empty
        // text.
        if (c.lastDate) store.SetString(SaveKeys::kLastDate, *c.lastDate);
        store.SetInt(SaveKeys::kDailyAdsCountForCoins, 2);
        SetPresenceFlag(store, SaveKeys::kDailyRewardDone);
        Scene scene(services);
        scene.CreateObject("DayManager").AddComponent<DayManager>();
        EXPECT_NE(DayManager::i, nullptr);
        EXPECT_EQ(store.GetInt(SaveKeys::kDailyAdsCountForCoins), c.videosWatchedAfter);
        EXPECT_EQ(HasPresenceFlag(store, SaveKeys::kDailyRewardDone), c.rewardDoneAfter);
        // Today's date ends up stored in each row. Dates are matched as text: "5/2/2024" may mean
        // the same day, yet it differs from "2024-05-02" and so resets the counters.
        EXPECT_EQ(store.GetString(SaveKeys::kLastDate), "2024-05-02");
    }
}

}  // namespace
}  // namespace qb
