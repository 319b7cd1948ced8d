/*
 * Shows the agreement or puts it away, depending on a flag in the store that AgreeOnThePolicy
 * sets.
 */
#include "shell/Agreement.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void Agreement::Start() {
    i = this;
    Initialized();
}

void Agreement::OnDestroy() {
    if (i == this) i = nullptr;
}

void Agreement::Initialized() {
    if (HasPresenceFlag(*services().store, SaveKeys::kDoneWithAgreement)) {
        gameObject().SetActive(false);
        return;
    }
    // Only the canvas is shown here; an object that was deactivated has to be activated by the
    // caller.
    if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->SetShown(true);
}

void Agreement::AgreeOnThePolicy() {
    SetPresenceFlag(*services().store, SaveKeys::kDoneWithAgreement);
    gameObject().SetActive(false);
}

}  // namespace qb
