// The policy agreement shown over the title until the player accepts it once.
#pragma once

#include "platform/Component.h"

namespace qb {

/// Sits on the agreement's object, beside the canvas it shows. The one instance is `i`, set when it
/// starts.
class Agreement : public Component {
public:
    static inline Agreement* i = nullptr;

    /// Shows the agreement unless it was accepted; once accepted its object is deactivated.
    void Initialized();
    /// Accepts for good and closes the agreement.
    void AgreeOnThePolicy();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qb
