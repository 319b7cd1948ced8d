// The stand-in store's confirmation sheet: the product, its price, and the player's yes or no, then
// a moment of "Processing" while the payment goes through.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class GameObject;
class StandinInAppStore;
class UiText;

/// Sits on the sheet's canvas; every element but the stand-in may be left unset.
class StandinPurchaseSheet : public Component {
public:
    StandinInAppStore* store = nullptr;
    Canvas* canvas = nullptr;
    UiText* title = nullptr;
    UiText* price = nullptr;
    UiText* line = nullptr;
    /// The buy and cancel buttons, hidden while the payment goes through.
    GameObject* answers = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
