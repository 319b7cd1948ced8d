/*
 * Plays one advert at a time on a clock driven by Advance. Show either posts a failure or puts a
 * video in showing_; End, reached through Close or a scripted answer, records the result, posts
 * the completion and starts the refill wait. Completions go through calls_, so the game hears them
 * in a later Advance and never from inside Show or Close.
 */
#include "platform/standin/StandinAds.h"

#include <utility>

#include "platform/Log.h"

namespace qb {

void StandinAds::Initialize(std::string_view gameId, bool testMode) {
    initialized_ = true;
    gameId_ = gameId;
    untilFilled_ = kFillSeconds;
    Log::Info("Stand-in adverts ready for game '", gameId, "'", testMode ? " in test mode" : "");
}

bool StandinAds::IsReady(std::string_view placementId) const {
    // A video on screen makes every placement unready, so two can never overlap.
    return initialized_ && fills_ && !placementId.empty() && !showing_ && untilFilled_ <= 0.0f;
}

PlacementContent StandinAds::GetPlacementContent(std::string_view placementId) const {
    return {std::string(placementId), IsReady(placementId)};
}

void StandinAds::Show(const PlacementContent& content, ShowCompletion done) {
    requests_.push_back({content.placementId, static_cast<bool>(done), std::nullopt});
    // The scripted answer is used up even when this show cannot play, so it never leaks into a
    // later one.
    const std::optional<Answer> answer = std::exchange(nextAnswer_, std::nullopt);
    const bool playable = content.isVideoAd && IsReady(content.placementId);
    if (!playable || (answer && answer->result == ShowResult::Failed)) {
        requests_.back().result = ShowResult::Failed;
        const int times = answer && answer->twice ? 2 : 1;
        for (int n = 0; done && n < times; ++n) calls_.Post([done] { done(ShowResult::Failed); });
        return;
    }
    showing_ = Showing{content.placementId, 0.0f, static_cast<bool>(done)};
    done_ = std::move(done);
    answer_ = answer;
}

void StandinAds::Advance(float realSeconds) {
    // Delivered before the clock moves, so a result posted by End further down waits for the next
    // frame.
    calls_.Deliver();
    if (!showing_) {
        if (untilFilled_ > 0.0f) untilFilled_ -= realSeconds;
        return;
    }
    showing_->elapsed += realSeconds;
    // Without a scripted answer the video stays up until Close.
    if (!answer_) return;
    if (answer_->result == ShowResult::Finished && showing_->over()) End(ShowResult::Finished);
    // answer_ is tested again because End, if called just above, has reset it.
    if (answer_ && answer_->result == ShowResult::Skipped && showing_->elapsed >= kScriptedSkipSeconds)
        End(ShowResult::Skipped);
}

void StandinAds::Close() {
    if (showing_) End(showing_->over() ? ShowResult::Finished : ShowResult::Skipped);
}

void StandinAds::End(ShowResult result) {
    // Shows that failed at once already carry their result, so the newest request without one
    // belongs to the video on screen.
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (!it->result) {
            it->result = result;
            break;
        }
    }
    const int times = answer_ && answer_->twice ? 2 : 1;
    // done_ is emptied before posting, and a show without a completion posts nothing.
    if (ShowCompletion done = std::exchange(done_, nullptr)) {
        for (int n = 0; n < times; ++n) calls_.Post([done, result] { done(result); });
    }
    showing_.reset();
    answer_.reset();
    untilFilled_ = kFillSeconds;
}

void StandinAds::NewLaunch() {
    calls_.Clear();
    initialized_ = false;
    showing_.reset();
    done_ = nullptr;
    answer_.reset();
    untilFilled_ = 0.0f;
}

}  // namespace qb
