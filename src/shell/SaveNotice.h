// The notice over every screen while progress is not reaching the disk, and the retries that end it.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class UiText;

/// Sits on the notice's canvas. While the store holds changes the disk refused, the canvas shows
/// with the reason and the store is asked to write them again every `retrySeconds`; once they are
/// saved the notice goes. Real time counts, so a paused run keeps retrying.
class SaveNotice : public Component {
public:
    Canvas* canvas = nullptr;
    /// The line that says why, from the store.
    UiText* reasonText = nullptr;
    float retrySeconds = 2.0f;

protected:
    void Update() override;

private:
    float sinceRetry_ = 0.0f;
};

}  // namespace qb
