#include "shell/SaveNotice.h"

#include "platform/Canvas.h"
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
    if (store->UnsavedReason()) {
        sinceRetry_ += services().time.unscaledDeltaTime;
        if (sinceRetry_ >= retrySeconds) {
            sinceRetry_ = 0.0f;
            store->RetryUnsavedChanges();
        }
    } else {
        sinceRetry_ = 0.0f;
    }
    const std::optional<std::string> reason = store->UnsavedReason();
    if (reason && reasonText) reasonText->text = *reason + std::string(kRetryPromise);
    if (canvas) canvas->SetShown(reason.has_value());
}

}  // namespace qb
