// The coin balance on screen and the add-coin button beside it, shown at home and hidden in runs.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace qb {

class Button;
class UiText;

/// Sits on the text that shows the balance. The one instance is `i`, set when it is created.
class CoinCounter : public Component {
public:
    static inline CoinCounter* i = nullptr;

    /// The balance text: the text on the counter's own object.
    UiText* counter = nullptr;
    /// Leads to the coin shop; shown at home, hidden during a run.
    Button* addCoinButton = nullptr;
    /// Developer switch: adds CoinsAmountOnDevMode to the balance at every start.
    bool devMode = false;
    std::int32_t CoinsAmountOnDevMode = 0;

    /// Redraws the stored balance: plain decimal digits, "0" for none.
    void UpdateCounter();
    void HideAddCoin();
    void ShowAddCoin();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qb
