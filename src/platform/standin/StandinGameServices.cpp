/*
 * Keeps an account's achievements and best scores and answers the game's requests in a later
 * frame. Authenticate starts a timer, Advance runs it down, and FinishSignIn settles the result
 * for everyone waiting. Completions pass through Answer into calls_, which Advance delivers before
 * it does anything else. Unlocks and better scores change record_ only while signed in and are
 * saved at once, whereas steps stay in memory.
 */
#include "platform/standin/StandinGameServices.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Log.h"

namespace qb {
namespace {

using nlohmann::json;

constexpr const char* kAchievements = "achievements";
constexpr const char* kLeaderboards = "leaderboards";
/// The banner of a sign-in under way stays until the sign-in ends.
constexpr float kUntilDone = std::numeric_limits<float>::infinity();

/// The account's record as its readers use it: unlocked achievements a list of ids, best scores a map of
/// whole numbers; what else it holds in those places is named in `ignored` and left out.
json Readable(json record, std::vector<std::string>& ignored) {
    // Asked first, because indexing a missing key would add it to the record. A member that is no
    // list becomes an empty one.
    if (record.contains(kAchievements))
        record[kAchievements] = JsonFile::Texts(record, kAchievements, ignored);
    const json* boards = JsonFile::Member(record, kLeaderboards, &json::is_object, "an object", ignored);
    // A missing map stays missing; one of the wrong type goes on and is replaced by an empty map.
    if (!record.contains(kLeaderboards)) return record;
    json best = json::object();
    if (boards) {
        for (const auto& [id, score] : boards->items()) {
            const std::optional<std::int64_t> number = JsonFile::WholeNumber(score);
            // 2147483648 is a whole number but one too many for 32 bits, so it is left out;
            // BestScores relies on this when it reads scores without a range check.
            if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
                *number <= std::numeric_limits<std::int32_t>::max()) {
                best[id] = *number;
            } else {
                ignored.push_back("the best score of \"" + id + "\" is " + score.dump() +
                                  ", not a 32-bit whole number");
            }
        }
    }
    // Replaced only after the loop, since `boards` points into the member being overwritten.
    record[kLeaderboards] = std::move(best);
    return record;
}

}  // namespace

StandinGameServices::StandinGameServices(JsonFile record) : file_(std::move(record)) {
    std::vector<std::string> ignored;
    record_ = Readable(file_.Load(), ignored);
    // Writes only when something was ignored; a record that read well leaves the file untouched.
    file_.Repair(record_, ignored);
}

void StandinGameServices::Answer(const Completion& done, bool succeeded) {
    // The completion is copied into the posted call, so it does not run inside the request that
    // brought it. An empty one is dropped here.
    if (done) calls_.Post([done, succeeded] { done(succeeded); });
}

void StandinGameServices::Authenticate(Completion done) {
    ++signInAttempts_;
    if (!activated_) {
        Log::Warning("Stand-in game services: sign-in asked before the client was activated");
        Answer(done, false);
        return;
    }
    if (signedIn_) {
        Answer(done, true);
        return;
    }
    // The first request starts the clock and later ones join it without a restart: a second
    // request made 0.4 s in waits only the remaining 0.2 s.
    if (signingIn_.empty()) {
        signInLeft_ = kSignInSeconds;
        banner_ = Banner{"Signing in...", kUntilDone};
    }
    // An empty completion is stored as well, because a non-empty list is what marks a sign-in as
    // under way.
    signingIn_.push_back(std::move(done));
}

void StandinGameServices::FinishSignIn() {
    // Taking the scripted outcome also clears it, so it decides one sign-in and the next succeeds
    // again by default.
    signedIn_ = std::exchange(nextSignIn_, std::nullopt).value_or(true);
    banner_ =
        Banner{signedIn_ ? std::string("Signed in as ") + kPlayerName : "Could not sign in", kBannerSeconds};
    // Emptying the list ends the sign-in: Advance stops its countdown and turns to the banner. The
    // answers posted here run at the next Advance.
    for (const Completion& done : std::exchange(signingIn_, {})) Answer(done, signedIn_);
}

void StandinGameServices::SignOut() {
    signedIn_ = false;
}

void StandinGameServices::UnlockAchievement(std::string_view achievementId, Completion done) {
    // Noted even when signed out, with `accepted` false, so the driver sees refused reports too.
    reports_.push_back({std::string(achievementId), std::nullopt, signedIn_});
    if (signedIn_) {
        json& unlocked = record_[kAchievements];
        // Indexing a record without the member creates a null, which has to become a list before
        // anything is pushed. Unlocking the same id again neither adds nor saves, yet is still
        // answered as a success.
        if (!unlocked.is_array()) unlocked = json::array();
        if (std::find(unlocked.begin(), unlocked.end(), json(achievementId)) == unlocked.end()) {
            unlocked.push_back(achievementId);
            file_.Save(record_);
        }
    }
    Answer(done, signedIn_);
}

void StandinGameServices::ReportScore(std::string_view leaderboardId, std::int32_t score, Completion done) {
    reports_.push_back({std::string(leaderboardId), score, signedIn_});
    if (signedIn_) {
        const std::map<std::string, std::int32_t> best = BestScores();
        const auto known = best.find(std::string(leaderboardId));
        // Higher is better: with 120 kept, a report of 90 or 120 changes nothing and 130 replaces
        // it. The answer is the same in each case.
        if (known == best.end() || known->second < score) {
            if (!record_[kLeaderboards].is_object()) record_[kLeaderboards] = json::object();
            record_[kLeaderboards][std::string(leaderboardId)] = score;
            file_.Save(record_);
        }
    }
    Answer(done, signedIn_);
}

void StandinGameServices::ReportSteps(std::string_view achievementId, std::int32_t steps) {
    if (!signedIn_) return;
    std::int32_t& kept = steps_[std::string(achievementId)];
    // Progress does not go back: 3 steps followed by a report of 2 leaves 3. A new id starts at 0.
    kept = std::max(kept, steps);
}

std::int32_t StandinGameServices::StepsOf(std::string_view achievementId) const {
    const auto found = steps_.find(achievementId);
    return found == steps_.end() ? 0 : found->second;
}

void StandinGameServices::ShowAchievementsScreen() {
    if (signedIn_) screen_ = Screen::Achievements;
}

void StandinGameServices::ShowLeaderboardScreen() {
    if (signedIn_) screen_ = Screen::Leaderboard;
}

void StandinGameServices::Advance(float realSeconds) {
    // Delivered before the sign-in moves on, so an answer posted by FinishSignIn below waits for
    // the next call.
    calls_.Deliver();
    if (!signingIn_.empty()) {
        signInLeft_ -= realSeconds;
        if (signInLeft_ <= 0.0f) FinishSignIn();
    } else if (banner_) {
        banner_->remaining -= realSeconds;
        if (banner_->remaining <= 0.0f) banner_.reset();
    }
}

void StandinGameServices::NewLaunch() {
    // Completions still on their way, here and in signingIn_, are dropped unanswered. The
    // account's record stays.
    calls_.Clear();
    activated_ = false;
    signedIn_ = false;
    signingIn_.clear();
    screen_ = Screen::None;
    banner_.reset();
    signInAttempts_ = 0;
}

std::vector<std::string> StandinGameServices::UnlockedAchievements() const {
    std::vector<std::string> ids;
    const auto list = record_.find(kAchievements);
    if (list == record_.end() || !list->is_array()) return ids;
    for (const json& id : *list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

std::map<std::string, std::int32_t> StandinGameServices::BestScores() const {
    std::map<std::string, std::int32_t> best;
    const auto boards = record_.find(kLeaderboards);
    if (boards == record_.end() || !boards->is_object()) return best;
    for (const auto& [id, score] : boards->items()) {
        if (score.is_number_integer()) best[id] = score.get<std::int32_t>();
    }
    return best;
}

}  // namespace qb
