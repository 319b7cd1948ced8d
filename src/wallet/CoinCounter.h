// The coin balance on screen and the add-coin button beside it, shown at home and hidden in runs.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace qb {

class Button;
class UiText;

/// Sits on the text that shows the balance. The one instance is `i`, set when it is created.
/// A gain counts up to the new balance and bounces the text; a spend, the first draw and the
/// developer top-up show the balance at once.
class CoinCounter : public Component {
public:
    static inline CoinCounter* i = nullptr;

    /// Unscaled seconds of a count up, and the text's extra scale at its start.
    static constexpr float kCountUpSeconds = 0.6f;
    static constexpr float kBounceScale = 0.25f;

    /// The balance text: the text on the counter's own object.
    UiText* counter = nullptr;
    /// Leads to the coin shop; shown at home, hidden during a run.
    Button* addCoinButton = nullptr;
    /// Developer switch: adds CoinsAmountOnDevMode to the balance at every start.
    bool devMode = false;
    std::int32_t CoinsAmountOnDevMode = 0;

    /// Redraws the stored balance: plain decimal digits, "0" for none.
    void UpdateCounter();
    /// The balance the text is counting towards.
    std::int64_t balance() const { return target_; }
    void HideAddCoin();
    void ShowAddCoin();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(std::int64_t value);

    std::int64_t target_ = 0;
    std::int64_t from_ = 0;
    std::int64_t shown_ = 0;
    bool drawn_ = false;
    float elapsed_ = kCountUpSeconds;
};

}  // namespace qb
