// The notice over every screen while progress is not reaching the disk, and the retries that end it.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"

namespace qb {

class Canvas;
class GameObject;
class UiText;

/// Sits on the notice's canvas. While the store holds changes the disk refused, the canvas shows and
/// the store is asked to write them again every `retrySeconds`; once they are saved the notice goes.
/// A card with the reason shows for `cardSeconds` when saving stops (or stops for another reason) and
/// then folds into a small badge, which shows the card again when tapped, so the notice never hides
/// the game for long. Real time counts: a paused run keeps retrying.
class SaveNotice : public Component {
public:
    Canvas* canvas = nullptr;
    GameObject* card = nullptr;
    GameObject* badge = nullptr;
    /// The card's line that says why, from the store.
    UiText* reasonText = nullptr;
    float retrySeconds = 2.0f;
    float cardSeconds = 6.0f;

    /// Unfolds the card again for `cardSeconds`; the badge's tap.
    void ShowCard() { cardLeft_ = cardSeconds; }

protected:
    void Update() override;

private:
    float sinceRetry_ = 0.0f;
    float cardLeft_ = 0.0f;
    std::optional<std::string> shownReason_;
};

}  // namespace qb
