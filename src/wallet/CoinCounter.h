// The coin balance on screen and the add-coin button beside it, shown at home and hidden in runs.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace qb {

class Button;
class GameObject;
class UiText;

/// Sits on the text that shows the balance. The one instance is `i`, set when it is created.
/// A gain counts up to the new balance and bounces the text; a spend, the first draw and the
/// developer top-up show the balance at once.
class CoinCounter : public Component {
public:
    static inline CoinCounter* i = nullptr;

    /// At most this many coins fly for one win, and their size in reference pixels.
    static constexpr int kMostFlyingCoins = 6;
    static constexpr float kFlyingCoinSize = 84.0f;
    static constexpr float kFlyingCoinGap = 0.06f;  ///< seconds between two coins of one win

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
    /// The picture of a flying coin; none, and no coin flies.
    SpriteId flyingCoinSprite;
    /// Where flying coins land, on the counter's canvas; the counter itself when unset.
    GameObject* flightTarget = nullptr;
    /// The canvas coins won in the world fly on (one drawn under the pet that won them); the
    /// counter's own when unset.
    GameObject* worldFlights = nullptr;

    /// Redraws the stored balance: plain decimal digits, "0" for none.
    void UpdateCounter();
    /// Sends up to kMostFlyingCoins coins (one per coin won) flying from the world point to the
    /// counter, on `worldFlights`.
    void FlyFrom(Vec2 worldPoint, std::int32_t coins);
    /// The same from a point of the reference screen, such as the middle of a reward on a panel.
    void FlyFromScreen(Vec2 screenPoint, std::int32_t coins);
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
    /// The coins' flight from a point of the reference screen, on the canvas object `canvas`.
    void Fly(GameObject& canvas, Vec2 from, std::int32_t coins);

    std::int64_t target_ = 0;
    std::int64_t from_ = 0;
    std::int64_t shown_ = 0;
    bool drawn_ = false;
    float elapsed_ = kCountUpSeconds;
};

}  // namespace qb
