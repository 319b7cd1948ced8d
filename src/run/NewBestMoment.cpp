/*
 * Watches the running score and, when it passes the best score read at enable, raises the event
 * and plays one banner and flash animation. OnEnable resets the state, Update decides when to
 * start and moves the clock, and Animate turns that clock into visibility, scale and alpha. The
 * clock doubles as the state: below 0 means idle, and Animate puts it back to -1 once the total
 * time is over.
 */
#include "run/NewBestMoment.h"

#include <algorithm>

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

void Show(Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void NewBestMoment::OnEnable() {
    // From the store: the score manager may not have started yet on the first run after a launch.
    bestToBeat_ = services().store->GetInt(SaveKeys::kHighScore);
    raised_ = false;
    shownFor_ = -1.0f;
    Show(banner, false);
    Show(flash, false);
}

void NewBestMoment::Update() {
    const ScoreManager* score = ScoreManager::i;
    const bool running = PlayAreaManager::i && PlayAreaManager::i->runner();
    // The comparison is strict, so equalling the best does nothing. The frame that starts the
    // moment adds no time, so it is first drawn at 0 seconds.
    if (!raised_ && running && score && bestToBeat_ > 0 &&
        score->finalScore > static_cast<float>(bestToBeat_)) {
        raised_ = true;
        shownFor_ = 0.0f;
        Log::Info("New best! ", bestToBeat_, " passed");
        OnNewBest.Raise();
    } else if (shownFor_ >= 0.0f) {
        shownFor_ += services().time.deltaTime;
    }
    Animate();
}

void NewBestMoment::Animate() {
    const float total = kPopSeconds + kHoldSeconds + kFadeSeconds;
    const bool showing = shownFor_ >= 0.0f && shownFor_ < total;
    Show(banner, showing);
    // No flash for a player who reduces motion; the banner still says it.
    Show(flash, showing && shownFor_ < kFlashSeconds && !ReducesMotion(*services().store));
    if (!showing) {
        shownFor_ = -1.0f;
        return;
    }
    if (banner) {
        const float pop = std::min(shownFor_ / kPopSeconds, 1.0f);
        const float grown = kPopFrom + (1.0f - kPopFrom) * Evaluate(Ease::OutBack, pop);
        banner->transform().SetLocalScale({grown, grown});
        // Negative until the hold ends, so the clamp keeps full alpha until then; at 1.45 seconds
        // it is (1.45 - 1.25) / 0.4 = 0.5, half faded.
        const float fading = (shownFor_ - kPopSeconds - kHoldSeconds) / kFadeSeconds;
        banner->color = banner->color.WithAlpha(1.0f - std::clamp(fading, 0.0f, 1.0f));
    }
    if (flash) flash->color = flash->color.WithAlpha(1.0f - shownFor_ / kFlashSeconds);
}

}  // namespace qb
