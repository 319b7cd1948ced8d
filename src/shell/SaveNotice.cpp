/*
 * Each frame this asks the store why changes are unsaved, retries the write on a timer, and brings
 * the card, badge and canvas in line with the answer. ShowCard() only refills a countdown, which
 * the next Update() turns into visibility.
 */
#include "shell/SaveNotice.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Services.h"
#include "platform/UiText.h"

namespace qb {
namespace {

constexpr std::string_view kRetryPromise = " We'll keep trying.";

}  // namespace

void SaveNotice::Update() {
    KeyValueStore* store = services().store;
    if (!store) return;
    const float seconds = services().time.unscaledDeltaTime;
    if (store->UnsavedReason()) {
        sinceRetry_ += seconds;
        if (sinceRetry_ >= retrySeconds) {
            sinceRetry_ = 0.0f;
            store->RetryUnsavedChanges();
        }
    } else {
        sinceRetry_ = 0.0f;
    }

    // Asked again after the retry, so that whatever the retry changed shows in this same frame.
    const std::optional<std::string> reason = store->UnsavedReason();
    // An unchanged reason leaves a folded card folded. An empty reason is remembered too, so the
    // same failure after a recovery opens the card again.
    if (reason != shownReason_) {
        shownReason_ = reason;
        if (reason) ShowCard();
        if (reason && reasonText) reasonText->text = *reason + std::string(kRetryPromise);
    }
    cardLeft_ = std::max(cardLeft_ - seconds, 0.0f);
    if (card) card->SetActive(cardLeft_ > 0.0f);
    if (badge) badge->SetActive(cardLeft_ == 0.0f);
    if (canvas) canvas->SetShown(reason.has_value());
}

}  // namespace qb
